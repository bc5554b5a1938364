#pragma once

#include <vector>

#include "calc/berechnung.h"
#include "calc/werte.h"
#include "tables/tabellen.h"

// The values of the worked solution that the run itself does not compute.
// A value that overflowed or divided by zero is the NaN the page shows as "–".
struct TAbgeleiteteWerte {
  Extended UvProzent = Extended(0);    // Uv in % of U
  Extended Pges = Extended(0);         // W: the run's in power-loss mode, else formed as that mode forms it
  Extended PvProzent = Extended(0);    // Pv in % of Pges
  std::vector<Extended> Lastspannung;  // V: [k-1] the voltage left at load k
};

// Works them out after the last report line from the run's values and hands
// them as steps: each column of the ampacity row × TempFaktor against Iges,
// Pges in voltage-drop mode, the actual losses in percent and the voltage at
// every load. Plain extended arithmetic that never throws. Nothing here
// touches the report, the grid or the state.
TAbgeleiteteWerte AbgeleiteteWerteMelden(const TBerechnungsZustand& Zustand, const TBerechnungsWerte& W,
                                         TErgebnisAusgabe& Ausgabe) noexcept;
