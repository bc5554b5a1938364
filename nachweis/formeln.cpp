/*
 * Evaluates the shared Nachweis formulas in CheckedReal, one small function each, in the bracket
 * order the header gives.
 */
#include "nachweis/formeln.h"

#include "calc/formeln.h"
#include "calc/werte.h"
#include "nachweis/eingaben.h"

std::optional<CheckedReal> IrBeiQuerschnitt(const TTabellenZeile& Zeile, CheckedReal Querschnitt) {
  std::optional<CheckedReal> Ir;
  // Several columns may carry the same size, and the larger entry wins. A size found in no column
  // leaves Ir empty.
  for (int k = 1; k <= TabellenSpalten; ++k)
    if (CheckedReal(Querschnitte[k]) == Querschnitt && (!Ir || CheckedReal(Zeile[k]) > *Ir)) Ir = Zeile[k];
  return Ir;
}

CheckedReal IzAusIr(CheckedReal Ir, CheckedReal fT, CheckedReal fH, bool HaeufungDividiert) {
  return HaeufungDividiert ? (Ir * fT) / fH : (Ir * fT) * fH;
}

bool UeberlastGeschuetzt(CheckedReal Ib, CheckedReal In, CheckedReal I2, CheckedReal Iz) {
  return Ib <= In && In <= Iz && I2 <= CheckedReal(nachweis_konstanten::I2Faktor) * Iz;
}

CheckedReal I2Von(int Schutzorgan, CheckedReal In) {
  // Example: gG at 10 A gives 1,9 × 10 = 19 A. At 16 A, or for any circuit breaker, I2 is 1,45 ×
  // In.
  const bool GgKlein = Schutzorgan == SchutzorganGg && In < CheckedReal(nachweis_konstanten::GgKleinUnter);
  return (GgKlein ? nachweis_konstanten::I2FaktorGgKlein : nachweis_konstanten::I2Faktor) * In;
}

CheckedReal U0Von(int Stromart, CheckedReal U, bool UStattU0) {
  // Example: Drehstrom at 400 V gives about 230,9 V, while Wechselstrom keeps U.
  return formel::IstDrehstrom(Stromart) && !UStattU0 ? U / formel::Wurzel3<CheckedReal>() : U;
}

CheckedReal Kehrwerte(CheckedReal Querschnitt, CheckedReal APe, bool OhneSchutzleiter) {
  const CheckedReal Kappa = konstanten::Leitfaehigkeit;
  if (OhneSchutzleiter) return CheckedReal(1) / (Kappa * Querschnitt);
  return (CheckedReal(1) / (Kappa * Querschnitt)) + (CheckedReal(1) / (Kappa * APe));
}

CheckedReal SchleifenWiderstand(CheckedReal c, CheckedReal L, CheckedReal Querschnitt, CheckedReal APe,
                                bool OhneSchutzleiter) {
  return (c * L) * Kehrwerte(Querschnitt, APe, OhneSchutzleiter);
}

CheckedReal Schleifenimpedanz(CheckedReal Zv, CheckedReal RSchleife, bool OhneZv) {
  return OhneZv ? RSchleife : Zv + RSchleife;
}

std::optional<CheckedReal> Kurzschlussstrom(CheckedReal U0, CheckedReal Zs) {
  // At Zs = 0 the division would be by zero, so no current is returned.
  if (!(Zs > CheckedReal(0))) return std::nullopt;
  return U0 / Zs;
}

bool IkReicht(CheckedReal Ik, CheckedReal Ia) { return Ik >= Ia; }

bool AbschaltungRechtzeitig(CheckedReal U0, CheckedReal Zs, CheckedReal Ia) {
  // An unlimited current at Zs = 0 trips in time. Testing it first keeps the empty Ik from
  // Kurzschlussstrom from failing the check.
  if (Zs == CheckedReal(0)) return true;
  const std::optional<CheckedReal> Ik = Kurzschlussstrom(U0, Zs);
  return Ik && IkReicht(*Ik, Ia);
}
