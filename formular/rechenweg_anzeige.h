#pragma once

#include <string>
#include <vector>

#include "calc/rechenweg.h"

// The worked solution of one run as the faces show it, in plain texts; a face
// only adds its markup (bold, colours, table cells).

// One point of the conclusion above the steps: Vorne, then Stark in bold,
// then Hinten; in the warning colour when Warnung.
//   {"Sicherung: ", "25 A", "", false}
//   {"", "Die Berechnung bricht ab:", " Fehler", true}
struct TErgebnisPunkt {
  std::string Vorne;
  std::string Stark;
  std::string Hinten;
  bool Warnung = false;
};

// One step as a row: "Was | Rechnung[0] = Rechnung[1] = Ergebnis (Beleg)…",
// then Folgerung below it.
struct TRechenwegZeile {
  std::string Was;
  std::vector<std::string> Rechnung;  // the formula and the numbers put in, each where given
  std::string Ergebnis;               // the result with its unit; may be empty
  bool Eingabe = false;               // the result is a value the user entered
  std::vector<std::string> Belege;  // "Bericht: »…«", "Ausgabetabelle: »…«": the report's exact texts
  std::string Folgerung;            // may be empty
  bool Warnung = false;             // the row belongs to the warnings
};

struct TRechenwegGruppe {
  std::string Titel;
  std::vector<TRechenwegZeile> Zeilen;
};

struct TRechenwegAnzeige {
  std::vector<TErgebnisPunkt> Ergebnis;   // cross-section, fuse, voltage drop, warnings, the error
  std::vector<TRechenwegGruppe> Gruppen;  // in the page's order (NachGruppen)
};

// Both lists empty for no steps.
TRechenwegAnzeige RechenwegAnzeige(const TRechenweg& Schritte);

// The one sentence the page shows before the first calculation.
std::string RechenwegHinweisText();
