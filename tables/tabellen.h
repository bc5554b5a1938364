#pragma once

#include <array>

#include "calc/extended.h"

// One row of a reference table, columns 1 to 12 as the tables number them
// (element 0 is unused and stays 0). Column k belongs to the cross-section in
// column k of Querschnitte; 0 marks an empty cell.
struct TTabellenZeile {
  std::array<Extended, 13> Spalte{};

  Extended& operator[](int k) { return Spalte[static_cast<std::size_t>(k)]; }
  const Extended& operator[](int k) const { return Spalte[static_cast<std::size_t>(k)]; }
};

inline constexpr int TabellenSpalten = 12;
inline constexpr int TabellenZeilen = 12;

// Tabulated cross-sections in mm²: 1.5 2.5 4 4 6 10 10 16 25 35 50 70.
// 4 and 10 mm² each own a second, supplementary column (4 and 7).
extern TTabellenZeile Querschnitte;
// Ampacities in A at 25 °C, row r = 2 × VerlegungsArt + Stromart.
extern std::array<TTabellenZeile, TabellenZeilen> Belastbarkeit;
// Largest fuse rating in A per cross-section, same rows as Belastbarkeit.
extern std::array<TTabellenZeile, TabellenZeilen> MaxSicherung;

// Fills the three tables; until then every cell is 0. Calling it again writes
// the same values.
void InitTabellen();

// The row of Belastbarkeit and MaxSicherung for an installation method
// (0 A1 .. 5 E) and a current type (0 Wechselstrom, 1 Drehstrom).
//   (3, 0) -> 6   (4, 1) -> 9
int TabellenZeile(int VerlegungsArt, int Stromart);
