#pragma once

#include <bit>
#include <compare>
#include <cstdint>

#include "zahlen/extended_bits.h"
#include "zahlen/uint128_parts.h"

// The operations of the software extended real on its 80-bit patterns, each
// giving exactly what the x87 gives with 64-bit precision and round to
// nearest, ties to even:
// - every finite result is the exact result rounded once; below the smallest
//   normal number (2^-16382) it is rounded to the subnormal grid (gradual
//   underflow down to 2^-16445, then to a signed zero); a subnormal that rounds
//   up to 2^-16382 comes out as that normal number;
// - a result whose rounded magnitude reaches 2^16384 is an infinity of its sign;
// - exact zero results: x - x and x + (-x) are +0, -0 + -0 is -0, products and
//   quotients carry the exclusive or of the signs;
// - invalid operations (0 · ∞, 0 / 0, ∞ / ∞, ∞ - ∞, the root of a negative
//   number) give the default NaN; a NaN operand comes back quiet, of two the
//   quiet one, else the one with the larger significand, else the positive
//   one; a nonzero number divided by zero is an infinity.
// Patterns the x87 does not support (a nonzero exponent with the integer bit
// clear) count as NaN and give the default NaN. Pseudo-subnormals (exponent 0,
// integer bit set) are read with the value the x87 gives them.
namespace soft_extended {

using uint128_parts::U128;

constexpr int Bias = 16383;
constexpr int MaxExponent = 0x7FFF;  // infinities and NaNs
constexpr std::uint16_t SignBit = 0x8000;
constexpr std::uint64_t IntegerBit = std::uint64_t{1} << 63;
constexpr std::uint64_t QuietBit = std::uint64_t{1} << 62;
constexpr ExtendedBits DefaultNaN{0xFFFF, 0xC000'0000'0000'0000};

constexpr bool SignOf(ExtendedBits a) { return (a.VorzeichenExponent & SignBit) != 0; }
constexpr int ExponentOf(ExtendedBits a) { return a.VorzeichenExponent & MaxExponent; }

constexpr ExtendedBits Pack(bool sign, int exponent, std::uint64_t significand) {
  return {static_cast<std::uint16_t>((sign ? SignBit : 0u) | static_cast<unsigned>(exponent)), significand};
}
constexpr ExtendedBits Zero(bool sign) { return Pack(sign, 0, 0); }
constexpr ExtendedBits Infinity(bool sign) { return Pack(sign, MaxExponent, IntegerBit); }

constexpr bool IsUnsupported(ExtendedBits a) { return ExponentOf(a) != 0 && (a.Mantisse & IntegerBit) == 0; }
constexpr bool IsNaN(ExtendedBits a) {
  return IsUnsupported(a) || (ExponentOf(a) == MaxExponent && a.Mantisse != IntegerBit);
}
constexpr bool IsInfinity(ExtendedBits a) { return ExponentOf(a) == MaxExponent && a.Mantisse == IntegerBit; }
constexpr bool IsZero(ExtendedBits a) { return ExponentOf(a) == 0 && a.Mantisse == 0; }

// A finite nonzero operand with its significand normalised (bit 63 set); the
// exponent is then below 1 for subnormal operands. Value: sig · 2^(exp - Bias - 63).
struct Unpacked {
  bool sign;
  int exp;
  std::uint64_t sig;
};

constexpr Unpacked Unpack(ExtendedBits a) {
  if (ExponentOf(a) != 0) return {SignOf(a), ExponentOf(a), a.Mantisse};
  const int shift = std::countl_zero(a.Mantisse);
  return {SignOf(a), 1 - shift, a.Mantisse << shift};
}

// A finite operand as the x87 stores it after an operation: a pseudo-subnormal
// gets exponent 1.
constexpr ExtendedBits Canonical(ExtendedBits a) {
  if (ExponentOf(a) != 0 || (a.Mantisse & IntegerBit) == 0) return a;
  return Pack(SignOf(a), 1, a.Mantisse);
}

// The NaN an operation with at least one NaN operand gives.
constexpr ExtendedBits PropagateNaN(ExtendedBits a, ExtendedBits b) {
  if (IsUnsupported(a) || IsUnsupported(b)) return DefaultNaN;
  const auto quiet = [](ExtendedBits n) { return ExtendedBits{n.VorzeichenExponent, n.Mantisse | QuietBit}; };
  if (!IsNaN(b)) return quiet(a);
  if (!IsNaN(a)) return quiet(b);
  const bool aQuiet = (a.Mantisse & QuietBit) != 0, bQuiet = (b.Mantisse & QuietBit) != 0;
  if (aQuiet != bQuiet) return aQuiet ? a : b;  // a quiet NaN wins over a signalling one
  const std::uint64_t aSig = a.Mantisse | QuietBit, bSig = b.Mantisse | QuietBit;
  if (aSig != bSig) return quiet(aSig > bSig ? a : b);
  return quiet(SignOf(a) ? b : a);  // equal significands: the positive one
}

// Rounds sig · 2^(exp - Bias - 127) (sig.hi normalised, sig.lo the bits below
// the last place, jammed) to the nearest pattern, ties to even. For exp < 1 the
// exact value is first shifted onto the subnormal grid, so that it is rounded
// only once; a carry out of the subnormal range gives the smallest normal
// number. A rounded exponent of 0x7FFF or more is an overflow to infinity.
constexpr ExtendedBits RoundPack(bool sign, int exp, U128 sig) {
  bool subnormal = false;
  if (exp < 1) {
    sig = uint128_parts::ShiftRightJam(sig, 1 - exp);
    exp = 0;
    subnormal = true;
  }
  const bool above = (sig.lo & IntegerBit) != 0;
  const bool sticky = (sig.lo << 1) != 0;
  std::uint64_t m = sig.hi;
  if (above && (sticky || (m & 1) != 0)) {
    ++m;
    if (m == 0) {  // 1.11…1 rounded up to 10.0
      m = IntegerBit;
      ++exp;
    }
  }
  if (subnormal) return Pack(sign, (m & IntegerBit) != 0 ? 1 : 0, m);
  if (exp >= MaxExponent) return Infinity(sign);
  return Pack(sign, exp, m);
}

// As RoundPack for any nonzero sig, normalising it first.
constexpr ExtendedBits NormaliseRoundPack(bool sign, int exp, U128 sig) {
  const int shift = uint128_parts::CountlZero(sig);
  return RoundPack(sign, exp - shift, uint128_parts::ShiftLeft(sig, shift));
}

// An integer ±magnitude; exact, since every 64-bit magnitude fits the
// significand. Zero is +0.
constexpr ExtendedBits FromInteger(bool negative, std::uint64_t magnitude) {
  if (magnitude == 0) return Zero(false);
  const int shift = std::countl_zero(magnitude);
  return Pack(negative, Bias + 63 - shift, magnitude << shift);
}

// a + (±b) for finite nonzero operands, bSign the sign b enters the sum with,
// rounded once by RoundPack (a sum can overflow; a subnormal sum is exact).
// The smaller operand is aligned in 128 bits with the bits beyond them jammed:
// 64 guard bits keep every rounding decision exact, also for alignment shifts
// of 65 and more, and after cancellation the result is normalised exactly.
constexpr ExtendedBits AddFinite(ExtendedBits aBits, ExtendedBits bBits, bool bSign) {
  Unpacked a = Unpack(aBits), b = Unpack(bBits);
  b.sign = bSign;
  if (a.exp < b.exp || (a.exp == b.exp && a.sig < b.sig)) {
    const Unpacked t = a;
    a = b;
    b = t;
  }
  const U128 big{a.sig, 0};
  const U128 small = uint128_parts::ShiftRightJam(U128{b.sig, 0}, a.exp - b.exp);
  if (a.sign == b.sign) {
    U128 sum = uint128_parts::Add(big, small);
    if (sum.hi < big.hi) {  // carry out of bit 127
      sum = uint128_parts::ShiftRightJam(sum, 1);
      sum.hi |= IntegerBit;
      return RoundPack(a.sign, a.exp + 1, sum);
    }
    return RoundPack(a.sign, a.exp, sum);
  }
  const U128 difference = uint128_parts::Sub(big, small);
  if (difference == U128{0, 0}) return Zero(false);  // exact cancellation is +0
  return NormaliseRoundPack(a.sign, a.exp, difference);
}

// a + (±b), bSign the sign b enters the sum with (flipped for a subtraction).
constexpr ExtendedBits AddSigned(ExtendedBits a, ExtendedBits b, bool bSign) {
  if (IsNaN(a) || IsNaN(b)) return PropagateNaN(a, b);
  if (IsInfinity(a)) return IsInfinity(b) && SignOf(a) != bSign ? DefaultNaN : a;
  if (IsInfinity(b)) return Infinity(bSign);
  if (IsZero(b)) return IsZero(a) ? Zero(SignOf(a) && bSign) : Canonical(a);
  if (IsZero(a)) return Canonical(Pack(bSign, ExponentOf(b), b.Mantisse));
  return AddFinite(a, b, bSign);
}

constexpr ExtendedBits Add(ExtendedBits a, ExtendedBits b) { return AddSigned(a, b, SignOf(b)); }
constexpr ExtendedBits Subtract(ExtendedBits a, ExtendedBits b) { return AddSigned(a, b, !SignOf(b)); }

// a · b: the exact 128-bit product of the significands, rounded once by
// RoundPack, onto the subnormal grid or to infinity where it leaves the range.
constexpr ExtendedBits Multiply(ExtendedBits aBits, ExtendedBits bBits) {
  if (IsNaN(aBits) || IsNaN(bBits)) return PropagateNaN(aBits, bBits);
  const bool sign = SignOf(aBits) != SignOf(bBits);
  if (IsInfinity(aBits) || IsInfinity(bBits))
    return IsZero(aBits) || IsZero(bBits) ? DefaultNaN : Infinity(sign);
  if (IsZero(aBits) || IsZero(bBits)) return Zero(sign);
  const Unpacked a = Unpack(aBits), b = Unpack(bBits);
  U128 product = uint128_parts::Mul64(a.sig, b.sig);  // in [2^126, 2^128)
  int exp = a.exp + b.exp - Bias + 1;
  if ((product.hi & IntegerBit) == 0) {
    product = uint128_parts::ShiftLeft(product, 1);
    --exp;
  }
  return RoundPack(sign, exp, product);
}

// a / b: a 64-bit quotient (top bit set) from one 128 / 64 division; the
// remainder, compared with half the divisor, stands in for the bits below it
// (more than half, exactly half, less than half but not zero, zero), which is
// all that rounding, also after a shift onto the subnormal grid, needs.
// Rounded once by RoundPack, like the product.
constexpr ExtendedBits Divide(ExtendedBits aBits, ExtendedBits bBits) {
  if (IsNaN(aBits) || IsNaN(bBits)) return PropagateNaN(aBits, bBits);
  const bool sign = SignOf(aBits) != SignOf(bBits);
  if (IsInfinity(aBits)) return IsInfinity(bBits) ? DefaultNaN : Infinity(sign);
  if (IsInfinity(bBits)) return Zero(sign);
  if (IsZero(bBits)) return IsZero(aBits) ? DefaultNaN : Infinity(sign);
  if (IsZero(aBits)) return Zero(sign);
  const Unpacked a = Unpack(aBits), b = Unpack(bBits);
  int exp = a.exp - b.exp + Bias;
  U128 dividend{a.sig, 0};
  if (a.sig < b.sig) {
    --exp;
  } else {
    dividend = U128{a.sig >> 1, a.sig << 63};
  }
  const auto [q, r] = uint128_parts::Div128By64(dividend, b.sig);
  // 2r against b without overflow: r against b - r.
  const std::uint64_t below = r == 0 ? 0 : r < b.sig - r ? 1 : r == b.sig - r ? IntegerBit : IntegerBit | 1;
  return RoundPack(sign, exp, U128{q, below});
}

// The square root, correctly rounded (never subnormal, never overflowing):
// the integer root of the significand widened to 127 or 128 bits, so that the
// exponent halves exactly; the remainder decides the rounding, and an exact
// tie cannot occur. The root of -0 is -0.
constexpr ExtendedBits SquareRoot(ExtendedBits aBits) {
  if (IsNaN(aBits)) return PropagateNaN(aBits, aBits);
  if (IsZero(aBits)) return aBits;
  if (SignOf(aBits)) return DefaultNaN;
  if (IsInfinity(aBits)) return aBits;
  const Unpacked a = Unpack(aBits);
  // value = sig · 2^(exp - Bias - 63) = n · 2^(exp - Bias - 63 - k), the exponent even.
  const bool odd = ((a.exp - Bias - 63) & 1) != 0;
  const int k = odd ? 63 : 64;
  const U128 n = odd ? U128{a.sig >> 1, a.sig << 63} : U128{a.sig, 0};
  const auto [root, rest] = uint128_parts::Isqrt128(n);
  const int exp = Bias + 63 + (a.exp - Bias - 63 - k) / 2;
  // rest > root means the exact root lies above root + 1/2.
  const std::uint64_t below = rest == U128{0, 0}                         ? 0
                              : uint128_parts::Less(U128{0, root}, rest) ? IntegerBit | 1
                                                                         : 1;
  return RoundPack(false, exp, U128{root, below});
}

// IEEE comparison: NaN is unordered with everything, -0 equals +0.
constexpr std::partial_ordering Compare(ExtendedBits a, ExtendedBits b) {
  if (IsNaN(a) || IsNaN(b)) return std::partial_ordering::unordered;
  if (IsZero(a) && IsZero(b)) return std::partial_ordering::equivalent;
  const auto magnitude = [](ExtendedBits x) {
    // A pseudo-subnormal has the value of exponent 1.
    const int e = ExponentOf(x) == 0 && (x.Mantisse & IntegerBit) != 0 ? 1 : ExponentOf(x);
    return U128{static_cast<std::uint64_t>(e), x.Mantisse};
  };
  const bool sa = SignOf(a), sb = SignOf(b);
  if (sa != sb) return sa ? std::partial_ordering::less : std::partial_ordering::greater;
  const U128 ma = magnitude(a), mb = magnitude(b);
  if (ma == mb) return std::partial_ordering::equivalent;
  return uint128_parts::Less(ma, mb) != sa ? std::partial_ordering::less : std::partial_ordering::greater;
}

}  // namespace soft_extended
