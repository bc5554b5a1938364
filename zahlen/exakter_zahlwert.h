#pragma once

#include <optional>
#include <string_view>

#include "zahlen/extended.h"

// The value of a number text in the "C" form that ZahlWert checks and
// rewrites ("-01.5e2", "0.", "012e-3"), correctly rounded to the 80-bit
// format at any length and exponent: the digits as an exact big integer,
// multiplied or divided by the exact power of ten, rounded once to nearest
// with ties to even. A value below the smallest subnormal rounds to a
// subnormal or to zero with the text's sign, which is not an error; nothing
// for a value beyond the largest finite one.
//   "0.1" -> {0x3FFB, 0xCCCCCCCCCCCCCCCD}   "-0e5" -> -0   "1e-4950" -> 3 x 2^-16445
//   "1.18973149535723176502e4932" -> the largest finite value   "1e4933" -> nothing
// Ties: "1.0000000000000000000542101086242752217003726400434970855712890625"
// (1 + 2^-64, halfway) -> 1; one more digit 1 at the end -> 1 + 2^-63.
std::optional<Extended> ExakterZahlWert(std::string_view CText);
