#pragma once

#include "uebung/aufgabe.h"

// Whether a number given as the answer to a question counts as the value
// Soll: for a standard-series choice only Soll itself; otherwise within 1 % of
// Soll, or Soll rounded as the question states. The voltage at the last load
// is compared on the drop it implies (U minus the value), since 1 % of the
// voltage is more than the whole drop.
bool Stimmt(const TFrage& Frage, const TLoesung& L, Extended Antwort, Extended Soll);

// Within 1 % of Soll alone (on the implied drop for the last load's voltage),
// as a typical mistake is recognised.
bool NaheBei(const TFrage& Frage, const TLoesung& L, Extended Antwort, Extended Soll);

// An earlier answer that may carry a follow-on: positive and within a factor
// of 10 of the exact value either way.
bool Plausibel(Extended Antwort, Extended Exakt);
