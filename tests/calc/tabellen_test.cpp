#include <gtest/gtest.h>

#include "tables/nachschlagen.h"
#include "tables/tabellen.h"
#include "tables/temperatur.h"

namespace {

class Tabellen : public ::testing::Test {
 protected:
  void SetUp() override { InitTabellen(); }
};

TEST_F(Tabellen, QuerschnitteHoldTheDoubledColumnsOf4And10) {
  const Extended erwartet[] = {1.5L, 2.5L, 4, 4, 6, 10, 10, 16, 25, 35, 50, 70};
  for (int k = 1; k <= 12; ++k) EXPECT_EQ(Querschnitte[k], erwartet[k - 1]) << "column " << k;
}

TEST_F(Tabellen, RowsFollowMethodAndCurrentType) {
  EXPECT_EQ(TabellenZeile(4, 1), 9);
  EXPECT_EQ(Belastbarkeit[0][1], 16.5L);  // A1 Wechselstrom
  EXPECT_EQ(Belastbarkeit[11][12], 208);  // E Drehstrom
  EXPECT_EQ(Belastbarkeit[9][4], 35);     // C Drehstrom, 4 mm² supplementary
  EXPECT_EQ(Belastbarkeit[9][7], 63);
  EXPECT_EQ(Belastbarkeit[7][7], 50);  // B2 Drehstrom, 10 mm² supplementary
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

TEST_F(Tabellen, InitTabellenTwiceWritesTheSameValues) {
  const auto vorher = Belastbarkeit;
  InitTabellen();
  EXPECT_EQ(vorher[6].Spalte, Belastbarkeit[6].Spalte);
}

struct NachStromFall {
  int Zeile;
  Extended Strom, Faktor, Querschnitt;
};

TEST_F(Tabellen, QuerschnittNachStrom) {
  // 16.5 × 0.94 = 15.51 is too little on A1, 21 × 0.94 is enough; 24 A on B2
  // is the picture's current at 25 and at 40 °C.
  const NachStromFall faelle[] = {
      {0, 16.5L, 1, 1.5L},     {0, 16.6L, 1, 2.5L}, {0, 160, 1, 70},  {0, 500, 1, 70},
      {0, 16.5L, 0.94L, 2.5L}, {9, 34.5L, 1, 4},    {9, 35, 1, 4},    {9, 35.5L, 1, 6},
      {9, 61, 1, 10},          {9, 64, 1, 16},      {0, 0, 1, 1.5L},  {0, 0, 0, 0},
      {0, 50, 0, 0},           {0, -5, 1, 1.5L},    {6, 24, 1, 2.5L}, {6, 24, 0.82L, 4},
  };

  for (const auto& f : faelle)
    EXPECT_EQ(QuerschnittNachStrom(Belastbarkeit[static_cast<std::size_t>(f.Zeile)], f.Strom, f.Faktor),
              f.Querschnitt)
        << "row " << f.Zeile << ", " << static_cast<double>(f.Strom) << " A, factor "
        << static_cast<double>(f.Faktor);
}

TEST_F(Tabellen, WertBeiQuerschnittTakesTheFirstMatchOrThe70Column) {
  const std::pair<Extended, Extended> faelle[] = {{4, 25},   {10, 40},   {70, 160},
                                                  {95, 160}, {150, 160}, {1, 160}};
  for (auto [mm2, grenze] : faelle)
    EXPECT_EQ(WertBeiQuerschnitt(MaxSicherung[0], mm2), grenze) << double(mm2);
  EXPECT_EQ(WertBeiQuerschnitt(MaxSicherung[6], 10), 50);  // B2 Wechselstrom
}

TEST(Nachschlagen, VerlegeartKennung) {
  const char* erwartet[] = {"A1", "A2", "B1", "B2", "C", "E"};
  for (int i = 0; i < 6; ++i) EXPECT_EQ(VerlegeartKennung(i), erwartet[i]);
  EXPECT_EQ(VerlegeartKennung(6), "");
}

TEST(Nachschlagen, NormQuerschnitt) {
  const std::pair<Extended, Extended> faelle[] = {{-3, 0.75L},  {0, 0.75L}, {0.75L, 0.75L}, {0.76L, 1},
                                                  {2.5L, 2.5L}, {2.51L, 4}, {120, 120},     {120.1L, 150},
                                                  {400, 150},   {80, 95}};
  for (auto [ein, aus] : faelle) EXPECT_EQ(NormQuerschnitt(ein), aus) << double(ein);
}

TEST(Nachschlagen, SicherungsNennstrom) {
  struct {
    Extended Grenze, Strom, Nennstrom;
  } faelle[] = {{40, 35.5L, 40}, {16, 16, 16},    {160, 0, 13},    {50, 45, 50},
                {125, 130, 125}, {200, 170, 200}, {107, 101, 107}, {20, 24, 20}};
  for (auto f : faelle)
    EXPECT_EQ(SicherungsNennstrom(f.Grenze, f.Strom), f.Nennstrom)
        << double(f.Grenze) << ", " << double(f.Strom);
}

TEST(Temperatur, FactorsOfTheListAndZeroElsewhere) {
  const std::pair<int, Extended> faelle[] = {
      {10, 1.15L}, {15, 1.10L}, {20, 1.06L}, {25, 1},     {30, 0.94L},    {35, 0.89L},
      {40, 0.82L}, {45, 0.75L}, {50, 0.67L}, {55, 0.58L}, {60, 0.47L},    {22, 0},
      {5, 0},      {65, 0},     {-10, 0},    {0, 0},      {INT32_MIN, 0}, {INT32_MAX, 0}};
  for (auto [grad, faktor] : faelle) EXPECT_EQ(TemperaturFaktor(grad), faktor) << grad << " °C";
}

}  // namespace
