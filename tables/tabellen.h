#pragma once

#include <array>

#include "zahlen/extended.h"

// One row of a reference table, columns 1 to 12 as the tables number them
// (element 0 is unused and stays 0). Column k belongs to the cross-section in
// column k of Querschnitte; 0 marks an empty cell.
struct TTabellenZeile {
  std::array<Extended, 13> Spalte{};

  constexpr const Extended& operator[](int k) const { return Spalte[static_cast<std::size_t>(k)]; }
};

inline constexpr int TabellenSpalten = 12;
inline constexpr int TabellenZeilen = 12;
inline constexpr int AnzahlVerlegungsArten = 6;  // A1, A2, B1, B2, C, E

// The tables are constant data, complete from the start of the program.

// Tabulated cross-sections in mm²: 1.5 2.5 4 4 6 10 10 16 25 35 50 70.
// 4 and 10 mm² each own a second, supplementary column (4 and 7).
extern const TTabellenZeile Querschnitte;
// Ampacities in A at 25 °C, row r = 2 × VerlegungsArt + Stromart.
extern const std::array<TTabellenZeile, TabellenZeilen> Belastbarkeit;
// Largest fuse rating in A per cross-section, same rows as Belastbarkeit.
extern const std::array<TTabellenZeile, TabellenZeilen> MaxSicherung;

// The step the window takes at its creation. The tables are constants, so it
// has nothing left to do; nothing depends on calling it.
void InitTabellen();

// The row of Belastbarkeit and MaxSicherung for an installation method
// (0 A1 .. 5 E) and a current type (0 Wechselstrom, 1 Drehstrom).
//   (3, 0) -> 6   (4, 1) -> 9
int TabellenZeile(int VerlegungsArt, int Stromart);
