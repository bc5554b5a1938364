/*
 * Chooses the cross-section to be laid and the fuse of one run, handing each result to the worked
 * solution right after computing it. It first sets QuerschnittStrom, then the rounded
 * cross-section, then the fuse limit and Nennstrom, each depending on the one before. Table row r
 * and WegenVde are kept in W, where the derived steps read the row.
 */
#include "calc/bericht.h"
#include "calc/phasen.h"
#include "calc/rechenweg.h"
#include "tables/nachschlagen.h"
#include "tables/tabellen.h"

void QuerschnittUndSicherung(const TBerechnungsZustand& Zustand, TErgebnisAusgabe& Ausgabe,
                             TBerechnungsWerte& W) {
  TRechenwegMelder Melden(Ausgabe);
  const int r = TabellenZeile(Zustand.VerlegungsArt, Zustand.Stromart);
  // Kept so the derived ampacity steps read the same row.
  W.TabellenZeile = r;
  // Shared by both table lookups, so their steps name the same row, method and current type.
  const TSchrittAngaben Tabelle{
      .Stromart = Zustand.Stromart, .VerlegungsArt = Zustand.VerlegungsArt, .TabellenZeile = r};
  W.An(TSchrittArt::QuerschnittStrom);
  W.QuerschnittStrom =
      QuerschnittNachStrom(Belastbarkeit[static_cast<std::size_t>(r)], W.Iges.value(), Zustand.TempFaktor);
  Melden(TSchrittArt::QuerschnittStrom, 0, W.QuerschnittStrom, {W.Iges, Zustand.TempFaktor}, Tabelle);
  Ausgabe.BerichtZeile(ZeileVerlustQuerschnitt(Zustand.VerlustNachPv, W.QuerschnittVerlust));
  Ausgabe.BerichtZeile(ZeileIges(W.Iges, W.CosPhiGes));
  Ausgabe.BerichtZeile(ZeileGruppe(Zustand.VerlegungsArt, W.QuerschnittStrom));
  Ausgabe.BerichtZeile("");

  W.An(TSchrittArt::ZuVerlegen);
  // A tie goes to the ampacity, and the decision stays in W for the worked solution.
  W.WegenVde = W.QuerschnittStrom >= W.QuerschnittVerlust;
  W.Querschnitt = NormQuerschnitt((W.WegenVde ? W.QuerschnittStrom : W.QuerschnittVerlust).value());
  Melden(TSchrittArt::ZuVerlegen, 0, W.Querschnitt, {W.QuerschnittStrom, W.QuerschnittVerlust},
         {.WegenVde = W.WegenVde});
  Ausgabe.BerichtZeile(ZeileZuVerlegen(W.WegenVde, W.Querschnitt));

  W.An(TSchrittArt::SicherungsGrenze);
  // Read at the rounded cross-section, so it needs W.Querschnitt from the step above.
  W.SicherungsGrenze = WertBeiQuerschnitt(MaxSicherung[static_cast<std::size_t>(r)], W.Querschnitt.value());
  Melden(TSchrittArt::SicherungsGrenze, 0, W.SicherungsGrenze, {W.Querschnitt}, Tabelle);
  W.An(TSchrittArt::Nennstrom);
  W.Nennstrom = SicherungsNennstrom(W.SicherungsGrenze.value(), W.Iges.value());
  Melden(TSchrittArt::Nennstrom, 0, W.Nennstrom, {W.SicherungsGrenze, W.Iges});
  Ausgabe.BerichtZeile(ZeileNennstrom(W.Nennstrom));
}
