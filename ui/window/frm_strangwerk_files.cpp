// The window's inputs as a line file's record, opening such a record, "Neu",
// and the sheet's contents. Opening and "Neu" go through the same routines
// as the example tasks and window creation.

#include <QApplication>
#include <QCloseEvent>
#include <QComboBox>
#include <QDate>
#include <QLabel>
#include <QPushButton>

#include "ui/blatt/berechnungsblatt.h"
#include "ui/files/file_handling.h"
#include "ui/toolkit/error_reporter.h"
#include "ui/window/frm_strangwerk.h"
#include "ui/window/control_snapshot.h"
#include "ui/rechenweg/leitungsbild.h"
#include "ui/toolkit/radio_group.h"
#include "ui/rechenweg/rechenweg_seite.h"
#include "ui/grids/string_grid.h"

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

void TFrm_Strangwerk::eingabenOeffnen(const TStrangEingaben& Eingaben, const TNachweisEingaben& Nachweis) {
  Neu();
  handeln([&] { Formular->EingabenOeffnen(Eingaben, Nachweis); });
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
  Inhalt.Blatt = Berechnungsblatt(
      *Formular, Files->pfad().isEmpty() ? std::string() : Files->dateiname().toStdString(),
      {StromArt_ComboBox->currentText().toStdString(), VerlegungsArtComboBox->currentText().toStdString()});
  Inhalt.Datum = QDate::currentDate();
  // The drawing of the last run, as the page "Rechenweg" shows it.
  if (!rechenweg().empty())
    Inhalt.Leitungsbild = [Daten = LeitungsbildDaten(rechenweg())](QPainter& Maler, const QRectF& Flaeche) {
      LeitungsbildZeichnen(Maler, Flaeche, Daten);
    };
  Inhalt.Fusszeile = Label3->text();
  return Inhalt;
}
