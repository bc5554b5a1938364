#pragma once

#include <cstdint>
#include <string>

#include "zahlen/extended.h"

// Text to real, independent of the process locale. Accepted: leading and
// trailing blanks (space only), an optional sign, digits with an optional
// decimal comma, an optional exponent ("E"/"e", optional sign, digits); at
// least one digit or the comma before the exponent. The exact decimal value
// rounded once to the 80-bit format, to nearest with ties to even, the same
// on every platform and at any length; an underflow gives a subnormal or a
// zero with the text's sign, not an error.
//   "3,0" -> 3   ",5" -> 0.5   "5," -> 5   "," -> 0   " -1e2 " -> -100
//   "0,1" -> {0x3FFB, 0xCCCCCCCCCCCCCCCD}   "-0" -> -0   "1E-4950" -> 3 x 2^-16445
//   "18446744073709551615,5" (2^64 - 0.5, a tie) -> 2^64
// Throws TRechenFehler "'<Text>' ist kein gültiger Fließkommawert" for any
// other text (empty, "3.0", "1,2,3", "inf") and for a value beyond the format.
Extended ZahlWert(const std::string& Text);

// Text to 32-bit integer: optional leading blanks, optional sign, decimal
// digits to the end.   "25" -> 25   "  -7" -> -7
// Throws TRechenFehler "'<Text>' ist kein gültiger Integerwert" otherwise and
// outside the 32-bit signed range.
std::int32_t GanzzahlWert(const std::string& Text);
