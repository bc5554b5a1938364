/*
 * Tests ZahlWert, which reads a decimal text written with a comma into an Extended, and
 * GanzzahlWert, which reads a 32-bit integer. Accepted texts are compared with their exact values.
 * Rejected ones go through Meldung, which catches the TRechenFehler and returns its message. The
 * test then requires the whole input, quoted unchanged, in the wording built by
 * KeinFliesskommawert or KeinIntegerwert. Further tests cover the sign of zero, overflow,
 * underflow to subnormals, correct rounding and very long texts.
 */
#include "zahlen/zahlwert.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <limits>
#include <string>

#include "zahlen/fehler.h"
#include "tests/support/extended_werte.h"

namespace {

// The message of the TRechenFehler that Aufruf raises, or a marker if none.
std::string Meldung(const std::function<void()>& Aufruf) {
  try {
    Aufruf();
  } catch (const TRechenFehler& Fehler) {
    return Fehler.what();
  }
  return "<kein Fehler>";
}

std::string KeinFliesskommawert(const std::string& Text) {
  return "'" + Text + "' ist kein gültiger Fließkommawert";
}

std::string KeinIntegerwert(const std::string& Text) {
  return "'" + Text + "' ist kein gültiger Integerwert";
}

struct TGueltigerText {
  const char* Text;
  Extended Wert;
};

// Digits may stand on either side of the comma or be missing on both, so "," and ",E3" both read
// as 0. Blanks around the text, a sign, leading zeros and an exponent with E or e and an optional
// sign are all accepted.
TEST(ZahlWert, LiestJedeErlaubteForm) {
  const TGueltigerText Faelle[] = {
      {"3,0", 3},
      {",5", Dyadisch(1, -1)},
      {"5,", 5},
      {",", 0},
      {" -1e2 ", -100},
      {"+7", 7},
      {"007", 7},
      {"6,9", AusBits({0x4001, 0xDCCCCCCCCCCCCCCD})},
      {"1E+2", 100},
      {"2,5e-1", Dyadisch(1, -2)},
      {"1,5E3", 1500},
      {",5e1", 5},
      {",E3", 0},
      {"   12", 12},
      {"12   ", 12},
      {"0,1", AusBits({0x3FFB, 0xCCCCCCCCCCCCCCCD})},
      {"1E0", 1},
      {"1e-000002", AusBits({0x3FF8, 0xA3D70A3D70A3D70A})},
      {"-0,0001", AusBits({0xBFF1, 0xD1B71758E219652C})},
      {"3,14159265358979323846264338327950288", AusBits({0x4000, 0xC90FDAA22168C235})},
  };
  for (const auto& Fall : Faelle) {
    SCOPED_TRACE(std::string("Text \"") + Fall.Text + "\"");
    EXPECT_EQ(ZahlWert(Fall.Text), Fall.Wert);
  }
}

// "-," has no digits, yet it still yields a zero that carries the minus.
TEST(ZahlWert, BehaeltDasVorzeichenDerNull) {
  EXPECT_TRUE(Negativ(ZahlWert("-0")));
  EXPECT_TRUE(Negativ(ZahlWert("-,")));
  EXPECT_FALSE(Negativ(ZahlWert("0")));
}

// Only blanks count as padding, so tabs and newlines are rejected. So are the point, blanks inside
// the number, words for infinity and NaN, and hexadecimal forms.
TEST(ZahlWert, LehntJedeAndereFormAbMitDemGanzenText) {
  const char* const Faelle[] = {"",         " ",    "3.0",   "1.5",   "1,2,3", "inf",   "INF",   "nan",
                                "infinity", "0x10", "0x1p3", "\t5",   "5\t",   "\n5",   "5\n",   "1 000",
                                "- 5",      "+-5",  "++5",   "+",     "-",     "E5",    "e5",    "+E5",
                                "1E",       "1E+",  "1e-",   "1EE5",  "1E5,0", "1E5.0", "1 E5",  "1E 5",
                                "5 ,0",     "5a",   "abc",   "1'000", "1d5",   "5 5",   "1,5 e2"};
  for (const char* Text : Faelle) {
    SCOPED_TRACE(std::string("Text \"") + Text + "\"");
    EXPECT_EQ(Meldung([&] { ZahlWert(Text); }), KeinFliesskommawert(Text));
  }
}

TEST(ZahlWert, MeldungenWortGenau) {
  EXPECT_EQ(Meldung([] { ZahlWert("3.0"); }), "'3.0' ist kein gültiger Fließkommawert");
  EXPECT_EQ(Meldung([] { ZahlWert(""); }), "'' ist kein gültiger Fließkommawert");
  EXPECT_EQ(Meldung([] { ZahlWert("  x "); }), "'  x ' ist kein gültiger Fließkommawert");
}

// A value beyond the largest finite one is an error, not infinity. An exponent too long for any
// integer type is reported the same way.
TEST(ZahlWert, UeberlaufIstEinFehler) {
  EXPECT_EQ(Meldung([] { ZahlWert("1E5000"); }), "'1E5000' ist kein gültiger Fließkommawert");
  EXPECT_EQ(Meldung([] { ZahlWert(" -1E5000 "); }), "' -1E5000 ' ist kein gültiger Fließkommawert");
  EXPECT_EQ(Meldung([] { ZahlWert("1,19E4932"); }), KeinFliesskommawert("1,19E4932"));
  EXPECT_EQ(Meldung([] { ZahlWert("1E99999999999999999999"); }),
            KeinFliesskommawert("1E99999999999999999999"));
  // The largest finite value, 1.18973149535723176502e4932, still converts.
  EXPECT_EQ(ZahlWert("1,18973149535723176502E4932"), grenzen::Max);
}

TEST(ZahlWert, UnterlaufGibtSubnormaleZahlOderNull) {
  // 1e-4950 is 2.74 times the smallest subnormal 2^-16445 = 3.645e-4951.
  const Extended Winzig = ZahlWert("1E-4950");
  // The 2.74 units of the smallest subnormal round to 3 units.
  EXPECT_EQ(Winzig, 3 * grenzen::DenormMin);
  EXPECT_EQ(Bits(Winzig).VorzeichenExponent, 0);  // subnormal

  // Below half the smallest subnormal the result is zero, and the text's sign is kept.
  EXPECT_EQ(ZahlWert("1E-5000"), 0);
  EXPECT_FALSE(Negativ(ZahlWert("1E-5000")));
  EXPECT_TRUE(Negativ(ZahlWert("-1E-5000")));
  EXPECT_EQ(ZahlWert("1E-99999999999999999999"), 0);
  // A zero significand stays zero whatever its exponent, instead of overflowing.
  EXPECT_EQ(ZahlWert("0E99999999999999999999"), 0);
}

TEST(ZahlWert, RundetKorrektAufDenNaechstenWert) {
  // 1 + 2^-64 lies exactly halfway between 1 and 1 + 2^-63: ties go to the
  // even significand, anything beyond goes up.
  const std::string Mitte = "1,0000000000000000000542101086242752217003726400434970855712890625";
  EXPECT_EQ(ZahlWert(Mitte), 1);
  // One digit past the halfway point rounds up by one step, to 1 + 2^-63, written here as 1 +
  // grenzen::Epsilon.
  EXPECT_EQ(ZahlWert(Mitte + "1"), 1 + grenzen::Epsilon);
  EXPECT_EQ(ZahlWert("1,0000000000000000000542101086242752217003726400434970855712890624"), 1);
}

// Digits and exponent are combined before the range is judged. A 1 in the ten-thousandth place
// after the comma, times 10^10000, is exactly 1. Ten thousand threes round to the same value as
// 1/3.
TEST(ZahlWert, LangeTexte) {
  const std::string Nullen(9999, '0');
  EXPECT_EQ(ZahlWert("0," + Nullen + "1E10000"), 1);
  EXPECT_EQ(ZahlWert("1" + Nullen + "E-9999"), 1);
  EXPECT_EQ(ZahlWert("," + std::string(10000, '3')), Extended(1) / 3);
  EXPECT_EQ(ZahlWert(std::string(1000, ' ') + "2" + std::string(1000, ' ')), 2);
  // 10^10000 is far beyond the format, written in digits alone.
  const std::string Riesig = "1" + std::string(10000, '0');
  EXPECT_EQ(Meldung([&] { ZahlWert(Riesig); }), KeinFliesskommawert(Riesig));
}

struct TGanzzahlFall {
  const char* Text;
  std::int32_t Wert;
};

// Leading blanks, a sign and leading zeros are accepted, and both ends of the signed 32-bit range
// read back exactly.
TEST(GanzzahlWert, LiestVorzeichenUndZiffern) {
  const TGanzzahlFall Faelle[] = {
      {"25", 25},
      {"  -7", -7},
      {"+3", 3},
      {"0", 0},
      {"-0", 0},
      {"007", 7},
      {"2147483647", 2147483647},
      {"-2147483648", -2147483647 - 1},
      {"0000000000000000000000025", 25},
  };
  for (const auto& Fall : Faelle) {
    SCOPED_TRACE(std::string("Text \"") + Fall.Text + "\"");
    EXPECT_EQ(GanzzahlWert(Fall.Text), Fall.Wert);
  }
}

// Unlike leading blanks, a trailing blank is rejected, and so is any value outside the signed
// 32-bit range.
TEST(GanzzahlWert, LehntAllesAndereAb) {
  const char* const Faelle[] = {
      "",    " ",   "+",   "-",  "25 ", "2,5",        "2.5",         "1e3",        "0x10",
      "\t5", "- 5", "+-5", "5a", "abc", "2147483648", "-2147483649", "4294967296", "99999999999999999999999"};
  for (const char* Text : Faelle) {
    SCOPED_TRACE(std::string("Text \"") + Text + "\"");
    EXPECT_EQ(Meldung([&] { GanzzahlWert(Text); }), KeinIntegerwert(Text));
  }
  EXPECT_EQ(Meldung([] { GanzzahlWert("25 "); }), "'25 ' ist kein gültiger Integerwert");
}

}  // namespace
