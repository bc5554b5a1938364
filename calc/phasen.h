#pragma once

#include "calc/berechnung.h"
#include "calc/werte.h"

// The phases of one calculation, in the order BerechnungLaufen runs them.
// Each writes its report lines and grid cells as it goes and throws at the
// first error.

// Empties the report, writes the state values of the input phase and reads
// the voltage and the rows into W (eingabe.cpp).
void EingabeLesen(const TBerechnungsEingabe& Eingabe, TBerechnungsZustand& Zustand, TErgebnisAusgabe& Ausgabe,
                  TBerechnungsWerte& W);

// From the far end of the line towards the feed point: the currents of every
// load and section, the moments, Iges and CosPhiGes (stroeme_und_momente.cpp).
void StroemeUndMomente(TErgebnisAusgabe& Ausgabe, TBerechnungsWerte& W);

// The permitted loss and the cross-section it requires, with the output grid
// and the first report lines; voltage drop or power loss by VerlustNachPv
// (verlust_querschnitt.cpp).
void VerlustQuerschnitt(const TBerechnungsZustand& Zustand, TErgebnisAusgabe& Ausgabe, TBerechnungsWerte& W);

// The ampacity check, the cross-section to be laid and the fuse, with their
// report lines (querschnitt_und_sicherung.cpp).
void QuerschnittUndSicherung(const TBerechnungsZustand& Zustand, TErgebnisAusgabe& Ausgabe,
                             TBerechnungsWerte& W);

// Uv and Pv at the cross-section to be laid, the last two report lines
// (tatsaechliche_verluste.cpp).
void TatsaechlicheVerluste(const TBerechnungsZustand& Zustand, TErgebnisAusgabe& Ausgabe,
                           TBerechnungsWerte& W);

// The warning lines after the last report line (warnungen.cpp).
void Warnungen(const TBerechnungsZustand& Zustand, TErgebnisAusgabe& Ausgabe, TBerechnungsWerte& W);

// All phases in order, into W; the error goes on unchanged after its
// message has gone to the worked solution (berechnung.cpp).
void BerechnungLaufen(const TBerechnungsEingabe& Eingabe, TBerechnungsZustand& Zustand,
                      TErgebnisAusgabe& Ausgabe, TBerechnungsWerte& W);
