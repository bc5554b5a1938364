// The bars around the client area: the menu bar with its entries wired to
// what they do, and the status bar with its permanent note at the right.

#include <QApplication>
#include <QLabel>
#include <QListWidget>
#include <QMenuBar>
#include <QStatusBar>

#include "ui/blatt/berechnungsblatt.h"
#include "ui/blatt/blatt_aktionen.h"
#include "ui/files/file_handling.h"
#include "ui/window/frm_strangwerk.h"
#include "ui/grids/string_grid.h"
#include "ui/window/titel_dialog.h"
#include "ui/window/ueber_dialog.h"
#include "ui/clipboard/kopieren.h"

namespace {

constexpr int MeldungsDauer = 5000;  // ms a short status message stays

}  // namespace

void TFrm_Strangwerk::createBars() {
  Menus = buildMenuBar(*this);

  statusBar()->setObjectName("StatusBar");
  // The window cannot be resized, so no grip.
  statusBar()->setSizeGripEnabled(false);
  // The plain summary stays beside the messages, which keep the left; at
  // most three quarters of the bar, so a message always has room.
  StatusErgebnis = new QLabel(statusBar());
  StatusErgebnis->setObjectName("ErgebnisKurz");
  StatusErgebnis->setAccessibleName(QStringLiteral("Ergebnis"));
  StatusErgebnis->setMaximumWidth(ClientArea->width() * 3 / 4);
  statusBar()->addPermanentWidget(StatusErgebnis);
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
  connect(Files, &FileHandling::meldung, this, melden);
  connect(this, &TFrm_Strangwerk::berechnet, this, [melden] { melden(QStringLiteral("Berechnet")); });

  connect(Menus.Neu, &QAction::triggered, Files, &FileHandling::neu);
  connect(Menus.Oeffnen, &QAction::triggered, Files, &FileHandling::oeffnen);
  connect(Menus.Speichern, &QAction::triggered, Files, &FileHandling::speichern);
  connect(Menus.SpeichernUnter, &QAction::triggered, Files, &FileHandling::speichernUnter);
  connect(Menus.Drucken, &QAction::triggered, this, [this] { BlattDruckenMitDialog(this, blattInhalt()); });
  connect(Menus.Druckvorschau, &QAction::triggered, this, [this] { BlattVorschau(this, blattInhalt()); });
  connect(Menus.AlsPdf, &QAction::triggered, this, [this] {
    if (const QString Pfad = BlattPdfExportieren(this, blattInhalt()); !Pfad.isEmpty())
      statusBar()->showMessage(QStringLiteral("Exportiert: %1").arg(Pfad), MeldungsDauer);
  });
  connect(Menus.Beenden, &QAction::triggered, this, &QWidget::close);
  connect(Menus.TitelNotizen, &QAction::triggered, this, [this] {
    // The caption's modified mark follows through the display, as after every action.
    handeln([this] { TitelNotizenBearbeiten(this, *Formular); });
  });

  // Block pastes, the clearing buttons and their undo are the form's steps.
  // Ctrl+Z works anywhere in the window except in a text field, which claims
  // the key for its own undo. The menu entry follows the form (anzeigen).
  Menus.Rueckgaengig->setShortcut(QKeySequence::Undo);
  Menus.Rueckgaengig->setShortcutContext(Qt::WindowShortcut);
  addAction(Menus.Rueckgaengig);
  auto zuruecknehmen = [this] { handeln([this] { Formular->Rueckgaengig(); }); };
  connect(Menus.Rueckgaengig, &QAction::triggered, this, zuruecknehmen);
  connect(StringGrid1, &StringGrid::undoRequested, this, zuruecknehmen);
  connect(StringGrid1, &StringGrid::pasteRequested, this,
          [this, melden](int Spalte, int Zeile, const QString& Text) {
            TEinfuegen Ergebnis;
            handeln([&] { Ergebnis = Formular->BlockEinfuegen(Spalte, Zeile, Text.toStdString()); });
            if (const std::string Meldung = EinfuegenMeldung(Ergebnis); !Meldung.empty())
              melden(QString::fromStdString(Meldung));
          });

  connect(Menus.BerichtKopieren, &QAction::triggered, this, [this] { BerichtKopieren(*ListBox1); });
  connect(Menus.AusgabetabelleKopieren, &QAction::triggered, this,
          [this] { AusgabetabelleKopieren(*StringGrid2); });
  connect(Menus.AllesKopieren, &QAction::triggered, this, [this] { AllesKopieren(blattInhalt()); });

  connect(Menus.UeberStrangwerk, &QAction::triggered, this, [this] { UeberStrangwerkZeigen(this); });
}
