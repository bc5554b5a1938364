#pragma once

#include <string>
#include <vector>

#include "formular/rechenweg_anzeige.h"

class TFormular;

// The plain summary that stands next to the report: exactly the points of
// the worked solution's "Ergebnis" (cross-section and why, fuse, voltage
// drop in V and %, the warnings, the error, and the Nachweis's headline),
// empty before a calculation and after clearing.
std::vector<TErgebnisPunkt> ErgebnisKurz(const TFormular& Form);

// One point as one line of plain text.
//   {"Sicherung: ", "25 A", "", false} -> "Sicherung: 25 A"
std::string ErgebnisKurzZeile(const TErgebnisPunkt& Punkt);

// The points in one line for a status bar, separated by " · ", each without
// the reason that follows its figure after " – " (ErgebnisKurzLang has it).
//   "Zu verlegender Querschnitt: 2,5 mm² · Sicherung: 20 A · Spannungsfall: 3,27 V (1,42 %) · Nachweis …"
std::string ErgebnisKurzText(const TFormular& Form);

// Every point whole, one a line (for a tooltip or a screen reader).
std::string ErgebnisKurzLang(const TFormular& Form);
