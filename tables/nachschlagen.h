#pragma once

#include <string>

#include "zahlen/extended.h"
#include "tables/tabellen.h"

// Lookups over the reference tables. None fails: every input maps to a value.

// The first tabulated cross-section (mm²) whose ampacity × Faktor carries
// Betriebsstrom (A); 70 when no column up to the eleventh does; 0 when the
// column the search stops at is not positive (Faktor 0).
//   row A1 Wechselstrom, factor 1: 16.5 A -> 1.5, 16.6 A -> 2.5, 500 A -> 70
Extended QuerschnittNachStrom(const TTabellenZeile& Zeile, Extended Betriebsstrom, Extended Faktor);

// The column k (1..12) where that search stops: the first whose ampacity ×
// Faktor carries Betriebsstrom, 12 when none of columns 1..11 does. The
// worked solution names it; QuerschnittNachStrom gives Querschnitte[k].
//   row A1 Wechselstrom, factor 1: 16.5 A -> 1, 16.6 A -> 2, 500 A -> 12
int ErsteTragendeSpalte(const TTabellenZeile& Zeile, Extended Betriebsstrom, Extended Faktor);

// The row's entry at the first column of Querschnitte equal to
// Leiterquerschnitt (mm²), or at the 70 mm² column when there is none.
//   MaxSicherung A1 Wechselstrom: 4 -> 25, 10 -> 40, 95 -> 160
Extended WertBeiQuerschnitt(const TTabellenZeile& Zeile, Extended Leiterquerschnitt);

// The row's entry in its last column, that of 70 mm².
//   Belastbarkeit A1 Wechselstrom -> 160
Extended WertBeiGroesstemQuerschnitt(const TTabellenZeile& Zeile);

// Short code of an installation method: 0 "A1" .. 5 "E"; "" for any other index.
std::string VerlegeartKennung(int Index);

// The smallest standard cross-section 0.75 .. 150 mm² at or above the
// argument; 150 for anything above 120.   0 -> 0.75, 2.51 -> 4, 400 -> 150
Extended NormQuerschnitt(Extended Leiterquerschnitt);

// The smallest standard fuse rating (A) at least Betriebsstrom and at most
// SicherungsGrenze; SicherungsGrenze itself when there is none.
//   (40, 35.5) -> 40   (50, 45) -> 50   (125, 130) -> 125
Extended SicherungsNennstrom(Extended SicherungsGrenze, Extended Betriebsstrom);
