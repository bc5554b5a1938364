#pragma once

#include <vector>

#include "zahlen/extended.h"
#include "tables/tabellen.h"

// What the Nachweis takes from the last calculation that ran to its end. A
// calculation that failed has none, and then there is no Nachweis.
struct TNachweisGrundlage {
  int Stromart = 0;       // 0 Wechselstrom, 1 Drehstrom
  int VerlegungsArt = 0;  // 0 A1, 1 A2, 2 B1, 3 B2, 4 C, 5 E
  int VerlustNachPv = 0;
  Extended TempFaktor = Extended(0);
  Extended Spannung = Extended(0);            // V, between outer conductors for Drehstrom
  Extended Iges = Extended(0);                // A
  Extended QuerschnittVerlust = Extended(0);  // mm², unrounded
  Extended Querschnitt = Extended(0);         // mm², the standard size laid
  Extended Nennstrom = Extended(0);           // A
  std::vector<Extended> Laengen;              // m, of rows 1..Anzahl in row order
  Extended MomentIw = Extended(0);            // A·m
  Extended MomentIQuadrat = Extended(0);      // A²·m
  Extended UvMax = Extended(0);               // V, voltage-drop mode
  Extended PvMax = Extended(0);               // W, power-loss mode
  TTabellenZeile BelastbarkeitsZeile;         // the run's row r of Belastbarkeit
};
