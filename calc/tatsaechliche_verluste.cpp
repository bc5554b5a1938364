/*
 * Works out the actual voltage drop Uv and the power loss Pv of the cross-section being laid,
 * using the moments. It writes a report line for each and records both steps for the calculation
 * path. W.An marks each step before its formula, so an error raised inside that formula names that
 * step.
 */
#include "calc/bericht.h"
#include "calc/formeln.h"
#include "calc/phasen.h"
#include "calc/rechenweg.h"

void TatsaechlicheVerluste(const TBerechnungsZustand& Zustand, TErgebnisAusgabe& Ausgabe,
                           TBerechnungsWerte& W) {
  TRechenwegMelder Melden(Ausgabe);
  W.An(TSchrittArt::Uv);
  W.Uv = formel::Uv(Zustand.Stromart, W.MomentIw, W.Querschnitt);
  Ausgabe.BerichtZeile(ZeileUv(W.Uv));
  W.An(TSchrittArt::Pv);
  W.Pv = formel::Pv(Zustand.Stromart, W.MomentIQuadrat, W.Querschnitt);
  Melden(TSchrittArt::Uv, 0, W.Uv, {W.MomentIw, W.Querschnitt}, {.Stromart = Zustand.Stromart});
  Ausgabe.BerichtZeile(ZeilePv(W.Pv));
  Melden(TSchrittArt::Pv, 0, W.Pv, {W.MomentIQuadrat, W.Querschnitt}, {.Stromart = Zustand.Stromart});
}
