#pragma once

#include "uebung/loesung.h"

// The calculation's chain worked out again with the core's formulas
// (calc/formeln.h) in plain extended arithmetic, so that a value can be
// worked out from other values than the run's: from the trainee's own
// earlier answers (follow-on errors) or with one step done wrong (typical
// mistakes, passed to the formulas as their flags). With the run's own
// values every function gives the run's result to the bit.

// One step done the way a typical mistake does it; everything else as the core.
enum class TAbwandlung {
  Keine,
  FaktorVertauscht,    // √3 where 2 belongs in the voltage drop, or 2 where √3 belongs
  OhneCosPhi,          // the load currents in place of the active currents
  SicherungStattIges,  // the fuse's rating in place of Iges in the ampacity check
  GanzeLaenge,         // every load at the whole line's length from the feed point
  TemperaturVerkehrt,  // Iges × f in place of Iges / f
  ProzentAlsBruch,     // the percentage used as a fraction: 3 for 3 %
};

// Every numeric value the questions ask.
struct TKette {
  Extended Iges, MomentIw, MomentIQuadrat, UvMax, Pges, PvMax, QuerschnittVerlust;
  Extended BelastbarkeitErforderlich, QuerschnittStrom, Querschnitt, Nennstrom;
  Extended Uv, UvProzent, Pv, PvProzent, SpannungLetzterVerbraucher;
};

// The whole chain with one step changed; the cross-section to be laid stays
// the run's, so the later values show that one step alone.
TKette Nachrechnen(const TLoesung& L, TAbwandlung Abwandlung = TAbwandlung::Keine);

// The cross-section by loss (mm², unrounded) from a moment (A·m or A²·m) and
// the permitted drop (V) or loss (W), by the task's mode and current type.
Extended QuerschnittVerlustAus(const TLoesung& L, Extended Moment, Extended Zulaessig,
                               bool FaktorVertauscht = false);

// The standard cross-section to lay for the two cross-sections (mm²).
Extended QuerschnittAus(Extended QuerschnittStrom, Extended QuerschnittVerlust);

// The fuse (A) for a cross-section to lay and the run's Iges.
Extended NennstromAus(const TLoesung& L, Extended Querschnitt);

// The actual losses at a cross-section to lay.
struct TVerluste {
  Extended Uv, UvProzent, Pv, PvProzent, SpannungLetzterVerbraucher;
};
TVerluste VerlusteBei(const TLoesung& L, Extended Querschnitt, TAbwandlung Abwandlung = TAbwandlung::Keine);
