#pragma once

#include <cstdint>

// The exact 80-bit pattern of an extended real: sign in bit 15 and the biased
// exponent (bias 16383) in bits 0..14 of VorzeichenExponent; the 64-bit
// significand with its explicit integer bit (bit 63) in Mantisse.
struct ExtendedBits {
  std::uint16_t VorzeichenExponent;
  std::uint64_t Mantisse;

  friend constexpr bool operator==(const ExtendedBits&, const ExtendedBits&) = default;
};
