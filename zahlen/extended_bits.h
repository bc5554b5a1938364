#pragma once

#include <cstdint>

// The 80-bit extended format as stored: sign (bit 15) and exponent biased by
// 16383 (bits 0-14), then the 64-bit significand with its explicit integer bit.
//   1.0 -> {0x3FFF, 0x8000000000000000}   -2.5 -> {0xC000, 0xA000000000000000}
struct ExtendedBits {
  std::uint16_t VorzeichenExponent;
  std::uint64_t Mantisse;
};
