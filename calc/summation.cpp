#include "calc/bericht.h"
#include "calc/rechenweg.h"
#include "calc/schritte.h"

namespace {

void Spannungsfall(const TBerechnungsZustand& Zustand, TErgebnisAusgabe& Ausgabe, TBerechnungsWerte& W) {
  TRechenwegMelder Melden(Ausgabe);
  GitterSpannungsfall(W, Ausgabe);
  W.UvMax = (W.Spannung * konstanten::Prozent) * Zustand.VerlustProzent;
  Melden(TSchrittArt::UvMax, 0, W.UvMax, {W.Spannung, Zustand.VerlustProzent});
  if (Drehstrom(Zustand))
    W.QuerschnittVerlust = (konstanten::Wurzel3() * W.MomentIw) / (W.UvMax * konstanten::Leitfaehigkeit);
  else
    W.QuerschnittVerlust = (W.MomentIw * 2) / (W.UvMax * konstanten::Leitfaehigkeit);
  Melden(TSchrittArt::QuerschnittVerlust, 0, W.QuerschnittVerlust, {W.MomentIw, W.UvMax}, Zustand.Stromart);
  Ausgabe.BerichtZeile(ZeileUvMax(W.UvMax));
}

void Leistungsverlust(const TBerechnungsZustand& Zustand, TErgebnisAusgabe& Ausgabe, TBerechnungsWerte& W) {
  TRechenwegMelder Melden(Ausgabe);
  for (int i = W.Anzahl; i >= 1; --i) {
    TLeitungsAbschnitt& A = W[i];
    A.IAbschnittQuadrat = A.IAbschnitt * A.IAbschnitt;
    Melden(TSchrittArt::IAbschnittQuadrat, i, A.IAbschnittQuadrat, {A.IAbschnitt});
    A.IAbschnittQuadratM = A.IAbschnittQuadrat * A.Laenge;
    Melden(TSchrittArt::IAbschnittQuadratM, i, A.IAbschnittQuadratM, {A.IAbschnittQuadrat, A.Laenge});
  }
  GitterLeistungsverlust(W, Ausgabe);
  for (int i = 1; i <= W.Anzahl; ++i) {
    TLeitungsAbschnitt& A = W[i];
    if (Drehstrom(Zustand))
      A.Leistung = ((konstanten::Wurzel3() * W.Spannung) * A.Strom) * A.CosPhi;
    else
      A.Leistung = (W.Spannung * A.Strom) * A.CosPhi;
    Melden(TSchrittArt::Leistung, i, A.Leistung, {W.Spannung, A.Strom, A.CosPhi}, Zustand.Stromart);
    W.Pges += A.Leistung;
  }
  Melden(TSchrittArt::Pges, W.Anzahl, W.Pges);
  W.PvMax = (W.Pges * konstanten::Prozent) * Zustand.VerlustProzent;
  Melden(TSchrittArt::PvMax, 0, W.PvMax, {W.Pges, Zustand.VerlustProzent});
  // The sum of IAbschnittQuadratM equals MomentIQuadrat term by term.
  if (Drehstrom(Zustand))
    W.QuerschnittVerlust = (W.MomentIQuadrat * 3) / (W.PvMax * konstanten::Leitfaehigkeit);
  else
    W.QuerschnittVerlust = (W.MomentIQuadrat * 2) / (W.PvMax * konstanten::Leitfaehigkeit);
  Melden(TSchrittArt::QuerschnittVerlust, 0, W.QuerschnittVerlust, {W.MomentIQuadrat, W.PvMax},
         Zustand.Stromart + 2);
  Ausgabe.BerichtZeile(ZeilePvMax(W.PvMax));
  Ausgabe.BerichtZeile(ZeilePges(W.Pges));
}

}  // namespace

void StroemeUndMomente(TErgebnisAusgabe& Ausgabe, TBerechnungsWerte& W) {
  TRechenwegMelder Melden(Ausgabe);
  for (int i = W.Anzahl; i >= 1; --i) {
    TLeitungsAbschnitt& A = W[i];
    A.Iw = A.Strom * A.CosPhi;
    Melden(TSchrittArt::Iw, i, A.Iw, {A.Strom, A.CosPhi});
    W.SummeIw += A.Iw;  // now the active current carried by section i
    Melden.Summe(TSchrittArt::SummeIw, i, W.SummeIw, {A.Iw});
    W.MomentIw += W.SummeIw * A.Laenge;
    Melden.Summe(TSchrittArt::MomentIw, i, W.MomentIw, {W.SummeIw, A.Laenge});
    // Never negative: the reactive currents of all loads add with one sign.
    A.SinPhi = Wurzel(CheckedReal(1) - A.CosPhi * A.CosPhi);
    Melden(TSchrittArt::SinPhi, i, A.SinPhi, {A.CosPhi});
    A.Ibl = A.Strom * A.SinPhi;
    Melden(TSchrittArt::Ibl, i, A.Ibl, {A.Strom, A.SinPhi});
    W.SummeIbl += A.Ibl;
    Melden.Summe(TSchrittArt::SummeIbl, i, W.SummeIbl, {A.Ibl});
    A.IAbschnitt = Wurzel(W.SummeIbl * W.SummeIbl + W.SummeIw * W.SummeIw);
    Melden(TSchrittArt::IAbschnitt, i, A.IAbschnitt, {W.SummeIw, W.SummeIbl});
    W.MomentIQuadrat += (A.IAbschnitt * A.IAbschnitt) * A.Laenge;
    Melden.Summe(TSchrittArt::MomentIQuadrat, i, W.MomentIQuadrat, {A.IAbschnitt, A.Laenge});
    A.IAbschnittM = A.IAbschnitt * A.Laenge;
    Melden(TSchrittArt::IAbschnittM, i, A.IAbschnittM, {A.IAbschnitt, A.Laenge});
  }
  W.Iges = W[1].IAbschnitt;
  Melden(TSchrittArt::Iges, 0, W.Iges, {W[1].IAbschnitt});
  W.CosPhiGes = W.SummeIw / W.Iges;
  Melden(TSchrittArt::CosPhiGes, 0, W.CosPhiGes, {W.SummeIw, W.Iges});
}

void VerlustQuerschnitt(const TBerechnungsZustand& Zustand, TErgebnisAusgabe& Ausgabe, TBerechnungsWerte& W) {
  if (VerlustIstLeistung(Zustand.VerlustNachPv))
    Leistungsverlust(Zustand, Ausgabe, W);
  else
    Spannungsfall(Zustand, Ausgabe, W);
}
