/*
 * Checks the Nachweis reference lookups against the printed tables. The lookups covered are the
 * grouping factor per arrangement and number of circuits, the tripping currents of gG fuses and of
 * B, C and D breakers at both disconnection times, the automatically chosen time, and the
 * recommended rating. Values read from decimal text with ZahlWert are compared bit for bit with
 * GleicheBits. Small integers, which an Extended holds exactly, are compared with EXPECT_EQ.
 * Lookups outside the tables must give zero or an empty optional.
 */
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "nachweis/eingaben.h"
#include "nachweis/referenzdaten.h"
#include "tests/support/extended_werte.h"
#include "zahlen/zahlwert.h"

namespace {

// The grouping factors as the table of the issue prints them.
const std::vector<std::vector<std::string>> FaktorTabelle = {
    {"1,00", "0,80", "0,70", "0,65", "0,60", "0,57", "0,54", "0,52", "0,50", "0,45", "0,41", "0,38"},
    {"1,00", "0,85", "0,79", "0,75", "0,73", "0,72", "0,72", "0,71", "0,70", "0,70", "0,70", "0,70"},
    {"0,95", "0,81", "0,72", "0,68", "0,66", "0,64", "0,63", "0,62", "0,61", "0,61", "0,61", "0,61"},
    {"1,00", "0,88", "0,82", "0,77", "0,75", "0,73", "0,73", "0,72", "0,72", "0,72", "0,72", "0,72"},
    {"1,00", "0,87", "0,82", "0,80", "0,80", "0,79", "0,79", "0,78", "0,78", "0,78", "0,78", "0,78"},
};

// Column of each number of circuits 1..20: 10 and 11 take 12, 13..15 take 16, 17..19 take 20.
const std::vector<int> SpalteVon = {0, 0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 9, 9, 10, 10, 10, 10, 11, 11, 11, 11};

// SpalteVon is indexed by the number of circuits itself, so its entry 0 is never read. Its columns
// stand for 1..9, 12, 16 and 20 circuits. For example, n = 11 gives column 9, which in row 0
// expects "0,45".
TEST(Haeufungsfaktor, EveryNumberOfCircuitsTakesItsColumnOrTheNextHigherAsTheNearestExtended) {
  for (int a = 0; a < AnzahlAnordnungen; ++a)
    for (int n = 1; n <= 20; ++n) {
      const std::string& Dezimal = FaktorTabelle[std::size_t(a)][std::size_t(SpalteVon[std::size_t(n)])];
      // A factor such as 0,80 has no exact binary value, so the lookup must give exactly the bits
      // that ZahlWert reads from the printed decimal.
      EXPECT_TRUE(GleicheBits(Haeufungsfaktor(a, n), ZahlWert(Dezimal)))
          << "Anordnung " << a << ", " << n << " Stromkreise: " << Anzeige(Haeufungsfaktor(a, n)) << " statt "
          << Dezimal;
    }
}

// The arguments cover arrangement 5, past the five printed rows, and arrangement -1. They also
// cover 0 and 21 circuits, outside 1..20.
TEST(Haeufungsfaktor, OutsideTheTableIsZero) {
  EXPECT_EQ(Haeufungsfaktor(0, 0), Extended(0));
  EXPECT_EQ(Haeufungsfaktor(0, 21), Extended(0));
  EXPECT_EQ(Haeufungsfaktor(5, 1), Extended(0));
  EXPECT_EQ(Haeufungsfaktor(-1, 1), Extended(0));
}

struct GgZeile {
  // Ia04s is 0 from 80 A upward, where the table prints no 0.4 s value.
  int In, Ia5s, Ia04s;  // 0: no value
};

TEST(Abschaltstrom, FusesGgAtFiveAndAtFourTenthsOfASecond) {
  const std::vector<GgZeile> Tabelle = {
      {6, 27, 47},    {10, 47, 82},   {13, 56, 98},   {16, 65, 107},  {20, 85, 145},
      {25, 110, 180}, {32, 150, 265}, {35, 173, 295}, {40, 190, 310}, {50, 250, 460},
      {63, 320, 550}, {80, 425, 0},   {100, 580, 0},  {125, 715, 0},  {160, 950, 0},
  };
  for (const GgZeile& Z : Tabelle) {
    const auto Lang = AbschaltstromAusDaten(SchutzorganGg, Z.In, AbschaltzeitLang);
    const auto Kurz = AbschaltstromAusDaten(SchutzorganGg, Z.In, AbschaltzeitKurz);
    ASSERT_TRUE(Lang.has_value()) << Z.In;
    EXPECT_EQ(*Lang, Extended(Z.Ia5s)) << Z.In;
    // The short-time lookup must be empty exactly for the ratings whose row has no 0.4 s value,
    // and present for every other rating.
    EXPECT_EQ(Kurz.has_value(), Z.Ia04s != 0) << Z.In;
    if (Kurz) {
      EXPECT_EQ(*Kurz, Extended(Z.Ia04s)) << Z.In;
    }
  }
}

TEST(Abschaltstrom, CircuitBreakersTripAtTheirMultipleForEitherTime) {
  const std::vector<int> Nenn = {6, 10, 13, 16, 20, 25, 32, 40, 50, 63, 80, 100, 125};
  const std::vector<std::pair<int, int>> Vielfache = {
      {SchutzorganLsB, 5}, {SchutzorganLsC, 10}, {SchutzorganLsD, 20}};
  for (const auto& [Organ, Faktor] : Vielfache)
    for (const int In : Nenn)
      for (const int t : {AbschaltzeitKurz, AbschaltzeitLang}) {
        const auto Ia = AbschaltstromAusDaten(Organ, In, t);
        ASSERT_TRUE(Ia.has_value()) << Organ << " " << In;
        // A breaker trips at its multiple of In whatever the time, for example a C breaker of 16 A
        // at 10 × 16 = 160 A.
        EXPECT_EQ(*Ia, Extended(Faktor * In)) << Organ << " " << In;
      }
}

// 21, 107 and 200 A are ratings of no device, so every organ and both times must give nothing.
TEST(Abschaltstrom, RatingsWithoutAValueHaveNone) {
  for (const int In : {21, 107, 200})
    for (const int t : {AbschaltzeitKurz, AbschaltzeitLang})
      for (int Organ = 0; Organ < AnzahlSchutzorgane; ++Organ)
        EXPECT_FALSE(AbschaltstromAusDaten(Organ, In, t).has_value()) << Organ << " " << In;
  // 35 and 160 A appear only in the gG list, so the B, C and D breakers have no value for them.
  for (const int In : {35, 160})
    for (int Organ = SchutzorganLsB; Organ <= SchutzorganLsD; ++Organ)
      EXPECT_FALSE(AbschaltstromAusDaten(Organ, In, AbschaltzeitLang).has_value()) << Organ << " " << In;
  // A rating that is not in the list, such as 16,5, is not rounded to a neighbour.
  EXPECT_FALSE(AbschaltstromAusDaten(SchutzorganGg, ZahlWert("16,5"), AbschaltzeitLang).has_value());
}

TEST(Abschaltzeit, AutomaticallyFourTenthsUpTo32AAndFiveSecondsAbove) {
  const Extended VierZehntel = ZahlWert("0,4");
  EXPECT_TRUE(GleicheBits(AbschaltzeitSekunden(AbschaltzeitAutomatisch, 32), VierZehntel));
  EXPECT_EQ(AbschaltzeitSekunden(AbschaltzeitAutomatisch, 35), Extended(5));
  // Anything above 32 A, even by a millionth, already takes 5 s. The explicit times below ignore
  // the rating.
  EXPECT_EQ(AbschaltzeitSekunden(AbschaltzeitAutomatisch, ZahlWert("32,000001")), Extended(5));
  EXPECT_EQ(AbschaltzeitSekunden(AbschaltzeitLang, 16), Extended(5));
  EXPECT_TRUE(GleicheBits(AbschaltzeitSekunden(AbschaltzeitKurz, 100), VierZehntel));
}

TEST(EmpfohlenerNennstrom, TheSmallestRatingOfTheDevicesListAtOrAboveTheCurrent) {
  // The gG list goes from 50 straight to 63, so 52,6 A takes 63.
  EXPECT_EQ(EmpfohlenerNennstrom(SchutzorganGg, ZahlWert("52,6")), Extended(63));
  EXPECT_EQ(EmpfohlenerNennstrom(SchutzorganGg, 33), Extended(35));
  EXPECT_EQ(EmpfohlenerNennstrom(SchutzorganLsB, 33), Extended(40));  // LS have no 35 A
  // A current of 0 takes the smallest rating. One above the largest rating (160 for gG, 125 for
  // the breakers) gives none.
  EXPECT_EQ(EmpfohlenerNennstrom(SchutzorganGg, 0), Extended(6));
  EXPECT_EQ(EmpfohlenerNennstrom(SchutzorganGg, 160), Extended(160));
  EXPECT_FALSE(EmpfohlenerNennstrom(SchutzorganGg, ZahlWert("160,1")).has_value());
  EXPECT_EQ(EmpfohlenerNennstrom(SchutzorganLsD, 125), Extended(125));
  EXPECT_FALSE(EmpfohlenerNennstrom(SchutzorganLsC, ZahlWert("125,5")).has_value());
}

}  // namespace
