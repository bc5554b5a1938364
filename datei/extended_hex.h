#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "zahlen/extended.h"

// An extended real as the 20 hex digits of its 80-bit pattern, most
// significant first, in lower case: 4 digits sign and exponent, 16 digits
// significand with its explicit integer bit.   100 -> "4005c800000000000000"
std::string ExtendedHex(Extended Wert);

// The value of 20 hex digits (either case); nullopt for any other text,
// also with a sign or blanks. Every pattern is taken as it stands, also NaNs
// and unnormals: the caller checks the value.
//   "4005C800000000000000" -> 100   "+4005c8000000000000" -> nullopt
std::optional<Extended> ExtendedAusHex(std::string_view Text);
