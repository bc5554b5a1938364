/*
 * Tests LesbareZahl, which prints an Extended with a decimal comma. It keeps three significant
 * digits by default but never drops integer digits, and switches to a ·10ⁿ form from 10^9 up and
 * below 0.001. A unit follows after one blank, and NaN and infinity print as a dash.
 * UnterscheidendeStellen gives how many digits two values need before their texts differ.
 */
#include "zahlen/lesbare_zahl.h"
#include "tests/support/extended_werte.h"

#include <gtest/gtest.h>

namespace {

TEST(LesbareZahl, ThreeSignificantDigitsButAllIntegerDigits) {
  struct {
    Extended Wert;
    const char* Text;
  } const Faelle[] = {
      {Dez("2.380952380952381"), "2,38"},
      {460, "460"},
      {5520, "5520"},
      {Dez("5520.4"), "5520"},
      {Dez("6.9"), "6,9"},
      {Dez("165.6"), "166"},
      {Dez("0.0123456"), "0,0123"},
      {Dez("0.001"), "0,001"},
      {Dez("999.6"), "1000"},
      {Dez("9.996"), "10"},
      {Dez("0.5"), "0,5"},
      {Dez("-2.345"), "-2,35"},
      {123456789, "123456789"},
      {0, "0"},
      {-Extended(0), "0"},
      {1, "1"},
      {Dez("0.00012345"), "1,23·10⁻⁴"},
      {Dez("0.0009996"), "0,001"},
      {Dez("1e9"), "1·10⁹"},
      {Dez("999999999.6"), "1·10⁹"},
      {Dez("4.56e12"), "4,56·10¹²"},
      {Dez("-3e-7"), "-3·10⁻⁷"},
  };
  for (const auto& Fall : Faelle) EXPECT_EQ(LesbareZahl(Fall.Wert), Fall.Text) << Anzeige(Fall.Wert);
}

TEST(LesbareZahl, UnitAfterOneBlankAndDashForNonFinite) {
  EXPECT_EQ(LesbareZahl(Dez("2.380952"), "mm²"), "2,38 mm²");
  EXPECT_EQ(LesbareZahl(460, "A·m"), "460 A·m");
  EXPECT_EQ(LesbareZahl(Dez("6.9"), "V"), "6,9 V");
  EXPECT_EQ(LesbareZahl(grenzen::NaN, "V"), "–");
  EXPECT_EQ(LesbareZahl(grenzen::Unendlich, "V"), "–");
  EXPECT_EQ(LesbareZahl(Dez("23.996"), "A", 5), "23,996 A");
}

// Equal or clearly different values get 3 digits. 24 against 23.9999 needs 6, because at 5 both
// round to 24,000. The count stops at 18.
TEST(LesbareZahl, UnequalValuesGetDigitsUntilTheyDiffer) {
  EXPECT_EQ(UnterscheidendeStellen(24, 24), 3);
  EXPECT_EQ(UnterscheidendeStellen(Dez("19.68"), 24), 3);
  EXPECT_EQ(UnterscheidendeStellen(24, Dez("23.9999")), 6);
  const Extended Knapp = Dez("24.0") * (1 + Dez("1e-15"));
  const int Stellen = UnterscheidendeStellen(24, Knapp);
  EXPECT_NE(LesbareZahl(24, Stellen), LesbareZahl(Knapp, Stellen));
  // The smallest step of the format cannot be told apart in 18 digits.
  EXPECT_EQ(UnterscheidendeStellen(1, 1 + grenzen::Epsilon), 18);
}

}  // namespace
