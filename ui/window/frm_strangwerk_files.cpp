// The window's inputs as a line file's record, opening such a record, "Neu",
// and the sheet's contents. Opening and "Neu" go through the same routines
// as the example tasks and window creation.

#include <QApplication>
#include <QCloseEvent>
#include <QComboBox>
#include <QDate>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QUndoStack>

#include "ui/blatt/berechnungsblatt.h"
#include "ui/files/file_handling.h"
#include "ui/toolkit/error_reporter.h"
#include "ui/window/frm_strangwerk.h"
#include "ui/window/control_snapshot.h"
#include "ui/rechenweg/leitungsbild.h"
#include "ui/toolkit/radio_group.h"
#include "ui/rechenweg/rechenweg_html.h"
#include "ui/rechenweg/rechenweg_seite.h"
#include "ui/grids/string_grid.h"
#include "ui/clipboard/kopieren.h"

TFrm_Strangwerk::~TFrm_Strangwerk() {
  // QWidget's destructor closes the window, which moves the focus: by then
  // this window is no longer a TFrm_Strangwerk to be asked for its inputs.
  disconnect(qApp, nullptr, Files, nullptr);
}

void TFrm_Strangwerk::createFileHandling() {
  // The window as created, FormCreate included, is what "Neu" brings back.
  FreshControls = std::make_unique<ControlSnapshot>(*ClientArea);
  Files = new FileHandling(*this, *Menus.RecentFiles);
  wireMenus();
}

TStrangEingaben TFrm_Strangwerk::eingaben() const { return Formular->Eingaben(); }

void TFrm_Strangwerk::eingabenOeffnen(const TStrangEingaben& Eingaben) {
  Neu();
  handeln([&] { Formular->EingabenOeffnen(Eingaben); });
}

void TFrm_Strangwerk::Neu() {
  // An open cell editor is closed first: it would write its text back later.
  if (StringGrid1->isEditing()) StringGrid1->setFocus();
  // What only the window has (pages, scroll positions, current cells) comes
  // back from the window; every value from the form.
  const bool Vorher = std::exchange(Anzeigend, true);
  FreshControls->wiederherstellen();
  Anzeigend = Vorher;
  Formular->Neu();
  StringGrid1->undoStack()->clear();
  anzeigen();
  emit zurueckgesetzt();
  emit angezeigt();
}

void TFrm_Strangwerk::closeEvent(QCloseEvent* event) {
  if (Files->schliessenErlaubt())
    event->accept();
  else
    event->ignore();
}

TBerechnungsblattInhalt TFrm_Strangwerk::blattInhalt() const {
  TBerechnungsblattInhalt Inhalt;
  Inhalt.Titel = Files->pfad().isEmpty() ? QStringLiteral("Neue Berechnung") : Files->dateiname();
  Inhalt.Datum = QDate::currentDate();
  const int Verlustart = VerlusteRadio->itemIndex();
  Inhalt.Eingaben = {
      {QStringLiteral("Stromart"), StromArt_ComboBox->currentText()},
      {QStringLiteral("Spannung"), Edit_U->text() + QStringLiteral(" V")},
      {QStringLiteral("Verluste"), Verlustart >= 0 ? VerlusteRadio->button(Verlustart)->text() : QString()},
      {QStringLiteral("Zulässige Verluste"), Edit_Verluste->text() + QStringLiteral(" %")},
      {QStringLiteral("Verlegeart"), VerlegungsArtComboBox->currentText()},
      {QStringLiteral("Umgebungstemperatur"), Temperatur_txt->text() + QStringLiteral(" °C")},
      {QStringLiteral("Umrechnungsfaktor"), TempFaktor_txt->text()},
      {QStringLiteral("Gleichzeitigkeitsfaktor"), GleichzeitigkeitsFaktor_txt->text() + QStringLiteral(" %")},
  };
  Inhalt.Eingabetabelle = GitterZeilen(*StringGrid1);
  // The drawing and the worked solution of the last run, as the page "Rechenweg" shows them.
  if (!rechenweg().empty()) {
    Inhalt.RechenwegHtml = RechenwegHtml(rechenweg());
    Inhalt.Leitungsbild = [Daten = LeitungsbildDaten(rechenweg())](QPainter& Maler, const QRectF& Flaeche) {
      LeitungsbildZeichnen(Maler, Flaeche, Daten);
    };
  }
  Inhalt.Berichtszeilen = ListenZeilen(*ListBox1);
  Inhalt.Ausgabetabelle = GitterZeilen(*StringGrid2);
  // Without a calculation the output table may hold nothing or old results.
  Inhalt.Fehlermeldung = QString::fromStdString(Formular->BlattFehler());
  Inhalt.EingabenGeaendert = Formular->EingabenGeaendert();
  Inhalt.Fusszeile = Label3->text();
  return Inhalt;
}
