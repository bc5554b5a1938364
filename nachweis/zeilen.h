#pragma once

#include <string>
#include <vector>

#include "nachweis/ergebnis.h"

// One value of the Nachweis as the command line prints it and the page's
// data-wert holds it.
struct TNachweisZeile {
  std::string Schluessel;  // "Haeufungsfaktor" .. "EmpfehlungNennstrom"
  std::string Wert;        // ZahlText, "ja", "nein", "nicht tabelliert", or "" when missing
  std::string Einheit;     // "A", "mm²", "Ω", "m", "V", "s" or ""
};

// The 24 values in the command line's order; none when the result is a
// message.
std::vector<TNachweisZeile> NachweisZeilen(const TNachweisErgebnis& Ergebnis);

// Key, value and unit separated by tabs, without a line end; an empty unit
// still ends with a tab.   {"Ir", "60", "A"} -> "Ir\t60\tA"   {"Verlust", "ja", ""} -> "Verlust\tja\t"
std::string NachweisZeileText(const TNachweisZeile& Zeile);
