/*
 * Checks GanzzahligeZiffern, which yields the 18 significant decimal digits of an Extended as an
 * optional, against exact values worked by hand. It must stay empty for zero, 0.0099, 2^127 and
 * -1e300. Each accepted case must also match DezimalZiffern on digits and exponent, so both ways
 * agree; SCOPED_TRACE names the failing case.
 */
#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "zahlen/dezimalziffern.h"
#include "zahlen/ganzzahl_ziffern.h"
#include "tests/support/extended_werte.h"

namespace {

std::string Ziffern(const TDezimalZiffern& z) { return std::string(z.Ziffern.begin(), z.Ziffern.end()); }

struct ZiffernFall {
  const char* Name;
  Extended Wert;
  const char* Ziffern;
  int Exponent;
};

// Exact binary values whose 19th digit decides, worked by hand.
const ZiffernFall Faelle[] = {
    {"TieStaysEven", Dez("123456789012345678.5"), "123456789012345678", 18},
    {"TieRoundsUpToEven", Dez("123456789012345677.5"), "123456789012345678", 18},
    {"IntegerTieStaysEven", Dez("1000000000000000005.0"), "100000000000000000", 19},
    {"IntegerTieRoundsUp", Dez("1000000000000000015.0"), "100000000000000002", 19},
    {"TieCarriesIntoNewDigit", Dez("999999999999999999.5"), "100000000000000000", 19},
    {"TwoToThe126", Dyadisch(1, 126), "850705917302346159", 38},
    {"SmallestCovered", Dez("0.01"), "100000000000000000", -1},
    {"ReportValue", Dez("6.9"), "690000000000000000", 1},
    {"Negative", -Dez("0.25"), "250000000000000000", 0},
};

// The 19th digit decides each case. 123456789012345678.5 keeps the even 8, and …677.5 rounds up to
// 8. With 999…9.5 the carry adds a digit, so the exponent becomes 19.
TEST(GanzzahligeZiffern, RoundsTheExactValueToEighteenDigits) {
#if !defined(__SIZEOF_INT128__)
  GTEST_SKIP() << "no unsigned __int128 here: every value takes the big-integer way";
#endif
  for (const ZiffernFall& f : Faelle) {
    SCOPED_TRACE(f.Name);
    const std::optional<TDezimalZiffern> z = GanzzahligeZiffern(f.Wert);
    ASSERT_TRUE(z.has_value());
    EXPECT_EQ(Ziffern(*z), f.Ziffern);
    EXPECT_EQ(z->Exponent, f.Exponent);
    EXPECT_EQ(z->Negativ, f.Wert < 0);
    // The general way gives the same digits.
    const TDezimalZiffern d = DezimalZiffern(f.Wert);
    EXPECT_EQ(Ziffern(d), f.Ziffern);
    EXPECT_EQ(d.Exponent, f.Exponent);
  }
}

TEST(GanzzahligeZiffern, LeavesZeroAndTheOuterRangesToTheGeneralWay) {
  for (const Extended Wert : {Extended(0), -Extended(0), Dez("0.0099"), Dyadisch(1, 127), -Dez("1e300")}) {
    SCOPED_TRACE(Anzeige(Wert));
    EXPECT_FALSE(GanzzahligeZiffern(Wert).has_value());
  }
}

}  // namespace
