#include "calc/formeln.h"
#include "calc/phasen.h"
#include "calc/rechenweg.h"

void StroemeUndMomente(TErgebnisAusgabe& Ausgabe, TBerechnungsWerte& W) {
  TRechenwegMelder Melden(Ausgabe);
  for (int i = W.Anzahl; i >= 1; --i) {
    TLeitungsAbschnitt& A = W[i];
    A.Iw = formel::Wirkstrom(A.Strom, A.CosPhi);
    Melden(TSchrittArt::Iw, i, A.Iw, {A.Strom, A.CosPhi});
    W.SummeIw += A.Iw;  // now the active current carried by section i
    Melden.Summe(TSchrittArt::SummeIw, i, W.SummeIw, {A.Iw});
    W.MomentIw = formel::MomentIwPlus(W.MomentIw, W.SummeIw, A.Laenge);
    Melden.Summe(TSchrittArt::MomentIw, i, W.MomentIw, {W.SummeIw, A.Laenge});
    // Never negative: the reactive currents of all loads add with one sign.
    A.SinPhi = formel::SinPhi(A.CosPhi);
    Melden(TSchrittArt::SinPhi, i, A.SinPhi, {A.CosPhi});
    A.Ibl = formel::Blindstrom(A.Strom, A.SinPhi);
    Melden(TSchrittArt::Ibl, i, A.Ibl, {A.Strom, A.SinPhi});
    W.SummeIbl += A.Ibl;
    Melden.Summe(TSchrittArt::SummeIbl, i, W.SummeIbl, {A.Ibl});
    A.IAbschnitt = formel::Abschnittsstrom(W.SummeIw, W.SummeIbl);
    Melden(TSchrittArt::IAbschnitt, i, A.IAbschnitt, {W.SummeIw, W.SummeIbl});
    W.MomentIQuadrat = formel::MomentIQuadratPlus(W.MomentIQuadrat, A.IAbschnitt, A.Laenge);
    Melden.Summe(TSchrittArt::MomentIQuadrat, i, W.MomentIQuadrat, {A.IAbschnitt, A.Laenge});
    A.IAbschnittM = A.IAbschnitt * A.Laenge;
    Melden(TSchrittArt::IAbschnittM, i, A.IAbschnittM, {A.IAbschnitt, A.Laenge});
  }
  W.Iges = W[1].IAbschnitt;
  Melden(TSchrittArt::Iges, 0, W.Iges, {W[1].IAbschnitt});
  W.CosPhiGes = W.SummeIw / W.Iges;
  Melden(TSchrittArt::CosPhiGes, 0, W.CosPhiGes, {W.SummeIw, W.Iges});
}
