#pragma once

#include <bit>
#include <cstddef>
#include <cstdint>

// Unsigned 128-bit arithmetic from 64-bit words, only what the software
// extended real needs. Portable standard C++: no compiler's 128-bit type.
namespace uint128_parts {

struct U128 {
  std::uint64_t hi;
  std::uint64_t lo;

  friend constexpr bool operator==(const U128&, const U128&) = default;
};

constexpr std::uint64_t Low32 = 0xFFFF'FFFFu;

constexpr bool Less(U128 a, U128 b) { return a.hi < b.hi || (a.hi == b.hi && a.lo < b.lo); }

constexpr U128 Add(U128 a, U128 b) {
  const std::uint64_t lo = a.lo + b.lo;
  return {a.hi + b.hi + (lo < a.lo ? 1u : 0u), lo};
}

constexpr U128 Sub(U128 a, U128 b) { return {a.hi - b.hi - (a.lo < b.lo ? 1u : 0u), a.lo - b.lo}; }

// The full product of two 64-bit words, from four 32 × 32 → 64 partial products.
constexpr U128 Mul64(std::uint64_t a, std::uint64_t b) {
  const std::uint64_t a0 = a & Low32, a1 = a >> 32;
  const std::uint64_t b0 = b & Low32, b1 = b >> 32;
  const std::uint64_t p00 = a0 * b0, p01 = a0 * b1, p10 = a1 * b0, p11 = a1 * b1;
  const std::uint64_t mid = (p00 >> 32) + (p01 & Low32) + (p10 & Low32);  // < 3 · 2^32
  return {p11 + (p01 >> 32) + (p10 >> 32) + (mid >> 32), (mid << 32) | (p00 & Low32)};
}

constexpr int CountlZero(U128 a) { return a.hi != 0 ? std::countl_zero(a.hi) : 64 + std::countl_zero(a.lo); }

// a << n for 0 <= n < 128.
constexpr U128 ShiftLeft(U128 a, int n) {
  if (n == 0) return a;
  if (n < 64) return {(a.hi << n) | (a.lo >> (64 - n)), a.lo << n};
  return {a.lo << (n - 64), 0};
}

// a >> n for n >= 0, with every bit shifted out ORed into the lowest bit of
// the result ("jamming"), so that rounding still sees that something was lost.
constexpr U128 ShiftRightJam(U128 a, int n) {
  if (n == 0) return a;
  if (n < 64) {
    const std::uint64_t lost = a.lo << (64 - n);
    return {a.hi >> n, (a.lo >> n) | (a.hi << (64 - n)) | (lost != 0 ? 1u : 0u)};
  }
  if (n == 64) return {0, a.hi | (a.lo != 0 ? 1u : 0u)};
  if (n < 128) {
    const std::uint64_t lost = (a.hi << (128 - n)) | a.lo;
    return {0, (a.hi >> (n - 64)) | (lost != 0 ? 1u : 0u)};
  }
  return {0, (a.hi | a.lo) != 0 ? 1u : 0u};
}

struct QuotientRemainder {
  std::uint64_t q;
  std::uint64_t r;
};

// (u.hi · 2^64 + u.lo) / v for a normalised divisor (bit 63 set) and
// u.hi < v, so that the quotient fits in 64 bits: schoolbook division in two
// 32-bit digits, each estimated from the divisor's top half and corrected at
// most twice (Knuth's algorithm D).
constexpr QuotientRemainder Div128By64(U128 u, std::uint64_t v) {
  constexpr std::uint64_t b = std::uint64_t{1} << 32;
  const std::uint64_t vn1 = v >> 32, vn0 = v & Low32;
  const std::uint64_t un1 = u.lo >> 32, un0 = u.lo & Low32;

  std::uint64_t q1 = u.hi / vn1;
  std::uint64_t rhat = u.hi - q1 * vn1;
  while (q1 >= b || q1 * vn0 > ((rhat << 32) | un1)) {
    --q1;
    rhat += vn1;
    if (rhat >= b) break;
  }
  const std::uint64_t un21 = (u.hi << 32) + un1 - q1 * v;  // modulo 2^64, exact: < v

  std::uint64_t q0 = un21 / vn1;
  rhat = un21 - q0 * vn1;
  while (q0 >= b || q0 * vn0 > ((rhat << 32) | un0)) {
    --q0;
    rhat += vn1;
    if (rhat >= b) break;
  }
  return {(q1 << 32) + q0, (un21 << 32) + un0 - q0 * v};
}

// Tangents of the square root at the geometric middle of each of the twelve
// ranges [i · 2^60, (i + 1) · 2^60), i = 4..15, for h in that range:
// sqrt(h) ≈ RootTangentBase[i - 4] + (h / 2^32 · RootTangentSlope[i - 4]) / 2^32,
// within 0.16 %.
constexpr std::uint64_t RootTangentBase[12] = {1135343750, 1256464400, 1366728331, 1468645169,
                                               1563878462, 1653600145, 1738673543, 1819756826,
                                               1897365607, 1971912869, 2043735544, 2113112820};
constexpr std::uint64_t RootTangentSlope[12] = {4061929282, 3670367437, 3374252159, 3140095455,
                                                2948877507, 2788876159, 2652416285, 2534232022,
                                                2430573214, 2338686507, 2256498418, 2182413536};

// floor(sqrt(h)) for 2^62 <= h < 2^64 (a result of 32 bits, top bit set).
// Two steps of Newton's iteration from a tangent, then an exact check with
// the square: the result does not depend on how good the start is.
constexpr std::uint64_t Isqrt64(std::uint64_t h) {
  const std::uint64_t t = h >> 32;  // in [2^30, 2^32)
  const auto i = static_cast<std::size_t>(t >> 28) - 4;
  std::uint64_t x = RootTangentBase[i] + ((t * RootTangentSlope[i]) >> 32);
  for (int k = 0; k < 2; ++k) x = (x + h / x) / 2;
  if (x > Low32) x = Low32;  // the root of any 64-bit word fits in 32 bits
  while (x * x > h) --x;
  while (x < Low32 && (x + 1) * (x + 1) <= h) ++x;
  return x;
}

struct RootRemainder {
  std::uint64_t root;  // floor(sqrt(n))
  U128 rest;           // n - root², at most 2 · root
};

// The integer square root of 2^126 <= n < 2^128 and its remainder: the root of
// the top word gives the upper half, one division by twice that root the
// lower half (the Karatsuba square root step), off by at most a little; an
// exact check with the full square settles it.
constexpr RootRemainder Isqrt128(U128 n) {
  const std::uint64_t s = Isqrt64(n.hi);
  const std::uint64_t r1 = n.hi - s * s;  // <= 2s < 2^33
  const std::uint64_t q = ((r1 << 31) | (n.lo >> 33)) / s;
  const std::uint64_t top = s << 32;
  std::uint64_t x = q > ~top ? ~std::uint64_t{0} : top + q;
  while (Less(n, Mul64(x, x))) --x;
  while (x != ~std::uint64_t{0} && !Less(n, Mul64(x + 1, x + 1))) ++x;
  return {x, Sub(n, Mul64(x, x))};
}

}  // namespace uint128_parts
