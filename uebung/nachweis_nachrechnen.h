#pragma once

#include <optional>
#include <string>

#include "uebung/loesung.h"

// The Nachweis's steps of a task worked out again with the Nachweis's own
// formulas (nachweis/formeln.h) from another value than its own: a trainee's
// earlier answer, for the follow-on errors. With the Nachweis's own value
// each gives its result to the bit. Nothing when the task has no Nachweis or
// the arithmetic fails (an absurd value).

// Iz = (Ir × f_T) × f_H with the trainee's f_H, A.
std::optional<Extended> IzMit(const TLoesung& L, Extended Haeufungsfaktor);
// Ib ≤ In ≤ Iz and I2 ≤ 1,45 × Iz with the trainee's Iz (A).
std::optional<bool> UeberlastschutzMit(const TLoesung& L, Extended Iz);
// R_Schleife with the trainee's length (m), Ω.
std::optional<Extended> RSchleifeMit(const TLoesung& L, Extended Leitungslaenge);
// Zs = Zv + R_Schleife with the trainee's R_Schleife (Ω), Ω.
std::optional<Extended> ZsMit(const TLoesung& L, Extended RSchleife);
// Ik = U0 / Zs with the trainee's Zs (Ω), A.
std::optional<Extended> IkMit(const TLoesung& L, Extended Zs);
// Ik ≥ Ia with the trainee's Ik and Ia (A).
std::optional<bool> AbschaltungMit(Extended Ik, Extended Ia);

// The value of a Nachweis's numeric key ("Iz", "RSchleife", …) in a result;
// nothing for another key or a value the result lacks.
std::optional<Extended> NachweisWert(const TNachweisErgebnis& R, const std::string& Schluessel);
