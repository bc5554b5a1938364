/*
 * Builds the Nachweis part of a task's wording from the task's Nachweis inputs and the lookup
 * tables. NachweisAufgabenText joins, in a fixed order, the sentence on how the line lies with
 * other circuits, the sentence on its protective device and Zv, the table values and the final
 * request. The table values are the grouping factors of the Anordnung, the ampacities of the
 * laying method and current type, and the trip currents of the device. Each helper ends its text
 * with ". ", so the pieces are joined without further separators.
 */
#include "uebung/nachweis_aufgabentext.h"

#include "nachweis/formeln.h"
#include "nachweis/referenzdaten.h"
#include "tables/nachschlagen.h"
#include "tables/tabellen.h"
#include "zahlen/zahltext.h"

namespace {

// Two decimals, as the grouping table prints its factors: "0,80".
std::string Faktor(Extended f) {
  const std::string Text = ZahlText(f);
  const auto Komma = Text.find(',');
  // A whole number such as "1" gets ",00".
  if (Komma == std::string::npos) return Text + ",00";
  // One decimal, as in "0,8" (size 3, comma at 1, difference 2), gets a trailing zero; two or more
  // decimals stay as ZahlText wrote them.
  return Text.size() - Komma == 2 ? Text + "0" : Text;
}

std::string Lage(const TUebungsNachweis& N) {
  const std::string Anordnung = "(Anordnung „" + AnordnungText(N.Anordnung) + "“). ";
  // A single circuit has its own wording; otherwise the others are counted as Stromkreise − 1 with
  // singular or plural, so 3 circuits give "mit 2 weiteren Stromkreisen".
  if (N.Stromkreise == 1) return "Sie liegt als einziger Stromkreis " + Anordnung;
  const int Weitere = N.Stromkreise - 1;
  return "Sie liegt mit " + std::to_string(Weitere) +
         (Weitere == 1 ? " weiteren Stromkreis" : " weiteren Stromkreisen") + " zusammen " + Anordnung;
}

std::string Schutz(const TUebungsNachweis& N) {
  // The article follows the device: "eine" only for the gG fuse, "einen" for every other device.
  const std::string Organ = N.Schutzorgan == SchutzorganGg ? "eine " : "einen ";
  // The protective conductor, conductor temperature, κ and disconnection times are fixed wording
  // here; only the device and Zv come from N.
  return "Geschützt wird sie durch " + Organ + SchutzorganText(N.Schutzorgan) +
         ". Die Schleifenimpedanz vor der Leitung beträgt Zv = " + ZvText(N) +
         " Ω. Der Schutzleiter hat den Querschnitt der Außenleiter; im Fehlerfall sind die Leiter 80 °C warm "
         "(Faktor 1,24), κ = 56 m/(Ω·mm²). Abzuschalten ist in 0,4 s bis In = 32 A, darüber in 5 s. ";
}

std::string HaeufungsZeile(const TUebungsNachweis& N) {
  std::string Text = "Häufungsfaktoren f_H der Anordnung (Stromkreise: f_H) ";
  // One entry per column of HaeufungsSpalten, "k: f_H" with the factor for k circuits in this
  // Anordnung, joined by "; ".
  for (std::size_t i = 0; i < HaeufungsSpalten.size(); ++i) {
    const int k = HaeufungsSpalten[i];
    Text += (i ? "; " : "") + std::to_string(k) + ": " + Faktor(Haeufungsfaktor(N.Anordnung, k));
  }
  return Text + ". ";
}

// The ampacity the Nachweis takes for each cross-section of the row.
std::string BelastbarkeitsZeile(const TUebungsEingaben& E) {
  // TabellenZeile maps the laying method and current type to the index of the row in
  // Belastbarkeit.
  const TTabellenZeile& Zeile =
      Belastbarkeit[static_cast<std::size_t>(TabellenZeile(E.VerlegungsArt, E.Stromart))];
  std::string Text = "Belastbarkeit Ir bei 25 °C, Verlegeart " + VerlegeartKennung(E.VerlegungsArt) +
                     (E.Stromart == StromartDrehstrom ? ", Drehstrom: " : ", Wechselstrom: ");
  // The separator depends on whether anything was printed yet, not on k, since columns may be
  // skipped.
  bool Erste = true;
  for (int k = 1; k <= TabellenSpalten; ++k) {
    // Comparing with column k − 1 is why k starts at 1 and the test needs k > 1; a repeated
    // cross-section is listed once.
    if (k > 1 && Querschnitte[k] == Querschnitte[k - 1]) continue;  // a supplementary column
    const std::optional<CheckedReal> Ir = IrBeiQuerschnitt(Zeile, Querschnitte[k]);
    // A cross-section without an Ir in this row is left out, so the list can be shorter than the
    // row's columns.
    if (!Ir) continue;
    Text += (Erste ? "" : "; ") + ZahlText(Querschnitte[k]) + " mm²: " + ZahlText(Ir->value()) + " A";
    Erste = false;
  }
  return Text + ". ";
}

// Lists only the gG ratings that have a trip current for this time, "In A: Ia A" joined by "; ";
// empty if none has one.
std::string GgZeile(int Abschaltzeit) {
  std::string Text;
  for (const int In : NennstroemeGg)
    if (const auto Ia = AbschaltstromAusDaten(SchutzorganGg, Extended(In), Abschaltzeit))
      Text += (Text.empty() ? "" : "; ") + std::to_string(In) + " A: " + ZahlText(*Ia) + " A";
  return Text;
}

std::string AbschaltstromDaten(const TUebungsNachweis& N) {
  // Only a gG fuse gets tabulated Ia values for both times; any other device gets the fixed
  // multiples as text.
  if (N.Schutzorgan == SchutzorganGg)
    return "Abschaltströme Ia der Schmelzsicherung gG (In: Ia) für 0,4 s: " + GgZeile(AbschaltzeitKurz) +
           "; für 5 s: " + GgZeile(AbschaltzeitLang) + ". ";
  return "Ein LS-Schalter B schaltet bei Ia = 5 · In ab, ein LS-Schalter C bei Ia = 10 · In, in 0,4 s wie in "
         "5 s. ";
}

}  // namespace

std::string NachweisAufgabenText(const TUebungsEingaben& E) {
  if (!E.Nachweis) return "";
  const TUebungsNachweis& N = *E.Nachweis;
  return Lage(N) + Schutz(N) + "Tabellenwerte: " + HaeufungsZeile(N) + BelastbarkeitsZeile(E) +
         AbschaltstromDaten(N) +
         "Bestimmen Sie den zu verlegenden Querschnitt und die Sicherung, und führen Sie den Nachweis für "
         "Häufung, Überlastschutz und Abschaltbedingung; ist er nicht erfüllt, geben Sie an, was "
         "stattdessen zu verlegen ist.";
}
