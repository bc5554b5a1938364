#pragma once

#include "calc/berechnung.h"
#include "calc/werte.h"

// The phases of one calculation, in the order Berechnen runs them. Each writes
// its report lines and grid cells as it goes and throws at the first error.

// Empties the report, writes the state values of the input phase and reads
// the voltage and the rows into W.
void EingabeLesen(const TBerechnungsEingabe& Eingabe, TBerechnungsZustand& Zustand, TErgebnisAusgabe& Ausgabe,
                  TBerechnungsWerte& W);

// From the far end of the line towards the feed point: the currents of every
// load and section, the moments, Iges and CosPhiGes.
void StroemeUndMomente(TErgebnisAusgabe& Ausgabe, TBerechnungsWerte& W);

// The permitted loss and the cross-section it requires, with the output grid
// and the first report lines; voltage drop or power loss by VerlustNachPv.
void VerlustQuerschnitt(const TBerechnungsZustand& Zustand, TErgebnisAusgabe& Ausgabe, TBerechnungsWerte& W);

// The ampacity check, the cross-section to be laid, the fuse and the actual
// losses, with the remaining report lines.
void QuerschnittUndSicherung(const TBerechnungsZustand& Zustand, TErgebnisAusgabe& Ausgabe,
                             TBerechnungsWerte& W);
