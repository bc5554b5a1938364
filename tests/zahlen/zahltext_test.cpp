/*
 * Tests ZahlText and GitterZahlText, which turn an Extended into number text with a comma as the
 * decimal separator. Each test builds a table of TFall rows and passes it, together with one
 * formatter, to Pruefe. Pruefe compares the formatter's output for every row. ZahlText is checked
 * for fifteen significant digits, rounding from an eighteen-digit expansion and the switch to
 * exponent form. GitterZahlText is checked for rounding to three decimals and for falling back to
 * the ZahlText form once values grow large.
 */
#include "zahlen/zahltext.h"
#include "tests/support/extended_werte.h"

#include <gtest/gtest.h>

#include <limits>
#include <string>

namespace {

// One table row: Name labels the row in failure output, Wert is the input and Text is the exact
// string expected.
struct TFall {
  const char* Name;
  Extended Wert;
  const char* Text;
};

// Checks every case of the table against the given number text.
template <std::size_t N>
void Pruefe(std::string (*Format)(Extended), const TFall (&Faelle)[N]) {
  for (const auto& Fall : Faelle) {
    // Attaches the row's name to any failure inside the loop, so a failing table reports which row
    // broke.
    SCOPED_TRACE(Fall.Name);
    EXPECT_EQ(Format(Fall.Wert), Fall.Text);
  }
}

// Trailing zeros are dropped, and 1/3 shows fifteen significant digits, because the leading zero
// before the comma is not counted.
TEST(ZahlText, BeispielTabelle) {
  const TFall Faelle[] = {
      {"1", 1, "1"},
      {"6.9", Dez("6.9"), "6,9"},
      {"2.5", Dez("2.5"), "2,5"},
      {"1/3", Dez("1.0") / 3, "0,333333333333333"},
      {"2/3", Dez("2.0") / 3, "0,666666666666667"},
      {"0.0001", Dez("0.0001"), "0,0001"},
      {"0.00001", Dez("0.00001"), "1E-5"},
      {"10^15", Dez("1e15"), "1E15"},
  };
  Pruefe(ZahlText, Faelle);
}

// Negative zero prints without a sign, the same as zero.
TEST(ZahlText, Null) {
  const TFall Faelle[] = {
      {"0", 0, "0"},
      {"-0", -Dez("0.0"), "0"},
  };
  Pruefe(ZahlText, Faelle);
}

// Rounding to fifteen significant digits can carry into a new leading digit. 9.9999999999999996
// keeps 9.99999999999999, sees 96 after it, rounds up and becomes 10. 999999999999999.5 becomes
// 10^15 and so crosses into exponent form as 1E15.
TEST(ZahlText, UebertragAnDerFuenfzehntenStelle) {
  const TFall Faelle[] = {
      {"9.9999999999999996", Dez("9.9999999999999996"), "10"},
      {"0.00099999999999999999", Dez("0.00099999999999999999"), "0,001"},
      {"999999999999999.5", Dez("999999999999999.5"), "1E15"},
      {"-999999999999999.5", -Dez("999999999999999.5"), "-1E15"},
      {"99999.9999999999", Dez("99999.9999999999"), "99999,9999999999"},
      {"99999.99999999995", Dez("99999.99999999995"), "100000"},
      {"99999.99999999994", Dez("99999.99999999994"), "99999,9999999999"},
  };
  Pruefe(ZahlText, Faelle);
}

// 1.000000000000005 has a 5 as its sixteenth significant digit and gives 1,00000000000001.
// 1.0000000000000049 has a 4 there, rounds down and loses all its zeros, printing as 1.
TEST(ZahlText, RundetVonDerAchtzehnstelligenEntwicklung) {
  const TFall Faelle[] = {
      // 16th digit 5: away from zero.
      {"0.1234567890123455", Dez("0.1234567890123455"), "0,123456789012346"},
      {"-0.1234567890123455", -Dez("0.1234567890123455"), "-0,123456789012346"},
      {"0.12345678901234549", Dez("0.12345678901234549"), "0,123456789012345"},
      // Its 18-digit expansion is ...45500, so it rounds up although the
      // value itself lies below the halfway point.
      {"0.1234567890123454999", Dez("0.1234567890123454999"), "0,123456789012346"},
      {"1.000000000000005", Dez("1.000000000000005"), "1,00000000000001"},
      {"1.0000000000000049", Dez("1.0000000000000049"), "1"},
  };
  Pruefe(ZahlText, Faelle);
}

// Fixed notation covers magnitudes from 0.0001 up to just below 10^15. 0.000099 and 10^15 already
// take exponent form, with the mantissa written like a fixed value, as in 9,9E-5 and 1,5E15.
TEST(ZahlText, GrenzenZwischenFestkommaUndWissenschaftlich) {
  const TFall Faelle[] = {
      {"0.001", Dez("0.001"), "0,001"},
      {"0.00015", Dez("0.00015"), "0,00015"},
      {"0.0001", Dez("0.0001"), "0,0001"},
      {"0.000099", Dez("0.000099"), "9,9E-5"},
      {"1e-5", Dez("1e-5"), "1E-5"},
      {"1.234e-20", Dez("1.234e-20"), "1,234E-20"},
      {"120", 120, "120"},
      {"1e14", Dez("1e14"), "100000000000000"},
      {"123456789012345", Dez("123456789012345.0"), "123456789012345"},
      {"999999999999999", Dez("999999999999999.0"), "999999999999999"},
      {"1e15", Dez("1e15"), "1E15"},
      {"1.5e15", Dez("1.5e15"), "1,5E15"},
      {"1234567890123456", Dez("1234567890123456.0"), "1,23456789012346E15"},
      {"123456789012345678", Dez("123456789012345678.0"), "1,23456789012346E17"},
      {"1e100", Dez("1e100"), "1E100"},
  };
  Pruefe(ZahlText, Faelle);
}

TEST(ZahlText, NegativeWerte) {
  const TFall Faelle[] = {
      {"-6.9", -Dez("6.9"), "-6,9"},
      {"-2/3", -Dez("2.0") / 3, "-0,666666666666667"},
      {"-0.0001", -Dez("0.0001"), "-0,0001"},
      {"-1e-5", -Dez("1e-5"), "-1E-5"},
      {"-123456789012345678", -Dez("123456789012345678.0"), "-1,23456789012346E17"},
  };
  Pruefe(ZahlText, Faelle);
}

// Even the extremes of the format print with fifteen significant digits. Infinities and NaN print
// as INF, -INF and NAN.
TEST(ZahlText, RaenderDesFormats) {
  const TFall Faelle[] = {
      // 1.18973149535723176502e4932 and 3.64519953188247460253e-4951.
      {"max", grenzen::Max, "1,18973149535723E4932"},
      {"-max", -grenzen::Max, "-1,18973149535723E4932"},
      {"denorm_min", grenzen::DenormMin, "3,64519953188247E-4951"},
      {"inf", grenzen::Unendlich, "INF"},
      {"-inf", -grenzen::Unendlich, "-INF"},
      {"nan", grenzen::NaN, "NAN"},
  };
  Pruefe(ZahlText, Faelle);
}

TEST(GitterZahlText, BeispielTabelle) {
  const TFall Faelle[] = {
      {"12", 12, "12"},
      {"12.5", Dez("12.5"), "12,5"},
      {"6.928203", Dez("6.928203"), "6,928"},
      {"0.25", Dez("0.25"), "0,25"},
      {"1000", 1000, "1000"},
      {"0.0004", Dez("0.0004"), "0"},
      {"1234567.8912", Dez("1234567.8912"), "1234567,891"},
  };
  Pruefe(GitterZahlText, Faelle);
}

// A carry can reach the integer part: 0.9996 becomes 1 and 999.9995 becomes 1000.
TEST(GitterZahlText, RundetAufDreiDezimalen) {
  const TFall Faelle[] = {
      // Rounded on the 18 digits, so the binary 2.0004999...9 still rounds up.
      {"2.0005", Dez("2.0005"), "2,001"},
      {"0.0015", Dez("0.0015"), "0,002"},
      {"2.0004999", Dez("2.0004999"), "2"},
      {"0.0005", Dez("0.0005"), "0,001"},
      {"0.00049", Dez("0.00049"), "0"},
      {"0.00005", Dez("0.00005"), "0"},
      {"1e-10", Dez("1e-10"), "0"},
      {"0.9996", Dez("0.9996"), "1"},
      {"999.9995", Dez("999.9995"), "1000"},
      {"0.1", Dez("0.1"), "0,1"},
      {"0.0", 0, "0"},
      {"-0.0", -Dez("0.0"), "0"},
  };
  Pruefe(GitterZahlText, Faelle);
}

// The sign follows the rounded value, so -0.0005 rounds to -0,001 and keeps its minus.
TEST(GitterZahlText, NegativeWerte) {
  const TFall Faelle[] = {
      {"-12.5", -Dez("12.5"), "-12,5"},
      {"-2.0005", -Dez("2.0005"), "-2,001"},
      {"-0.0005", -Dez("0.0005"), "-0,001"},
      // Rounds to zero: no sign.
      {"-0.0004", -Dez("0.0004"), "0"},
      {"-1e-10", -Dez("1e-10"), "0"},
  };
  Pruefe(GitterZahlText, Faelle);
}

// Fixed notation with three decimals holds up to eighteen integer digits. From 10^18 on, the text
// matches the ZahlText form, as 1E18 and 1,5E20 show.
TEST(GitterZahlText, GrosseWerteUndRueckfallAufZahlText) {
  const TFall Faelle[] = {
      {"123456789012345.678", Dez("123456789012345.678"), "123456789012345,678"},
      {"999999999999999999", Dez("999999999999999999.0"), "999999999999999999"},
      {"-999999999999999999", -Dez("999999999999999999.0"), "-999999999999999999"},
      {"1e18", Dez("1e18"), "1E18"},
      {"-1e18", -Dez("1e18"), "-1E18"},
      {"1.5e20", Dez("1.5e20"), "1,5E20"},
      {"inf", grenzen::Unendlich, "INF"},
      {"-inf", -grenzen::Unendlich, "-INF"},
      {"nan", grenzen::NaN, "NAN"},
  };
  Pruefe(GitterZahlText, Faelle);
}

}  // namespace
