#pragma once

#include <array>

#include "calc/extended.h"

// A finite value written as +-0.d1d2...d18 x 10^Exponent: its exact binary
// value rounded to 18 significant decimal digits (round to nearest, ties to
// even). Both number texts round further from these digits.
struct TDezimalZiffern {
  std::array<char, 18> Ziffern{};  // '0'..'9'; d1 is non-zero unless the value is zero
  int Exponent = 0;                // for a value of at least 1, the number of integer digits
  bool Negativ = false;            // the sign bit, so -0.0 is negative too
};

// The 18-digit expansion of a finite value, independent of the process
// locale. Zero gives 18 zeros with Exponent 1.
//   6.9 -> "690000000000000000", 1     0.00001 -> "100000000000000000", -4
//   -2.0005 -> "200050000000000000", 1, negative
TDezimalZiffern DezimalZiffern(Extended Wert);
