/*
 * Chooses the cross-section to be laid and the fuse from Iges and the two candidate
 * cross-sections, then works out the actual losses and the warnings. Everything goes to the report
 * as lines only, with no steps of the worked solution. The helpers must run after W.Querschnitt
 * and W.Nennstrom are set, which QuerschnittUndSicherung does last.
 */
#include "calc/bericht.h"
#include "calc/schritte.h"
#include "tables/nachschlagen.h"
#include "tables/tabellen.h"

namespace {

constexpr Extended GroessterNormQuerschnitt = Extended(150);  // mm²

void TatsaechlicheVerluste(const TBerechnungsZustand& Zustand, TErgebnisAusgabe& Ausgabe,
                           TBerechnungsWerte& W) {
  // Leitwert is Querschnitt × 56; dividing by it means a zero cross-section throws here as a
  // CheckedReal division.
  const CheckedReal Leitwert = W.Querschnitt * konstanten::Leitfaehigkeit;
  if (Drehstrom(Zustand)) {
    // √3 is divided by Leitwert first, the order formel::Uv uses; MomentIw 1000 at 10 mm²
    // Wechselstrom gives 2000 / 560 ≈ 3.571 V.
    W.Uv = (konstanten::Wurzel3() / Leitwert) * W.MomentIw;
    Ausgabe.BerichtZeile(ZeileUv(W.Uv));
    W.Pv = (W.MomentIQuadrat * 3) / Leitwert;
  } else {
    W.Uv = (W.MomentIw * 2) / Leitwert;
    Ausgabe.BerichtZeile(ZeileUv(W.Uv));
    W.Pv = (W.MomentIQuadrat * 2) / Leitwert;
  }
  Ausgabe.BerichtZeile(ZeilePv(W.Pv));
}

// The results stand as computed; where one does not do its job, say so.
void Warnungen(const TTabellenZeile& BelastbarkeitsZeile, const TBerechnungsZustand& Zustand,
               TErgebnisAusgabe& Ausgabe, const TBerechnungsWerte& W) {
  // The largest cross-section's ampacity, derated by TempFaktor; Iges above it means no entry of
  // the row carries the load.
  const Extended Belastbarkeit70 = WertBeiGroesstemQuerschnitt(BelastbarkeitsZeile) * Zustand.TempFaktor;
  if (W.Iges > Belastbarkeit70) Ausgabe.BerichtZeile(WarnungBelastbarkeit(Belastbarkeit70));
  // Compared before rounding to a standard size.
  if (W.QuerschnittVerlust > GroessterNormQuerschnitt) Ausgabe.BerichtZeile(WarnungVerlust150);
  if (W.Nennstrom < W.Iges) Ausgabe.BerichtZeile(WarnungSicherungUnterIges);
}

}  // namespace

void QuerschnittUndSicherung(const TBerechnungsZustand& Zustand, TErgebnisAusgabe& Ausgabe,
                             TBerechnungsWerte& W) {
  const int r = TabellenZeile(Zustand.VerlegungsArt, Zustand.Stromart);
  const TTabellenZeile& BelastbarkeitsZeile = Belastbarkeit[static_cast<std::size_t>(r)];
  W.QuerschnittStrom = QuerschnittNachStrom(BelastbarkeitsZeile, W.Iges.value(), Zustand.TempFaktor);
  Ausgabe.BerichtZeile(ZeileVerlustQuerschnitt(Zustand.VerlustNachPv, W.QuerschnittVerlust));
  Ausgabe.BerichtZeile(ZeileIges(W.Iges, W.CosPhiGes));
  Ausgabe.BerichtZeile(ZeileGruppe(Zustand.VerlegungsArt, W.QuerschnittStrom));
  Ausgabe.BerichtZeile("");

  // A tie goes to the ampacity: 16 against 16 sets WegenVde.
  const bool WegenVde = W.QuerschnittStrom >= W.QuerschnittVerlust;
  W.Querschnitt = NormQuerschnitt((WegenVde ? W.QuerschnittStrom : W.QuerschnittVerlust).value());
  Ausgabe.BerichtZeile(ZeileZuVerlegen(WegenVde, W.Querschnitt));

  // The fuse limit is read at the rounded cross-section, not at either candidate.
  W.SicherungsGrenze = WertBeiQuerschnitt(MaxSicherung[static_cast<std::size_t>(r)], W.Querschnitt.value());
  W.Nennstrom = SicherungsNennstrom(W.SicherungsGrenze.value(), W.Iges.value());
  Ausgabe.BerichtZeile(ZeileNennstrom(W.Nennstrom));

  // Runs after the fuse so the loss lines follow its line, and the warnings come last because they
  // test Nennstrom.
  TatsaechlicheVerluste(Zustand, Ausgabe, W);
  Warnungen(BelastbarkeitsZeile, Zustand, Ausgabe, W);
}
