/*
 * Sets the three warning flags in W once the results are final, and leaves the results unchanged.
 * For each flag that is raised, it adds a report line and a calculation-path entry. The three
 * checks are independent, so any combination of them can be raised.
 */
#include "calc/bericht.h"
#include "calc/phasen.h"
#include "calc/rechenweg.h"
#include "tables/nachschlagen.h"
#include "tables/tabellen.h"

namespace {

constexpr Extended GroessterNormQuerschnitt = Extended(150);  // mm²

}  // namespace

// The results stand as computed; where one does not do its job, say so.
void Warnungen(const TBerechnungsZustand& Zustand, TErgebnisAusgabe& Ausgabe, TBerechnungsWerte& W) {
  TRechenwegMelder Melden(Ausgabe);
  // TabellenZeile picks the ampacity row for the laying method and current type. That row's value
  // at its largest cross-section, scaled by TempFaktor, is the bound that Iges is checked against.
  const TTabellenZeile& BelastbarkeitsZeile = Belastbarkeit[static_cast<std::size_t>(W.TabellenZeile)];
  const Extended Belastbarkeit70 = WertBeiGroesstemQuerschnitt(BelastbarkeitsZeile) * Zustand.TempFaktor;
  W.Warnungen.Belastbarkeit = W.Iges > Belastbarkeit70;
  if (W.Warnungen.Belastbarkeit) {
    Ausgabe.BerichtZeile(WarnungBelastbarkeit(Belastbarkeit70));
    Melden(TSchrittArt::WarnungBelastbarkeit, 0, W.Iges, {W.Iges, Belastbarkeit70});
  }
  // Compares the unrounded cross-section, before any rounding up to a standard size.
  W.Warnungen.Ueber150 = W.QuerschnittVerlust > GroessterNormQuerschnitt;
  if (W.Warnungen.Ueber150) {
    Ausgabe.BerichtZeile(WarnungVerlust150);
    Melden(TSchrittArt::WarnungUeber150, 0, W.QuerschnittVerlust, {W.QuerschnittVerlust});
  }
  W.Warnungen.SicherungUnterIges = W.Nennstrom < W.Iges;
  if (W.Warnungen.SicherungUnterIges) {
    Ausgabe.BerichtZeile(WarnungSicherungUnterIges);
    Melden(TSchrittArt::WarnungSicherungKlein, 0, W.Nennstrom, {W.Nennstrom, W.Iges});
  }
}
