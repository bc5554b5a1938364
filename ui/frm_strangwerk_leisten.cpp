// The bars around the client area: the menu bar with its entries wired to
// what they do, and the status bar with its permanent note at the right.

#include <QLabel>
#include <QMenuBar>
#include <QStatusBar>

#include "ui/frm_strangwerk.h"
#include "ui/hauptmenue.h"
#include "ui/ueber_dialog.h"

void TFrm_Strangwerk::createBars() {
  const Hauptmenue menue = MenueleisteAufbauen(*this);
  FileMenu = menue.Datei;
  EditMenu = menue.Bearbeiten;
  HelpMenu = menue.Hilfe;
  connect(menue.Beenden, &QAction::triggered, this, &QWidget::close);
  connect(menue.UeberStrangwerk, &QAction::triggered, this, [this] { UeberStrangwerkZeigen(this); });

  statusBar()->setObjectName("StatusBar");
  // The window cannot be resized, so no grip.
  statusBar()->setSizeGripEnabled(false);
  StatusNote = new QLabel(statusBar());
  StatusNote->setObjectName("StatusNote");
  statusBar()->addPermanentWidget(StatusNote);

  fixWindowSize();
}

// The client area keeps its 882 x 594 px; the window grows by the bars.
void TFrm_Strangwerk::fixWindowSize() {
  const int menuHeight = menuBar()->isNativeMenuBar() ? 0 : menuBar()->sizeHint().height();
  setFixedSize(ClientArea->width(), ClientArea->height() + menuHeight + statusBar()->sizeHint().height());
}
