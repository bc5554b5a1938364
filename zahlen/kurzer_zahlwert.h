#pragma once

#include <optional>
#include <string_view>

#include "zahlen/extended.h"

// The value of a number text in the "C" form that ZahlWert checks and
// rewrites ("-01.5e2", "0.", "012e-3"), by one exact extended operation:
// at most 19 significant digits make an integer M < 2^64, and with a decimal
// exponent k of at most 27 in magnitude 10^|k| is exact too, so M x 10^k or
// M / 10^-k is rounded once, correctly, on either backend. Nothing for other
// texts, which take the exact big-integer way.
//   "0.5" -> 0.5   "-01.5e2" -> -150   "0.1" -> 1 / 10   "1e28" -> nothing
std::optional<Extended> KurzerZahlWert(std::string_view CText);
