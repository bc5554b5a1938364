/*
 * Copies the fields of a successful calculation into the Nachweis's own input, so the checks never
 * read the calculation's state.
 */
#include "nachweis/grundlage_aus_ergebnis.h"

#include "tables/tabellen.h"

std::optional<TNachweisGrundlage> NachweisGrundlage(const TBerechnungsErgebnis& Ergebnis) {
  if (!Ergebnis.Gelungen()) return std::nullopt;
  const TBerechnungsZustand& Z = Ergebnis.Zustand;
  const TBerechnungsWerte& W = Ergebnis.Werte;
  TNachweisGrundlage G;
  G.Stromart = Z.Stromart;
  G.VerlegungsArt = Z.VerlegungsArt;
  G.VerlustNachPv = Z.VerlustNachPv;
  G.TempFaktor = Z.TempFaktor;
  G.Spannung = W.Spannung.value();
  G.Iges = W.Iges.value();
  G.QuerschnittVerlust = W.QuerschnittVerlust.value();
  G.Querschnitt = W.Querschnitt.value();
  G.Nennstrom = W.Nennstrom.value();
  // Sections are indexed from 1 to Anzahl, so Laengen keeps their order and index 0 is not read.
  for (int i = 1; i <= W.Anzahl; ++i)
    G.Laengen.push_back(W.Abschnitt[static_cast<std::size_t>(i)].Laenge.value());
  G.MomentIw = W.MomentIw.value();
  G.MomentIQuadrat = W.MomentIQuadrat.value();
  G.UvMax = W.UvMax.value();
  G.PvMax = W.PvMax.value();
  // Keeps the Belastbarkeit row the run used, so Ir can be looked up at any cross-section.
  G.BelastbarkeitsZeile = Belastbarkeit[static_cast<std::size_t>(W.TabellenZeile)];
  return G;
}
