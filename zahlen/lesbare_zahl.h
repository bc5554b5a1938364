#pragma once

#include <string>
#include <string_view>

#include "zahlen/extended.h"

// The readable number text of the worked solution, for people rather than for
// the report: three significant digits, but never fewer than all integer
// digits; trailing zeros dropped; decimal comma, no thousands separator; the
// unit, where given, after one blank.
//
// How it rounds: the value's 18-digit expansion (DezimalZiffern) is cut after
// max(Stellen, integer digits) significant digits and rounded half away from
// zero on the next digit, as ZahlText does. The rounded value decides the
// notation: fixed from 0,001 up to below 10^9, otherwise scientific with
// Stellen significant digits and a power of ten ("1,23·10⁻⁴", "4,5·10⁹").
// Zero, also -0, is "0"; a non-finite value (a derived value that overflowed
// or divided by zero) is "–" without unit.
//   2.380952 -> "2,38"   460 -> "460"   5520.4 -> "5520"   6.9 -> "6,9"
//   0.0123456 -> "0,0123"   999.6 -> "1000"   0.00012345 -> "1,23·10⁻⁴"
//   (2.380952, "mm²") -> "2,38 mm²"   (23.996, "A", 5) -> "23,996 A"
std::string LesbareZahl(Extended Wert, int Stellen = 3);
std::string LesbareZahl(Extended Wert, std::string_view Einheit, int Stellen = 3);

// The number of significant digits, at least 3, at which the readable texts
// of two different values differ, so a comparison on the page never shows
// two equal texts for unequal values; 3 when the values are equal. At most
// 18: values that agree in all 18 digits keep equal texts.
//   (24, 23.9999) -> 6   (19.68, 24) -> 3   (24, 24) -> 3
int UnterscheidendeStellen(Extended A, Extended B);
