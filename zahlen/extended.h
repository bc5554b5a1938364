#pragma once

#include <cfloat>
#include <cstdint>

#include "zahlen/extended_bits.h"

// Every real of the calculation, every table value and every intermediate
// result is an x87 80-bit extended real, rounded to nearest (ties to even),
// with gradual underflow. Where the compiler's long double is that format
// (x86-64 and i686 with GCC or Clang) it is the fast native type; everywhere
// else, and when built with STRANGWERK_SOFT_EXTENDED=1, the software type
// SoftExtended, which gives the same results bit for bit.
//
// Both offer the same free functions: Bits and AusBits (the exact 80-bit
// pattern), Quadratwurzel, IstNaN, IstUnendlich, IstEndlich, Negativ (the sign
// bit, so -0 is negative) and Betrag.

#if defined(__FAST_MATH__)
#error "The core needs exact IEEE arithmetic: build without -ffast-math"
#endif

#if (defined(__x86_64__) || defined(__i386__)) && LDBL_MANT_DIG == 64 && \
    !(defined(STRANGWERK_SOFT_EXTENDED) && STRANGWERK_SOFT_EXTENDED == 1)
#define STRANGWERK_X87_EXTENDED 1
#else
#define STRANGWERK_X87_EXTENDED 0
#endif

#if STRANGWERK_X87_EXTENDED

#include <cmath>
#include <cstring>
#include <limits>
#include <type_traits>

using Extended = long double;
static_assert(std::numeric_limits<Extended>::digits == 64, "long double must be the x87 80-bit format");

// The ten significant bytes of the x87 format, little-endian; the rest of
// sizeof(long double) is padding.
inline ExtendedBits Bits(Extended Wert) {
  unsigned char Bytes[sizeof(Extended)];
  std::memcpy(Bytes, &Wert, sizeof Bytes);
  ExtendedBits B{static_cast<std::uint16_t>(Bytes[8] | Bytes[9] << 8), 0};
  for (int i = 7; i >= 0; --i) B.Mantisse = B.Mantisse << 8 | Bytes[i];
  return B;
}

namespace extended_detail {

// 2^Exponent, exact for -16445 <= Exponent <= 16383.
constexpr Extended Zweierpotenz(int Exponent) {
  Extended Basis = Exponent < 0 ? 0.5L : 2.0L;
  unsigned Rest = static_cast<unsigned>(Exponent < 0 ? -Exponent : Exponent);
  Extended Ergebnis = 1;
  for (; Rest != 0; Rest >>= 1, Basis *= Basis)
    if ((Rest & 1) != 0) Ergebnis *= Basis;
  return Ergebnis;
}

// The value of a bit pattern by exact arithmetic, for constant evaluation.
constexpr Extended Wert(ExtendedBits B) {
  const bool Minus = (B.VorzeichenExponent & 0x8000) != 0;
  const int Exponent = B.VorzeichenExponent & 0x7FFF;
  Extended Betrag;
  if (Exponent == 0x7FFF)
    Betrag = (B.Mantisse << 1) == 0 ? std::numeric_limits<Extended>::infinity()
                                    : std::numeric_limits<Extended>::quiet_NaN();
  else
    Betrag = static_cast<Extended>(B.Mantisse) * Zweierpotenz((Exponent == 0 ? 1 : Exponent) - 16383 - 63);
  return Minus ? -Betrag : Betrag;
}

}  // namespace extended_detail

constexpr Extended AusBits(ExtendedBits B) {
  if (std::is_constant_evaluated()) return extended_detail::Wert(B);
  unsigned char Bytes[sizeof(Extended)] = {};
  std::uint64_t m = B.Mantisse;
  for (int i = 0; i < 8; ++i, m >>= 8) Bytes[i] = static_cast<unsigned char>(m & 0xFF);
  Bytes[8] = static_cast<unsigned char>(B.VorzeichenExponent & 0xFF);
  Bytes[9] = static_cast<unsigned char>(B.VorzeichenExponent >> 8);
  Extended Wert;
  std::memcpy(&Wert, Bytes, sizeof Wert);
  return Wert;
}

inline Extended Quadratwurzel(Extended x) { return std::sqrt(x); }
inline bool IstNaN(Extended x) { return std::isnan(x); }
inline bool IstUnendlich(Extended x) { return std::isinf(x); }
inline bool IstEndlich(Extended x) { return std::isfinite(x); }
inline bool Negativ(Extended x) { return std::signbit(x); }
inline Extended Betrag(Extended x) { return std::fabs(x); }

#else

#include "zahlen/soft_extended.h"

using Extended = SoftExtended;

inline constexpr ExtendedBits Bits(Extended Wert) { return Wert.Bits(); }
inline constexpr Extended AusBits(ExtendedBits B) { return SoftExtended::AusBits(B); }

#endif

// Zaehler x 2^Zweierexponent, exact; the result must be a normal number.
// Table values and constants are built this way, never from long double
// literals, which mean another format off x86.
//   (33, -1) -> 16.5   (3, -2) -> 0.75   (-7, 0) -> -7   (0, 5) -> 0
constexpr Extended Dyadisch(std::int64_t Zaehler, int Zweierexponent) {
  if (Zaehler == 0) return AusBits({0, 0});
  const bool Minus = Zaehler < 0;
  const std::uint64_t Ganz =
      Minus ? 0 - static_cast<std::uint64_t>(Zaehler) : static_cast<std::uint64_t>(Zaehler);
  int Hoechstes = 63;
  while ((Ganz >> Hoechstes) == 0) --Hoechstes;
  const int Exponent = Hoechstes + Zweierexponent + 16383;
  return AusBits({static_cast<std::uint16_t>((Minus ? 0x8000 : 0) | Exponent), Ganz << (63 - Hoechstes)});
}

namespace extended_literale {

// A decimal literal whose value is exact in binary (integers, halves,
// quarters), as an Extended at compile time; any other literal does not
// compile, since its value would depend on a rounding.
//   16.5_ex -> Dyadisch(33, -1)   0.75_ex -> Dyadisch(3, -2)   0.94_ex -> no program
template <char... Zeichen>
consteval Extended operator""_ex() {
  const char Text[] = {Zeichen...};
  std::int64_t Ziffern = 0;
  int Nachkommastellen = 0;
  bool NachPunkt = false;
  for (const char c : Text) {
    if (c == '.') {
      NachPunkt = true;
      continue;
    }
    if (c < '0' || c > '9') throw "_ex takes decimal digits and a point only";
    Ziffern = Ziffern * 10 + (c - '0');
    if (NachPunkt) ++Nachkommastellen;
  }
  // Ziffern / 10^k = (Ziffern / 5^k) / 2^k
  for (int k = 0; k < Nachkommastellen; ++k) {
    if (Ziffern % 5 != 0) throw "_ex takes values exact in binary only";
    Ziffern /= 5;
  }
  return Dyadisch(Ziffern, -Nachkommastellen);
}

}  // namespace extended_literale
