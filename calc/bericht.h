#pragma once

#include <string>

#include "calc/berechnung.h"
#include "calc/werte.h"

// The texts of the report lines and the output grid. Numbers in the report are
// ZahlText, numbers in the grid GitterZahlText.

// The grid in voltage-drop mode: headers of columns 3 and 4, then per row the
// active and reactive current, the section current and its moment.
//   row 1 of three loads 10/8/6 A over 12 m: "10 A", "0 A", "24A", "288 A*m"
void GitterSpannungsfall(const TBerechnungsWerte& W, TErgebnisAusgabe& Ausgabe);
// The grid in power-loss mode: columns 3 and 4 hold the square of the section
// current and its moment.   "576A²", "6912A²*m"
void GitterLeistungsverlust(const TBerechnungsWerte& W, TErgebnisAusgabe& Ausgabe);

std::string ZeileUvMax(CheckedReal UvMax);  // "Uv_Max= 6,9V"
std::string ZeilePvMax(CheckedReal PvMax);  // "Pv_Max= 165,6W"
std::string ZeilePges(CheckedReal Pges);    // "Pges= 5520W"
std::string ZeileVerlustQuerschnitt(int VerlustNachPv, CheckedReal A);
std::string ZeileIges(CheckedReal Iges, CheckedReal CosPhiGes);  // "Iges=24A  cosPhiGes= 1"
std::string ZeileGruppe(int VerlegungsArt, CheckedReal A);  // "Nach VDE0100 Teil 430  Gruppe B2:   A=2,5mm²"
std::string ZeileZuVerlegen(bool WegenVde, CheckedReal A);
std::string ZeileNennstrom(CheckedReal Nennstrom);  // "Nennstrom der Sicherung In =20 A"
std::string ZeileUv(CheckedReal Uv);                // "Uv = 6,57142857142857 V"
std::string ZeilePv(CheckedReal Pv);                // "Pv = 126,285714285714 W"

// Warnings after the last line, where a result does not meet its purpose.
std::string WarnungBelastbarkeit(
    Extended Belastbarkeit70);  // "Achtung: Belastbarkeit überschritten, 70mm² tragen nur 160A"
extern const char* const WarnungVerlust150;
extern const char* const WarnungSicherungUnterIges;
