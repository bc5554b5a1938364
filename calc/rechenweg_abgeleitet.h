#pragma once

#include "calc/berechnung.h"
#include "calc/werte.h"
#include "tables/tabellen.h"

// The values of the worked solution that the run itself does not compute,
// worked out after the last report line from the run's values: each column
// of the ampacity row × TempFaktor against Iges, Pges in voltage-drop mode,
// the actual losses in percent and the voltage at every load. Plain extended
// arithmetic that never throws; a value that overflows or divides by zero is
// handed as NaN. Nothing here touches the report, the grid or the state.
void AbgeleiteteWerteMelden(const TBerechnungsZustand& Zustand, const TBerechnungsWerte& W,
                            TErgebnisAusgabe& Ausgabe) noexcept;
