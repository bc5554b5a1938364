/*
 * Checks how numbers are turned into display text. A value gets three significant digits with a
 * comma, but its integer digits are never cut. Values below 0,001 and from 10⁹ upward switch to a
 * power of ten, and this choice is made after rounding, so 0,0009996 stays plain and 999999999,6
 * does not. A non-finite value shows a dash. UnterscheidendeStellen gives the digit count at which
 * two values print differently.
 */
#include "calc/lesbare_zahl.h"

#include <gtest/gtest.h>

#include <limits>

namespace {

// Worked case: 999,6 rounds to 1000 and keeps all four integer digits, while 165,6 becomes 166 and
// 0,0123456 becomes 0,0123.
TEST(LesbareZahl, ThreeSignificantDigitsButAllIntegerDigits) {
  struct {
    Extended Wert;
    const char* Text;
  } const Faelle[] = {
      {2.380952380952381L, "2,38"},
      {460, "460"},
      {5520, "5520"},
      {5520.4L, "5520"},
      {6.9L, "6,9"},
      {165.6L, "166"},
      {0.0123456L, "0,0123"},
      {0.001L, "0,001"},
      {999.6L, "1000"},
      {9.996L, "10"},
      {0.5L, "0,5"},
      {-2.345L, "-2,35"},
      {123456789, "123456789"},
      {0, "0"},
      {-0.0L, "0"},
      {1, "1"},
      {0.00012345L, "1,23·10⁻⁴"},
      {0.0009996L, "0,001"},
      {1e9L, "1·10⁹"},
      {999999999.6L, "1·10⁹"},
      {4.56e12L, "4,56·10¹²"},
      {-3e-7L, "-3·10⁻⁷"},
  };
  for (const auto& Fall : Faelle)
    EXPECT_EQ(LesbareZahl(Fall.Wert), Fall.Text) << static_cast<double>(Fall.Wert);
}

TEST(LesbareZahl, UnitAfterOneBlankAndDashForNonFinite) {
  EXPECT_EQ(LesbareZahl(2.380952L, "mm²"), "2,38 mm²");
  EXPECT_EQ(LesbareZahl(460, "A·m"), "460 A·m");
  EXPECT_EQ(LesbareZahl(6.9L, "V"), "6,9 V");
  EXPECT_EQ(LesbareZahl(std::numeric_limits<Extended>::quiet_NaN(), "V"), "–");
  EXPECT_EQ(LesbareZahl(std::numeric_limits<Extended>::infinity(), "V"), "–");
  EXPECT_EQ(LesbareZahl(23.996L, "A", 5), "23,996 A");
}

// Equal values and values that differ within three digits get the minimum of 3. 24 against 23,9999
// needs 6, and the count stops at 18.
TEST(LesbareZahl, UnequalValuesGetDigitsUntilTheyDiffer) {
  EXPECT_EQ(UnterscheidendeStellen(24, 24), 3);
  EXPECT_EQ(UnterscheidendeStellen(19.68L, 24), 3);
  EXPECT_EQ(UnterscheidendeStellen(24, 23.9999L), 6);
  const Extended Knapp = 24.0L * (1 + 1e-15L);
  const int Stellen = UnterscheidendeStellen(24, Knapp);
  EXPECT_NE(LesbareZahl(24, Stellen), LesbareZahl(Knapp, Stellen));
  // The smallest step of the format cannot be told apart in 18 digits.
  EXPECT_EQ(UnterscheidendeStellen(1, 1 + std::numeric_limits<Extended>::epsilon()), 18);
}

}  // namespace
