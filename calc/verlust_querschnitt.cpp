/*
 * Works out the cross-section that the allowed loss requires, as a voltage drop or as a power loss
 * chosen by the loss mode, and records every step for the calculation path. Each step first sets
 * W's position with W.An, so an error thrown while computing names that step and section. It then
 * records the step's inputs and result through Melden. The step reads the moments and section
 * currents that StroemeUndMomente leaves in W.
 */
#include "calc/bericht.h"
#include "calc/formeln.h"
#include "calc/phasen.h"
#include "calc/rechenweg.h"

namespace {

void Spannungsfall(const TBerechnungsZustand& Zustand, TErgebnisAusgabe& Ausgabe, TBerechnungsWerte& W) {
  TRechenwegMelder Melden(Ausgabe);
  GitterSpannungsfall(W, Ausgabe);
  W.An(TSchrittArt::UvMax);
  W.UvMax = formel::UvMax(W.Spannung, CheckedReal(Zustand.VerlustProzent));
  Melden(TSchrittArt::UvMax, 0, W.UvMax, {W.Spannung, Zustand.VerlustProzent});
  W.An(TSchrittArt::QuerschnittVerlust);
  W.QuerschnittVerlust =
      formel::QuerschnittVerlust(Zustand.Stromart, VerlustAlsSpannungsfall, W.MomentIw, W.UvMax);
  Melden(TSchrittArt::QuerschnittVerlust, 0, W.QuerschnittVerlust, {W.MomentIw, W.UvMax},
         {.Stromart = Zustand.Stromart, .VerlustNachPv = VerlustAlsSpannungsfall});
  Ausgabe.BerichtZeile(ZeileUvMax(W.UvMax));
}

void Leistungsverlust(const TBerechnungsZustand& Zustand, TErgebnisAusgabe& Ausgabe, TBerechnungsWerte& W) {
  TRechenwegMelder Melden(Ausgabe);
  // Runs backwards from the far end, like the summation. Each section's square, and its square
  // times length, is marked and recorded under its number i.
  for (int i = W.Anzahl; i >= 1; --i) {
    TLeitungsAbschnitt& A = W[i];
    W.An(TSchrittArt::IAbschnittQuadrat, i);
    A.IAbschnittQuadrat = A.IAbschnitt * A.IAbschnitt;
    Melden(TSchrittArt::IAbschnittQuadrat, i, A.IAbschnittQuadrat, {A.IAbschnitt});
    W.An(TSchrittArt::IAbschnittQuadratM, i);
    A.IAbschnittQuadratM = A.IAbschnittQuadrat * A.Laenge;
    Melden(TSchrittArt::IAbschnittQuadratM, i, A.IAbschnittQuadratM, {A.IAbschnittQuadrat, A.Laenge});
  }
  GitterLeistungsverlust(W, Ausgabe);
  for (int i = 1; i <= W.Anzahl; ++i) {
    TLeitungsAbschnitt& A = W[i];
    W.An(TSchrittArt::Leistung, i);
    A.Leistung = formel::Leistung(Zustand.Stromart, W.Spannung, A.Strom, A.CosPhi);
    Melden(TSchrittArt::Leistung, i, A.Leistung, {W.Spannung, A.Strom, A.CosPhi},
           {.Stromart = Zustand.Stromart});
    // Pges is marked for each section, but it is recorded only once after the loop, with the
    // total, under the last section's number.
    W.An(TSchrittArt::Pges, i);
    W.Pges += A.Leistung;
  }
  Melden(TSchrittArt::Pges, W.Anzahl, W.Pges);
  W.An(TSchrittArt::PvMax);
  W.PvMax = formel::PvMax(W.Pges, CheckedReal(Zustand.VerlustProzent));
  Melden(TSchrittArt::PvMax, 0, W.PvMax, {W.Pges, Zustand.VerlustProzent});
  // The sum of IAbschnittQuadratM equals MomentIQuadrat term by term.
  W.An(TSchrittArt::QuerschnittVerlust);
  W.QuerschnittVerlust =
      formel::QuerschnittVerlust(Zustand.Stromart, VerlustAlsLeistungsverlust, W.MomentIQuadrat, W.PvMax);
  Melden(TSchrittArt::QuerschnittVerlust, 0, W.QuerschnittVerlust, {W.MomentIQuadrat, W.PvMax},
         {.Stromart = Zustand.Stromart, .VerlustNachPv = VerlustAlsLeistungsverlust});
  Ausgabe.BerichtZeile(ZeilePvMax(W.PvMax));
  Ausgabe.BerichtZeile(ZeilePges(W.Pges));
}

}  // namespace

void VerlustQuerschnitt(const TBerechnungsZustand& Zustand, TErgebnisAusgabe& Ausgabe, TBerechnungsWerte& W) {
  if (VerlustIstLeistung(Zustand.VerlustNachPv))
    Leistungsverlust(Zustand, Ausgabe, W);
  else
    Spannungsfall(Zustand, Ausgabe, W);
}
