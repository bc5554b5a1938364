#pragma once

#include <string>
#include <vector>

#include "calc/rechenweg.h"

// The user's own line as a drawing record: the feed point, each section with
// its length and current, each load with its current, cos φ and the voltage
// left at it. Plain texts, so every face and the printed sheet draw the same.
struct TLeitungsbildLast {
  std::string Laenge;           // "12 m", the section that leads to the load
  std::string Abschnittsstrom;  // "24 A", the current in that section; "?" when not known, "" in exercises
  std::string Strom;            // "10 A", the load's current
  std::string CosPhi;           // "1"
  std::string Spannung;         // "226 V", the voltage left at the load; empty when not known
  std::string Fall;             // "4,11 V", the drop from the feed point to the load; empty when not known
};

struct TLeitungsbildDaten {
  std::string Einspeisung;  // "230 V"
  std::vector<TLeitungsbildLast> Lasten;
};

// The record from the steps of one run: one load per load the run read; after
// an error only what was computed before it.
TLeitungsbildDaten LeitungsbildDaten(const TRechenweg& Schritte);
