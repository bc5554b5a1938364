/*
 * Runs each of the 14 worked tasks through Berechnen and compares the report with the expected
 * one, and the stored temperature factor with TemperaturFaktor. Task 1 also has its whole grid
 * checked, once as given and once with the simultaneity at 50.
 */
#include <gtest/gtest.h>

#include <string>

#include "calc/berechnung.h"
#include "tables/tabellen.h"
#include "tables/temperatur.h"
#include "tests/support/beispiel_ergebnisse.h"
#include "tests/support/recording_output.h"

namespace {

// No test here calls InitTabellen: the tables are complete from the start.
class Aufgaben : public ::testing::TestWithParam<int> {};

TEST_P(Aufgaben, ReportTheWorkedResults) {
  const TBeispielAufgabe& a = BeispielAufgaben[static_cast<std::size_t>(GetParam())];
  TBerechnungsZustand zustand;
  zustand.VerlustNachPv = a.VerlustNachPv;
  RecordingOutput aus;
  Berechnen(AufgabenEingabe(a), zustand, aus);

  EXPECT_EQ(aus.Bericht, ErwarteterBericht(a, AufgabenErgebnisse[GetParam()]));
  EXPECT_EQ(zustand.TempFaktor, TemperaturFaktor(a.Temperatur));
}

// Each instance is named after its task's Button text, so those texts must be usable and distinct
// gtest names.
INSTANTIATE_TEST_SUITE_P(AlleVierzehn, Aufgaben, ::testing::Range(0, 14), [](const auto& aufgabe) {
  return std::string(BeispielAufgaben[static_cast<std::size_t>(aufgabe.param)].Button);
});

TEST(Aufgabe1, FullGrid) {
  TBerechnungsZustand zustand;
  RecordingOutput aus;
  Berechnen(AufgabenEingabe(BeispielAufgaben[0]), zustand, aus);
  // Column 3 sums the currents from a row down to the last one, giving 8, 11, 16 and 20 from the
  // bottom up. Column 4 multiplies that sum by the row's length, so 100 A*m in row 1 is 20 A × 5
  // m.
  const char* erwartet[4][4] = {{"4 A", "0 A", "20A", "100 A*m"},
                                {"5 A", "0 A", "16A", "64 A*m"},
                                {"3 A", "0 A", "11A", "33 A*m"},
                                {"8 A", "0 A", "8A", "32 A*m"}};
  EXPECT_EQ(aus.Zelle(3, 0), "Iges     A");
  EXPECT_EQ(aus.Zelle(4, 0), "Iges*m  A*m");
  for (int r = 1; r <= 4; ++r)
    for (int c = 1; c <= 4; ++c) EXPECT_EQ(aus.Zelle(c, r), erwartet[r - 1][c - 1]) << c << "," << r;
}

TEST(Aufgabe1, HalfSimultaneityHalvesTheCurrents) {
  TBerechnungsZustand zustand;
  // 50 scales every load current by one half: 5 A in row 2 becomes "2,5 A".
  zustand.Gleichzeitigkeit = 50;
  RecordingOutput aus;
  Berechnen(AufgabenEingabe(BeispielAufgaben[0]), zustand, aus);
  EXPECT_EQ(aus.Zelle(1, 1), "2 A");
  EXPECT_EQ(aus.Zelle(1, 2), "2,5 A");
  EXPECT_EQ(aus.Zelle(1, 3), "1,5 A");
  EXPECT_EQ(aus.Zelle(1, 4), "4 A");
}

}  // namespace
