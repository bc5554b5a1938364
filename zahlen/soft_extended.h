#pragma once

#include <compare>
#include <cstdint>

#include "zahlen/extended_bits.h"
#include "zahlen/soft_extended_ops.h"

// An 80-bit extended real computed in software: sign, 15-bit exponent and a
// 64-bit significand with its explicit integer bit, exactly the x87 format.
// Every operation gives the x87's result bit for bit in round to nearest,
// ties to even, with 64-bit precision (the rules: zahlen/soft_extended_ops.h).
// It behaves like a built-in number: integers convert implicitly and exactly;
// there is deliberately no conversion from or to double, float or long double,
// whose formats differ between machines. Constants come from their bits.
class SoftExtended {
 public:
  constexpr SoftExtended() = default;  // +0
  // NOLINTBEGIN(google-explicit-constructor): implicit like a built-in number
  constexpr SoftExtended(int v) : SoftExtended(static_cast<long long>(v)) {}
  constexpr SoftExtended(long v) : SoftExtended(static_cast<long long>(v)) {}
  constexpr SoftExtended(long long v)
      : bits_(soft_extended::FromInteger(
            v < 0, v < 0 ? 0 - static_cast<std::uint64_t>(v) : static_cast<std::uint64_t>(v))) {}
  constexpr SoftExtended(unsigned v) : SoftExtended(static_cast<unsigned long long>(v)) {}
  constexpr SoftExtended(unsigned long v) : SoftExtended(static_cast<unsigned long long>(v)) {}
  constexpr SoftExtended(unsigned long long v) : bits_(soft_extended::FromInteger(false, v)) {}
  // NOLINTEND(google-explicit-constructor)
  SoftExtended(float) = delete;
  SoftExtended(double) = delete;
  SoftExtended(long double) = delete;

  static constexpr SoftExtended AusBits(ExtendedBits b) { return SoftExtended(b, 0); }
  constexpr ExtendedBits Bits() const { return bits_; }

  friend constexpr SoftExtended operator+(SoftExtended a, SoftExtended b) {
    return {soft_extended::Add(a.bits_, b.bits_), 0};
  }
  friend constexpr SoftExtended operator-(SoftExtended a, SoftExtended b) {
    return {soft_extended::Subtract(a.bits_, b.bits_), 0};
  }
  friend constexpr SoftExtended operator*(SoftExtended a, SoftExtended b) {
    return {soft_extended::Multiply(a.bits_, b.bits_), 0};
  }
  friend constexpr SoftExtended operator/(SoftExtended a, SoftExtended b) {
    return {soft_extended::Divide(a.bits_, b.bits_), 0};
  }
  // Flips the sign bit only, also of zeros and NaNs.
  friend constexpr SoftExtended operator-(SoftExtended a) {
    return {
        {static_cast<std::uint16_t>(a.bits_.VorzeichenExponent ^ soft_extended::SignBit), a.bits_.Mantisse},
        0};
  }
  friend constexpr SoftExtended operator+(SoftExtended a) { return a; }

  constexpr SoftExtended& operator+=(SoftExtended b) { return *this = *this + b; }
  constexpr SoftExtended& operator-=(SoftExtended b) { return *this = *this - b; }
  constexpr SoftExtended& operator*=(SoftExtended b) { return *this = *this * b; }
  constexpr SoftExtended& operator/=(SoftExtended b) { return *this = *this / b; }

  // IEEE comparisons: a NaN is unordered (every comparison but != is false),
  // -0 equals +0.
  friend constexpr std::partial_ordering operator<=>(SoftExtended a, SoftExtended b) {
    return soft_extended::Compare(a.bits_, b.bits_);
  }
  friend constexpr bool operator==(SoftExtended a, SoftExtended b) { return (a <=> b) == 0; }
  friend constexpr bool operator<(SoftExtended a, SoftExtended b) { return (a <=> b) < 0; }
  friend constexpr bool operator<=(SoftExtended a, SoftExtended b) { return (a <=> b) <= 0; }
  friend constexpr bool operator>(SoftExtended a, SoftExtended b) { return (a <=> b) > 0; }
  friend constexpr bool operator>=(SoftExtended a, SoftExtended b) { return (a <=> b) >= 0; }

 private:
  constexpr SoftExtended(ExtendedBits b, int) : bits_(b) {}

  ExtendedBits bits_{0, 0};
};

// The square root, correctly rounded like the x87's; the root of -0 is -0,
// of a negative number the default NaN.
constexpr SoftExtended Quadratwurzel(SoftExtended x) {
  return SoftExtended::AusBits(soft_extended::SquareRoot(x.Bits()));
}
constexpr bool IstNaN(SoftExtended x) { return soft_extended::IsNaN(x.Bits()); }
constexpr bool IstUnendlich(SoftExtended x) { return soft_extended::IsInfinity(x.Bits()); }
constexpr bool IstEndlich(SoftExtended x) { return !IstNaN(x) && !IstUnendlich(x); }
// The sign bit, also of -0 and of NaNs.
constexpr bool Negativ(SoftExtended x) { return soft_extended::SignOf(x.Bits()); }
constexpr SoftExtended Betrag(SoftExtended x) {
  const ExtendedBits b = x.Bits();
  return SoftExtended::AusBits({static_cast<std::uint16_t>(b.VorzeichenExponent & 0x7FFF), b.Mantisse});
}
