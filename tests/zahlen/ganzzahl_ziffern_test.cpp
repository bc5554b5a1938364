#include <gtest/gtest.h>

#include <cmath>
#include <optional>
#include <string>

#include "zahlen/dezimalziffern.h"
#include "zahlen/ganzzahl_ziffern.h"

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
    {"TieStaysEven", 123456789012345678.5L, "123456789012345678", 18},
    {"TieRoundsUpToEven", 123456789012345677.5L, "123456789012345678", 18},
    {"IntegerTieStaysEven", 1000000000000000005.0L, "100000000000000000", 19},
    {"IntegerTieRoundsUp", 1000000000000000015.0L, "100000000000000002", 19},
    {"TieCarriesIntoNewDigit", 999999999999999999.5L, "100000000000000000", 19},
    {"TwoToThe126", std::ldexp(1.0L, 126), "850705917302346159", 38},
    {"SmallestCovered", 0.01L, "100000000000000000", -1},
    {"ReportValue", 6.9L, "690000000000000000", 1},
    {"Negative", -0.25L, "250000000000000000", 0},
};

TEST(GanzzahligeZiffern, RoundsTheExactValueToEighteenDigits) {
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
  for (const Extended Wert : {0.0L, -0.0L, 0.0099L, std::ldexp(1.0L, 127), -1e300L}) {
    SCOPED_TRACE(static_cast<double>(Wert));
    EXPECT_FALSE(GanzzahligeZiffern(Wert).has_value());
  }
}

}  // namespace
