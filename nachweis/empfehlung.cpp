/*
 * Works out the cross-section and rating to recommend when the run's line fails. Empfehlung
 * chooses the rating In' and its tripping current, builds one TLinie holding everything that does
 * not depend on the cross-section, and hands each column's size to Passt until one meets every
 * condition. The Abwandlung reaches each formula the same way it does in the checks.
 */
#include "nachweis/empfehlung.h"

#include "calc/formeln.h"
#include "calc/werte.h"
#include "zahlen/checked_real.h"
#include "nachweis/formeln.h"
#include "nachweis/referenzdaten.h"

namespace {

using TA = TNachweisAbwandlung;

// The run's line, as the recommendation tries other cross-sections on it.
struct TLinie {
  CheckedReal fT, fH, L, U0, c;
  TNachweisAbwandlung Abwandlung;
};

// The line is fixed for the whole search. c stays 1 unless the 80 °C conductor temperature is
// chosen, and L is the sum of all section lengths.
TLinie Linie(const TNachweisGrundlage& G, const TNachweisWerte& W, TNachweisAbwandlung Abwandlung) {
  TLinie Li{G.TempFaktor,
            Haeufungsfaktor(W.Anordnung, W.Stromkreise),
            0,
            U0Von(G.Stromart, G.Spannung, Abwandlung == TA::UStattU0),
            1,
            Abwandlung};
  for (const Extended Laenge : G.Laengen) Li.L += Laenge;
  if (W.Leitertemperatur == Leitertemperatur80) Li.c = nachweis_konstanten::Leiterfaktor80;
  return Li;
}

bool Passt(const TNachweisGrundlage& G, const TNachweisWerte& W, const TLinie& Li, CheckedReal A,
           CheckedReal InE, const std::optional<Extended>& IaE) {
  const std::optional<CheckedReal> Ir = IrBeiQuerschnitt(G.BelastbarkeitsZeile, A);
  if (!Ir) return false;
  const CheckedReal Iz = IzAusIr(*Ir, Li.fT, Li.fH, Li.Abwandlung == TA::HaeufungDividiert);
  if (!(Iz >= InE)) return false;
  // For any other device I2 is 1,45 × In, so Iz ≥ In' above already gives I2 ≤ 1,45 × Iz. Ib ≤ In'
  // needs no test, because In' is at or above Ib.
  if (W.Schutzorgan == SchutzorganGg && InE < CheckedReal(nachweis_konstanten::GgKleinUnter) &&
      !((CheckedReal(nachweis_konstanten::I2FaktorGgKlein) * InE) <=
        (CheckedReal(nachweis_konstanten::I2Faktor) * Iz)))
    return false;
  if (!(A >= CheckedReal(G.QuerschnittVerlust))) return false;
  // Without Zv, or without a tripping current from the data, disconnection does not narrow the
  // choice.
  if (W.Zv && IaE) {
    const CheckedReal APe = W.Schutzleiter ? CheckedReal(*W.Schutzleiter) : A;
    const CheckedReal Zs = Schleifenimpedanz(
        *W.Zv, SchleifenWiderstand(Li.c, Li.L, A, APe, Li.Abwandlung == TA::OhneSchutzleiter),
        Li.Abwandlung == TA::OhneZv);
    if (!AbschaltungRechtzeitig(Li.U0, Zs, *IaE)) return false;
  }
  return true;
}

}  // namespace

std::optional<TEmpfehlung> Empfehlung(const TNachweisGrundlage& G, const TNachweisWerte& W,
                                      TNachweisAbwandlung Abwandlung) {
  // Example with the automatic time: gG at Ib = 52,6 A gives 63 A. That is above 32 A, so 5 s
  // applies and Ia = 320 A.
  const std::optional<Extended> InE = EmpfohlenerNennstrom(W.Schutzorgan, G.Iges);
  if (!InE) return std::nullopt;
  const std::optional<Extended> IaE = AbschaltstromAusDaten(
      W.Schutzorgan, *InE, AbschaltzeitFuer(W.Abschaltzeit, *InE, Abwandlung == TA::FalscheAbschaltzeit),
      Abwandlung == TA::FalscheCharakteristik);
  const TLinie Li = Linie(G, W, Abwandlung);
  for (int k = 1; k <= TabellenSpalten; ++k) {
    // IrBeiQuerschnitt already takes the larger entry of a repeated size, so a repeated column
    // would only repeat the test.
    if (k > 1 && Querschnitte[k] == Querschnitte[k - 1]) continue;  // a supplementary column
    if (Passt(G, W, Li, Querschnitte[k], *InE, IaE)) return TEmpfehlung{Querschnitte[k], *InE};
  }
  return std::nullopt;
}
