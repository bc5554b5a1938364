// The Nachweis on arbitrary inputs: its choices and the line it checks come
// from the first bytes, the texts Zv, Schutzleiter and Ia from the rest, one
// per line. It never throws; a result is either a message and nothing else,
// or the 24 values with the headline that belongs to them. A recommendation
// passes the Nachweis itself when laid, and the next smaller cross-section
// does not.

#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "fuzz/c_zahl.h"
#include "nachweis/nachweis.h"
#include "nachweis/zeilen.h"
#include "tables/nachschlagen.h"
#include "tables/temperatur.h"
#include "zahlen/zahltext.h"

namespace {

// The standard cross-sections in hundredths of mm².
const std::array<int, 15> NormQuerschnitteHundertstel = {75,   100,  150,  250,  400,  600,   1000, 1600,
                                                         2500, 3500, 5000, 7000, 9500, 12000, 15000};
// What the calculation can return as Nennstrom, and some it cannot.
const std::array<int, 20> Nennstroeme = {6,  10, 13, 16,  20,  21,  25,  32,  35, 40,
                                         50, 63, 80, 100, 107, 125, 160, 200, 1,  0};
// The 24 keys NachweisZeilen must give, in this order; ZeilenPruefen compares them position by
// position, so a reordered or missing line shows as a finding.
const std::array<const char*, 24> Schluessel = {"Haeufungsfaktor",
                                                "Temperaturfaktor",
                                                "Ir",
                                                "Iz",
                                                "Ib",
                                                "In",
                                                "Belastbarkeit",
                                                "Ueberlastschutz",
                                                "Verlust",
                                                "Leitungslaenge",
                                                "U0",
                                                "Schutzleiter",
                                                "RSchleife",
                                                "Abschaltzeit",
                                                "Ia",
                                                "ZsMax",
                                                "ZsMessung",
                                                "Zs",
                                                "Ik",
                                                "LMax",
                                                "Abschaltbedingung",
                                                "Erfuellt",
                                                "EmpfehlungQuerschnitt",
                                                "EmpfehlungNennstrom"};
// Units paired index by index with Schluessel, for example index 11 "Schutzleiter" with "mm²";
// factors, checks and flags have none.
const std::array<const char*, 24> Einheiten = {"",  "",  "A", "A", "A", "A", "",  "",  "", "m", "V",   "mm²",
                                               "Ω", "s", "A", "Ω", "Ω", "Ω", "A", "m", "", "",  "mm²", "A"};

// One decoded case: the data of the laid line plus the user's choices and texts, passed unchanged
// to Nachweis and printed by Beschreibung.
struct TFall {
  TNachweisGrundlage Grundlage;
  TNachweisEingaben Eingaben;
};

// Bytes past the end read as 0, so even an empty input decodes to a full case.
std::uint8_t Byte(const std::uint8_t* Daten, std::size_t Groesse, std::size_t i) {
  return i < Groesse ? Daten[i] : 0;
}

// Bytes 0..11 choose; the rest holds the three texts, separated by '\n'.
TFall FallAus(const std::uint8_t* Daten, std::size_t Groesse) {
  auto B = [&](std::size_t i) { return Byte(Daten, Groesse, i); };
  TFall F;
  TNachweisGrundlage& G = F.Grundlage;
  // Byte 0 packs three choices: bit 0 Stromart, the bits from 1 up modulo 6 VerlegungsArt, bit 4
  // VerlustNachPv; for example 0x1B gives Stromart 1, VerlegungsArt 13 % 6 = 1, VerlustNachPv 1.
  G.Stromart = B(0) & 1;
  G.VerlegungsArt = (B(0) >> 1) % 6;
  G.VerlustNachPv = (B(0) >> 4) & 1;
  // B(1) % 11 gives 0..10, so the temperature runs from 10 to 60 in steps of 5.
  G.TempFaktor = TemperaturFaktor(10 + 5 * (B(1) % 11));
  G.Spannung = G.Stromart == 1 ? 400 : 230;
  // Iges in half amperes (0 to 127.5) and QuerschnittVerlust in quarters (0 to 63.75), so
  // fractional values occur.
  G.Iges = Extended(B(2)) / Extended(2);
  G.QuerschnittVerlust = Extended(B(3)) / Extended(4);
  // For example B(4) = 23 picks index 8, 2500 hundredths, 25 mm².
  G.Querschnitt = Extended(NormQuerschnitteHundertstel[B(4) % 15]) / Extended(100);
  G.Nennstrom = Extended(Nennstroeme[B(5) % 20]);
  // Zero to three lengths of 0 to 255 m, taken from bytes 7 to 9.
  for (std::size_t i = 0; i < std::size_t(B(6) % 4); ++i) G.Laengen.push_back(Extended(B(7 + i)));
  G.BelastbarkeitsZeile = Belastbarkeit[std::size_t(TabellenZeile(G.VerlegungsArt, G.Stromart))];

  TNachweisEingaben& E = F.Eingaben;
  E.Anordnung = B(10) % 6;  // one beyond the range
  // Ranges from -1 to 21; byte 11 also sets Leitertemperatur below, so the two are not
  // independent: 201 gives Stromkreise 16 and Leitertemperatur 2.
  E.Stromkreise = B(11) % 23 - 1;
  // Byte 10 is shared too: Anordnung from its value, Schutzorgan from it shifted by 3,
  // Abschaltzeit from its top two bits.
  E.Schutzorgan = (B(10) >> 3) % 5;
  E.Abschaltzeit = (B(10) >> 6) % 4;
  E.Leitertemperatur = B(11) >= 200 ? 2 : B(11) & 1;
  std::array<std::string*, 3> Texte = {&E.ZvText, &E.SchutzleiterText, &E.IaText};
  std::size_t t = 0;
  // Only the first two '\n' switch to the next text, so Ia keeps later line breaks: "1\n2\n3\n4"
  // gives Zv "1", PE "2", Ia "3\n4".
  for (std::size_t i = 12; i < Groesse; ++i) {
    if (Daten[i] == '\n' && t < 2)
      ++t;
    else
      Texte[t]->push_back(static_cast<char>(Daten[i]));
  }
  return F;
}

// A readable summary of the case for Befund, in place of the raw bytes.
std::string Beschreibung(const TFall& F) {
  return "VerlegungsArt " + std::to_string(F.Grundlage.VerlegungsArt) + ", A " +
         ZahlText(F.Grundlage.Querschnitt) + ", In " + ZahlText(F.Grundlage.Nennstrom) + ", Ib " +
         ZahlText(F.Grundlage.Iges) + ", Zv '" + F.Eingaben.ZvText + "', PE '" + F.Eingaben.SchutzleiterText +
         "', Ia '" + F.Eingaben.IaText + "'";
}

// A message result carries nothing else: no currents, no verdict, no recommendation, no headline
// and no command-line lines.
void MeldungPruefen(const TFall& F, const TNachweisErgebnis& R) {
  if (R.Ib || R.Iz || R.Erfuellt || R.EmpfehlungQuerschnitt || !R.Ueberschrift.empty())
    Befund("a message with results beside it", Beschreibung(F));
  if (!NachweisZeilen(R).empty()) Befund("a message with command-line values", Beschreibung(F));
  const std::string& M = R.Meldung;
  // The caller passes only a non-empty message, so back() has a character to read.
  if (M.back() != '.') Befund("a message without its full stop: " + M, Beschreibung(F));
}

void ZeilenPruefen(const TFall& F, const TNachweisErgebnis& R) {
  const std::vector<TNachweisZeile> Zeilen = NachweisZeilen(R);
  if (Zeilen.size() != Schluessel.size()) Befund("not 24 command-line values", Beschreibung(F));
  for (std::size_t i = 0; i < Zeilen.size(); ++i) {
    if (Zeilen[i].Schluessel != Schluessel[i] || Zeilen[i].Einheit != Einheiten[i])
      Befund("key or unit out of place: " + Zeilen[i].Schluessel, Beschreibung(F));
    if (Zeilen[i].Wert.find('\t') != std::string::npos) Befund("a tab inside a value", Beschreibung(F));
  }
}

void UeberschriftPruefen(const TFall& F, const TNachweisErgebnis& R) {
  const std::string& U = R.Ueberschrift;
  // Whether the disconnection condition was actually checked decides between the two headlines of
  // a passing line.
  const bool Geprueft = R.Abschaltbedingung.Status != TPruefStatus::NichtGeprueft;
  std::string Erwartet;
  // Passed and checked gives UeberschriftErfuellt; passed unchecked adds the reason; failed with
  // both recommendations gives the values, e.g. "…16 mm², 63 A"; otherwise
  // UeberschriftOhneEmpfehlung.
  if (R.Erfuellt)
    Erwartet = Geprueft ? UeberschriftErfuellt : UeberschriftNichtGeprueft + R.Abschaltbedingung.Grund;
  else if (R.EmpfehlungQuerschnitt && R.EmpfehlungNennstrom)
    Erwartet = UeberschriftEmpfehlung + ZahlText(*R.EmpfehlungQuerschnitt) + " mm², " +
               ZahlText(*R.EmpfehlungNennstrom) + " A";
  else
    Erwartet = UeberschriftOhneEmpfehlung;
  if (U != Erwartet) Befund("headline '" + U + "' instead of '" + Erwartet + "'", Beschreibung(F));
  // A passing line must recommend exactly its own cross-section and fuse.
  if (R.Erfuellt && (!R.EmpfehlungQuerschnitt || *R.EmpfehlungQuerschnitt != F.Grundlage.Querschnitt ||
                     *R.EmpfehlungNennstrom != F.Grundlage.Nennstrom))
    Befund("a line that passes is not its own recommendation", Beschreibung(F));
}

// Laid as recommended, the line passes; one size smaller with the same fuse,
// it does not. Only without a typed Ia, which belongs to the run's own fuse.
void EmpfehlungPruefen(const TFall& F, const TNachweisErgebnis& R) {
  // A typed Ia belongs to the run's own fuse, so with a changed fuse the rerun would not be
  // comparable.
  if (R.Erfuellt || !R.EmpfehlungQuerschnitt || !F.Eingaben.IaText.empty()) return;
  TNachweisGrundlage G = F.Grundlage;
  G.Querschnitt = *R.EmpfehlungQuerschnitt;
  G.Nennstrom = *R.EmpfehlungNennstrom;
  // The same inputs with the recommended section and fuse laid in.
  const TNachweisErgebnis Gelegt = Nachweis(G, F.Eingaben);
  if (!Gelegt.Erfuellt) Befund("the recommendation does not pass: " + Gelegt.Ueberschrift, Beschreibung(F));
  // Walking down from the largest column, the first match is the lowest index of the recommended
  // value, so the next smaller one is a different size; only that one size smaller is tried, then
  // the loop stops.
  for (int k = TabellenSpalten; k > 1; --k)
    if (Querschnitte[k] == G.Querschnitt && Querschnitte[k - 1] != G.Querschnitt) {
      G.Querschnitt = Querschnitte[k - 1];
      if (Nachweis(G, F.Eingaben).Erfuellt) Befund("a smaller cross-section passes", Beschreibung(F));
      break;
    }
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  DeutschesGebietsschema();
  return 0;
}

// Decode, run once, then either the message checks or the line, headline and recommendation
// checks, in that order.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* Daten, std::size_t Groesse) {
  const TFall F = FallAus(Daten, Groesse);
  const TNachweisErgebnis R = Nachweis(F.Grundlage, F.Eingaben);
  // A non-empty Meldung marks a message result; returning here keeps the result checks away from
  // it.
  if (!R.Meldung.empty()) {
    MeldungPruefen(F, R);
    return 0;
  }
  ZeilenPruefen(F, R);
  UeberschriftPruefen(F, R);
  EmpfehlungPruefen(F, R);
  return 0;
}
