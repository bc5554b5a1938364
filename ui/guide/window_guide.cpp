#include "ui/guide/window_guide.h"

#include <QAction>
#include <QLabel>
#include <QCoreApplication>
#include <QMenu>
#include <QPushButton>
#include <QStatusBar>

#include "ui/guide/error_place.h"
#include "ui/toolkit/focus_ring.h"
#include "ui/guide/input_help.h"
#include "ui/guide/keyboard_calculation.h"
#include "ui/toolkit/label_fit.h"
#include "ui/toolkit/screen_fit.h"
#include "ui/guide/veraltete_ergebnisse.h"
#include "ui/grids/string_grid.h"
#include "ui/guide/verlegearten_hilfe.h"

WindowGuide::WindowGuide(QWidget& window)
    : QObject(&window),
      window_(window),
      stale_(new VeralteteErgebnisse(window)),
      focusRing_(new FocusRing(&window)) {
  if (auto* output = window.findChild<StringGrid*>("StringGrid2")) output->setReadOnly(true);

  if (auto* calculate = window.findChild<QPushButton*>("Berechnen_cmd"))
    installCalculationKeys(window, *calculate);

  if (auto* note = window.findChild<QLabel*>("StatusNote")) {
    reserveNoteLine(window, *note);
    stale_->setNoteLabel(note);
  }

  addInputTooltips(window);
  addHelpEntry();
  fitLabelTexts(window);

  auto* central = window.findChild<QWidget*>("CentralArea");
  auto* client = window.findChild<QWidget*>("ClientArea");
  if (central != nullptr && client != nullptr) new ScreenFit(window, *central, *client);
}

// The status bar takes the height of the highest text it holds, so it would
// grow by a pixel when the note appears and squeeze the client area above
// it. The bar keeps the height it has with the note from the start, and the
// window grows by the difference once, before it is shown.
void WindowGuide::reserveNoteLine(QWidget& window, QLabel& note) {
  auto* bar = window.findChild<QStatusBar*>();
  if (bar == nullptr) return;
  const int before = bar->sizeHint().height();
  const QString shown = note.text();
  note.setText(VeralteteErgebnisse::NoteText);
  QCoreApplication::sendPostedEvents(bar, QEvent::LayoutRequest);
  const int withNote = bar->sizeHint().height();
  note.setText(shown);
  QCoreApplication::sendPostedEvents(bar, QEvent::LayoutRequest);
  if (withNote <= before) return;
  bar->setMinimumHeight(withNote);
  if (window.minimumSize() == window.maximumSize())
    window.setFixedSize(window.width(), window.height() + withNote - before);
}

// F1 anywhere in the window, and "Verlegearten" in the "Hilfe" menu where
// there is one, above the entry about the program.
void WindowGuide::addHelpEntry() {
  auto* help = new QAction(QStringLiteral("&Verlegearten"), &window_);
  help->setObjectName("Aktion_Verlegearten");
  help->setShortcut(QKeySequence(Qt::Key_F1));
  help->setShortcutContext(Qt::WindowShortcut);
  connect(help, &QAction::triggered, this, &WindowGuide::showHelp);
  window_.addAction(help);
  if (auto* menu = window_.findChild<QMenu*>("Menue_Hilfe")) {
    const QList<QAction*> entries = menu->actions();
    menu->insertAction(entries.isEmpty() ? nullptr : entries.front(), help);
  }
}

void WindowGuide::showHelp() { VerlegeartenHilfe::showFor(window_); }

void WindowGuide::afterCalculation(const std::optional<TEingabeOrt>& errorPlace) {
  if (!errorPlace) return;
  const TEingabeOrt place = *errorPlace;
  // Back from the error box: the window takes the keyboard again, also
  // where no window manager hands it back.
  window_.activateWindow();
  showInputErrorPlace(window_, place);
}
