/*
 * Holds only compile-time checks. Each static_assert evaluates the constexpr SoftExtended
 * operations on chosen operands and compares the results bit for bit, so a deviating result stops
 * the build.
 */
#include "zahlen/soft_extended.h"

#include <type_traits>

// The operations are constexpr and live in the headers, so that tables can be
// constant data. Here the compiler proves a few hand-checked cases at build
// time, on every platform.
static_assert(std::is_trivially_copyable_v<SoftExtended>, "a value, copied like a built-in number");

namespace {

using soft_extended::Bias;

constexpr SoftExtended Bits(std::uint16_t se, std::uint64_t m) { return SoftExtended::AusBits({se, m}); }
// Compares bit patterns, not values, so +0 and -0 count as different here, unlike with ==.
constexpr bool Same(SoftExtended a, SoftExtended b) { return a.Bits() == b.Bits(); }

constexpr SoftExtended Eins = Bits(Bias, 0x8000'0000'0000'0000);
constexpr SoftExtended Drittel = Bits(Bias - 2, 0xAAAA'AAAA'AAAA'AAAB);  // 1/3 rounded up
constexpr SoftExtended KleinsteSubnormale = Bits(0, 1);
constexpr SoftExtended KleinsteNormale = Bits(1, 0x8000'0000'0000'0000);
constexpr SoftExtended Groesste = Bits(0x7FFE, 0xFFFF'FFFF'FFFF'FFFF);

static_assert(Same(SoftExtended(1), Eins));
static_assert(Same(SoftExtended(-1), -Eins));
static_assert(Same(SoftExtended(0), SoftExtended()));
// -2^63 is exact: the constructor negates through uint64, so the magnitude 2^63 does not overflow.
static_assert(Same(SoftExtended(INT64_MIN), Bits(0x8000 | (Bias + 63), 0x8000'0000'0000'0000)));
static_assert(Same(SoftExtended(UINT64_MAX), Bits(Bias + 63, 0xFFFF'FFFF'FFFF'FFFF)));
static_assert(Same(SoftExtended(2) + SoftExtended(3), SoftExtended(5)));
static_assert(Same(SoftExtended(7) - SoftExtended(7), SoftExtended()));
static_assert(Same(SoftExtended(6) * SoftExtended(-7), SoftExtended(-42)));
static_assert(Same(SoftExtended(1) / SoftExtended(3), Drittel));
static_assert(Same(Quadratwurzel(SoftExtended(144)), SoftExtended(12)));
static_assert(Same(Quadratwurzel(SoftExtended(2)), Bits(Bias, 0xB504'F333'F9DE'6484)));
// The difference is the largest subnormal: exponent field 0 and no integer bit.
static_assert(Same(KleinsteNormale - KleinsteSubnormale, Bits(0, 0x7FFF'FFFF'FFFF'FFFF)));
static_assert(Same(KleinsteSubnormale / SoftExtended(2), SoftExtended()));                // tie to even: 0
// Three smallest subnormals are exact; halving gives 1.5 units, a tie, which rounds to the even 2.
static_assert(Same(KleinsteSubnormale * SoftExtended(3) / SoftExtended(2), Bits(0, 2)));  // 1.5: tie to 2
static_assert(IstUnendlich(Groesste * SoftExtended(2)));
// Doubling the largest value overflows to infinity, and infinity minus a finite value stays
// infinite.
static_assert(Same(Groesste + Groesste - Groesste, Bits(0x7FFF, 0x8000'0000'0000'0000)));
static_assert(IstNaN(SoftExtended() / SoftExtended()));
static_assert(SoftExtended(-3) < SoftExtended(2) && -SoftExtended() == SoftExtended());

}  // namespace
