#include "nachweis/formeln.h"

#include "calc/werte.h"
#include "nachweis/eingaben.h"

std::optional<CheckedReal> IrBeiQuerschnitt(const TTabellenZeile& Zeile, CheckedReal Querschnitt) {
  std::optional<CheckedReal> Ir;
  for (int k = 1; k <= TabellenSpalten; ++k)
    if (CheckedReal(Querschnitte[k]) == Querschnitt && (!Ir || CheckedReal(Zeile[k]) > *Ir)) Ir = Zeile[k];
  return Ir;
}

CheckedReal IzAusIr(CheckedReal Ir, CheckedReal fT, CheckedReal fH) { return (Ir * fT) * fH; }

CheckedReal I2Von(int Schutzorgan, CheckedReal In) {
  const bool GgKlein = Schutzorgan == SchutzorganGg && In < CheckedReal(nachweis_konstanten::GgKleinUnter);
  return (GgKlein ? nachweis_konstanten::I2FaktorGgKlein : nachweis_konstanten::I2Faktor) * In;
}

CheckedReal Kehrwerte(CheckedReal Querschnitt, CheckedReal APe) {
  const CheckedReal Kappa = konstanten::Leitfaehigkeit;
  return (CheckedReal(1) / (Kappa * Querschnitt)) + (CheckedReal(1) / (Kappa * APe));
}

CheckedReal SchleifenWiderstand(CheckedReal c, CheckedReal L, CheckedReal Querschnitt, CheckedReal APe) {
  return (c * L) * Kehrwerte(Querschnitt, APe);
}

std::optional<CheckedReal> Kurzschlussstrom(CheckedReal U0, CheckedReal Zs) {
  if (!(Zs > CheckedReal(0))) return std::nullopt;
  return U0 / Zs;
}

bool AbschaltungRechtzeitig(CheckedReal U0, CheckedReal Zs, CheckedReal Ia) {
  if (Zs == CheckedReal(0)) return true;
  const std::optional<CheckedReal> Ik = Kurzschlussstrom(U0, Zs);
  return Ik && *Ik >= Ia;
}
