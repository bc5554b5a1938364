#pragma once

#include <string>

#include "zahlen/extended.h"

// The general number text of the report: the value expanded to 18 significant
// digits (round to nearest), then rounded to 15 significant digits, half away
// from zero, trailing zeros dropped; decimal comma, no thousands separator.
// Fixed notation for decimal exponents -3..15 (value = 0.d1d2... x 10^E),
// scientific otherwise. Zero, also -0, gives "0". Non-finite values, which a
// calculation never produces, give "INF", "-INF" or "NAN".
//   6.9 -> "6,9"   2/3 -> "0,666666666666667"   0.00001 -> "1E-5"   1e15 -> "1E15"
std::string ZahlText(Extended Wert);

// The grid's "0.###" text: rounded to three decimals, half away from zero, on
// the 18-digit expansion; decimals only where non-zero. A value that rounds to
// zero is "0" without a sign. Values of magnitude 10^18 or more fall back to
// ZahlText.
//   12.5 -> "12,5"   6.928203 -> "6,928"   0.0004 -> "0"   2.0005 -> "2,001"
std::string GitterZahlText(Extended Wert);
