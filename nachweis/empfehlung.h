#pragma once

#include <optional>

#include "zahlen/extended.h"
#include "nachweis/abwandlung.h"
#include "nachweis/grundlage.h"
#include "nachweis/lesen.h"

// What to lay instead when the line does not pass.
struct TEmpfehlung {
  Extended Querschnitt;  // mm², A'
  Extended Nennstrom;    // A, In'
};

// In' is the smallest rating of the device's list at or above Ib; A' the
// smallest cross-section of 1,5 to 70 mm² with Iz(A') ≥ In' (and for gG below
// 16 A, 1,9 × In' ≤ 1,45 × Iz(A')), A' ≥ QuerschnittVerlust, and, when Zv is
// given and the data hold Ia(In') at t(In'), Ik(A') ≥ Ia(In') with A_PE the
// typed value or A'. A typed Ia belongs to the run's own fuse and is not used.
// MaxSicherung does not bound A': Iz decides. Nothing when In' or A' does not
// exist. Throws TRechenFehler on an arithmetic error. Abwandlung does its one
// step here as in the checks (Nachweis, nachweis/nachweis.h).
//   "Aufgabe: 30.25" (A2 Wechselstrom, Ib = 52,6 A, gG) -> 25 mm², 63 A
std::optional<TEmpfehlung> Empfehlung(const TNachweisGrundlage& Grundlage, const TNachweisWerte& Werte,
                                      TNachweisAbwandlung Abwandlung = TNachweisAbwandlung::Keine);
