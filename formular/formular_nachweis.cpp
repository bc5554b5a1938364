// The Nachweis's inputs on the form and its result. Its inputs are no input
// of the calculation: a change updates the Nachweis at once and leaves the
// report, the output grid and their out-of-date marking alone.

#include "formular/formular.h"
#include "nachweis/lesen.h"
#include "nachweis/nachweis.h"

namespace {

bool ImBereich(int Wert, int Anzahl) { return Wert >= 0 && Wert < Anzahl; }

}  // namespace

void TFormular::NachweisAktualisieren() {
  if (!S_.NachweisGrundlage) {
    S_.Nachweis.reset();
    return;
  }
  // The record holds the last good number of circuits, so a bad text is
  // looked for before the Nachweis is made.
  TNachweisErgebnis Fehler = NachweisEingabeFehler();
  S_.Nachweis = Fehler.Meldung.empty() ? ::Nachweis(*S_.NachweisGrundlage, S_.NachweisEingaben) : Fehler;
}

// The first bad input in the order of the form. The Anordnung is checked
// against the calculated line's method, before any calculation against the
// method shown.
TNachweisErgebnis TFormular::NachweisEingabeFehler() const {
  TNachweisErgebnis Fehler;
  const bool StromkreiseGut = StromkreiseAusText(S_.NachweisStromkreiseText).has_value();
  try {
    NachweisEingabenLesen(S_.NachweisEingaben,
                          S_.NachweisGrundlage ? S_.NachweisGrundlage->VerlegungsArt : S_.VerlegungsArtIndex);
  } catch (const TNachweisEingabeFehler& Gelesen) {
    if (Gelesen.Feld() == TNachweisFeld::Anordnung || StromkreiseGut) {
      Fehler.Meldung = Gelesen.Meldung();
      Fehler.MeldungFeld = Gelesen.Feld();
      return Fehler;
    }
  } catch (const std::exception& Gelesen) {
    Fehler.Meldung = Gelesen.what();
    return Fehler;
  }
  if (!StromkreiseGut) {
    Fehler.Meldung = MeldungStromkreise;
    Fehler.MeldungFeld = TNachweisFeld::Stromkreise;
  }
  return Fehler;
}

std::string TFormular::NachweisMeldung() const {
  return S_.Nachweis ? S_.Nachweis->Meldung : NachweisEingabeFehler().Meldung;
}

TNachweisFeld TFormular::NachweisMeldungFeld() const {
  return S_.Nachweis ? S_.Nachweis->MeldungFeld : NachweisEingabeFehler().MeldungFeld;
}

void TFormular::NachweisAnordnungWaehlen(int Anordnung) {
  if (!ImBereich(Anordnung, AnzahlAnordnungen)) return;
  S_.NachweisEingaben.Anordnung = Anordnung;
  Eingegeben();
  NachweisAktualisieren();
}

void TFormular::NachweisStromkreiseEingeben(const std::string& Text) {
  S_.NachweisStromkreiseText = Text;
  if (const std::optional<int> Anzahl = StromkreiseAusText(Text)) S_.NachweisEingaben.Stromkreise = *Anzahl;
  Eingegeben();
  NachweisAktualisieren();
}

void TFormular::NachweisSchutzorganWaehlen(int Schutzorgan) {
  if (!ImBereich(Schutzorgan, AnzahlSchutzorgane)) return;
  S_.NachweisEingaben.Schutzorgan = Schutzorgan;
  Eingegeben();
  NachweisAktualisieren();
}

void TFormular::NachweisAbschaltzeitWaehlen(int Abschaltzeit) {
  if (!ImBereich(Abschaltzeit, AnzahlAbschaltzeiten)) return;
  S_.NachweisEingaben.Abschaltzeit = Abschaltzeit;
  Eingegeben();
  NachweisAktualisieren();
}

void TFormular::NachweisZvEingeben(const std::string& Text) {
  S_.NachweisEingaben.ZvText = Text;
  Eingegeben();
  NachweisAktualisieren();
}

void TFormular::NachweisSchutzleiterEingeben(const std::string& Text) {
  S_.NachweisEingaben.SchutzleiterText = Text;
  Eingegeben();
  NachweisAktualisieren();
}

void TFormular::NachweisLeitertemperaturWaehlen(int Leitertemperatur) {
  if (!ImBereich(Leitertemperatur, AnzahlLeitertemperaturen)) return;
  S_.NachweisEingaben.Leitertemperatur = Leitertemperatur;
  Eingegeben();
  NachweisAktualisieren();
}

void TFormular::NachweisIaEingeben(const std::string& Text) {
  S_.NachweisEingaben.IaText = Text;
  Eingegeben();
  NachweisAktualisieren();
}

void TFormular::NachweisEingabenSetzen(const TNachweisEingaben& Eingaben) {
  S_.NachweisEingaben = Eingaben;
  S_.NachweisStromkreiseText = std::to_string(Eingaben.Stromkreise);
  NachweisAktualisieren();
}
