/*
 * Computes the section currents and their moments along a line of loads and, from them, the
 * cross-section that the allowed loss requires. The loss is taken either as a voltage drop or as a
 * power loss. StroemeUndMomente fills SummeIw, MomentIw, MomentIQuadrat and each section's
 * IAbschnitt, and both loss paths read these values, so it has to run before VerlustQuerschnitt.
 * VerlustQuerschnitt picks one path by the loss mode and writes QuerschnittVerlust, the limit and
 * report lines.
 */
#include "calc/bericht.h"
#include "calc/schritte.h"

namespace {

void Spannungsfall(const TBerechnungsZustand& Zustand, TErgebnisAusgabe& Ausgabe, TBerechnungsWerte& W) {
  GitterSpannungsfall(W, Ausgabe);
  // With the 0.01 of konstanten::Prozent, 230 V and a VerlustProzent of 3 give UvMax = 6.9 V.
  W.UvMax = (W.Spannung * konstanten::Prozent) * Zustand.VerlustProzent;
  // Single-phase counts the line twice: MomentIw 450 A·m and UvMax 6.9 V give 900 / (6.9 × 56) ≈
  // 2.33 mm².
  if (Drehstrom(Zustand))
    W.QuerschnittVerlust = (konstanten::Wurzel3() * W.MomentIw) / (W.UvMax * konstanten::Leitfaehigkeit);
  else
    W.QuerschnittVerlust = (W.MomentIw * 2) / (W.UvMax * konstanten::Leitfaehigkeit);
  Ausgabe.BerichtZeile(ZeileUvMax(W.UvMax));
}

void Leistungsverlust(const TBerechnungsZustand& Zustand, TErgebnisAusgabe& Ausgabe, TBerechnungsWerte& W) {
  for (int i = W.Anzahl; i >= 1; --i) {
    TLeitungsAbschnitt& A = W[i];
    A.IAbschnittQuadrat = A.IAbschnitt * A.IAbschnitt;
    A.IAbschnittQuadratM = A.IAbschnittQuadrat * A.Laenge;
  }
  GitterLeistungsverlust(W, Ausgabe);
  for (int i = 1; i <= W.Anzahl; ++i) {
    TLeitungsAbschnitt& A = W[i];
    if (Drehstrom(Zustand))
      A.Leistung = ((konstanten::Wurzel3() * W.Spannung) * A.Strom) * A.CosPhi;
    else
      A.Leistung = (W.Spannung * A.Strom) * A.CosPhi;
    W.Pges += A.Leistung;
  }
  W.PvMax = (W.Pges * konstanten::Prozent) * Zustand.VerlustProzent;
  // The sum of IAbschnittQuadratM equals MomentIQuadrat term by term.
  if (Drehstrom(Zustand))
    W.QuerschnittVerlust = (W.MomentIQuadrat * 3) / (W.PvMax * konstanten::Leitfaehigkeit);
  else
    W.QuerschnittVerlust = (W.MomentIQuadrat * 2) / (W.PvMax * konstanten::Leitfaehigkeit);
  Ausgabe.BerichtZeile(ZeilePvMax(W.PvMax));
  Ausgabe.BerichtZeile(ZeilePges(W.Pges));
}

}  // namespace

void StroemeUndMomente(TBerechnungsWerte& W) {
  // The loop runs from the far end back to the feed, so SummeIw and SummeIbl hold the sum over
  // loads i..Anzahl, which is what section i carries. For example, active currents of 10 A and 5 A
  // on 20 m and 30 m give MomentIw = 5 × 30 + 15 × 20 = 450 A·m.
  for (int i = W.Anzahl; i >= 1; --i) {
    TLeitungsAbschnitt& A = W[i];
    A.Iw = A.Strom * A.CosPhi;
    W.SummeIw += A.Iw;  // now the active current carried by section i
    W.MomentIw += W.SummeIw * A.Laenge;
    // Never negative: the reactive currents of all loads add with one sign.
    A.SinPhi = Wurzel(CheckedReal(1) - A.CosPhi * A.CosPhi);
    A.Ibl = A.Strom * A.SinPhi;
    W.SummeIbl += A.Ibl;
    A.IAbschnitt = Wurzel(W.SummeIbl * W.SummeIbl + W.SummeIw * W.SummeIw);
    W.MomentIQuadrat += (A.IAbschnitt * A.IAbschnitt) * A.Laenge;
    A.IAbschnittM = A.IAbschnitt * A.Laenge;
  }
  // After the loop, section 1 carries every load, so its current is the total.
  W.Iges = W[1].IAbschnitt;
  W.CosPhiGes = W.SummeIw / W.Iges;
}

void VerlustQuerschnitt(const TBerechnungsZustand& Zustand, TErgebnisAusgabe& Ausgabe, TBerechnungsWerte& W) {
  if (VerlustIstLeistung(Zustand.VerlustNachPv))
    Leistungsverlust(Zustand, Ausgabe, W);
  else
    Spannungsfall(Zustand, Ausgabe, W);
}
