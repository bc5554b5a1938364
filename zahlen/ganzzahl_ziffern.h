#pragma once

#include <optional>

#include "zahlen/dezimalziffern.h"
#include "zahlen/extended.h"

// The 18-digit expansion of DezimalZiffern by exact 128-bit integer
// arithmetic, where the compiler has unsigned __int128: the value times a
// power of ten, divided by a power of two, rounded to nearest with ties to
// even on the exact remainder. Covers the magnitudes a calculation reports,
// 0.01 <= |value| < 2^127; nothing for zero and for the values outside, which
// take the general way, and nothing at all without unsigned __int128.
//   6.9 -> "690000000000000000", 1
//   123456789012345678.5 -> "123456789012345678", 18   (a tie, to even)
//   0.001 -> nothing
std::optional<TDezimalZiffern> GanzzahligeZiffern(Extended Wert);
