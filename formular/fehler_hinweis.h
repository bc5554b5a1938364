#pragma once

#include <span>
#include <string>
#include <vector>

#include "calc/berechnungs_ergebnis.h"
#include "calc/eingabe_ort.h"
#include "calc/rechenweg.h"

// The second line under a calculation's error message: which step failed,
// the inputs it came from, as their labels name them, and what is wrong.
// The cases are data (FehlerFaelle), so every failure the run can have is
// listed once and can be tested case by case.

// When a case applies, beyond its step and cause.
enum class THinweisBedingung {
  Immer,
  SpannungNull,     // the voltage read is 0
  VerlustNull,      // the permitted loss in % is 0
  AlleCosPhiNull,   // every row's cos φ is 0
  AlleStroemeNull,  // every row's current (after the simultaneity factor) is 0
};

// The inputs a case names; a row is the step's load or section.
enum class THinweisEingaben {
  Keine,
  Spannung,
  Verluste,
  SpannungUndVerluste,
  Temperatur,
  AmpereZeile,
  LaengeZeile,
  CosPhiZeile,
  AmpereUndCosPhiZeile,
  AmpereUndLaengeZeile,
  SpannungAmpereCosPhiZeile,
  AlleAmpere,
  AlleCosPhi,
  AlleAmpereUndLaengen,
};

// Stands for the conversion of an input text in TFehlerFall::Schritt: that
// failure has no step of its own.
inline constexpr TSchrittArt SchrittEinlesen = TSchrittArt::Fehler;

struct TFehlerFall {
  TSchrittArt Schritt;
  const char* Ursache;  // the error's message constant; nullptr: any
  int Verlustart;       // VerlustAlsSpannungsfall or VerlustAlsLeistungsverlust; -1: either
  THinweisBedingung Bedingung;
  THinweisEingaben Eingaben;
  const char* Schrittname;  // "{N}" stands for the row
  const char* Was;          // "{Eingaben}" stands for the inputs' names
};

// Every failure of the calculation; the first case that fits is taken.
std::span<const TFehlerFall> FehlerFaelle();

struct TFehlerHinweis {
  std::string Text;                   // empty when the run ended well
  std::vector<TEingabeOrt> Eingaben;  // the inputs named, the first one gets the focus
};

// The hint for a run's error; Verlustart is the loss mode the run used.
//   U = 0 in voltage-drop mode -> "Im Schritt „Querschnitt aus dem Spannungsfall“
//   wird durch 0 geteilt: „Spannung“ ist 0, also auch der zulässige Spannungsfall."
TFehlerHinweis FehlerHinweis(const TBerechnungsErgebnis& Ergebnis);

// "„cosPhi“ in Zeile 2", "„Spannung“".
std::string EingabeName(const TEingabeOrt& Ort);
