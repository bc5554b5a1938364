// The worked solution: the steps the run hands beside its report, the
// derived values after the last line, and that recording never changes the
// run.

#include <gtest/gtest.h>

#include <algorithm>
#include <random>
#include <string>
#include <vector>

#include "calc/fehler.h"
#include "calc/rechenweg_abgeleitet.h"
#include "calc/rechenweg_text.h"
#include "tables/nachschlagen.h"
#include "tables/tabellen.h"
#include "tables/temperatur.h"
#include "tests/support/beispiel_ergebnisse.h"
#include "tests/support/extended_werte.h"
#include "tests/support/recording_steps.h"

namespace {

using A = TSchrittArt;

// The three loads of 10 A at 12 m, 8 A at 8 m and 6 A at 10 m, all with cos φ 1 and 3 % allowed
// loss. Stromart 0 with VerlegungsArtIndex 3 selects table row 6, and the optional arguments give
// the three-phase and the faulty-voltage variants.
TBerechnungsEingabe Bildlasten(int Stromart = 0, const char* Spannung = "230") {
  TBerechnungsEingabe e;
  e.StromartIndex = Stromart;
  e.VerlegungsArtIndex = 3;
  e.TemperaturText = "25";
  e.Anzahl = 3;
  e.VerlustText = "3,0";
  e.SpannungText = Spannung;
  e.Zeilen = {{"10", "12", "1"}, {"8", "8", "1"}, {"6", "10", "1"}};
  return e;
}

// A run with its steps, its calls and the message it ended with.
struct TLauf {
  // Receives both the report lines and the recorded steps of the run.
  RecordingSteps Aus;
  TBerechnungsZustand Zustand;
  // Stays empty when the run ends without a TRechenFehler.
  std::string Fehler;

  // The tables are set up anew for every run, so a TLauf can be built in any test without a
  // fixture.
  TLauf(const TBerechnungsEingabe& e, int VerlustNachPv) {
    InitTabellen();
    Zustand.VerlustNachPv = VerlustNachPv;
    try {
      Berechnen(e, Zustand, Aus);
    } catch (const TRechenFehler& f) {
      Fehler = f.Meldung();
    }
  }

  // Keeps the recorded order of the steps of one kind, so an index means the n-th such step the
  // run produced.
  std::vector<const TRechenSchritt*> Alle(A Art) const {
    std::vector<const TRechenSchritt*> Treffer;
    for (const TRechenSchritt& s : Aus.Schritte)
      if (s.Art == Art) Treffer.push_back(&s);
    return Treffer;
  }
  // Reports a failure unless exactly one step of the kind exists, and then returns a shared empty
  // step instead of a dangling reference, so the checks that follow fail on their values rather
  // than crashing.
  const TRechenSchritt& Einer(A Art) const {
    const auto Treffer = Alle(Art);
    EXPECT_EQ(Treffer.size(), 1u) << static_cast<int>(Art);
    static const TRechenSchritt Leer;
    return Treffer.empty() ? Leer : *Treffer.front();
  }
  // Ergebnis is the formatted result text, for example "24 A", not the stored number.
  std::string Ergebnis(A Art) const { return SchrittText(Einer(Art)).Ergebnis; }
};

// Every report text a step shows is the report line itself or, for Iges, its
// beginning.
void BerichtstexteStehenImBericht(const TLauf& Lauf) {
  // Steps without a report text are skipped; every other text must match a report line exactly.
  for (const TRechenSchritt& s : Lauf.Aus.Schritte) {
    const std::string Text = SchrittText(s).Bericht;
    if (Text.empty()) continue;
    const auto& Bericht = Lauf.Aus.Bericht;
    const bool Gefunden = std::any_of(Bericht.begin(), Bericht.end(), [&](const std::string& Zeile) {
      // The Iges line goes on after its text, so there it suffices that the line begins with the
      // text followed by two blanks; rfind at position 0 is a prefix test.
      return s.Art == A::Iges ? Zeile.rfind(Text + "  ", 0) == 0 : Zeile == Text;
    });
    EXPECT_TRUE(Gefunden) << Text;
  }
}

// Worked numbers: Iges = 24 A, UvMax = 3 % of 230 V = 6,9 V, and A = 2 · 460 / (6,9 · 56) = 2,381
// mm². The table then raises this to 2,5 mm², which gives Uv = 920 / 140 = 6,57 V, or 2,86 % of
// 230 V, and Pges = 230 V · 24 A = 5520 W.
TEST(Rechenweg, PictureLoadsVoltageDrop) {
  const TLauf Lauf(Bildlasten(), 0);
  ASSERT_EQ(Lauf.Fehler, "");
  EXPECT_EQ(Lauf.Ergebnis(A::Spannung), "230 V");
  EXPECT_EQ(SchrittText(Lauf.Einer(A::Temperatur)).Was, "Umgebungstemperatur 25 °C → Umrechnungsfaktor");
  EXPECT_EQ(SchrittText(Lauf.Einer(A::Temperatur)).Ergebnis, "1");
  ASSERT_EQ(Lauf.Alle(A::LastStrom).size(), 3u);
  EXPECT_EQ(SchrittText(*Lauf.Alle(A::LastStrom)[0]).Eingesetzt, "10 A · 100 %");
  // The moments summed from the far end: 60, 172, 460 A·m.
  const auto Momente = Lauf.Alle(A::MomentIw);
  ASSERT_EQ(Momente.size(), 3u);
  EXPECT_EQ(SchrittText(*Momente[0]).Formel, "Mw = ΣIw₃ · l₃");
  EXPECT_EQ(SchrittText(*Momente[2]).Eingesetzt, "172 A·m + 24 A · 12 m");
  EXPECT_EQ(SchrittText(*Momente[2]).Ergebnis, "460 A·m");
  EXPECT_EQ(Lauf.Ergebnis(A::Iges), "24 A");
  EXPECT_EQ(Lauf.Ergebnis(A::UvMax), "6,9 V");
  const TSchrittText Verlust = SchrittText(Lauf.Einer(A::QuerschnittVerlust));
  EXPECT_EQ(Verlust.Formel, "A = 2 · Mw / (UvMax · κ)");
  EXPECT_EQ(Verlust.Eingesetzt, "2 · 460 A·m / (6,9 V · 56)");
  EXPECT_EQ(Verlust.Ergebnis, "2,38 mm²");
  // The report keeps its full-precision number, while the step shows three digits.
  EXPECT_EQ(Verlust.Bericht, "Querschnitt unter Brücksichtigung von Uv:  A=2,38095238095238mm²");
  // The ampacity decides: 24 A carried by the 2,5 mm² column, which reaches exactly 24 A.
  const auto Spalten = Lauf.Alle(A::BelastbarkeitSpalte);
  // One step for each of the twelve table columns. Column 1 (1,5 mm²) falls short, and column 2 is
  // the first that carries 24 A.
  ASSERT_EQ(Spalten.size(), 12u);
  EXPECT_TRUE(Spalten[1]->ErsteTragende);
  EXPECT_EQ(SchrittText(*Spalten[0]).Folgerung, "< Iges = 24 A: reicht nicht");
  EXPECT_EQ(SchrittText(Lauf.Einer(A::ZuVerlegen)).Folgerung,
            "Die Belastbarkeit entscheidet (2,5 mm² ≥ 2,38 mm²).");
  EXPECT_EQ(Lauf.Ergebnis(A::Nennstrom), "20 A");
  EXPECT_EQ(Lauf.Ergebnis(A::Uv), "6,57 V");
  EXPECT_EQ(Lauf.Ergebnis(A::UvProzent), "2,86 %");
  EXPECT_EQ(Lauf.Ergebnis(A::PgesAbgeleitet), "5520 W");
  // The 20 A fuse lies below Iges, so a warning step records the comparison.
  EXPECT_EQ(SchrittText(Lauf.Einer(A::WarnungSicherungKlein)).Eingesetzt, "20 A < 24 A");
  // 230 V less 4,11 V, 5,71 V and 6,57 V.
  const auto Lasten = Lauf.Alle(A::Lastspannung);
  ASSERT_EQ(Lasten.size(), 3u);
  // Worked drops with A = 2,5 mm²: 2 · 24 A · 12 m / 140 = 4,11 V, then 2 · 14 A · 8 m / 140 = 1,6
  // V added to it, then 2 · 6 A · 10 m / 140 = 0,86 V added to reach 6,57 V.
  EXPECT_EQ(SchrittText(*Lasten[0]).Folgerung, "U₁ = U − ΔU₁ = 226 V");
  EXPECT_EQ(SchrittText(*Lasten[1]).Eingesetzt, "4,11 V + 1,6 V");
  EXPECT_EQ(SchrittText(*Lasten[1]).Ergebnis, "5,71 V (2,48 % von U)");
  EXPECT_EQ(SchrittText(*Lasten[2]).Folgerung, "U₃ = U − ΔU₃ = 223 V");
  BerichtstexteStehenImBericht(Lauf);
}

// Worked numbers: Mq = 6² · 10 + 14² · 8 + 24² · 12 = 360 + 1568 + 6912 = 8840 A²·m, PvMax = 3 %
// of 5520 W = 165,6 W, and Pv = 2 · 8840 / (2,5 · 56) = 126,286 W.
TEST(Rechenweg, PictureLoadsPowerLoss) {
  const TLauf Lauf(Bildlasten(), 1);
  ASSERT_EQ(Lauf.Fehler, "");
  EXPECT_EQ(SchrittText(*Lauf.Alle(A::MomentIQuadrat).back()).Ergebnis, "8840 A²·m");
  EXPECT_EQ(Lauf.Alle(A::Leistung).size(), 3u);
  EXPECT_EQ(Lauf.Ergebnis(A::Pges), "5520 W");
  const TRechenSchritt& PvMax = Lauf.Einer(A::PvMax);
  EXPECT_EQ(SchrittText(PvMax).Ergebnis, "166 W");
  EXPECT_EQ(SchrittText(PvMax).Bericht, "Pv_Max= 165,6W");
  EXPECT_EQ(SchrittText(Lauf.Einer(A::QuerschnittVerlust)).Formel, "A = 2 · Mq / (PvMax · κ)");
  EXPECT_EQ(SchrittText(*Lauf.Alle(A::IAbschnittQuadratM).front()).Gitter, "360A²*m");
  // In this mode Pges comes from the run's own Pges step, so no derived copy of it is recorded.
  EXPECT_TRUE(Lauf.Alle(A::PgesAbgeleitet).empty()) << "the run computes Pges itself";
  // Pv 126,286 W read as 126 W would give 2,28 %: both get more digits.
  EXPECT_EQ(SchrittText(Lauf.Einer(A::PvProzent)).Eingesetzt, "126,286 W / 5520 W · 100 %");
  // 126,286 / 5520 · 100 = 2,2878 %, while a rounded 126 W would give 2,28 %, so more digits keep
  // the shown inputs consistent with the result.
  EXPECT_EQ(Lauf.Ergebnis(A::PvProzent), "2,2878 %");
  BerichtstexteStehenImBericht(Lauf);
}

// BeispielAufgaben[6] is the seventh task. Three-phase current replaces the factor 2 by √3 in the
// drop and by 3 in the loss, and Pges carries √3 · U.
TEST(Rechenweg, ThreePhaseTaskUsesRootThree) {
  const TBeispielAufgabe& Aufgabe = BeispielAufgaben[6];  // "Aufgabe:7", Drehstrom
  ASSERT_EQ(Aufgabe.Stromart, 1);
  const TLauf Lauf(AufgabenEingabe(Aufgabe), Aufgabe.VerlustNachPv);
  ASSERT_EQ(Lauf.Fehler, "");
  EXPECT_EQ(SchrittText(Lauf.Einer(A::Stromart)).Ergebnis, "Drehstrom");
  EXPECT_EQ(SchrittText(Lauf.Einer(A::QuerschnittVerlust)).Formel, "A = √3 · Mw / (UvMax · κ)");
  EXPECT_EQ(SchrittText(Lauf.Einer(A::Uv)).Formel, "Uv = √3 · Mw / (A · κ)");
  EXPECT_EQ(SchrittText(Lauf.Einer(A::Pv)).Formel, "Pv = 3 · Mq / (A · κ)");
  EXPECT_EQ(SchrittText(Lauf.Einer(A::PgesAbgeleitet)).Formel, "Pges = Σ √3 · U · Iₖ · cos φₖ");
  EXPECT_EQ(Lauf.Ergebnis(A::Iges), "32,3 A");
  EXPECT_EQ(Lauf.Alle(A::Lastspannung).size(), 3u);
  BerichtstexteStehenImBericht(Lauf);
}

// A bad power factor makes the run fail mid-way. The last recorded step is an error step carrying
// the same message as the exception, and no step that derives values after the run appears.
TEST(Rechenweg, ErrorEndsWithItsMessageAndNoDerivedValues) {
  TBerechnungsEingabe e = Bildlasten();
  e.Zeilen[1].CosPhiText = "1,01";  // a negative radicand in the sine of load 2
  const TLauf Lauf(e, 0);
  ASSERT_EQ(Lauf.Fehler, "Fehler bei Fließkommaoperation");
  ASSERT_FALSE(Lauf.Aus.Schritte.empty());
  EXPECT_EQ(Lauf.Aus.Schritte.back().Art, A::Fehler);
  EXPECT_EQ(SchrittText(Lauf.Aus.Schritte.back()).Ergebnis, Lauf.Fehler);
  // Load 3's sine was taken, load 2's was not.
  EXPECT_EQ(Lauf.Alle(A::SinPhi).size(), 1u);
  EXPECT_EQ(Lauf.Alle(A::Iw).size(), 2u);
  for (A Abgeleitet :
       {A::BelastbarkeitSpalte, A::UvProzent, A::PgesAbgeleitet, A::PvProzent, A::Lastspannung})
    EXPECT_TRUE(Lauf.Alle(Abgeleitet).empty()) << static_cast<int>(Abgeleitet);

  // A text that fails to read also ends the step list with its message. Rows 1 and 2 still record
  // their currents before row 3's length stops the run.
  TBerechnungsEingabe Text = Bildlasten();
  Text.Zeilen[2].LaengeText = "x";
  const TLauf Umwandlung(Text, 0);
  EXPECT_EQ(Umwandlung.Fehler, "'x' ist kein gültiger Fließkommawert");
  EXPECT_EQ(Umwandlung.Alle(A::LastStrom).size(), 2u);
  EXPECT_EQ(Umwandlung.Aus.Schritte.back().Meldung, Umwandlung.Fehler);
}

// All power factors 0 in voltage-drop mode: a valid run without active
// power, so the loss in percent of Pges divides by zero and shows "–".
TEST(Rechenweg, DerivedDivisionByZeroShowsADash) {
  TBerechnungsEingabe e = Bildlasten();
  for (TEingabeZeile& z : e.Zeilen) z.CosPhiText = "0";
  const TLauf Lauf(e, 0);
  ASSERT_EQ(Lauf.Fehler, "");
  EXPECT_EQ(Lauf.Ergebnis(A::PgesAbgeleitet), "0 W");
  // The stored result is NaN, and its text is the dash.
  EXPECT_TRUE(IstNaN(Lauf.Einer(A::PvProzent).Ergebnis));
  EXPECT_EQ(Lauf.Ergebnis(A::PvProzent), "–");
  // cos φ 0 makes every Iw 0, so Mw and with it Uv are 0 and give 0 %, while the loss percentage
  // divides by Pges = 0.
  EXPECT_EQ(Lauf.Ergebnis(A::UvProzent), "0 %");
}

// NachGruppen must keep every step and order them by non-decreasing Gruppe, in both loss modes.
TEST(Rechenweg, PageOrderFollowsTheGroups) {
  for (int Modus : {0, 1}) {
    const TLauf Lauf(Bildlasten(), Modus);
    const TRechenweg Seite = NachGruppen(Lauf.Aus.Schritte);
    ASSERT_EQ(Seite.size(), Lauf.Aus.Schritte.size());
    for (std::size_t i = 1; i < Seite.size(); ++i)
      EXPECT_LE(Gruppe(Seite[i - 1].Art), Gruppe(Seite[i].Art)) << i;
    // Loads by number, sections from the far end, the ampacity result after its columns.
    const auto Erster = [&](A Art) {
      return std::find_if(Seite.begin(), Seite.end(), [&](const TRechenSchritt& s) { return s.Art == Art; });
    };
    EXPECT_EQ(Erster(A::LastStrom)->Nummer, 1);
    // The sections are listed from the far end, so the first section step is number 3.
    EXPECT_EQ(Erster(A::IAbschnitt)->Nummer, 3);
    EXPECT_LT(Erster(A::BelastbarkeitSpalte), Erster(A::QuerschnittStrom));
  }
}

// Random inputs of every kind the window allows, and some it does not.
TBerechnungsEingabe ZufallsEingabe(std::mt19937& Zufall, int& VerlustNachPv) {
  // The texts are written with a decimal comma, since the reading rejects a point, as '3.0' shows.
  auto Zahl = [&](double Von, double Bis) {
    std::string Text = std::to_string(std::uniform_real_distribution<double>(Von, Bis)(Zufall));
    std::replace(Text.begin(), Text.end(), '.', ',');
    return Text;
  };
  auto Ganz = [&](int Von, int Bis) { return std::uniform_int_distribution<int>(Von, Bis)(Zufall); };
  TBerechnungsEingabe e;
  e.StromartIndex = Ganz(0, 1);
  e.VerlegungsArtIndex = Ganz(0, 5);
  // Temperatures are multiples of 5 from 10 to 60, so each one has a factor.
  e.TemperaturText = std::to_string(Ganz(2, 12) * 5);
  e.Anzahl = Ganz(1, 6);
  e.VerlustText = Zahl(0.2, 10);
  e.SpannungText = Zahl(12, 1000);
  for (int i = 0; i < e.Anzahl; ++i)
    e.Zeilen.push_back({Zahl(0.01, 400), Zahl(0.1, 800), Ganz(0, 9) == 0 ? "1" : Zahl(-1, 1)});
  VerlustNachPv = Ganz(0, 1);
  return e;
}

// The drop to the last load, summed section by section, is the report's Uv.
void LetzteLastspannungIstUv(const TLauf& Lauf) {
  // A run that failed would have no load-voltage steps, so a failure here stops the check.
  ASSERT_EQ(Lauf.Fehler, "");
  const auto Lasten = Lauf.Alle(A::Lastspannung);
  ASSERT_FALSE(Lasten.empty());
  Extended Betraege = Extended(0);
  // Werte[1] of each load step is that step's added drop, and the sum of their absolute values
  // scales the tolerance.
  for (const TRechenSchritt* s : Lasten) Betraege += Betrag(s->Werte[1]);
  const Extended Uv = Lauf.Einer(A::Uv).Ergebnis;
  // The cumulative drop at the last load may differ from Uv only by rounding, that is by at most
  // 1e-12 of the summed drops, since the two are added up in different orders.
  EXPECT_TRUE(Betrag(Lasten.back()->Werte[2] - Uv) <= Dez("1e-12") * Betraege)
      << Anzeige(Lasten.back()->Werte[2]) << " vs " << Anzeige(Uv);
  // The last load's voltage is exactly the supply voltage less the cumulative drop at that load.
  EXPECT_EQ(Lasten.back()->Ergebnis, Lauf.Einer(A::Spannung).Ergebnis - Lasten.back()->Werte[2]);
}

// The first sufficient column found again by the page is the lookup's.
void ErsteSpalteWieDieTabelle(const TLauf& Lauf) {
  // Werte[0] and Werte[1] of the result step are the current and the factor that go to the table
  // lookup, and TabellenZeile names the row used.
  const TRechenSchritt& Ergebnis = Lauf.Einer(A::QuerschnittStrom);
  const auto Spalten = Lauf.Alle(A::BelastbarkeitSpalte);
  ASSERT_EQ(Spalten.size(), 12u);
  const auto Erste = std::find_if(Spalten.begin(), Spalten.end(), [](auto* s) { return s->ErsteTragende; });
  ASSERT_NE(Erste, Spalten.end());
  const TTabellenZeile& Zeile = Belastbarkeit[static_cast<std::size_t>(Ergebnis.TabellenZeile)];
  const int k = (*Erste)->Nummer;
  EXPECT_EQ(k, ErsteTragendeSpalte(Zeile, Ergebnis.Werte[0], Ergebnis.Werte[1]));
  // A first carrying column whose value is 0 means no cross-section, so 0 is expected then;
  // otherwise its cross-section is expected.
  EXPECT_EQ((*Erste)->Ergebnis > 0 ? Querschnitte[k] : Extended(0),
            QuerschnittNachStrom(Zeile, Ergebnis.Werte[0], Ergebnis.Werte[1]));
  EXPECT_EQ(Ergebnis.Ergebnis, QuerschnittNachStrom(Zeile, Ergebnis.Werte[0], Ergebnis.Werte[1]));
}

// The column search of the page on its own: every row, currents around and
// beyond the table, factor 0 and every temperature factor.
TEST(Rechenweg, FirstSufficientColumnAsTheLookupFindsIt) {
  // Runs the column search directly against the lookup, without a run.
  InitTabellen();
  std::mt19937 Zufall(3);
  std::uniform_int_distribution<int> Milliampere(-10000, 400000);
  for (int r = 0; r < TabellenZeilen; ++r)
    for (int Temperatur = 5; Temperatur <= 65; Temperatur += 5)
      for (int n = 0; n < 200; ++n) {
        const TTabellenZeile& Zeile = Belastbarkeit[static_cast<std::size_t>(r)];
        // The temperatures 5 and 65 lie outside the list and give factor 0, which covers the case
        // of no column carrying.
        const Extended Faktor = TemperaturFaktor(Temperatur);
        // Case n = 0 is zero current, and case n = 1 is exactly column 3 times the factor, a value
        // on the boundary. All others are random values from −10 A to 400 A in milliampere steps.
        const Extended I = n == 0   ? Extended(0)
                           : n == 1 ? Zeile[3] * Faktor
                                    : Extended(Milliampere(Zufall)) / Extended(1000);
        const int k = ErsteTragendeSpalte(Zeile, I, Faktor);
        // Column k counts as found only if its derated value is above 0; otherwise the lookup must
        // return 0.
        EXPECT_EQ(Zeile[k] * Faktor > 0 ? Querschnitte[k] : Extended(0),
                  QuerschnittNachStrom(Zeile, I, Faktor))
            << r << " " << Temperatur << " " << Anzeige(I);
      }
}

class RechenwegAufgaben : public ::testing::TestWithParam<int> {};

TEST_P(RechenwegAufgaben, DerivedValuesAgreeWithTheRun) {
  const TBeispielAufgabe& a = BeispielAufgaben[static_cast<std::size_t>(GetParam())];
  const TLauf Lauf(AufgabenEingabe(a), a.VerlustNachPv);
  LetzteLastspannungIstUv(Lauf);
  ErsteSpalteWieDieTabelle(Lauf);
  EXPECT_EQ(Lauf.Alle(A::Lastspannung).size(), static_cast<std::size_t>(a.Anzahl));
  BerichtstexteStehenImBericht(Lauf);
}

// All fourteen sample tasks, each test named after its task's button text.
INSTANTIATE_TEST_SUITE_P(AlleVierzehn, RechenwegAufgaben, ::testing::Range(0, 14), [](const auto& aufgabe) {
  return std::string(BeispielAufgaben[static_cast<std::size_t>(aufgabe.param)].Button);
});

TEST(Rechenweg, DerivedValuesAgreeOnRandomInputs) {
  // The fixed seed keeps the 3000 inputs the same from run to run.
  std::mt19937 Zufall(20261215);
  int Geprueft = 0;
  for (int n = 0; n < 3000; ++n) {
    int Modus = 0;
    const TBerechnungsEingabe e = ZufallsEingabe(Zufall, Modus);
    const TLauf Lauf(e, Modus);
    // Inputs the run rejects, for example a negative power factor, are skipped; more than 2000
    // must still be checked.
    if (!Lauf.Fehler.empty()) continue;
    SCOPED_TRACE(n);
    LetzteLastspannungIstUv(Lauf);
    ErsteSpalteWieDieTabelle(Lauf);
    BerichtstexteStehenImBericht(Lauf);
    ++Geprueft;
  }
  EXPECT_GT(Geprueft, 2000);
}

// Recording the steps changes nothing of the run: the same calls of the three
// output operations in the same order, the same error, the same state.
TEST(Rechenweg, RecordingLeavesTheOutputCallsUnchanged) {
  std::vector<std::pair<TBerechnungsEingabe, int>> Faelle;
  for (const TBeispielAufgabe& a : BeispielAufgaben) Faelle.emplace_back(AufgabenEingabe(a), a.VerlustNachPv);
  TBerechnungsEingabe Fehlerhaft = Bildlasten();
  // Supply voltage 0 fails with a division by zero, so the comparison also covers failing runs in
  // both modes.
  Fehlerhaft.SpannungText = "0";
  Faelle.emplace_back(Fehlerhaft, 0);
  Faelle.emplace_back(Fehlerhaft, 1);
  std::mt19937 Zufall(7);
  for (int n = 0; n < 500; ++n) {
    int Modus = 0;
    TBerechnungsEingabe e = ZufallsEingabe(Zufall, Modus);
    Faelle.emplace_back(std::move(e), Modus);
  }
  InitTabellen();
  for (const auto& [Eingabe, Modus] : Faelle) {
    TBerechnungsZustand Ohne, Mit;
    Ohne.VerlustNachPv = Mit.VerlustNachPv = Modus;
    RecordingOutput AusOhne;
    RecordingSteps AusMit;
    // "-" marks a run without error, so two runs that both succeed compare equal.
    std::string FehlerOhne = "-", FehlerMit = "-";
    try {
      Berechnen(Eingabe, Ohne, AusOhne);
    } catch (const TRechenFehler& f) {
      FehlerOhne = f.Meldung();
    }
    try {
      Berechnen(Eingabe, Mit, AusMit);
    } catch (const TRechenFehler& f) {
      FehlerMit = f.Meldung();
    }
    // Aufrufe lists the output operations called, in order; recording steps must add nothing to
    // that list.
    EXPECT_EQ(AusOhne.Aufrufe, AusMit.Aufrufe);
    EXPECT_EQ(FehlerOhne, FehlerMit);
    EXPECT_EQ(Ohne.Stromart, Mit.Stromart);
    EXPECT_EQ(Ohne.VerlegungsArt, Mit.VerlegungsArt);
    EXPECT_EQ(Ohne.VerlustProzent, Mit.VerlustProzent);
    EXPECT_EQ(Ohne.TempFaktor, Mit.TempFaktor);
    EXPECT_FALSE(AusMit.Schritte.empty());
  }
}

// An output whose step handler fails loses the steps, not the run.
TEST(Rechenweg, FailingStepHandlerDoesNotStopTheRun) {
  // Every step handed to this output throws.
  struct Werfend : RecordingOutput {
    void RechenSchritt(const TRechenSchritt&) override { throw std::runtime_error("voll"); }
  };
  InitTabellen();
  TBerechnungsZustand Zustand;
  Werfend Aus;
  Berechnen(Bildlasten(), Zustand, Aus);
  // The run still ends normally with all 10 report lines.
  EXPECT_EQ(Aus.Bericht.size(), 10u);

  TBerechnungsEingabe e = Bildlasten();
  e.SpannungText = "0";
  try {
    // Zustand and Aus are reused from the first run, and the run's own error must still come out
    // instead of the handler's runtime_error.
    Berechnen(e, Zustand, Aus);
    ADD_FAILURE() << "no error";
  } catch (const TRechenFehler& f) {
    EXPECT_EQ(f.Meldung(), "Fließkommadivision durch Null");
  }
}

}  // namespace
