#pragma once

#include <array>

#include "zahlen/extended.h"

inline constexpr int AnzahlDezimalziffern = 18;

// A finite value written as +-0.d1d2...d18 x 10^Exponent: its exact binary
// value rounded to 18 significant decimal digits (round to nearest, ties to
// even). Both number texts round further from these digits.
struct TDezimalZiffern {
  std::array<char, AnzahlDezimalziffern> Ziffern{};  // '0'..'9'; d1 is non-zero unless the value is zero
  int Exponent = 0;      // for a value of at least 1, the number of integer digits
  bool Negativ = false;  // the sign bit, so -0.0 is negative too
};

// The 18-digit expansion of a finite value, independent of the process
// locale. Zero gives 18 zeros with Exponent 1. Throws std::logic_error for
// infinity and NaN.
//   6.9 -> "690000000000000000", 1     0.00001 -> "100000000000000000", -4
//   -2.0005 -> "200050000000000000", 1, negative
TDezimalZiffern DezimalZiffern(Extended Wert);

// The same expansion by exact big-integer arithmetic alone, for every finite
// value from the smallest subnormal to the largest; DezimalZiffern takes it
// where the 128-bit way does not reach or is not there.
//   2^-16445 -> "364519953188247460", -4950   max -> "118973149535723177", 4933
TDezimalZiffern ExakteDezimalZiffern(Extended Wert);
