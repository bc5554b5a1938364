#include "uebung/nachrechnen.h"

#include <vector>

#include "calc/werte.h"
#include "tables/nachschlagen.h"
#include "tables/tabellen.h"

namespace {

using A = TAbwandlung;

Extended Wurzel3() { return Quadratwurzel(Extended(3)); }
bool Drehstrom(const TLoesung& L) { return L.Stromart == StromartDrehstrom; }

// The active current a load contributes; without cos φ its whole current.
Extended Wirkstrom(const TLoesungsLast& Last, TAbwandlung Abwandlung) {
  return Abwandlung == A::OhneCosPhi ? Last.Strom : Last.Iw;
}

// The section lengths; with the whole length the first section is the whole
// line and the others have none, so every load sits at its far end.
std::vector<Extended> Laengen(const TLoesung& L, TAbwandlung Abwandlung) {
  std::vector<Extended> Laenge;
  for (const TLoesungsLast& Last : L.Lasten) Laenge.push_back(Last.Laenge);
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
  for (std::size_t i = L.Lasten.size(); i-- > 0;) {
    const TLoesungsLast& Last = L.Lasten[i];
    SummeIw += Last.Iw;
    SummeWirk += Wirkstrom(Last, Abwandlung);
    K.MomentIw += SummeWirk * Laenge[i];
    SummeIbl += Last.Strom * Quadratwurzel(Extended(1) - Last.CosPhi * Last.CosPhi);
    const Extended IAbschnitt = Quadratwurzel(SummeIbl * SummeIbl + SummeIw * SummeIw);
    K.MomentIQuadrat += (IAbschnitt * IAbschnitt) * Laenge[i];
  }
}

// The active power of all loads, as the power-loss mode forms it.
Extended Gesamtleistung(const TLoesung& L, TAbwandlung Abwandlung) {
  const Extended U = Drehstrom(L) ? Wurzel3() * L.Spannung : L.Spannung;
  Extended Pges = Extended(0);
  for (const TLoesungsLast& Last : L.Lasten)
    Pges += Abwandlung == A::OhneCosPhi ? U * Last.Strom : (U * Last.Strom) * Last.CosPhi;
  return Pges;
}

Extended Zulaessig(Extended Bezug, const TLoesung& L, TAbwandlung Abwandlung) {
  if (Abwandlung == A::ProzentAlsBruch) return Bezug * L.VerlustProzent;
  return (Bezug * konstanten::Prozent) * L.VerlustProzent;
}

// The current the ampacity check starts from, and how it compares.
Extended QuerschnittNachBelastbarkeit(const TLoesung& L, Extended Strom, Extended Faktor) {
  return QuerschnittNachStrom(Belastbarkeit[static_cast<std::size_t>(L.TabellenZeile)], Strom, Faktor);
}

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
  K.UvMax = Zulaessig(L.Spannung, L, Abwandlung);
  K.PvMax = Zulaessig(K.Pges, L, Abwandlung);
  if (VerlustIstLeistung(L.VerlustNachPv))
    K.QuerschnittVerlust = QuerschnittVerlustAus(L, K.MomentIQuadrat, K.PvMax);
  else
    K.QuerschnittVerlust = QuerschnittVerlustAus(L, K.MomentIw, K.UvMax, Abwandlung == A::FaktorVertauscht);
  Strombelastbarkeit(L, Abwandlung, K);
  K.Querschnitt = L.Querschnitt;
  K.Nennstrom = L.Nennstrom;
  const TVerluste V = VerlusteBei(L, L.Querschnitt, Abwandlung);
  K.Uv = V.Uv;
  K.UvProzent = V.UvProzent;
  K.Pv = V.Pv;
  K.PvProzent = V.PvProzent;
  K.SpannungLetzterVerbraucher = V.SpannungLetzterVerbraucher;
  return K;
}

Extended QuerschnittVerlustAus(const TLoesung& L, Extended Moment, Extended Zulaessig_,
                               bool FaktorVertauscht) {
  const Extended Nenner = Zulaessig_ * konstanten::Leitfaehigkeit;
  if (VerlustIstLeistung(L.VerlustNachPv)) return (Moment * Extended(Drehstrom(L) ? 3 : 2)) / Nenner;
  if (Drehstrom(L) != FaktorVertauscht) return (Wurzel3() * Moment) / Nenner;
  return (Moment * Extended(2)) / Nenner;
}

Extended QuerschnittAus(Extended QuerschnittStrom, Extended QuerschnittVerlust) {
  return NormQuerschnitt(QuerschnittStrom >= QuerschnittVerlust ? QuerschnittStrom : QuerschnittVerlust);
}

Extended NennstromAus(const TLoesung& L, Extended Querschnitt) {
  const Extended Grenze =
      WertBeiQuerschnitt(MaxSicherung[static_cast<std::size_t>(L.TabellenZeile)], Querschnitt);
  return SicherungsNennstrom(Grenze, L.Iges);
}

TVerluste VerlusteBei(const TLoesung& L, Extended Querschnitt, TAbwandlung Abwandlung) {
  TKette K;
  Momente(L, Abwandlung, K);
  const bool Wurzel = Drehstrom(L) != (Abwandlung == A::FaktorVertauscht);
  const Extended Leitwert = Querschnitt * konstanten::Leitfaehigkeit;
  TVerluste V;
  V.Uv = Wurzel ? (Wurzel3() / Leitwert) * K.MomentIw : (K.MomentIw * Extended(2)) / Leitwert;
  V.Pv = (K.MomentIQuadrat * Extended(Drehstrom(L) ? 3 : 2)) / Leitwert;
  const Extended Hundert = Abwandlung == A::ProzentAlsBruch ? Extended(1) : Extended(100);
  V.UvProzent = V.Uv / L.Spannung * Hundert;
  V.PvProzent = V.Pv / Gesamtleistung(L, Abwandlung) * Hundert;

  // The drop to the last load, section by section as the worked solution adds it.
  const std::vector<Extended> Laenge = Laengen(L, Abwandlung);
  const std::size_t n = L.Lasten.size();
  std::vector<Extended> Wirk(n + 1, Extended(0));
  for (std::size_t i = n; i-- > 0;) Wirk[i] = Wirk[i + 1] + Wirkstrom(L.Lasten[i], Abwandlung);
  const Extended Faktor = Wurzel ? Wurzel3() : Extended(2);
  Extended Fall = Extended(0);
  for (std::size_t k = 0; k < n; ++k) Fall = Fall + (Wirk[k] * Laenge[k] * Faktor) / Leitwert;
  V.SpannungLetzterVerbraucher = L.Spannung - Fall;
  return V;
}
