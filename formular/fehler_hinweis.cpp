/*
 * Builds the second line under a calculation error. It takes the failed step and row from the
 * error, or the reading step when the error carries an input place. It finds the first case in a
 * constant table that fits, then fills that case's step name and explanation with the row number
 * and the labels of the inputs involved. Passt tests a case against the run, Orte turns a case's
 * input kind into fields or grid cells, and Namen with EingabeName turns those into text. A case
 * with a value condition must stand before a broader Immer case for the same step and cause.
 */
#include "formular/fehler_hinweis.h"

#include <array>
#include <cstring>

#include "calc/fehler.h"
#include "calc/rechenweg_text.h"

namespace {

using A = TSchrittArt;
using B = THinweisBedingung;
using E = THinweisEingaben;
// Ursache is compared with the error's Meldung, so a case for a specific cause must hold one of
// these message constants that the calculation reports.
constexpr const char* Null = MeldungDivisionDurchNull;
constexpr const char* Ungueltig = MeldungUngueltigeOperation;
constexpr const char* Ueberlauf = MeldungUeberlauf;
// Compared in Passt with the run's Zustand.VerlustNachPv, so one division by zero in
// QuerschnittVerlust reads either as a voltage-drop case or as a power-loss case.
constexpr int Uv = VerlustAlsSpannungsfall;
constexpr int Pv = VerlustAlsLeistungsverlust;
// Shared explanation of every overflow case; only the step name and the inputs named differ.
constexpr const char* ZuGross = "wird eine Zahl zu groß; zu prüfen: {Eingaben}";

// A division by zero and 0/0 (an invalid operation) have the same causes at
// a quotient, so each such case is listed for both.
constexpr std::array Faelle = {
    // Reading the inputs.
    TFehlerFall{SchrittEinlesen, nullptr, -1, B::Immer, E::Keine, "Eingaben lesen",
                "ist {Eingaben} keine Zahl"},
    // The permitted voltage drop is 0.
    TFehlerFall{A::QuerschnittVerlust, Null, Uv, B::SpannungNull, E::Spannung,
                "Querschnitt aus dem Spannungsfall",
                "wird durch 0 geteilt: {Eingaben} ist 0, also auch der zulässige Spannungsfall"},
    TFehlerFall{A::QuerschnittVerlust, Ungueltig, Uv, B::SpannungNull, E::Spannung,
                "Querschnitt aus dem Spannungsfall",
                "wird 0 durch 0 geteilt: {Eingaben} ist 0, also auch der zulässige Spannungsfall"},
    TFehlerFall{A::QuerschnittVerlust, Null, Uv, B::VerlustNull, E::Verluste,
                "Querschnitt aus dem Spannungsfall",
                "wird durch 0 geteilt: {Eingaben} ist 0 %, also auch der zulässige Spannungsfall"},
    TFehlerFall{A::QuerschnittVerlust, Ungueltig, Uv, B::VerlustNull, E::Verluste,
                "Querschnitt aus dem Spannungsfall",
                "wird 0 durch 0 geteilt: {Eingaben} ist 0 %, also auch der zulässige Spannungsfall"},
    // The permitted power loss is 0.
    TFehlerFall{A::QuerschnittVerlust, Null, Pv, B::SpannungNull, E::Spannung,
                "Querschnitt aus dem Leistungsverlust",
                "wird durch 0 geteilt: {Eingaben} ist 0, also auch die Leistung und ihr zulässiger Verlust"},
    TFehlerFall{
        A::QuerschnittVerlust, Ungueltig, Pv, B::SpannungNull, E::Spannung,
        "Querschnitt aus dem Leistungsverlust",
        "wird 0 durch 0 geteilt: {Eingaben} ist 0, also auch die Leistung und ihr zulässiger Verlust"},
    TFehlerFall{A::QuerschnittVerlust, Null, Pv, B::VerlustNull, E::Verluste,
                "Querschnitt aus dem Leistungsverlust",
                "wird durch 0 geteilt: {Eingaben} ist 0 %, also auch der zulässige Leistungsverlust"},
    TFehlerFall{A::QuerschnittVerlust, Ungueltig, Pv, B::VerlustNull, E::Verluste,
                "Querschnitt aus dem Leistungsverlust",
                "wird 0 durch 0 geteilt: {Eingaben} ist 0 %, also auch der zulässige Leistungsverlust"},
    TFehlerFall{A::QuerschnittVerlust, Null, Pv, B::AlleCosPhiNull, E::AlleCosPhi,
                "Querschnitt aus dem Leistungsverlust",
                "wird durch 0 geteilt: jedes {Eingaben} ist 0, also ist die Wirkleistung 0"},
    TFehlerFall{A::QuerschnittVerlust, Ungueltig, Pv, B::AlleCosPhiNull, E::AlleCosPhi,
                "Querschnitt aus dem Leistungsverlust",
                "wird 0 durch 0 geteilt: jedes {Eingaben} ist 0, also ist die Wirkleistung 0"},
    TFehlerFall{A::QuerschnittVerlust, Null, -1, B::Immer, E::SpannungUndVerluste,
                "Querschnitt aus dem zulässigen Verlust",
                "wird durch 0 geteilt: der zulässige Verlust ist 0; zu prüfen: {Eingaben}"},
    TFehlerFall{A::QuerschnittVerlust, Ungueltig, -1, B::Immer, E::SpannungUndVerluste,
                "Querschnitt aus dem zulässigen Verlust",
                "wird 0 durch 0 geteilt: der zulässige Verlust ist 0; zu prüfen: {Eingaben}"},
    TFehlerFall{A::QuerschnittVerlust, Ueberlauf, -1, B::Immer, E::SpannungUndVerluste,
                "Querschnitt aus dem zulässigen Verlust",
                "wird eine Zahl zu groß: der zulässige Verlust ist fast 0; zu prüfen: {Eingaben}"},
    // cos φ outside −1..1: the root of 1 − cos² φ.
    TFehlerFall{A::SinPhi, Ungueltig, -1, B::Immer, E::CosPhiZeile, "Blindstrom der Leitung {N}",
                "ist die Wurzel aus 1 − cos² φ ungültig: {Eingaben} liegt nicht zwischen −1 und 1"},
    // No current at all: the total power factor is 0/0.
    TFehlerFall{A::CosPhiGes, nullptr, -1, B::Immer, E::AlleAmpere, "Gesamt-Leistungsfaktor cos φ",
                "wird 0 durch 0 geteilt: der Gesamtstrom ist 0; zu prüfen: {Eingaben}"},
    // An extreme number.
    TFehlerFall{A::LastStrom, Ueberlauf, -1, B::Immer, E::AmpereZeile, "Laststrom der Leitung {N}", ZuGross},
    TFehlerFall{A::Iw, Ueberlauf, -1, B::Immer, E::AmpereUndCosPhiZeile, "Wirkstrom der Leitung {N}",
                ZuGross},
    TFehlerFall{A::SummeIw, Ueberlauf, -1, B::Immer, E::AmpereUndCosPhiZeile, "Wirkstrom im Abschnitt {N}",
                ZuGross},
    TFehlerFall{A::MomentIw, Ueberlauf, -1, B::Immer, E::AmpereUndLaengeZeile,
                "Wirkstrommoment bis Abschnitt {N}", ZuGross},
    TFehlerFall{A::SinPhi, Ueberlauf, -1, B::Immer, E::CosPhiZeile, "Blindstrom der Leitung {N}", ZuGross},
    TFehlerFall{A::Ibl, Ueberlauf, -1, B::Immer, E::AmpereZeile, "Blindstrom der Leitung {N}", ZuGross},
    TFehlerFall{A::SummeIbl, Ueberlauf, -1, B::Immer, E::AmpereZeile, "Blindstrom im Abschnitt {N}", ZuGross},
    TFehlerFall{A::IAbschnitt, Ueberlauf, -1, B::Immer, E::AmpereZeile, "Strom im Abschnitt {N}", ZuGross},
    TFehlerFall{A::MomentIQuadrat, Ueberlauf, -1, B::Immer, E::AmpereUndLaengeZeile,
                "Moment I² · l bis Abschnitt {N}", ZuGross},
    TFehlerFall{A::IAbschnittM, Ueberlauf, -1, B::Immer, E::AmpereUndLaengeZeile, "I · l im Abschnitt {N}",
                ZuGross},
    TFehlerFall{A::IAbschnittQuadrat, Ueberlauf, -1, B::Immer, E::AmpereZeile, "I² im Abschnitt {N}",
                ZuGross},
    TFehlerFall{A::IAbschnittQuadratM, Ueberlauf, -1, B::Immer, E::AmpereUndLaengeZeile,
                "I² · l im Abschnitt {N}", ZuGross},
    TFehlerFall{A::Leistung, Ueberlauf, -1, B::Immer, E::SpannungAmpereCosPhiZeile,
                "Wirkleistung der Leitung {N}", ZuGross},
    TFehlerFall{A::Pges, Ueberlauf, -1, B::Immer, E::AmpereZeile, "Summe der Wirkleistungen bis Leitung {N}",
                ZuGross},
    TFehlerFall{A::UvMax, Ueberlauf, -1, B::Immer, E::SpannungUndVerluste, "zulässiger Spannungsfall",
                ZuGross},
    TFehlerFall{A::PvMax, Ueberlauf, -1, B::Immer, E::SpannungUndVerluste, "zulässiger Leistungsverlust",
                ZuGross},
    TFehlerFall{A::Uv, Ueberlauf, -1, B::Immer, E::AlleAmpereUndLaengen, "tatsächlicher Spannungsfall",
                ZuGross},
    TFehlerFall{A::Pv, Ueberlauf, -1, B::Immer, E::AlleAmpereUndLaengen, "tatsächlicher Leistungsverlust",
                ZuGross},
};

// Tests the step, then the message when the case names one, then the loss mode, then the value
// condition. It dereferences Ergebnis.Fehler, so it is only called after FehlerHinweis has checked
// that the error is there.
bool Passt(const TFehlerFall& Fall, const TBerechnungsErgebnis& Ergebnis, TSchrittArt Schritt) {
  const TBerechnungsFehler& Fehler = *Ergebnis.Fehler;
  if (Fall.Schritt != Schritt) return false;
  // A nullptr Ursache matches any message, so any failure in CosPhiGes gets the 0/0 text.
  if (Fall.Ursache != nullptr && Fehler.Meldung != Fall.Ursache) return false;
  if (Fall.Verlustart >= 0 && Fall.Verlustart != Ergebnis.Zustand.VerlustNachPv) return false;
  const TBerechnungsWerte& W = Ergebnis.Werte;
  switch (Fall.Bedingung) {
    case B::Immer:
      return true;
    case B::SpannungNull:
      // An exact test. With U = 0.001 and a nonzero loss %, a division by zero in voltage-drop
      // mode skips the conditioned cases and meets the Immer case "Querschnitt aus dem zulässigen
      // Verlust".
      return W.Spannung.value() == Extended(0);
    case B::VerlustNull:
      return Ergebnis.Zustand.VerlustProzent == Extended(0);
    case B::AlleCosPhiNull:
    case B::AlleStroemeNull:
      // Rows 1..Anzahl are the run's rows; with Anzahl 0 nothing is checked and the condition
      // holds.
      for (int i = 1; i <= W.Anzahl; ++i) {
        const CheckedReal& Wert = Fall.Bedingung == B::AlleCosPhiNull ? W[i].CosPhi : W[i].Strom;
        if (Wert.value() != Extended(0)) return false;
      }
      return true;
  }
  return false;
}

// Column numbers follow the input grid: 1 Ampere, 2 length, 3 cos φ, as EingabeName labels them;
// rows count from 1.
TEingabeOrt Zelle(int Spalte, int Zeile) { return {TEingabeFeld::Zelle, Spalte, Zeile}; }

std::vector<TEingabeOrt> Orte(E Eingaben, int Zeile, int Anzahl) {
  std::vector<TEingabeOrt> Liste;
  auto Alle = [&](std::initializer_list<int> Spalten) {
    for (int i = 1; i <= Anzahl; ++i)
      for (int Spalte : Spalten) Liste.push_back(Zelle(Spalte, i));
  };
  switch (Eingaben) {
    case E::Keine:
      break;
    case E::Spannung:
      Liste = {{TEingabeFeld::Spannung}};
      break;
    case E::Verluste:
      Liste = {{TEingabeFeld::Verlust}};
      break;
    case E::SpannungUndVerluste:
      Liste = {{TEingabeFeld::Spannung}, {TEingabeFeld::Verlust}};
      break;
    case E::Temperatur:
      Liste = {{TEingabeFeld::Temperatur}};
      break;
    case E::AmpereZeile:
      Liste = {Zelle(1, Zeile)};
      break;
    case E::LaengeZeile:
      Liste = {Zelle(2, Zeile)};
      break;
    case E::CosPhiZeile:
      Liste = {Zelle(3, Zeile)};
      break;
    case E::AmpereUndCosPhiZeile:
      Liste = {Zelle(1, Zeile), Zelle(3, Zeile)};
      break;
    case E::AmpereUndLaengeZeile:
      Liste = {Zelle(1, Zeile), Zelle(2, Zeile)};
      break;
    case E::SpannungAmpereCosPhiZeile:
      Liste = {{TEingabeFeld::Spannung}, Zelle(1, Zeile), Zelle(3, Zeile)};
      break;
    case E::AlleAmpere:
      Alle({1});
      break;
    case E::AlleCosPhi:
      Alle({3});
      break;
    case E::AlleAmpereUndLaengen:
      Alle({1, 2});
      break;
  }
  return Liste;
}

// Replaces every occurrence. The search resumes after the inserted text, so a replacement that
// itself contains the mark is not replaced again and the loop ends.
void Ersetzen(std::string& Text, const std::string& Marke, const std::string& Durch) {
  for (std::size_t Stelle = Text.find(Marke); Stelle != std::string::npos;
       Stelle = Text.find(Marke, Stelle + Durch.size()))
    Text.replace(Stelle, Marke.size(), Durch);
}

// "„Ampere“ in Zeile 1", "„Ampere“ in Zeile 2" and "„cosPhi“ in Zeile 2";
// a list of one column over every row names it once with its rows.
std::string Namen(const std::vector<TEingabeOrt>& Orte) {
  std::string Text;
  for (std::size_t i = 0; i < Orte.size(); ++i) {
    // The last pair is joined by " und ", all others by ", ": three names give "A, B und C", one
    // stands alone, and none gives an empty string.
    if (i > 0) Text += i + 1 == Orte.size() ? " und " : ", ";
    Text += EingabeName(Orte[i]);
  }
  return Text;
}

}  // namespace

std::span<const TFehlerFall> FehlerFaelle() { return Faelle; }

std::string EingabeName(const TEingabeOrt& Ort) {
  switch (Ort.Feld) {
    case TEingabeFeld::Spannung:
      return "„Spannung“";
    case TEingabeFeld::Verlust:
      return "„Verluste“";
    case TEingabeFeld::Temperatur:
      return "„Temperatur“";
    case TEingabeFeld::Zelle:
      break;
  }
  // Index 0 is unused so the column number indexes directly. Spalte 3, Zeile 2 gives "„cosPhi“ in
  // Zeile 2"; a column outside 1..3 gives "„“ in Zeile 2".
  static constexpr std::array<const char*, 4> Spalten = {"", "Ampere", "Länge in m", "cosPhi"};
  const char* Spalte =
      Ort.Spalte >= 1 && Ort.Spalte <= 3 ? Spalten[static_cast<std::size_t>(Ort.Spalte)] : "";
  return std::string("„") + Spalte + "“ in Zeile " + std::to_string(Ort.Zeile);
}

TFehlerHinweis FehlerHinweis(const TBerechnungsErgebnis& Ergebnis) {
  TFehlerHinweis Hinweis;
  // A run without error, or an error marked AndererFehler, yields an empty text and no inputs.
  if (!Ergebnis.Fehler || Ergebnis.Fehler->AndererFehler) return Hinweis;
  const TBerechnungsFehler& Fehler = *Ergebnis.Fehler;
  TSchrittArt Schritt = SchrittEinlesen;
  int Zeile = 0;
  // An error with an input place stays in the reading step with row 0, and that place alone is
  // named, whatever inputs the matching case lists. For example: "Im Schritt „Eingaben lesen“ ist
  // „Ampere“ in Zeile 1 keine Zahl."
  if (Fehler.Ort) {
    Hinweis.Eingaben = {*Fehler.Ort};
  } else if (Fehler.Stelle) {
    Schritt = Fehler.Stelle->Art;
    Zeile = Fehler.Stelle->Nummer;
  } else {
    return Hinweis;
  }
  for (const TFehlerFall& Fall : Faelle) {
    if (!Passt(Fall, Ergebnis, Schritt)) continue;
    // The list is built for the failed row and for the run's number of rows.
    if (!Fehler.Ort) Hinweis.Eingaben = Orte(Fall.Eingaben, Zeile, Ergebnis.Werte.Anzahl);
    std::string Name = Fall.Schrittname, Was = Fall.Was;
    // {N} becomes the row; the reading step's row 0 is never shown, since its name has no {N}.
    Ersetzen(Name, "{N}", std::to_string(Zeile));
    Ersetzen(Was, "{Eingaben}", Namen(Hinweis.Eingaben));
    // SinPhi failing as invalid in row 2 gives "Im Schritt „Blindstrom der Leitung 2“ ist die
    // Wurzel aus 1 − cos² φ ungültig: „cosPhi“ in Zeile 2 liegt nicht zwischen −1 und 1."
    Hinweis.Text = "Im Schritt „" + Name + "“ " + Was + ".";
    return Hinweis;
  }
  // A failure the table does not know still names its step.
  TRechenSchritt Unbekannt;
  Unbekannt.Art = Schritt;
  Unbekannt.Nummer = Zeile;
  Hinweis.Text = "Im Schritt „" + SchrittText(Unbekannt).Was + "“ brach die Berechnung ab.";
  return Hinweis;
}
