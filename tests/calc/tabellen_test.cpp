/*
 * Checks the constant current tables and the lookups built on them. Belastbarkeit and MaxSicherung
 * have one row per laying method and current type, with columns 1 to 12 matching Querschnitte. The
 * tests then check the searches that pick a cross-section, a fuse or a temperature factor, and
 * that the 80-bit constants equal the values read from their decimal texts.
 */
#include <gtest/gtest.h>

#include "tables/nachschlagen.h"
#include "tables/tabellen.h"
#include "tables/temperatur.h"
#include "calc/werte.h"
#include "zahlen/zahlwert.h"
#include "tests/support/extended_werte.h"

namespace {

// The tables are constants: complete before main, without InitTabellen.
class Tabellen : public ::testing::Test {};

TEST_F(Tabellen, QuerschnitteHoldTheDoubledColumnsOf4And10) {
  // Column 0 is not used: k runs from 1, and 4 and 10 mm² each fill two columns.
  const Extended erwartet[] = {Dez("1.5"), Dez("2.5"), 4, 4, 6, 10, 10, 16, 25, 35, 50, 70};
  for (int k = 1; k <= 12; ++k) EXPECT_EQ(Querschnitte[k], erwartet[k - 1]) << "column " << k;
}

TEST_F(Tabellen, RowsFollowMethodAndCurrentType) {
  // The row is 2 · laying method + current type, so method 4 (C) with type 1 (Drehstrom) is row 9,
  // and B2 Drehstrom is row 7.
  EXPECT_EQ(TabellenZeile(4, 1), 9);
  EXPECT_EQ(Belastbarkeit[0][1], Dez("16.5"));  // A1 Wechselstrom
  EXPECT_EQ(Belastbarkeit[11][12], 208);        // E Drehstrom
  EXPECT_EQ(Belastbarkeit[9][4], 35);           // C Drehstrom, 4 mm² supplementary
  EXPECT_EQ(Belastbarkeit[9][7], 63);
  EXPECT_EQ(Belastbarkeit[7][7], 50);  // B2 Drehstrom, 10 mm² supplementary
  // The supplementary columns 4 and 7 hold values only in the rows checked above and are 0
  // everywhere else.
  for (int r = 0; r < 12; ++r) {
    const TTabellenZeile& z = Belastbarkeit[static_cast<std::size_t>(r)];
    if (r != 9) {
      EXPECT_EQ(z[4], 0) << "row " << r;
    }
    if (r != 7 && r != 9) {
      EXPECT_EQ(z[7], 0) << "row " << r;
    }
  }
  EXPECT_EQ(MaxSicherung[4][9], 107);  // the cells that stand apart
  EXPECT_EQ(MaxSicherung[8][1], 21);
  EXPECT_EQ(MaxSicherung[11][1], 20);
}

TEST_F(Tabellen, InitTabellenChangesNothing) {
  const auto vorher = Belastbarkeit;
  // Called twice to show that repeated setup also leaves every value bit for bit as it was.
  InitTabellen();
  InitTabellen();
  for (std::size_t r = 0; r < TabellenZeilen; ++r)
    for (int k = 1; k <= TabellenSpalten; ++k) EXPECT_TRUE(GleicheBits(vorher[r][k], Belastbarkeit[r][k]));
}

TEST_F(Tabellen, WertBeiGroesstemQuerschnittIsColumn12) {
  // Column 12 is read from any 13-slot row, including the cross-section list itself.
  EXPECT_EQ(WertBeiGroesstemQuerschnitt(Belastbarkeit[0]), 160);
  EXPECT_EQ(WertBeiGroesstemQuerschnitt(Belastbarkeit[11]), 208);
  EXPECT_EQ(WertBeiGroesstemQuerschnitt(Querschnitte), 70);
}

struct NachStromFall {
  int Zeile;
  Extended Strom, Faktor, Querschnitt;
};

// A current is carried where column value × factor reaches it, so 16,5 A on A1 fits 1,5 mm² only
// at factor 1. Currents of 0 or below take the smallest column, currents beyond the table take 70
// mm², and factor 0 gives 0.
TEST_F(Tabellen, QuerschnittNachStrom) {
  // 16.5 × 0.94 = 15.51 is too little on A1, 21 × 0.94 is enough; 24 A on B2
  // is the picture's current at 25 and at 40 °C.
  const NachStromFall faelle[] = {
      {0, Dez("16.5"), 1, Dez("1.5")},
      {0, Dez("16.6"), 1, Dez("2.5")},
      {0, 160, 1, 70},
      {0, 500, 1, 70},
      {0, Dez("16.5"), Dez("0.94"), Dez("2.5")},
      {9, Dez("34.5"), 1, 4},
      {9, 35, 1, 4},
      {9, Dez("35.5"), 1, 6},
      {9, 61, 1, 10},
      {9, 64, 1, 16},
      {0, 0, 1, Dez("1.5")},
      {0, 0, 0, 0},
      {0, 50, 0, 0},
      {0, -5, 1, Dez("1.5")},
      {6, 24, 1, Dez("2.5")},
      {6, 24, Dez("0.82"), 4},
  };

  for (const auto& f : faelle)
    EXPECT_EQ(QuerschnittNachStrom(Belastbarkeit[static_cast<std::size_t>(f.Zeile)], f.Strom, f.Faktor),
              f.Querschnitt)
        << "row " << f.Zeile << ", " << Anzeige(f.Strom) << " A, factor " << Anzeige(f.Faktor);
}

TEST_F(Tabellen, WertBeiQuerschnittTakesTheFirstMatchOrThe70Column) {
  // WertBeiQuerschnitt takes the first column whose cross-section equals the given one, so 4 mm²
  // reads column 3; a cross-section found in no column, such as 1 or 95, reads column 12.
  const std::pair<Extended, Extended> faelle[] = {{4, 25},   {10, 40},   {70, 160},
                                                  {95, 160}, {150, 160}, {1, 160}};
  for (auto [mm2, grenze] : faelle)
    EXPECT_EQ(WertBeiQuerschnitt(MaxSicherung[0], mm2), grenze) << Anzeige(mm2);
  EXPECT_EQ(WertBeiQuerschnitt(MaxSicherung[6], 10), 50);  // B2 Wechselstrom
}

TEST(Nachschlagen, VerlegeartKennung) {
  const char* erwartet[] = {"A1", "A2", "B1", "B2", "C", "E"};
  for (int i = 0; i < 6; ++i) EXPECT_EQ(VerlegeartKennung(i), erwartet[i]);
  // An index past the six methods gives an empty text.
  EXPECT_EQ(VerlegeartKennung(6), "");
}

TEST(Nachschlagen, NormQuerschnitt) {
  // NormQuerschnitt rounds up to the next standard size, from 0,75 at the least to 150 at the
  // most; 80 becomes 95.
  const std::pair<Extended, Extended> faelle[] = {
      {-3, Dez("0.75")}, {0, Dez("0.75")},         {Dez("0.75"), Dez("0.75")},
      {Dez("0.76"), 1},  {Dez("2.5"), Dez("2.5")}, {Dez("2.51"), 4},
      {120, 120},        {Dez("120.1"), 150},      {400, 150},
      {80, 95}};
  for (auto [ein, aus] : faelle) EXPECT_EQ(NormQuerschnitt(ein), aus) << Anzeige(ein);
}

TEST(Nachschlagen, SicherungsNennstrom) {
  struct {
    Extended Grenze, Strom, Nennstrom;
  } faelle[] = {{40, Dez("35.5"), 40}, {16, 16, 16},    {160, 0, 13},    {50, 45, 50},
                {125, 130, 125},       {200, 170, 200}, {107, 101, 107}, {20, 24, 20}};
  for (auto f : faelle)
    EXPECT_EQ(SicherungsNennstrom(f.Grenze, f.Strom), f.Nennstrom)
        << Anzeige(f.Grenze) << ", " << Anzeige(f.Strom);
}

TEST(Temperatur, FactorsOfTheListAndZeroElsewhere) {
  // Only the eleven steps from 10 to 60 °C have a factor; other values, including the extremes of
  // int, give 0.
  const std::pair<int, Extended> faelle[] = {{10, Dez("1.15")},
                                             {15, Dez("1.10")},
                                             {20, Dez("1.06")},
                                             {25, 1},
                                             {30, Dez("0.94")},
                                             {35, Dez("0.89")},
                                             {40, Dez("0.82")},
                                             {45, Dez("0.75")},
                                             {50, Dez("0.67")},
                                             {55, Dez("0.58")},
                                             {60, Dez("0.47")},
                                             {22, 0},
                                             {5, 0},
                                             {65, 0},
                                             {-10, 0},
                                             {0, 0},
                                             {INT32_MIN, 0},
                                             {INT32_MAX, 0}};
  for (auto [grad, faktor] : faelle) EXPECT_EQ(TemperaturFaktor(grad), faktor) << grad << " °C";
}

// The factors and the percent constant are written as 80-bit patterns; each
// must be the value the number reading gives for its decimal.
TEST(Konstanten, BitmusterSindDieGelesenenDezimalen) {
  const std::pair<int, const char*> faktoren[] = {{10, "1,15"}, {15, "1,10"}, {20, "1,06"}, {25, "1,00"},
                                                  {30, "0,94"}, {35, "0,89"}, {40, "0,82"}, {45, "0,75"},
                                                  {50, "0,67"}, {55, "0,58"}, {60, "0,47"}};
  // GleicheBits checks all 80 bits, so a constant that is only close to the value read from its
  // text would fail.
  for (auto [grad, text] : faktoren) EXPECT_TRUE(GleicheBits(TemperaturFaktor(grad), ZahlWert(text))) << text;
  EXPECT_TRUE(GleicheBits(konstanten::Prozent, ZahlWert("0,01")));
  EXPECT_TRUE(GleicheBits(konstanten::Leitfaehigkeit, ZahlWert("56")));
}

}  // namespace
