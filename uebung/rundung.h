#pragma once

#include <string>

#include "zahlen/extended.h"

// A finite value rounded to Nachkommastellen decimals (0..6), half away from
// zero on its 18-digit expansion as the report's texts round; decimal comma,
// all decimals written, "-" only where the rounded value is not zero.
//   (2.380952, 2) -> "2,38"   (459.95, 1) -> "460,0"   (0.125, 2) -> "0,13"
//   (-0.001, 2) -> "0,00"   (6.9, 2) -> "6,90"
std::string GerundetText(Extended Wert, int Nachkommastellen);
