// Showing the form: every control is written from the form's values, only
// where it differs, so no cursor or selection moves without need. The
// controls announce these changes as they would any other (whoever watches
// them sees what the program changed), but while the form is shown nothing
// is forwarded back to it, so no rule runs twice.

#include <QAction>
#include <QComboBox>
#include <QLineEdit>
#include <QLabel>
#include <QListWidget>

#include "ui/window/frm_strangwerk.h"
#include "ui/toolkit/radio_group.h"
#include "ui/rechenweg/rechenweg_seite.h"
#include "formular/ergebnis_kurz.h"
#include "formular/rechenweg_nachweis.h"
#include "ui/guide/veraltete_ergebnisse.h"
#include "ui/grids/string_grid.h"
#include "ui/toolkit/up_down.h"
#include "ui/guide/window_guide.h"

namespace {

void zeigen(QLineEdit& Edit, const std::string& Text) {
  const QString Neu = QString::fromStdString(Text);
  if (Edit.text() == Neu) return;
  Edit.setText(Neu);
}

void zeigen(QComboBox& Liste, int Index) {
  if (Liste.currentIndex() == Index) return;
  Liste.setCurrentIndex(Index);
}

void zeigen(RadioGroup& Gruppe, int Index) {
  if (Gruppe.itemIndex() == Index) return;
  Gruppe.setItemIndex(Index);
}

void zeigen(UpDown& Pfeile, int Position) {
  if (Pfeile.position() == Position) return;
  Pfeile.setPosition(Position);
}

template <class Zelle>
void zeigen(StringGrid& Gitter, int Zeilen, Zelle&& Text) {
  if (Gitter.rowCount() != Zeilen) Gitter.setRowCount(Zeilen);
  for (int Zeile = 0; Zeile <= TFormular::Lastzeilen; ++Zeile)
    for (int Spalte = 0; Spalte < Gitter.columnCount(); ++Spalte) {
      const QString Neu = QString::fromStdString(Text(Spalte, Zeile));
      if (Gitter.cell(Spalte, Zeile) != Neu) Gitter.setCell(Spalte, Zeile, Neu);
    }
}

void zeigen(QListWidget& Liste, const std::vector<std::string>& Zeilen) {
  bool Gleich = Liste.count() == static_cast<int>(Zeilen.size());
  for (int i = 0; Gleich && i < Liste.count(); ++i)
    Gleich = Liste.item(i)->text() == QString::fromStdString(Zeilen[static_cast<std::size_t>(i)]);
  if (Gleich) return;
  Liste.clear();
  for (const std::string& Zeile : Zeilen) Liste.addItem(QString::fromStdString(Zeile));
}

}  // namespace

void TFrm_Strangwerk::anzeigen() {
  const TFormular& F = *Formular;
  const bool Vorher = std::exchange(Anzeigend, true);
  zeigen(*Edit_U, F.Edit_U());
  zeigen(*Edit_Verluste, F.Edit_Verluste());
  zeigen(*Temperatur_txt, F.Temperatur_txt());
  zeigen(*TempFaktor_txt, F.TempFaktor_txt());
  zeigen(*GleichzeitigkeitsFaktor_txt, F.GleichzeitigkeitsFaktor_txt());
  zeigen(*StromArt_ComboBox, F.StromArt_ComboBox());
  zeigen(*VerlegungsArtComboBox, F.VerlegungsArtComboBox());
  zeigen(*VerlusteRadio, F.VerlusteRadio());
  zeigen(*AnzahlLeitungenRadio, F.AnzahlLeitungenRadio());
  zeigen(*TemperaturUpDown, F.TemperaturUpDown());
  zeigen(*StringGrid1, F.Eingabezeilen(),
         [&F](int Spalte, int Zeile) { return F.Eingabezelle(Spalte, Zeile); });
  zeigen(*StringGrid2, F.Ausgabezeilen(),
         [&F](int Spalte, int Zeile) { return F.Ausgabezelle(Spalte, Zeile); });
  zeigen(*ListBox1, F.Bericht());
  Menus.Rueckgaengig->setEnabled(F.KannRueckgaengig());
  // The figures in the line, elided where they do not fit; every point whole
  // in the tooltip and for screen readers.
  const QString Kurz = QString::fromStdString(ErgebnisKurzText(F));
  StatusErgebnis->setText(
      StatusErgebnis->fontMetrics().elidedText(Kurz, Qt::ElideRight, StatusErgebnis->maximumWidth()));
  StatusErgebnis->setToolTip(QString::fromStdString(ErgebnisKurzLang(F)));
  StatusErgebnis->setAccessibleDescription(StatusErgebnis->toolTip());
  // The worked solution of each run once, also of one that ended in an error.
  // Its part "Nachweis" again whenever the Nachweis's inputs change.
  if (F.Rechenlaeufe() != GezeigteLaeufe || F.Rechenweg().empty() != Rechenweg_Seite->rechenweg().empty() ||
      F.NachweisEingaben() != GezeigterNachweis || F.NachweisStromkreiseText() != GezeigteStromkreise) {
    GezeigteLaeufe = F.Rechenlaeufe();
    GezeigterNachweis = F.NachweisEingaben();
    GezeigteStromkreise = F.NachweisStromkreiseText();
    Rechenweg_Seite->anzeigen(F.Rechenweg(), RechenwegAnzeige(F));
  }
  if (Guide != nullptr) Guide->veralteteErgebnisse().setStale(F.Veraltet());
  Anzeigend = Vorher;
}

void TFrm_Strangwerk::nachAktion() {
  anzeigen();
  if (Formular->Rechenlaeufe() != GemeldeteLaeufe) {
    GemeldeteLaeufe = Formular->Rechenlaeufe();
    if (!Formular->Fehlgeschlagen()) emit berechnet();
    if (Guide != nullptr) Guide->afterCalculation(Formular->FehlerOrt());
  }
  emit angezeigt();
}
