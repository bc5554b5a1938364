#pragma once

#include <array>
#include <string>

// The fixed texts of the two grids, shared by the window and the report
// without a window (strangwerk --bericht), which shows the grids as the
// window does.

// Row 0 of the input grid, columns 0..3, written at window creation.
inline constexpr std::array<const char*, 4> EingabeKoepfe = {"", "Ampere", "Länge in m", "cosPhi"};
// Row 0 of the output grid, columns 0..2, written at window creation;
// the calculation writes the headers of columns 3 and 4.
inline constexpr std::array<const char*, 3> AusgabeKoepfe = {"", "Iw in A", "Ibl in A"};

// The number of lines selected when the window opens. Row labels appear
// only once another number is chosen.
inline constexpr int StartLeitungen = 3;

// The label in column 0 of both grids: "1. Leitung" .. "6. Leitung".
inline std::string LeitungsBeschriftung(int Zeile) { return std::to_string(Zeile) + ". Leitung"; }
