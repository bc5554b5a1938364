/*
 * Recomputes a task's chain of values from the loads and values stored in its TLoesung, with at
 * most one typical mistake applied, so a trainee's answer can be compared with what that mistake
 * would give. Nachrechnen fills a TKette: section moments, total power, permitted loss, the
 * cross-sections by loss and by ampacity, then the losses via VerlusteBei. Iges, Querschnitt and
 * Nennstrom are copied from the solution, so no mistake changes them, and the losses are taken at
 * the solution's cross-section.
 */
#include "uebung/nachrechnen.h"

#include <vector>

#include "calc/formeln.h"
#include "tables/nachschlagen.h"
#include "tables/tabellen.h"

namespace {

using A = TAbwandlung;

// The active current a load contributes; without cos φ its whole current.
Extended Wirkstrom(const TLoesungsLast& Last, TAbwandlung Abwandlung) {
  // The flag makes the whole current count as active current for OhneCosPhi.
  return formel::Wirkstrom(Last.Strom, Last.CosPhi, Abwandlung == A::OhneCosPhi);
}

// The section lengths; with the whole length the first section is the whole
// line and the others have none, so every load sits at its far end.
std::vector<Extended> Laengen(const TLoesung& L, TAbwandlung Abwandlung) {
  std::vector<Extended> Laenge;
  for (const TLoesungsLast& Last : L.Lasten) Laenge.push_back(Last.Laenge);
  // Example: loads at section lengths 12 m and 8 m become {20, 0}, so both loads sit at 20 m from
  // the feed. An empty list is returned unchanged.
  if (Abwandlung == A::GanzeLaenge && !Laenge.empty()) {
    Extended Ganz = Extended(0);
    for (Extended l : Laenge) Ganz += l;
    for (Extended& l : Laenge) l = Extended(0);
    Laenge.front() = Ganz;
  }
  return Laenge;
}

// Phase A of the run: from the far end towards the feed point.
void Momente(const TLoesung& L, TAbwandlung Abwandlung, TKette& K) {
  const std::vector<Extended> Laenge = Laengen(L, Abwandlung);
  Extended SummeIw = Extended(0), SummeWirk = Extended(0), SummeIbl = Extended(0);
  K.MomentIw = Extended(0);
  K.MomentIQuadrat = Extended(0);
  // The decrement in the condition counts from size-1 down to 0 without wrapping the unsigned
  // index. Each sum then holds load i and all loads beyond it, which is the current in section i.
  for (std::size_t i = L.Lasten.size(); i-- > 0;) {
    const TLoesungsLast& Last = L.Lasten[i];
    SummeIw += Last.Iw;
    SummeWirk += Wirkstrom(Last, Abwandlung);
    K.MomentIw = formel::MomentIwPlus(K.MomentIw, SummeWirk, Laenge[i]);
    SummeIbl += formel::Blindstrom(Last.Strom, formel::SinPhi(Last.CosPhi));
    const Extended IAbschnitt = formel::Abschnittsstrom(SummeIw, SummeIbl);
    K.MomentIQuadrat = formel::MomentIQuadratPlus(K.MomentIQuadrat, IAbschnitt, Laenge[i]);
  }
}

// The active power of all loads, as the power-loss mode forms it.
Extended Gesamtleistung(const TLoesung& L, TAbwandlung Abwandlung) {
  Extended Pges = Extended(0);
  for (const TLoesungsLast& Last : L.Lasten)
    Pges += formel::Leistung(L.Stromart, L.Spannung, Last.Strom, Last.CosPhi, Abwandlung == A::OhneCosPhi);
  return Pges;
}

// The current the ampacity check starts from, and how it compares.
Extended QuerschnittNachBelastbarkeit(const TLoesung& L, Extended Strom, Extended Faktor) {
  return QuerschnittNachStrom(Belastbarkeit[static_cast<std::size_t>(L.TabellenZeile)], Strom, Faktor);
}

// SicherungStattIges uses the fuse rating instead of Iges. TemperaturVerkehrt multiplies by f and
// passes factor 1 so the search takes that product as it is. Example: Iges 20 A, f 0,87 gives
// 22,99 A correctly and 17,4 A reversed.
void Strombelastbarkeit(const TLoesung& L, TAbwandlung Abwandlung, TKette& K) {
  if (Abwandlung == A::SicherungStattIges) {
    K.BelastbarkeitErforderlich = L.Nennstrom / L.TempFaktor;
    K.QuerschnittStrom = QuerschnittNachBelastbarkeit(L, L.Nennstrom, L.TempFaktor);
  } else if (Abwandlung == A::TemperaturVerkehrt) {
    K.BelastbarkeitErforderlich = L.Iges * L.TempFaktor;
    K.QuerschnittStrom = QuerschnittNachBelastbarkeit(L, K.BelastbarkeitErforderlich, Extended(1));
  } else {
    K.BelastbarkeitErforderlich = L.Iges / L.TempFaktor;
    K.QuerschnittStrom = QuerschnittNachBelastbarkeit(L, L.Iges, L.TempFaktor);
  }
}

}  // namespace

TKette Nachrechnen(const TLoesung& L, TAbwandlung Abwandlung) {
  TKette K;
  K.Iges = L.Iges;
  Momente(L, Abwandlung, K);
  K.Pges = Gesamtleistung(L, Abwandlung);
  const bool ProzentAlsBruch = Abwandlung == A::ProzentAlsBruch;
  K.UvMax = formel::UvMax(L.Spannung, L.VerlustProzent, ProzentAlsBruch);
  K.PvMax = formel::PvMax(K.Pges, L.VerlustProzent, ProzentAlsBruch);
  // In power-loss mode the cross-section comes from the I² moment and PvMax; otherwise from the Iw
  // moment and UvMax, where only FaktorVertauscht affects the factor.
  if (VerlustIstLeistung(L.VerlustNachPv))
    K.QuerschnittVerlust = QuerschnittVerlustAus(L, K.MomentIQuadrat, K.PvMax);
  else
    K.QuerschnittVerlust = QuerschnittVerlustAus(L, K.MomentIw, K.UvMax, Abwandlung == A::FaktorVertauscht);
  Strombelastbarkeit(L, Abwandlung, K);
  K.Querschnitt = L.Querschnitt;
  K.Nennstrom = L.Nennstrom;
  // Using the solution's cross-section means each loss differs from the right one only by the
  // mistake, not by a different section.
  const TVerluste V = VerlusteBei(L, L.Querschnitt, Abwandlung);
  K.Uv = V.Uv;
  K.UvProzent = V.UvProzent;
  K.Pv = V.Pv;
  K.PvProzent = V.PvProzent;
  K.SpannungLetzterVerbraucher = V.SpannungLetzterVerbraucher;
  return K;
}

Extended QuerschnittVerlustAus(const TLoesung& L, Extended Moment, Extended Zulaessig,
                               bool FaktorVertauscht) {
  return formel::QuerschnittVerlust(L.Stromart, L.VerlustNachPv, Moment, Zulaessig, FaktorVertauscht);
}

Extended QuerschnittAus(Extended QuerschnittStrom, Extended QuerschnittVerlust) {
  // The larger of the two cross-sections is rounded by NormQuerschnitt; on a tie both are equal
  // anyway.
  return NormQuerschnitt(QuerschnittStrom >= QuerschnittVerlust ? QuerschnittStrom : QuerschnittVerlust);
}

Extended NennstromAus(const TLoesung& L, Extended Querschnitt) {
  // The table row of the task gives the largest fuse for this cross-section; SicherungsNennstrom
  // then picks the rating from that limit and Iges.
  const Extended Grenze =
      WertBeiQuerschnitt(MaxSicherung[static_cast<std::size_t>(L.TabellenZeile)], Querschnitt);
  return SicherungsNennstrom(Grenze, L.Iges);
}

TVerluste VerlusteBei(const TLoesung& L, Extended Querschnitt, TAbwandlung Abwandlung) {
  TKette K;
  // Only the two moments of this chain are used.
  Momente(L, Abwandlung, K);
  const bool Vertauscht = Abwandlung == A::FaktorVertauscht;
  const bool ProzentAlsBruch = Abwandlung == A::ProzentAlsBruch;
  TVerluste V;
  V.Uv = formel::Uv(L.Stromart, K.MomentIw, Querschnitt, Vertauscht);
  V.Pv = formel::Pv(L.Stromart, K.MomentIQuadrat, Querschnitt);
  V.UvProzent = formel::VerlustProzentVon(V.Uv, L.Spannung, ProzentAlsBruch);
  // The percentage is taken against the total power worked out with the same mistake, so both
  // sides of the ratio carry it.
  V.PvProzent = formel::VerlustProzentVon(V.Pv, Gesamtleistung(L, Abwandlung), ProzentAlsBruch);

  // The drop to the last load, section by section as the worked solution adds it.
  const std::vector<Extended> Laenge = Laengen(L, Abwandlung);
  const std::size_t n = L.Lasten.size();
  // Wirk[k] sums the active currents of loads k to n-1, with Wirk[n] = 0 as the end. Example:
  // active currents 4 A and 6 A give {10, 6, 0}, so section 0 carries 10 A and section 1 carries 6
  // A.
  std::vector<Extended> Wirk(n + 1, Extended(0));
  for (std::size_t i = n; i-- > 0;) Wirk[i] = Wirk[i + 1] + Wirkstrom(L.Lasten[i], Abwandlung);
  Extended Fall = Extended(0);
  // Without loads the drop stays 0 and the last-load voltage equals the supply voltage.
  for (std::size_t k = 0; k < n; ++k)
    Fall = Fall + formel::SpannungsfallAnteil(L.Stromart, Wirk[k], Laenge[k], Querschnitt, Vertauscht);
  V.SpannungLetzterVerbraucher = L.Spannung - Fall;
  return V;
}
