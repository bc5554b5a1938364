// Generated tasks: thousands per level calculate, keep their level's table
// and stay inside the reference tables; the formulas worked out again give
// the run's values to the bit.

#include <gtest/gtest.h>

#include <algorithm>
#include <stdexcept>

#include "uebung/aufgabe.h"
#include "uebung/generator.h"
#include "uebung/nachrechnen.h"
#include "tables/nachschlagen.h"
#include "tables/tabellen.h"

namespace {

// Each level draws this many task numbers, and the Pruefung bounds below are fractions of it: 3000
// · 3/20 = 450 and 3000 · 5/20 = 750.
constexpr int TasksPerLevel = 3000;

// True only when Value lies in [From, To] and is a whole number of steps from From; for example,
// InSteps(65, 50, 100, 5) holds, but InSteps(67, 50, 100, 5) does not, since 17 % 5 = 2.
bool InSteps(int Value, int From, int To, int Step) {
  return Value >= From && Value <= To && (Value - From) % Step == 0;
}

// The level's row of the table of values.
void ExpectLevelTable(TStufe Stufe, int Nummer, const TUebungsEingaben& E) {
  // Every failing expectation below carries the level's name and the task number, joined by a
  // colon.
  SCOPED_TRACE(std::string(StufenName(Stufe)) + ":" + std::to_string(Nummer));
  const auto Loads = static_cast<int>(E.Lasten.size());
  for (const TUebungsLast& L : E.Lasten) {
    // These ranges hold for every level; the switch further down adds each level's narrower rules
    // on top of them.
    EXPECT_TRUE(L.StromZehntel >= 5 && L.StromZehntel <= 320);
    EXPECT_TRUE(L.LaengeMeter >= 2 && L.LaengeMeter <= 60);
    EXPECT_TRUE(InSteps(L.CosPhiHundertstel, 50, 100, 5));
  }
  EXPECT_TRUE(InSteps(E.Temperatur, 10, 60, 5));
  EXPECT_TRUE(E.VerlegungsArt >= 0 && E.VerlegungsArt <= 5);
  EXPECT_TRUE(InSteps(E.VerlustZehntelProzent, 10, 50, 5));
  // The voltage must follow the kind of current: 400 for Drehstrom and 230 for any other kind.
  EXPECT_EQ(E.Spannung, E.Stromart == StromartDrehstrom ? 400 : 230);
  switch (Stufe) {
    case TStufe::Einstieg:
      EXPECT_TRUE(Loads >= 1 && Loads <= 2);
      EXPECT_TRUE(E.VerlegungsArt == 3 || E.VerlegungsArt == 4);
      EXPECT_EQ(E.VerlustZehntelProzent, 30);
      EXPECT_EQ(E.Temperatur, 25);
      for (const TUebungsLast& L : E.Lasten) EXPECT_EQ(L.CosPhiHundertstel, 100);
      break;
    case TStufe::Uebung:
      EXPECT_TRUE(Loads >= 1 && Loads <= 4);
      break;
    case TStufe::Pruefung:
      EXPECT_TRUE(Loads >= 2 && Loads <= 6);
      // The simultaneity is either exactly 100 or one of 50, 55, …, 95.
      EXPECT_TRUE(E.Gleichzeitigkeit == 100 || InSteps(E.Gleichzeitigkeit, 50, 95, 5));
      break;
    case TStufe::Nachweis:  // its own table: nachweis_stufe_test.cpp
      EXPECT_TRUE(E.Nachweis.has_value());
      break;
  }
  // This is checked outside the switch, so the three other levels are also held to having no
  // Nachweis.
  EXPECT_EQ(E.Nachweis.has_value(), Stufe == TStufe::Nachweis);
  // Only Pruefung and Nachweis may vary the kind of current, the loss mode and the simultaneity;
  // the two easier levels keep all three fixed.
  if (Stufe == TStufe::Einstieg || Stufe == TStufe::Uebung) {
    EXPECT_EQ(E.Stromart, StromartWechselstrom);
    EXPECT_EQ(E.VerlustNachPv, VerlustAlsSpannungsfall);
    EXPECT_EQ(E.Gleichzeitigkeit, 100);
  }
}

// This uses ==, so a result that differs only in its last bit still fails, and Name tells which
// field it was.
void ExpectSameBits(Extended Worked, Extended Run, const char* Name) { EXPECT_TRUE(Worked == Run) << Name; }

// The formulas once more, with the run's own values, give its results exactly.
void ExpectChainEqualsRun(const TLoesung& L) {
  // Nachrechnen works the chain out again from the run's values, and each step is then compared
  // with what the run stored.
  const TKette K = Nachrechnen(L);
  ExpectSameBits(K.MomentIw, L.MomentIw, "MomentIw");
  ExpectSameBits(K.MomentIQuadrat, L.MomentIQuadrat, "MomentIQuadrat");
  ExpectSameBits(K.Pges, L.Pges, "Pges");
  // Only the limit belonging to the task's loss mode is compared; the other one is not checked.
  if (VerlustIstLeistung(L.VerlustNachPv))
    ExpectSameBits(K.PvMax, L.PvMax, "PvMax");
  else
    ExpectSameBits(K.UvMax, L.UvMax, "UvMax");
  ExpectSameBits(K.QuerschnittVerlust, L.QuerschnittVerlust, "QuerschnittVerlust");
  ExpectSameBits(K.QuerschnittStrom, L.QuerschnittStrom, "QuerschnittStrom");
  // The chosen cross section and rated current are rebuilt from the run's own intermediate values,
  // not from K's, so an earlier mismatch does not repeat in these two checks.
  ExpectSameBits(QuerschnittAus(L.QuerschnittStrom, L.QuerschnittVerlust), L.Querschnitt, "Querschnitt");
  ExpectSameBits(NennstromAus(L, L.Querschnitt), L.Nennstrom, "Nennstrom");
  ExpectSameBits(K.Uv, L.Uv, "Uv");
  ExpectSameBits(K.Pv, L.Pv, "Pv");
  ExpectSameBits(K.UvProzent, L.UvProzent, "UvProzent");
  ExpectSameBits(K.PvProzent, L.PvProzent, "PvProzent");
  ExpectSameBits(K.SpannungLetzterVerbraucher, L.SpannungLetzterVerbraucher, "SpannungLetzterVerbraucher");
}

class LevelTest : public ::testing::TestWithParam<TStufe> {};

TEST_P(LevelTest, ThousandsOfTasksCalculateAndKeepTheirTables) {
  const TStufe Stufe = GetParam();
  int Warnings = 0;
  // The number for n = 0 is GroessteNummer; every other n gives 1 + (n · 7919) mod GroessteNummer,
  // which falls in 1..GroessteNummer, and the long long keeps the product from overflowing.
  for (int n = 0; n < TasksPerLevel; ++n) {
    // Spread over the whole range, both ends included.
    const int Nummer =
        n == 0 ? GroessteNummer : 1 + static_cast<int>((static_cast<long long>(n) * 7919) % GroessteNummer);
    const TUebungsEingaben E = AufgabenEingaben(Stufe, Nummer);
    ExpectLevelTable(Stufe, Nummer, E);
    TLoesung L;
    // An exception ends the test here, because L would otherwise be compared uninitialised.
    ASSERT_NO_THROW(L = Loesen(E)) << Nummer;
    // The solver's warning must match IstWarnaufgabe for every number, so the generator and the
    // solver agree on which tasks are warning tasks.
    EXPECT_EQ(L.Warnung, IstWarnaufgabe(Stufe, Nummer)) << Nummer;
    // The bool adds 0 or 1.
    Warnings += L.Warnung;
    if (!L.Warnung) {
      // Inside the tables, as the report would otherwise warn.
      const TTabellenZeile& Zeile = Belastbarkeit[static_cast<std::size_t>(L.TabellenZeile)];
      // Iges must stay at or below the row's value at its largest cross section times the
      // temperature factor, the rated current must be at least Iges, and the loss cross section
      // may be at most 150.
      EXPECT_LE(L.Iges, WertBeiGroesstemQuerschnitt(Zeile) * L.TempFaktor) << Nummer;
      EXPECT_GE(L.Nennstrom, L.Iges) << Nummer;
      EXPECT_LE(L.QuerschnittVerlust, Extended(150)) << Nummer;
    }
    // The chain is checked for warning tasks as well.
    ExpectChainEqualsRun(L);
  }
  // For Pruefung the count must lie strictly between 450 and 750, that is between 15 % and 25 % of
  // the tasks; the other levels must have no warnings at all.
  if (Stufe == TStufe::Pruefung) {
    EXPECT_GT(Warnings, TasksPerLevel * 3 / 20);  // about one in five
    EXPECT_LT(Warnings, TasksPerLevel * 5 / 20);
  } else {
    EXPECT_EQ(Warnings, 0);
  }
}

// The name generator uses StufenName, so each instantiated test carries its level's name.
INSTANTIATE_TEST_SUITE_P(Levels, LevelTest,
                         ::testing::Values(TStufe::Einstieg, TStufe::Uebung, TStufe::Pruefung,
                                           TStufe::Nachweis),
                         [](const auto& Info) { return std::string(StufenName(Info.param)); });

TEST(Generator, SameLevelAndNumberGiveTheSameTaskOtherLevelsAnother) {
  const TUebungsAufgabe A = UebungsAufgabe(TStufe::Uebung, 17);
  const TUebungsAufgabe B = UebungsAufgabe(TStufe::Uebung, 17);
  EXPECT_EQ(A.Text, B.Text);
  EXPECT_NE(A.Text, UebungsAufgabe(TStufe::Uebung, 18).Text);
  EXPECT_NE(A.Text, UebungsAufgabe(TStufe::Pruefung, 17).Text);
}

// 0 and -1 lie below the range and 1000000 above it, while 1 and 999999 must be accepted.
TEST(Generator, NumbersOutsideTheRangeAreRefused) {
  for (int Nummer : {0, -1, 1000000})
    EXPECT_THROW(AufgabenEingaben(TStufe::Einstieg, Nummer), std::out_of_range) << Nummer;
  EXPECT_NO_THROW(AufgabenEingaben(TStufe::Pruefung, 1));
  EXPECT_NO_THROW(AufgabenEingaben(TStufe::Pruefung, 999999));
}

// Among the first 300 numbers, each of the four variants must appear at least once.
TEST(Generator, PruefungDrawsEveryKindOfTask) {
  bool Drehstrom = false, Leistung = false, Gleichzeitig = false, SechsLasten = false;
  for (int Nummer = 1; Nummer <= 300; ++Nummer) {
    const TUebungsEingaben E = AufgabenEingaben(TStufe::Pruefung, Nummer);
    Drehstrom |= E.Stromart == StromartDrehstrom;
    Leistung |= E.VerlustNachPv == VerlustAlsLeistungsverlust;
    Gleichzeitig |= E.Gleichzeitigkeit != 100;
    SechsLasten |= E.Lasten.size() == 6;
  }
  EXPECT_TRUE(Drehstrom && Leistung && Gleichzeitig && SechsLasten);
}

// Keys, units and the order of the questions per level and mode.
std::vector<std::string> Keys(const TUebungsAufgabe& A) {
  // The key and unit are joined by a space, so a question with an empty unit ends in a trailing
  // space, as "Zulaessig ".
  std::vector<std::string> K;
  for (const TFrage& F : A.Fragen) K.push_back(F.Schluessel + " " + F.Einheit);
  return K;
}

TEST(Questions, EachLevelAsksItsKeysInOrder) {
  using V = std::vector<std::string>;
  EXPECT_EQ(Keys(UebungsAufgabe(TStufe::Einstieg, 5)),
            (V{"Iges A", "MomentIw A·m", "UvMax V", "QuerschnittVerlust mm²", "QuerschnittStrom mm²",
               "Querschnitt mm²", "Nennstrom A", "Uv V", "UvProzent %", "SpannungLetzterVerbraucher V"}));
  EXPECT_EQ(Keys(UebungsAufgabe(TStufe::Uebung, 5)),
            (V{"Iges A", "MomentIw A·m", "UvMax V", "QuerschnittVerlust mm²", "BelastbarkeitErforderlich A",
               "QuerschnittStrom mm²", "Querschnitt mm²", "Nennstrom A", "Uv V", "UvProzent %",
               "SpannungLetzterVerbraucher V"}));
  // Both loss modes must occur among numbers 1..20; otherwise only one of the two expected orders
  // would be checked.
  bool SawPv = false, SawUv = false;
  for (int Nummer = 1; Nummer <= 20; ++Nummer) {
    const TUebungsAufgabe A = UebungsAufgabe(TStufe::Pruefung, Nummer);
    if (VerlustIstLeistung(A.Eingaben.VerlustNachPv)) {
      SawPv = true;
      EXPECT_EQ(Keys(A),
                (V{"Iges A", "MomentIQuadrat A²·m", "Pges W", "PvMax W", "QuerschnittVerlust mm²",
                   "BelastbarkeitErforderlich A", "QuerschnittStrom mm²", "Querschnitt mm²", "Nennstrom A",
                   "Pv W", "PvProzent %", "SpannungLetzterVerbraucher V", "Zulaessig "}));
    } else {
      SawUv = true;
      EXPECT_EQ(Keys(A),
                (V{"Iges A", "MomentIw A·m", "UvMax V", "QuerschnittVerlust mm²",
                   "BelastbarkeitErforderlich A", "QuerschnittStrom mm²", "Querschnitt mm²", "Nennstrom A",
                   "Uv V", "UvProzent %", "SpannungLetzterVerbraucher V", "Zulaessig "}));
    }
    EXPECT_EQ(A.Fragen.back().Text, "Ist die Leitung so zulässig?");
    // The last question is a yes/no one, and its answer is "nein" exactly when the solution warns.
    EXPECT_EQ(LoesungsText(A.Fragen.back()), A.Loesung.Warnung ? "nein" : "ja");
  }
  EXPECT_TRUE(SawPv && SawUv);
}

}  // namespace
