#pragma once

#include <string>

#include "calc/rechenweg.h"

// A step of the worked solution in words, with the readable number texts
// (LesbareZahl). Formulas use Unicode: ·, √, Σ, ², indices as subscripts.
//   Iw of load 3, 6 A at cos φ 1:
//     Was "Wirkstrom", Formel "Iw₃ = I₃ · cos φ₃", Eingesetzt "6 A · 1",
//     Ergebnis "6 A", Gitter "6 A"
struct TSchrittText {
  std::string Was;         // what is computed or given
  std::string Formel;      // the formula in symbols; empty for inputs
  std::string Eingesetzt;  // the formula with the numbers put in; may be empty
  std::string Ergebnis;    // the result with its unit
  std::string Folgerung;   // what follows from it (a decision, a reason); may be empty
  std::string Bericht;     // the report's exact text for this value, where the report shows it
  std::string Gitter;      // the output grid's exact text, where the grid shows it
  bool Eingabe = false;    // a value the user entered
};

TSchrittText SchrittText(const TRechenSchritt& Schritt);

// The steps in the page's order: by group, loads by number, sections from
// the far end, the ampacity columns before their result, Uv and Pv each with
// its percentage. Within that, the order of the run.
TRechenweg NachGruppen(const TRechenweg& Schritte);

// "₁₂" for 12.
std::string Tiefgestellt(int Zahl);
