#pragma once

// One step of the Nachweis done the way a typical mistake does it, so that an
// exercise can work out the value a trainee would get with it. Everything else
// stays the exact Nachweis; the faces and the command line never set it.
enum class TNachweisAbwandlung {
  Keine,
  OhneSchutzleiter,     // the loop as one conductor: 1 / (56 × A), the protective conductor's path left out
  UStattU0,             // three-phase: U between the outer conductors in place of U0 = U / √3
  OhneZv,               // Zs = R_Schleife, Zv forgotten
  HaeufungDividiert,    // Iz = (Ir × f_T) / f_H
  FalscheAbschaltzeit,  // Ia for the other disconnection time: 5 s for 0,4 s or the reverse
  FalscheCharakteristik,  // Ia of the other characteristic: LS C for B or the reverse
};
