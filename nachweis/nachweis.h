#pragma once

#include "nachweis/abwandlung.h"
#include "nachweis/eingaben.h"
#include "nachweis/ergebnis.h"
#include "nachweis/grundlage.h"

// The Nachweis of the last calculated line, for a TN system: grouping,
// overload protection, loss and disconnection, and what to lay instead when it
// does not pass. Every formula is evaluated as written, left to right with the
// brackets shown, in Extended, so the result is the same on every platform.
//
// Never throws: a bad input or an arithmetic error (an overflow from an
// extreme text) gives its message in Meldung and no results. The inputs are
// checked in the order of the form (NachweisEingabenLesen, nachweis/lesen.h);
// the first fault is the message.
//
// Example: "Aufgabe: 30.25" (A2, 16 mm², In = 50 A, Ib = 52,6 A) with the
// default inputs: Iz = 60 A, Ueberlastschutz nicht erfüllt, headline
// "Nachweis nicht erfüllt – Empfehlung: 25 mm², 63 A".
//
// Abwandlung does one step, wherever the checks and the recommendation take
// it, the way a typical mistake does; the exercises mark with it.
TNachweisErgebnis Nachweis(const TNachweisGrundlage& Grundlage, const TNachweisEingaben& Eingaben,
                           TNachweisAbwandlung Abwandlung = TNachweisAbwandlung::Keine);
