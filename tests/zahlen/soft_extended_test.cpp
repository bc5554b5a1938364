// The software extended real against hand-checked exact cases (on every
// platform) and, where long double is the x87 format, against the x87 bit for
// bit on random operands of every kind. The number of pairs per operation and
// the seed come from STRANGWERK_SOFT_PAARE and STRANGWERK_SOFT_SEED
// (scripts/soft_conformance.sh runs a million).

#include <gtest/gtest.h>

#include <bit>
#include <cinttypes>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ostream>
#include <random>
#include <string>
#include <utility>

#include "tests/support/x87_muster.h"
#include "zahlen/soft_extended.h"

namespace {

using soft_extended::Bias;
// The explicit integer bit of the 80-bit significand: normal values carry it, so 1 is exponent
// Bias with exactly this significand.
constexpr std::uint64_t Eins64 = 0x8000'0000'0000'0000;  // the integer bit alone
// The expected result of every invalid operation below: sign bit set, exponent all ones, integer
// bit and top fraction bit set.
constexpr ExtendedBits StandardNaN{0xFFFF, 0xC000'0000'0000'0000};

// se keeps only its low 16 bits after the cast, so callers or the sign in as 0x8000 | exponent.
constexpr ExtendedBits B(unsigned se, std::uint64_t m) { return {static_cast<std::uint16_t>(se), m}; }
SoftExtended S(ExtendedBits b) { return SoftExtended::AusBits(b); }

// Cases compare these hex texts instead of the structs, so a mismatch prints both patterns and
// shows which bits differ.
std::string Text(ExtendedBits b) {
  char t[32];
  std::snprintf(t, sizeof t, "%04X:%016" PRIX64, b.VorzeichenExponent, b.Mantisse);
  return t;
}

// Name and OpName index their tables by the enumerator value, so the order here must match theirs.
enum class Op { Plus, Minus, Mal, Durch, Wurzel };

// b is ignored for Wurzel, so callers pass an empty pattern there.
ExtendedBits Soft(Op op, ExtendedBits a, ExtendedBits b) {
  const SoftExtended x = S(a), y = S(b);
  switch (op) {
    case Op::Plus:
      return (x + y).Bits();
    case Op::Minus:
      return (x - y).Bits();
    case Op::Mal:
      return (x * y).Bits();
    case Op::Durch:
      return (x / y).Bits();
    case Op::Wurzel:
      return Quadratwurzel(x).Bits();
  }
  // Reached only for a value outside the enumerators; it gives the all-zero pattern.
  return {};
}

// One hand-checked case: the operands (b unused for Wurzel), the exact expected pattern and the
// label shown by SCOPED_TRACE.
struct Fall {
  Op op;
  ExtendedBits a, b, erwartet;
  const char* was;
};

// Infinity is the all-ones exponent with only the integer bit set. MinusNull differs from Null
// only in the sign bit.
constexpr ExtendedBits Null = B(0, 0), MinusNull = B(0x8000, 0), Unendlich = B(0x7FFF, Eins64);
// Three is 1.5 · 2^1: exponent Bias + 1 with the top two significand bits set.
constexpr ExtendedBits Eins = B(Bias, Eins64), Zwei = B(Bias + 1, Eins64),
                       Drei = B(Bias + 1, 0xC000'0000'0000'0000);
constexpr ExtendedBits Groesste = B(0x7FFE, ~std::uint64_t{0});
// Exponent 0 and exponent 1 share the scale 2^(1 - Bias - 63) per unit, so the largest subnormal
// is exactly one unit below the smallest normal.
constexpr ExtendedBits KleinsteNormale = B(1, Eins64), GroessteSubnormale = B(0, Eins64 - 1);
// With 33-bit significands the products decide ties. (2^32+1)^2 = 2^64 + 2^33 + 1 has 65 bits, and
// dropping the last bit is exactly half an ulp, so it rounds to the even 0x8000000100000000.
// (2^32+1)(2^32+3) = 2^64 + 2^34 + 3 halves to the odd 2^63 + 2^33 + 1, so it rounds up to …0002.
constexpr ExtendedBits ZweiHoch32Plus1 = B(Bias + 32, Eins64 | (Eins64 >> 32));
constexpr ExtendedBits ZweiHoch32Plus3 = B(Bias + 32, Eins64 | (Eins64 >> 31) | (Eins64 >> 32));

// Exact cases worked by hand: rounding ties, alignment far beyond the
// significand, the edges of the subnormal and the overflow range, signed
// zeros and invalid operations.
const Fall Faelle[] = {
    {Op::Durch, Eins, Drei, B(Bias - 2, 0xAAAA'AAAA'AAAA'AAAB), "1/3 rounds up"},
    {Op::Durch, Zwei, Drei, B(Bias - 1, 0xAAAA'AAAA'AAAA'AAAB), "2/3 rounds up"},
    {Op::Wurzel, Zwei, {}, B(Bias, 0xB504'F333'F9DE'6484), "sqrt 2 rounds down"},
    {Op::Wurzel, B(Bias + 7, 0x9000'0000'0000'0000), {}, B(Bias + 3, 0xC000'0000'0000'0000), "sqrt 144 = 12"},
    {Op::Plus, Eins, B(Bias - 64, Eins64), Eins, "1 + 2^-64: tie stays even"},
    {Op::Plus, B(Bias, Eins64 | 1), B(Bias - 64, Eins64), B(Bias, Eins64 | 2), "odd + half ulp: tie up"},
    {Op::Plus, Eins, B(Bias - 64, Eins64 | 1), B(Bias, Eins64 | 1), "just above the tie"},
    {Op::Plus, Eins, B(Bias - 130, Eins64), Eins, "shift 130: below half"},
    {Op::Minus, Eins, B(Bias - 64, Eins64), B(Bias - 1, ~std::uint64_t{0}), "1 - 2^-64 is exact"},
    {Op::Minus, Eins, B(Bias - 65, Eins64), Eins, "1 - 2^-65: tie rounds up to 1"},
    {Op::Minus, Eins, B(Bias - 66, Eins64), Eins, "1 - 2^-66: above the tie, up to 1"},
    {Op::Minus, Eins, B(Bias - 200, Eins64), Eins, "1 - 2^-200: rounds back to 1"},
    {Op::Mal, ZweiHoch32Plus1, ZweiHoch32Plus1, B(Bias + 64, 0x8000'0001'0000'0000), "(2^32+1)^2: tie even"},
    {Op::Mal, ZweiHoch32Plus1, ZweiHoch32Plus3, B(Bias + 64, 0x8000'0002'0000'0002), "product tie up"},
    {Op::Minus, KleinsteNormale, B(0, 1), GroessteSubnormale, "into the subnormals"},
    {Op::Plus, GroessteSubnormale, B(0, 1), KleinsteNormale, "out of the subnormals"},
    {Op::Durch, B(0, 1), Zwei, Null, "half the smallest subnormal: tie to 0"},
    {Op::Durch, B(0, 3), Zwei, B(0, 2), "1.5 subnormal steps: tie to 2"},
    {Op::Durch, B(0, 5), Zwei, B(0, 2), "2.5 subnormal steps: tie to 2"},
    {Op::Mal, B(0x8000, 3), B(Bias - 1, Eins64), B(0x8000, 2), "negative subnormal tie"},
    {Op::Mal, GroessteSubnormale, B(Bias, Eins64 | 1), KleinsteNormale, "subnormal rounds up to normal"},
    {Op::Mal, KleinsteNormale, B(Bias - 6, Eins64), B(0, 1ull << 57), "exact subnormal product"},
    {Op::Plus, B(0, Eins64 | 5), Null, B(1, Eins64 | 5), "a pseudo-subnormal comes out normal"},
    {Op::Mal, KleinsteNormale, KleinsteNormale, Null, "far below the subnormals"},
    {Op::Plus, Groesste, B(0x7FFE - 64, Eins64), Unendlich, "overflow threshold: tie to infinity"},
    {Op::Plus, Groesste, B(0x7FFE - 65, ~std::uint64_t{0}), Groesste, "just below the threshold"},
    {Op::Mal, Groesste, Zwei, Unendlich, "overflow"},
    {Op::Mal, B(0x8000 | 0x7FFE, Eins64), Zwei, B(0xFFFF, Eins64), "negative overflow"},
    {Op::Durch, Groesste, B(Bias - 1, Eins64), Unendlich, "overflow by division"},
    {Op::Plus, MinusNull, MinusNull, MinusNull, "-0 + -0 = -0"},
    {Op::Plus, Null, MinusNull, Null, "0 + -0 = +0"},
    {Op::Minus, Drei, Drei, Null, "x - x = +0"},
    {Op::Plus, B(0x8000 | (Bias + 1), 0xC000'0000'0000'0000), Drei, Null, "-x + x = +0"},
    {Op::Mal, MinusNull, Drei, MinusNull, "-0 * 3 = -0"},
    {Op::Durch, Drei, B(0xFFFF, Eins64), MinusNull, "3 / -inf = -0"},
    {Op::Durch, Eins, MinusNull, B(0xFFFF, Eins64), "1 / -0 = -inf"},
    {Op::Durch, Null, Null, StandardNaN, "0/0"},
    {Op::Minus, Unendlich, Unendlich, StandardNaN, "inf - inf"},
    {Op::Mal, Null, Unendlich, StandardNaN, "0 * inf"},
    {Op::Durch, Unendlich, Unendlich, StandardNaN, "inf / inf"},
    {Op::Wurzel, B(0x8000 | Bias, Eins64), {}, StandardNaN, "sqrt -1"},
    {Op::Wurzel, MinusNull, {}, MinusNull, "sqrt -0 = -0"},
    {Op::Wurzel, Unendlich, {}, Unendlich, "sqrt inf"},
    {Op::Wurzel, B(0, 1), {}, B(Bias - 8223, 0xB504'F333'F9DE'6484), "sqrt of the smallest subnormal"},
};

// The label from SCOPED_TRACE names the case, and the hex texts show the bits that differ.
TEST(SoftExtended, HandCheckedExactCases) {
  for (const Fall& f : Faelle) {
    SCOPED_TRACE(f.was);
    EXPECT_EQ(Text(Soft(f.op, f.a, f.b)), Text(f.erwartet));
  }
}

// INT64_MAX has 63 bits, so its significand ends in a zero bit. 4000000000 = 0xEE6B2800 fits in 32
// bits and sits at the top. The -1L and …ul entries reach the long and unsigned long constructors.
TEST(SoftExtended, IntegersConvertExactly) {
  struct Ganz {
    SoftExtended wert;
    ExtendedBits bits;
  };
  const Ganz GanzFaelle[] = {
      {0, Null},
      {1, Eins},
      {-3, B(0x8000 | (Bias + 1), 0xC000'0000'0000'0000)},
      {INT64_MIN, B(0x8000 | (Bias + 63), Eins64)},
      {INT64_MAX, B(Bias + 62, ~std::uint64_t{0} << 1)},
      {UINT64_MAX, B(Bias + 63, ~std::uint64_t{0})},
      {0u, Null},
      {4000000000u, B(Bias + 31, 0xEE6B'2800'0000'0000)},
      {-1L, B(0x8000 | Bias, Eins64)},
      {4000000000ul, B(Bias + 31, 0xEE6B'2800'0000'0000)},
  };
  for (const Ganz& g : GanzFaelle) EXPECT_EQ(Text(g.wert.Bits()), Text(g.bits));
}

// IEEE rules: +0 equals −0, and any relation with a NaN is false except !=. <=> gives unordered
// for NaN and equivalent for the two zeros. −infinity lies below the most negative finite value.
TEST(SoftExtended, ComparesLikeIeee) {
  const SoftExtended nan = S(StandardNaN), eins = S(Eins), null = S(Null), minusNull = S(MinusNull);
  EXPECT_TRUE(null == minusNull);
  EXPECT_FALSE(null < minusNull);
  EXPECT_TRUE(S(Eins) == 1);
  EXPECT_TRUE(-eins < 0 && eins > 0 && eins >= 1 && eins <= 1 && eins != 2);
  EXPECT_TRUE(S(B(0, 1)) > 0 && S(B(0, 1)) < S(KleinsteNormale));
  EXPECT_TRUE(S(B(0x8000 | 0x7FFF, Eins64)) < S(B(0x8000 | 0x7FFE, ~std::uint64_t{0})));
  EXPECT_FALSE(nan == nan);
  EXPECT_TRUE(nan != nan);
  EXPECT_FALSE(nan < eins || nan <= eins || nan > eins || nan >= eins || nan == eins);
  EXPECT_EQ(nan <=> eins, std::partial_ordering::unordered);
  EXPECT_EQ(eins <=> 2, std::partial_ordering::less);
  EXPECT_EQ(minusNull <=> null, std::partial_ordering::equivalent);
}

// The compound assignments give ((6 + 1) · 2 − 4) / 5 = 2 exactly.
TEST(SoftExtended, ClassifiesAndTakesSigns) {
  const SoftExtended nan = S(StandardNaN), inf = S(Unendlich);
  EXPECT_TRUE(IstNaN(nan) && !IstEndlich(nan) && !IstUnendlich(nan));
  EXPECT_TRUE(IstUnendlich(-inf) && !IstEndlich(inf) && !IstNaN(inf));
  EXPECT_TRUE(IstEndlich(S(B(0, 1))) && IstEndlich(S(Groesste)) && IstEndlich(S(MinusNull)));
  EXPECT_TRUE(IstNaN(S(B(Bias, 0x4000'0000'0000'0000))));  // integer bit clear: not a number to the x87
  EXPECT_TRUE(Negativ(S(MinusNull)) && !Negativ(S(Null)) && Negativ(-SoftExtended(5)));
  // Betrag clears only the sign bit and keeps the rest, even a significand whose integer bit is
  // clear.
  EXPECT_EQ(Text(Betrag(S(B(0x8000 | 5, 77))).Bits()), Text(B(5, 77)));
  // Negating +0 gives −0, so negation flips the sign instead of computing 0 − x, which would give
  // +0.
  EXPECT_EQ(Text((-S(Null)).Bits()), Text(MinusNull));
  SoftExtended x = 6;
  x += 1;
  x *= 2;
  x -= 4;
  x /= 5;
  EXPECT_TRUE(x == 2);
}

#if STRANGWERK_X87_REFERENZ

// ---------------------------------------------------------------------------
// Random operands of every kind, each pair built to reach a corner.

const char* Name(Op op) {
  // One entry per Op, in declaration order.
  constexpr const char* Namen[] = {"+", "-", "*", "/", "sqrt"};
  return Namen[static_cast<int>(op)];
}

std::uint64_t Umgebung(const char* name, std::uint64_t vorgabe) {
  const char* wert = std::getenv(name);
  // Unset or empty gives vorgabe; text strtoull cannot read as a number gives 0.
  return wert != nullptr && *wert != '\0' ? std::strtoull(wert, nullptr, 10) : vorgabe;
}

// All operand patterns come from one seeded mt19937_64, so a seed repeats a run exactly. The draws
// happen in a fixed order, so adding a draw anywhere changes every later pair.
class Zufall {
 public:
  explicit Zufall(std::uint64_t seed) : g_(seed) {}

  std::uint64_t Wort() { return g_(); }
  // Takes the word modulo n; n must be positive.
  int Bis(int n) { return static_cast<int>(Wort() % static_cast<std::uint64_t>(n)); }
  bool Muenze() { return (Wort() & 1) != 0; }

  // The pattern of ±mant · 2^(exp - Bias - 63), pushed onto the subnormal grid
  // below exponent 1 (truncated) and clamped to the largest exponent.
  static ExtendedBits Mit(bool sign, int exp, std::uint64_t mant) {
    // The sign goes into bit 15 of the sign-and-exponent word.
    const unsigned s = sign ? 0x8000u : 0u;
    // Exponents above the largest finite one are clamped to 0x7FFE with the significand kept, so
    // the pattern stays finite.
    if (exp > 0x7FFE) return B(s | 0x7FFE, mant);
    if (exp >= 1) return B(s | static_cast<unsigned>(exp), mant);
    // Below exponent 1 the significand moves right by 1 − exp places onto the subnormal grid and
    // the lost bits are dropped; exp −2 shifts by 3. From 64 places on, the shift would be
    // undefined for a 64-bit word, so the smallest subnormal is returned instead of zero.
    const int shift = 1 - exp;
    return B(s, shift >= 64 ? 1 : mant >> shift);
  }

  // Half the draws are random with the integer bit set. A quarter keep only the top 1 to 64 bits,
  // which gives exact results and ties. A quarter are a run of ones ending in zeros, which makes
  // carries run far.
  std::uint64_t Signifikand() {
    switch (Bis(4)) {
      case 0: {  // few significant bits: exact results and ties
        const int k = 1 + Bis(64);
        return (Wort() | Eins64) & (~std::uint64_t{0} << (64 - k));
      }
      case 1:
        return ~std::uint64_t{0} << Bis(64);  // runs of ones: carries
      default:
        return Wort() | Eins64;
    }
  }

  // After the sign, Bis(10) picks the kind: three tenths near 1 (Bias ± 20) and two tenths any
  // normal exponent. One tenth each go to subnormals, the bottom 70 exponents, the top 70, within
  // Bias − 200 … Bias + 199, and the special patterns.
  ExtendedBits Wert() {
    const bool sign = Muenze();
    switch (Bis(10)) {
      case 0:
      case 1:
      case 2:
        return Mit(sign, Bias - 20 + Bis(41), Signifikand());
      case 3:
      case 4:
        return Mit(sign, 1 + Bis(0x7FFE), Signifikand());
      case 5:
        // A shift of 0 keeps the integer bit with exponent 0, a pseudo-subnormal pattern.
        return B(sign ? 0x8000u : 0u, Signifikand() >> Bis(64));  // subnormal
      case 6:
        return Mit(sign, 1 + Bis(70), Signifikand());
      case 7:
        return Mit(sign, 0x7FFE - Bis(70), Signifikand());
      case 8:
        return Mit(sign, Bias - 200 + Bis(400), Signifikand());
      default: {
        // Zero, infinity, the default NaN, the extreme finite and subnormal values, 1, 1/2, and
        // three NaN significands; Bis(12) below must match the count.
        constexpr ExtendedBits Besondere[] = {Null,
                                              Unendlich,
                                              StandardNaN,
                                              B(0, 1),
                                              Groesste,
                                              Eins,
                                              KleinsteNormale,
                                              GroessteSubnormale,
                                              B(Bias - 1, Eins64),
                                              B(0x7FFF, 0xE000'0000'0000'0001),
                                              B(0x7FFF, 0xA000'0000'0000'0001),  // quiet, signalling
                                              B(0x7FFF, 0x8000'0000'0000'0001)};
        const ExtendedBits b = Besondere[Bis(12)];
        // The drawn sign is or-ed in, so it can set the sign bit but never clear it, as in
        // StandardNaN.
        return B(b.VorzeichenExponent | (sign ? 0x8000u : 0u), b.Mantisse);
      }
    }
  }

  // The biased exponent without the sign bit.
  static int Exponent(ExtendedBits b) { return b.VorzeichenExponent & 0x7FFF; }

  // An odd integer of 33 bits at the top of the significand: the product of
  // two has 65 or 66 bits, the last one set, so half of them are exact ties.
  std::uint64_t Ungerade33() { return ((Wort() >> 31) | (1ull << 32) | 1) << 31; }

  // An operand pair for op, built to reach its corners.
  std::pair<ExtendedBits, ExtendedBits> Paar(Op op) {
    // A square root takes a single operand.
    if (op == Op::Wurzel) return {Radikand(), {}};
    // One in eight products multiplies two odd 33-bit significands. The first factor is near 1 or
    // at exponents −100…99, where Mit already truncates it onto the subnormal grid below 1 and
    // products fall below the normal range.
    if (op == Op::Mal && Bis(8) == 0) {
      const int e = Muenze() ? Bias - 40 + Bis(80) : Bis(200) - 100;  // ordinary or underflowing
      return {Mit(Muenze(), e, Ungerade33()), Mit(Muenze(), Bias - 40 + Bis(80), Ungerade33())};
    }
    // Otherwise the first operand is of any kind and the second is built from it.
    const ExtendedBits a = Wert();
    return {a, Partner(op, a)};
  }

  // How far below exponent 1 to scale a: anywhere, or so that its last set
  // bit lands just below the subnormal grid, an exact tie.
  int Unterlauf(ExtendedBits a) { return Muenze() ? Bis(66) : std::countr_zero(a.Mantisse | Eins64); }

  // A second operand for a with the same kind of corner in reach.
  ExtendedBits Partner(Op op, ExtendedBits a) {
    const bool sign = Muenze();
    const int ea = Exponent(a);
    // Three eighths of the partners are independent draws; cases 3 to 7 depend on op.
    const int fall = Bis(8);
    if (fall < 3) return Wert();
    switch (op) {
      case Op::Plus:
      case Op::Minus:
        switch (fall) {
          case 3:
            // Offsets −140…140 from a's exponent include alignments far past the 64-bit
            // significand.
            return Mit(sign, ea - 140 + Bis(281), Signifikand());  // every alignment
          case 4:
            return Mit(sign, ea - 63 - Bis(6), Signifikand());  // shifts 63..68
          case 5:                                               // cancellation
            // a's significand with a random number of low bits flipped, at a's exponent or one
            // below, so subtraction cancels most of the bits. The integer bit is forced unless a
            // is subnormal.
            return Mit(sign, ea - Bis(2), (a.Mantisse ^ (Wort() >> Bis(64))) | (ea > 0 ? Eins64 : 0));
          case 6:
            return Mit(sign, ea - 64, Eins64);  // half an ulp: a tie
          default:
            // Exponent ea − 64 or ea − 65 with random lower bits, so the result falls just beside
            // the tie and bits beyond it decide.
            return Mit(sign, ea - 64 - Bis(2), Eins64 | (Wort() >> (1 + Bis(63))));
        }
      case Op::Mal:
        switch (fall) {
          case 3:
            // The product's exponent is about ea + eb − Bias = 10 − Bis(80), from 10 down to −69,
            // across the bottom of the normal range.
            return Mit(sign, Bias - ea + 10 - Bis(80), Signifikand());  // underflow
          case 4:
            // The product's exponent is about 0x7FFE − 2 … 0x7FFE + 1, on both sides of the
            // largest finite exponent. Mit clamps the factor itself at 0x7FFE.
            return Mit(sign, 0x7FFE + Bias - ea - 2 + Bis(4), Signifikand());  // overflow
          case 5:
            // The product of a with this power of two has exponent −Unterlauf(a), so rounding
            // shifts it by 1 + Unterlauf(a) places. With a's trailing-zero count, its last set bit
            // lands exactly half a unit below the grid.
            return Mit(sign, Bias - ea - Unterlauf(a), Eins64);  // a power of two into the subnormals
          case 6:
            return Mit(sign, Bias - 40 + Bis(80), Ungerade33());  // with a of 33 bits: ties
          default:
            // A significand near all ones at exponent Bias, just below 2, with random low bits
            // cleared, so products carry far.
            return Mit(sign, Bias, ~std::uint64_t{0} ^ (Wort() >> Bis(64)));
        }
      case Op::Durch:
        switch (fall) {
          case 3:
            // The quotient's exponent is about ea − eb + Bias = 10 − Bis(80), the same −69…10 as
            // for products.
            return Mit(sign, ea + Bias - 10 + Bis(80), Signifikand());  // underflow
          case 4:
            // The quotient's exponent is about 0x7FFE + 2 − Bis(4), from 0x7FFD to 0x8000, around
            // the largest finite exponent.
            return Mit(sign, ea - 0x7FFE + Bias - 2 + Bis(4), Signifikand());  // overflow
          case 5:
            // Dividing by this power of two gives exponent −Unterlauf(a), as in the product case.
            return Mit(sign, ea + Bias + Unterlauf(a), Eins64);  // a power of two into the subnormals
          case 6:
            return Mit(sign, ea - Bis(2), (a.Mantisse ^ (Wort() >> Bis(64))) | Eins64);  // near 1
          default:
            // Divisors with at most 24 significant bits and exponents within Bias ± 30.
            return Mit(sign, Bias - 30 + Bis(60), Signifikand() & (~std::uint64_t{0} << 40));
        }
      case Op::Wurzel:
        // Not reached: Paar returns square-root operands before calling Partner.
        return {};
    }
    return {};
  }

  // A radicand: any value, or near an exact square.
  ExtendedBits Radikand() {
    // Two thirds of radicands are any value, three quarters of these with the sign cleared. The
    // rest square a k in [2^31, 2^32), so k² has 63 or 64 bits, and half the time it is moved one
    // unit up or down.
    if (Bis(3) != 0) {
      ExtendedBits w = Wert();
      if (Bis(4) != 0) w.VorzeichenExponent &= 0x7FFF;  // mostly positive
      return w;
    }
    const std::uint64_t k = (Wort() >> 32) | (1ull << 31);
    std::uint64_t quadrat = k * k;
    if (Muenze()) quadrat += Muenze() ? 1 : ~std::uint64_t{0};
    // The left shift makes the top set bit the integer bit.
    const int shift = std::countl_zero(quadrat);
    // The value is quadrat · 2^(shift + d), where d is the difference of the two draws and so
    // always even. With an even shift the radicand is k² times an even power of two, whose root is
    // exact unless quadrat was moved by one.
    return Mit(false, Bias - 2 * Bis(8000) + 2 * Bis(8000) + 63, quadrat << shift);
  }

 private:
  // The only source of randomness for every draw.
  std::mt19937_64 g_;
};

// Prints the seed and the pair count, so a failing run can be repeated by setting the two
// environment variables.
std::uint64_t Seed() {
  const std::uint64_t seed = Umgebung("STRANGWERK_SOFT_SEED", 20261215);
  std::printf("seed %" PRIu64 ", %" PRIu64 " pairs per operation\n", seed,
              Umgebung("STRANGWERK_SOFT_PAARE", 100000));
  return seed;
}

// The x87's result: the operands are volatile, so the compiler can neither
// fold nor fuse the operation, and the result is rounded once to 64 bits.
ExtendedBits X87(Op op, ExtendedBits a, ExtendedBits b) {
  volatile long double x = X87Wert(a), y = X87Wert(b);
  volatile long double r = 0;
  switch (op) {
    case Op::Plus:
      r = x + y;
      break;
    case Op::Minus:
      r = x - y;
      break;
    case Op::Mal:
      r = x * y;
      break;
    case Op::Durch:
      r = x / y;
      break;
    case Op::Wurzel:
      // std::sqrt picks the long double overload, so the root is taken in the 80-bit format.
      r = std::sqrt(x);
      break;
  }
  return X87Muster(r);
}

// 0 zero, 1 subnormal, 2 normal, 3 infinite, 4 NaN: the spread of the results.
int Art(ExtendedBits r) {
  // The all-ones exponent counts as infinity only with exactly the integer bit; every other
  // significand there counts as NaN. Exponent 0 counts as zero only with an empty significand.
  const int e = r.VorzeichenExponent & 0x7FFF;
  if (e == 0x7FFF) return r.Mantisse == Eins64 ? 3 : 4;
  if (e == 0) return r.Mantisse == 0 ? 0 : 1;
  return 2;
}

// Parameterised by Op: each instantiation runs the random comparison for one operation.
class GegenX87 : public ::testing::TestWithParam<Op> {};

TEST_P(GegenX87, RandomOperandsOfEveryKind) {
  const Op op = GetParam();
  // Each operation gets seed + its enumerator value, so its stream does not depend on the others;
  // the later tests use seed + 10 and + 11.
  Zufall z(Seed() + static_cast<std::uint64_t>(op));
  const std::uint64_t paare = Umgebung("STRANGWERK_SOFT_PAARE", 100000);
  std::uint64_t abweichungen = 0;
  std::uint64_t arten[5] = {};
  for (std::uint64_t i = 0; i < paare; ++i) {
    const auto [a, b] = z.Paar(op);
    const ExtendedBits soft = Soft(op, a, b), x87 = X87(op, a, b);
    // Counted from the x87 results, so the printed spread shows whether every kind of result was
    // reached.
    ++arten[Art(x87)];
    // Every mismatch is counted, but only the first ten are reported with their patterns; the
    // final check fails on any.
    if (soft != x87 && ++abweichungen <= 10)
      ADD_FAILURE() << Text(a) << ' ' << Name(op) << ' ' << Text(b) << ": " << Text(soft) << ", x87 "
                    << Text(x87);
  }
  std::printf("results: %" PRIu64 " zero, %" PRIu64 " subnormal, %" PRIu64 " normal, %" PRIu64
              " infinite, %" PRIu64 " NaN\n",
              arten[0], arten[1], arten[2], arten[3], arten[4]);
  EXPECT_EQ(abweichungen, 0u) << "of " << paare << " pairs";
}

// gtest finds this by argument-dependent lookup and prints the parameter as its operator symbol.
void PrintTo(Op op, std::ostream* os) { *os << Name(op); }

// Test names must be identifiers, so these are words rather than the symbols from Name.
std::string OpName(const ::testing::TestParamInfo<Op>& op) {
  constexpr const char* Namen[] = {"Plus", "Minus", "Mal", "Durch", "Wurzel"};
  return Namen[static_cast<int>(op.param)];
}

// One test per operation, named by OpName.
INSTANTIATE_TEST_SUITE_P(SoftExtended, GegenX87,
                         ::testing::Values(Op::Plus, Op::Minus, Op::Mal, Op::Durch, Op::Wurzel), OpName);

// Runs the hand-checked table on the x87 itself, so the expected patterns are confirmed
// independently of the software type.
TEST(SoftExtendedGegenX87, HandCheckedCasesAreWhatTheX87Gives) {
  for (const Fall& f : Faelle) {
    SCOPED_TRACE(f.was);
    EXPECT_EQ(Text(X87(f.op, f.a, f.b)), Text(f.erwartet));
  }
}

// Each pattern has a nonzero exponent with the integer bit clear, in the finite range or with the
// all-ones exponent. For every operation, partner and operand order, Soft must give exactly the
// x87's result.
TEST(SoftExtendedGegenX87, UnsupportedPatternsGiveTheDefaultNaN) {
  const ExtendedBits Unsupported[] = {B(Bias, 0x4000'0000'0000'0000), B(0x8000 | 1, 1), B(0x7FFF, 0),
                                      B(0x7FFF, 0x4000'0000'0000'0001)};
  const ExtendedBits Partner[] = {Eins, Null, Unendlich, StandardNaN, B(0x7FFF, 0xA000'0000'0000'0001)};
  for (const ExtendedBits u : Unsupported)
    for (const ExtendedBits p : Partner)
      for (const Op op : {Op::Plus, Op::Minus, Op::Mal, Op::Durch, Op::Wurzel}) {
        SCOPED_TRACE(Text(u) + " " + Name(op) + " " + Text(p));
        EXPECT_EQ(Text(Soft(op, u, p)), Text(X87(op, u, p)));
        EXPECT_EQ(Text(Soft(op, p, u)), Text(X87(op, p, u)));
      }
}

TEST(SoftExtendedGegenX87, ComparisonsAndNegation) {
  Zufall z(Seed() + 10);
  const std::uint64_t paare = Umgebung("STRANGWERK_SOFT_PAARE", 100000);
  std::uint64_t abweichungen = 0;
  for (std::uint64_t i = 0; i < paare; ++i) {
    const ExtendedBits a = z.Wert();
    ExtendedBits b = z.Wert();
    // b is a copy of a, its negation, a neighbour one significand unit away (the unsigned add of
    // ~0 subtracts one), or an independent draw.
    switch (z.Bis(4)) {
      case 0:
        b = a;
        break;
      case 1:
        b = B(a.VorzeichenExponent ^ 0x8000u, a.Mantisse);
        break;
      case 2:
        b = B(a.VorzeichenExponent, a.Mantisse + (z.Muenze() ? 1 : ~std::uint64_t{0}));
        break;
      default:
        break;
    }
    if (IstNaN(S(b)) != static_cast<bool>(std::isnan(X87Wert(b)))) continue;  // an unsupported pattern
    const volatile long double x = X87Wert(a), y = X87Wert(b);
    const SoftExtended s = S(a), t = S(b);
    // All six relations, the three-way comparison and negation must agree. On long double, x <=> y
    // gives a partial_ordering that is compared directly.
    const bool gleich = (s == t) == (x == y) && (s != t) == (x != y) && (s < t) == (x < y) &&
                        (s <= t) == (x <= y) && (s > t) == (x > y) && (s >= t) == (x >= y) &&
                        (s <=> t) == (x <=> y) && (-s).Bits() == X87Muster(-x);
    if (!gleich && ++abweichungen <= 10) ADD_FAILURE() << Text(a) << " vs " << Text(b);
  }
  EXPECT_EQ(abweichungen, 0u);
}

// Shifting right by 0 to 63 gives every bit length. The shift of the signed word keeps its sign,
// and k is v converted to int, which keeps v's low bits.
TEST(SoftExtendedGegenX87, IntegersOfEveryLength) {
  Zufall z(Seed() + 11);
  const std::uint64_t paare = Umgebung("STRANGWERK_SOFT_PAARE", 100000);
  for (std::uint64_t i = 0; i < paare; ++i) {
    const std::uint64_t u = z.Wort() >> z.Bis(64);
    const auto v = static_cast<long long>(z.Wort()) >> z.Bis(64);
    ASSERT_EQ(SoftExtended(u).Bits(), X87Muster(static_cast<long double>(u))) << u;
    ASSERT_EQ(SoftExtended(v).Bits(), X87Muster(static_cast<long double>(v))) << v;
    const int k = static_cast<int>(v);
    ASSERT_EQ(SoftExtended(k).Bits(), X87Muster(static_cast<long double>(k))) << k;
  }
}

#else

// Keeps the suite listed as skipped where long double is not the x87 format.
TEST(SoftExtendedGegenX87, NeedsTheX87Format) { GTEST_SKIP() << "long double is not the x87 format here"; }

#endif

}  // namespace
