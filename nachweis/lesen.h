#pragma once

#include <optional>
#include <stdexcept>
#include <string>

#include "zahlen/extended.h"
#include "nachweis/eingaben.h"
#include "nachweis/ergebnis.h"

// The inputs of the Nachweis, read and checked.
struct TNachweisWerte {
  int Anordnung = AnordnungGebuendelt;
  int Stromkreise = 1;
  int Schutzorgan = SchutzorganGg;
  int Abschaltzeit = AbschaltzeitAutomatisch;
  int Leitertemperatur = Leitertemperatur80;
  std::optional<Extended> Zv;            // Ω, ≥ 0; empty: unknown
  std::optional<Extended> Schutzleiter;  // mm², > 0; empty: the laid cross-section
  std::optional<Extended> Ia;            // A, > 0; empty: from the device's data
};

// A bad input: its message, exactly as the user sees it, and the input.
class TNachweisEingabeFehler : public std::runtime_error {
 public:
  TNachweisEingabeFehler(TNachweisFeld Feld, const std::string& Meldung)
      : std::runtime_error(Meldung), Feld_(Feld), Meldung_(Meldung) {}
  TNachweisFeld Feld() const { return Feld_; }
  const std::string& Meldung() const { return Meldung_; }

 private:
  TNachweisFeld Feld_;
  std::string Meldung_;
};

// Reads the three texts with the program's number conversion (decimal comma)
// and checks every input, in the order of the form; throws
// TNachweisEingabeFehler at the first bad one. VerlegungsArt (0 A1 .. 5 E) is
// the calculated method: the single-layer Anordnungen 1 to 4 need C or E.
//   Zv "0,35" -> 0,35   Zv "" -> unknown
//   Zv "0.35" -> "Zv: '0.35' ist kein gültiger Fließkommawert."
//   Zv "-1"   -> "Die Schleifenimpedanz Zv darf nicht negativ sein."
//   Anordnung 1 with B2 ->
//     "Die Anordnung „Einlagig auf Wand oder Boden“ gilt nur für die Verlegearten C und E."
// A choice outside its range (which neither face nor file lets through) gives
// "Die Auswahl <n> für <input> gibt es nicht.".
TNachweisWerte NachweisEingabenLesen(const TNachweisEingaben& Eingaben, int VerlegungsArt);
