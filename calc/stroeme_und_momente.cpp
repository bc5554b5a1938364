/*
 * Works through the loads from the far end down to load 1, so after load i the running sums in W
 * hold the active and reactive current that section i carries. From these sums, each pass forms
 * the section current, adds the section to both moments and forms I · l. Each value is announced
 * with W.An before it is computed and reported through Melden after it, the running ones through
 * Melden.Summe. Iges is section 1's current, and CosPhiGes is the total active current divided by
 * it.
 */
#include "calc/formeln.h"
#include "calc/phasen.h"
#include "calc/rechenweg.h"

void StroemeUndMomente(TErgebnisAusgabe& Ausgabe, TBerechnungsWerte& W) {
  TRechenwegMelder Melden(Ausgabe);
  for (int i = W.Anzahl; i >= 1; --i) {
    TLeitungsAbschnitt& A = W[i];
    W.An(TSchrittArt::Iw, i);
    A.Iw = formel::Wirkstrom(A.Strom, A.CosPhi);
    Melden(TSchrittArt::Iw, i, A.Iw, {A.Strom, A.CosPhi});
    W.An(TSchrittArt::SummeIw, i);
    W.SummeIw += A.Iw;  // now the active current carried by section i
    Melden.Summe(TSchrittArt::SummeIw, i, W.SummeIw, {A.Iw});
    W.An(TSchrittArt::MomentIw, i);
    W.MomentIw = formel::MomentIwPlus(W.MomentIw, W.SummeIw, A.Laenge);
    Melden.Summe(TSchrittArt::MomentIw, i, W.MomentIw, {W.SummeIw, A.Laenge});
    // Never negative: the reactive currents of all loads add with one sign.
    W.An(TSchrittArt::SinPhi, i);
    A.SinPhi = formel::SinPhi(A.CosPhi);
    Melden(TSchrittArt::SinPhi, i, A.SinPhi, {A.CosPhi});
    W.An(TSchrittArt::Ibl, i);
    A.Ibl = formel::Blindstrom(A.Strom, A.SinPhi);
    Melden(TSchrittArt::Ibl, i, A.Ibl, {A.Strom, A.SinPhi});
    W.An(TSchrittArt::SummeIbl, i);
    W.SummeIbl += A.Ibl;
    Melden.Summe(TSchrittArt::SummeIbl, i, W.SummeIbl, {A.Ibl});
    W.An(TSchrittArt::IAbschnitt, i);
    A.IAbschnitt = formel::Abschnittsstrom(W.SummeIw, W.SummeIbl);
    Melden(TSchrittArt::IAbschnitt, i, A.IAbschnitt, {W.SummeIw, W.SummeIbl});
    W.An(TSchrittArt::MomentIQuadrat, i);
    W.MomentIQuadrat = formel::MomentIQuadratPlus(W.MomentIQuadrat, A.IAbschnitt, A.Laenge);
    Melden.Summe(TSchrittArt::MomentIQuadrat, i, W.MomentIQuadrat, {A.IAbschnitt, A.Laenge});
    W.An(TSchrittArt::IAbschnittM, i);
    A.IAbschnittM = A.IAbschnitt * A.Laenge;
    Melden(TSchrittArt::IAbschnittM, i, A.IAbschnittM, {A.IAbschnitt, A.Laenge});
  }
  W.An(TSchrittArt::Iges);
  // After the loop, SummeIw is the sum over all loads, the active part of section 1's current.
  W.Iges = W[1].IAbschnitt;
  Melden(TSchrittArt::Iges, 0, W.Iges, {W[1].IAbschnitt});
  W.An(TSchrittArt::CosPhiGes);
  W.CosPhiGes = W.SummeIw / W.Iges;
  Melden(TSchrittArt::CosPhiGes, 0, W.CosPhiGes, {W.SummeIw, W.Iges});
}
