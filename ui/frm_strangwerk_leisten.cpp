// The bars around the client area: the menu bar with its entries wired to
// what they do, and the status bar with its permanent note at the right.

#include <QApplication>
#include <QLabel>
#include <QListWidget>
#include <QMenuBar>
#include <QStatusBar>
#include <QUndoStack>

#include "ui/berechnungsblatt.h"
#include "ui/blatt_aktionen.h"
#include "ui/datei_verwaltung.h"
#include "ui/frm_strangwerk.h"
#include "ui/string_grid.h"
#include "ui/ueber_dialog.h"
#include "ui/zwischenablage.h"

namespace {

constexpr int MeldungsDauer = 5000;  // ms a short status message stays

}  // namespace

void TFrm_Strangwerk::createBars() {
  Menue = MenueleisteAufbauen(*this);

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

void TFrm_Strangwerk::wireMenus() {
  auto melden = [this](const QString& Text) { statusBar()->showMessage(Text, MeldungsDauer); };
  connect(Dateien, &DateiVerwaltung::meldung, this, melden);
  connect(this, &TFrm_Strangwerk::berechnet, this, [melden] { melden(QStringLiteral("Berechnet")); });

  connect(Menue.Neu, &QAction::triggered, Dateien, &DateiVerwaltung::neu);
  connect(Menue.Oeffnen, &QAction::triggered, Dateien, &DateiVerwaltung::oeffnen);
  connect(Menue.Speichern, &QAction::triggered, Dateien, &DateiVerwaltung::speichern);
  connect(Menue.SpeichernUnter, &QAction::triggered, Dateien, &DateiVerwaltung::speichernUnter);
  connect(Menue.Drucken, &QAction::triggered, this, [this] { BlattDruckenMitDialog(this, blattInhalt()); });
  connect(Menue.Druckvorschau, &QAction::triggered, this, [this] { BlattVorschau(this, blattInhalt()); });
  connect(Menue.AlsPdf, &QAction::triggered, this, [this] {
    if (const QString Pfad = BlattPdfExportieren(this, blattInhalt()); !Pfad.isEmpty())
      statusBar()->showMessage(QStringLiteral("Exportiert: %1").arg(Pfad), MeldungsDauer);
  });
  connect(Menue.Beenden, &QAction::triggered, this, &QWidget::close);

  // Undo takes back block pastes into the input grid. Ctrl+Z is the grid's
  // own key; the menu shows it without taking it from the other controls.
  QUndoStack* Pastes = StringGrid1->undoStack();
  Menue.Rueckgaengig->setShortcut(QKeySequence::Undo);
  Menue.Rueckgaengig->setShortcutContext(Qt::WidgetShortcut);
  Menue.Rueckgaengig->setEnabled(Pastes->canUndo());
  connect(Pastes, &QUndoStack::canUndoChanged, Menue.Rueckgaengig, &QAction::setEnabled);
  connect(Menue.Rueckgaengig, &QAction::triggered, Pastes, &QUndoStack::undo);
  connect(StringGrid1, &StringGrid::blockPasted, this, [melden](int, int Verworfen) {
    if (const QString Text = EinfuegenMeldung(Verworfen); !Text.isEmpty()) melden(Text);
  });
  connect(StringGrid1, &StringGrid::pasteRefused, this, melden);

  connect(Menue.BerichtKopieren, &QAction::triggered, this, [this] { BerichtKopieren(*ListBox1); });
  connect(Menue.AusgabetabelleKopieren, &QAction::triggered, this,
          [this] { AusgabetabelleKopieren(*StringGrid2); });
  connect(Menue.AllesKopieren, &QAction::triggered, this, [this] { AllesKopieren(blattInhalt()); });

  connect(Menue.UeberStrangwerk, &QAction::triggered, this, [this] { UeberStrangwerkZeigen(this); });
}
