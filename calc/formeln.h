#pragma once

#include "calc/berechnung.h"
#include "calc/werte.h"
#include "zahlen/checked_real.h"

// The formulas of one calculation, each once, in the order the run applies
// them and with its order of operations. Zahl is CheckedReal for the run
// itself (an overflow, a division by zero or an invalid operation throws at
// the operation that causes it) or Extended for the values worked out
// afterwards and for the exercises (never throws; a non-finite value passes
// on). Both give the same bits.
//
// The flags with a default of false do one step the way a typical mistake
// does it, so an exercise can work out the value a trainee would get; the run
// never sets them.
namespace formel {

// √3 as the extended square root of 3.
template <class Zahl>
Zahl Wurzel3() {
  return Zahl(Quadratwurzel(Extended(3)));
}

// The square root; for CheckedReal a negative radicand throws.
inline CheckedReal WurzelAus(CheckedReal x) { return Wurzel(x); }
inline Extended WurzelAus(Extended x) { return Quadratwurzel(x); }

inline bool IstDrehstrom(int Stromart) { return Stromart == StromartDrehstrom; }

// ---- Input phase

// The load current after the simultaneity factor (%): (I × 0,01) × g.
template <class Zahl>
Zahl LastStrom(Zahl StromEingabe, Zahl Gleichzeitigkeit) {
  return (StromEingabe * Zahl(konstanten::Prozent)) * Gleichzeitigkeit;
}

// ---- Currents and moments, per load from the far end

// Iw = I × cos φ; without cos φ the whole current.
template <class Zahl>
Zahl Wirkstrom(Zahl Strom, Zahl CosPhi, bool OhneCosPhi = false) {
  return OhneCosPhi ? Strom : Strom * CosPhi;
}

// sin φ = √(1 − cos φ × cos φ), never negative.
template <class Zahl>
Zahl SinPhi(Zahl CosPhi) {
  return WurzelAus(Zahl(Extended(1)) - CosPhi * CosPhi);
}

// Ibl = I × sin φ.
template <class Zahl>
Zahl Blindstrom(Zahl Strom, Zahl SinPhi) {
  return Strom * SinPhi;
}

// The current a section carries from the sums of the loads beyond it.
template <class Zahl>
Zahl Abschnittsstrom(Zahl SummeIw, Zahl SummeIbl) {
  return WurzelAus(SummeIbl * SummeIbl + SummeIw * SummeIw);
}

// The moment of the active current, one section added.
template <class Zahl>
Zahl MomentIwPlus(Zahl MomentIw, Zahl SummeIw, Zahl Laenge) {
  return MomentIw + SummeIw * Laenge;
}

// The moment of the squared section current, one section added.
template <class Zahl>
Zahl MomentIQuadratPlus(Zahl MomentIQuadrat, Zahl IAbschnitt, Zahl Laenge) {
  return MomentIQuadrat + (IAbschnitt * IAbschnitt) * Laenge;
}

// ---- Permitted loss and the cross-section it requires

// The permitted loss from its reference (U in V or Pges in W) and the
// percentage: (Bezug × 0,01) × p; as a fraction Bezug × p.
template <class Zahl>
Zahl ZulaessigerVerlust(Zahl Bezug, Zahl VerlustProzent, bool ProzentAlsBruch = false) {
  if (ProzentAlsBruch) return Bezug * VerlustProzent;
  return (Bezug * Zahl(konstanten::Prozent)) * VerlustProzent;
}

// UvMax (V) of the voltage-drop mode.
template <class Zahl>
Zahl UvMax(Zahl Spannung, Zahl VerlustProzent, bool ProzentAlsBruch = false) {
  return ZulaessigerVerlust(Spannung, VerlustProzent, ProzentAlsBruch);
}

// The active power of one load (W): (U × I) × cos φ, with √3 × U for
// Drehstrom; without cos φ the apparent power.
template <class Zahl>
Zahl Leistung(int Stromart, Zahl Spannung, Zahl Strom, Zahl CosPhi, bool OhneCosPhi = false) {
  const Zahl U = IstDrehstrom(Stromart) ? Wurzel3<Zahl>() * Spannung : Spannung;
  if (OhneCosPhi) return U * Strom;
  return (U * Strom) * CosPhi;
}

// PvMax (W) of the power-loss mode.
template <class Zahl>
Zahl PvMax(Zahl Pges, Zahl VerlustProzent, bool ProzentAlsBruch = false) {
  return ZulaessigerVerlust(Pges, VerlustProzent, ProzentAlsBruch);
}

// The cross-section (mm², unrounded) that keeps the loss within Zulaessig:
//   voltage drop  Wechselstrom (Mw × 2) / (UvMax × 56), Drehstrom (√3 × Mw) / (UvMax × 56)
//   power loss    Wechselstrom (Mq × 2) / (PvMax × 56), Drehstrom (Mq × 3) / (PvMax × 56)
// Moment is MomentIw for the voltage drop and MomentIQuadrat for the power
// loss. FaktorVertauscht swaps √3 and 2 of the voltage drop.
template <class Zahl>
Zahl QuerschnittVerlust(int Stromart, int VerlustNachPv, Zahl Moment, Zahl Zulaessig,
                        bool FaktorVertauscht = false) {
  if (VerlustIstLeistung(VerlustNachPv)) {
    if (IstDrehstrom(Stromart))
      return (Moment * Zahl(Extended(3))) / (Zulaessig * konstanten::Leitfaehigkeit);
    return (Moment * Zahl(Extended(2))) / (Zulaessig * konstanten::Leitfaehigkeit);
  }
  if (IstDrehstrom(Stromart) != FaktorVertauscht)
    return (Wurzel3<Zahl>() * Moment) / (Zulaessig * konstanten::Leitfaehigkeit);
  return (Moment * Zahl(Extended(2))) / (Zulaessig * konstanten::Leitfaehigkeit);
}

// ---- The actual losses at the cross-section to be laid

// Uv (V): Wechselstrom (Mw × 2) / (A × 56), Drehstrom (√3 / (A × 56)) × Mw.
// FaktorVertauscht swaps √3 and 2.
template <class Zahl>
Zahl Uv(int Stromart, Zahl MomentIw, Zahl Querschnitt, bool FaktorVertauscht = false) {
  const Zahl Leitwert = Querschnitt * konstanten::Leitfaehigkeit;
  if (IstDrehstrom(Stromart) != FaktorVertauscht) return (Wurzel3<Zahl>() / Leitwert) * MomentIw;
  return (MomentIw * Zahl(Extended(2))) / Leitwert;
}

// Pv (W): (Mq × 2) / (A × 56), for Drehstrom (Mq × 3) / (A × 56).
template <class Zahl>
Zahl Pv(int Stromart, Zahl MomentIQuadrat, Zahl Querschnitt) {
  const Zahl Leitwert = Querschnitt * konstanten::Leitfaehigkeit;
  return (MomentIQuadrat * Zahl(Extended(IstDrehstrom(Stromart) ? 3 : 2))) / Leitwert;
}

// ---- Worked out after the run

// A loss in percent of its reference: Verlust / Bezug × 100; as a fraction × 1.
template <class Zahl>
Zahl VerlustProzentVon(Zahl Verlust, Zahl Bezug, bool ProzentAlsBruch = false) {
  return Verlust / Bezug * Zahl(Extended(ProzentAlsBruch ? 1 : 100));
}

// The drop along one section (V): (ΣIw × l × Faktor) / (A × 56), with the
// factor of Uv (2, or √3 for Drehstrom; swapped by FaktorVertauscht).
template <class Zahl>
Zahl SpannungsfallAnteil(int Stromart, Zahl SummeIw, Zahl Laenge, Zahl Querschnitt,
                         bool FaktorVertauscht = false) {
  const Zahl Leitwert = Querschnitt * konstanten::Leitfaehigkeit;
  const Zahl Faktor = IstDrehstrom(Stromart) != FaktorVertauscht ? Wurzel3<Zahl>() : Zahl(Extended(2));
  return (SummeIw * Laenge * Faktor) / Leitwert;
}

}  // namespace formel
