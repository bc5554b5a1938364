#pragma once

#include <optional>
#include <string>
#include <vector>

#include "calc/rechenweg.h"
#include "nachweis/ergebnis.h"
#include "nachweis/grundlage.h"
#include "uebung/eingaben.h"

// One load as the calculation read it.
struct TLoesungsLast {
  Extended Strom;   // A, after the simultaneity factor
  Extended Laenge;  // m
  Extended CosPhi;
  Extended Iw;  // A
};

// A task calculated by the core: its steps, its report and the values the
// questions ask, each exactly as the run (or, for the derived ones, the
// worked solution) computes it.
struct TLoesung {
  TRechenweg Schritte;               // in the order of the run
  std::vector<std::string> Bericht;  // the report lines
  bool Warnung = false;              // the run gave a warning (TWarnungen)

  int Stromart = 0;
  int VerlustNachPv = 0;
  int TabellenZeile = 0;  // r of Belastbarkeit and MaxSicherung
  Extended Spannung, VerlustProzent, TempFaktor;
  std::vector<TLoesungsLast> Lasten;  // load i at [i-1]

  Extended Iges, MomentIw, MomentIQuadrat, UvMax, Pges, PvMax, QuerschnittVerlust;
  Extended BelastbarkeitErforderlich;  // Iges / TempFaktor
  Extended QuerschnittStrom, Querschnitt, Nennstrom, Uv, Pv, UvProzent, PvProzent;
  Extended SpannungLetzterVerbraucher;  // V, U minus the drop to the last load

  // A task with Nachweis inputs: what the Nachweis takes from the run, its
  // inputs and its result, as the Nachweis of the calculator gives it.
  std::optional<TNachweisGrundlage> Grundlage;
  TNachweisEingaben NachweisEingaben;
  std::optional<TNachweisErgebnis> Nachweis;
};

// Calculates the task with the core, and its Nachweis where it has Nachweis
// inputs. Throws TRechenFehler when the run fails.
TLoesung Loesen(const TUebungsEingaben& Eingaben);

// The last step of that kind (for sums the final value), nullptr when none.
const TRechenSchritt* LetzterSchritt(const TLoesung& L, TSchrittArt Art);
