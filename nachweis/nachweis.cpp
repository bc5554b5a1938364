/*
 * Performs the Nachweis of one calculated line. After the inputs are read, StromPruefen and
 * AbschaltungPruefen fill the shared result in that order, and AllesErfuellt decides the verdict
 * from the four checks. Only a failing line asks Empfehlung for another size, and the headline is
 * built last. Both error kinds are caught here, and the result is reset so a message never stands
 * beside partial values.
 */
#include "nachweis/nachweis.h"

#include "calc/formeln.h"
#include "calc/werte.h"
#include "zahlen/checked_real.h"
#include "zahlen/fehler.h"
#include "zahlen/zahltext.h"
#include "nachweis/empfehlung.h"
#include "nachweis/formeln.h"
#include "nachweis/lesen.h"
#include "nachweis/referenzdaten.h"

namespace {

using TA = TNachweisAbwandlung;

// Unwraps an optional CheckedReal into an optional Extended and keeps it empty when it was empty.
std::optional<Extended> Wert(const std::optional<CheckedReal>& x) {
  if (!x) return std::nullopt;
  return x->value();
}

TPruefStatus Status(bool Erfuellt) { return Erfuellt ? TPruefStatus::Erfuellt : TPruefStatus::NichtErfuellt; }

// Steps 1 to 6: the factors, Iz, and the checks of ampacity, overload and loss.
void StromPruefen(const TNachweisGrundlage& G, const TNachweisWerte& W, TNachweisAbwandlung A,
                  TNachweisErgebnis& R) {
  const CheckedReal fT = G.TempFaktor;
  const CheckedReal fH = Haeufungsfaktor(W.Anordnung, W.Stromkreise);
  const CheckedReal Ib = G.Iges;
  const CheckedReal In = G.Nennstrom;
  // For a size without a column, Ir and Iz stay empty and both current checks get NichtTabelliert
  // instead of a verdict.
  const std::optional<CheckedReal> Ir = IrBeiQuerschnitt(G.BelastbarkeitsZeile, G.Querschnitt);
  std::optional<CheckedReal> Iz;
  if (Ir) Iz = IzAusIr(*Ir, fT, fH, A == TA::HaeufungDividiert);
  const CheckedReal I2 = I2Von(W.Schutzorgan, In);
  R.Haeufungsfaktor = fH.value();
  R.Temperaturfaktor = fT.value();
  R.Ir = Wert(Ir);
  R.Iz = Wert(Iz);
  R.Ib = Ib.value();
  R.In = In.value();
  R.I2 = I2.value();

  R.Belastbarkeit = {TPruefStatus::NichtTabelliert, R.Ib, R.Iz, ""};
  R.Ueberlastschutz = {TPruefStatus::NichtTabelliert, R.In, R.Iz, ""};
  if (Iz) {
    const CheckedReal I2Grenze = CheckedReal(nachweis_konstanten::I2Faktor) * *Iz;
    R.I2Grenze = I2Grenze.value();
    R.Belastbarkeit.Status = Status(Ib <= *Iz);
    R.Ueberlastschutz.Status = Status(UeberlastGeschuetzt(Ib, In, I2, *Iz));
  }
  const CheckedReal Querschnitt = G.Querschnitt;
  // The loss check needs no table value, so it always gets a verdict.
  R.Verlust = {Status(Querschnitt >= CheckedReal(G.QuerschnittVerlust)), G.Querschnitt, G.QuerschnittVerlust,
               ""};
}

// Steps 7 to 13: the loop, the tripping current and the disconnection.
void AbschaltungPruefen(const TNachweisGrundlage& G, const TNachweisWerte& W, TNachweisAbwandlung A,
                        TNachweisErgebnis& R) {
  const bool OhneSchutzleiter = A == TA::OhneSchutzleiter;
  const bool ZeitVertauscht = A == TA::FalscheAbschaltzeit;
  CheckedReal L = 0;
  for (const Extended Laenge : G.Laengen) L += Laenge;
  const CheckedReal U0 = U0Von(G.Stromart, G.Spannung, A == TA::UStattU0);
  const CheckedReal Querschnitt = G.Querschnitt;
  const CheckedReal APe = W.Schutzleiter ? CheckedReal(*W.Schutzleiter) : Querschnitt;
  const CheckedReal c =
      W.Leitertemperatur == Leitertemperatur80 ? CheckedReal(nachweis_konstanten::Leiterfaktor80) : 1;
  const CheckedReal RSchleife = SchleifenWiderstand(c, L, Querschnitt, APe, OhneSchutzleiter);
  R.Leitungslaenge = L.value();
  R.U0 = U0.value();
  R.Schutzleiter = APe.value();
  R.Leiterfaktor = c.value();
  R.RSchleife = RSchleife.value();
  // The same time choice feeds both the seconds shown and the data lookup, so a swapped time stays
  // consistent between them.
  R.Abschaltzeit = AbschaltzeitSekunden(W.Abschaltzeit, G.Nennstrom, ZeitVertauscht);

  R.IaGetippt = W.Ia.has_value();
  // A typed Ia replaces the data's value outright, even where the data have one.
  R.Ia = W.Ia ? W.Ia
              : AbschaltstromAusDaten(W.Schutzorgan, G.Nennstrom,
                                      AbschaltzeitFuer(W.Abschaltzeit, G.Nennstrom, ZeitVertauscht),
                                      A == TA::FalscheCharakteristik);
  R.ZvBekannt = W.Zv.has_value();
  if (R.Ia) {
    const CheckedReal Ia = *R.Ia;
    // ZsMax is the largest loop impedance at which U0 still drives Ia. LMax is the length whose
    // loop resistance uses up what Zv leaves of it.
    const CheckedReal ZsMax = U0 / Ia;
    const CheckedReal Zv = W.Zv ? CheckedReal(*W.Zv) : 0;  // unknown: LMax is an upper bound
    CheckedReal LMax = (ZsMax - Zv) / (c * Kehrwerte(Querschnitt, APe, OhneSchutzleiter));
    // A Zv already above ZsMax gives a negative length, which is shown as 0.
    if (LMax < CheckedReal(0)) LMax = 0;
    R.ZsMax = ZsMax.value();
    // Example: U0 = 230 V and Ia = 320 A give ZsMax ≈ 0,719 Ω and ZsMessung = 460 / 960 ≈ 0,479 Ω.
    R.ZsMessung = ((CheckedReal(2) * U0) / (CheckedReal(3) * Ia)).value();
    R.LMax = LMax.value();
  }
  if (W.Zv) {
    const CheckedReal Zs = Schleifenimpedanz(*W.Zv, RSchleife, A == TA::OhneZv);
    R.Zs = Zs.value();
    R.Ik = Wert(Kurzschlussstrom(U0, Zs));
    // At Zs = 0 Ik is left empty, and this flag tells that case apart from a missing Zv.
    R.IkUnbegrenzt = Zs == CheckedReal(0);
  }

  R.Abschaltbedingung = {TPruefStatus::NichtGeprueft, R.Ik, R.Ia, ""};
  // A missing Zv is reported before a missing Ia, and the condition is decided only when both are
  // present.
  if (!W.Zv)
    R.Abschaltbedingung.Grund = GrundZvFehlt;
  else if (!R.Ia)
    R.Abschaltbedingung.Grund = GrundIaUnbekannt;
  else
    R.Abschaltbedingung.Status = Status(AbschaltungRechtzeitig(U0, *R.Zs, *R.Ia));
}

// Step 14: every check that was made passes, and none lacks its table value.
bool AllesErfuellt(const TNachweisErgebnis& R) {
  // NichtGeprueft does not fail the verdict, so a line without Zv or Ia can still pass.
  for (const TNachweisPruefung* P : {&R.Belastbarkeit, &R.Ueberlastschutz, &R.Verlust, &R.Abschaltbedingung})
    if (P->Status == TPruefStatus::NichtErfuellt || P->Status == TPruefStatus::NichtTabelliert) return false;
  return true;
}

std::string Ueberschrift(const TNachweisErgebnis& R) {
  if (R.Erfuellt)
    return R.Abschaltbedingung.Status == TPruefStatus::NichtGeprueft
               ? UeberschriftNichtGeprueft + R.Abschaltbedingung.Grund
               : std::string(UeberschriftErfuellt);
  // There is no recommendation when no rating reaches Ib or when no cross-section passes.
  if (!R.EmpfehlungQuerschnitt || !R.EmpfehlungNennstrom) return UeberschriftOhneEmpfehlung;
  return UeberschriftEmpfehlung + ZahlText(*R.EmpfehlungQuerschnitt) + " mm², " +
         ZahlText(*R.EmpfehlungNennstrom) + " A";
}

}  // namespace

TNachweisErgebnis Nachweis(const TNachweisGrundlage& Grundlage, const TNachweisEingaben& Eingaben,
                           TNachweisAbwandlung Abwandlung) {
  TNachweisErgebnis R;
  try {
    const TNachweisWerte W = NachweisEingabenLesen(Eingaben, Grundlage.VerlegungsArt);
    StromPruefen(Grundlage, W, Abwandlung, R);
    AbschaltungPruefen(Grundlage, W, Abwandlung, R);
    R.Erfuellt = AllesErfuellt(R);
    // A passing line recommends its own size and rating, so both recommendation fields are filled
    // whenever Erfuellt is set.
    if (R.Erfuellt) {
      R.EmpfehlungQuerschnitt = Grundlage.Querschnitt;
      R.EmpfehlungNennstrom = Grundlage.Nennstrom;
    } else if (const std::optional<TEmpfehlung> E = Empfehlung(Grundlage, W, Abwandlung)) {
      R.EmpfehlungQuerschnitt = E->Querschnitt;
      R.EmpfehlungNennstrom = E->Nennstrom;
    }
    R.Ueberschrift = Ueberschrift(R);
    return R;
  } catch (const TNachweisEingabeFehler& Fehler) {
    // Discards whatever the checks wrote before the throw, so only the message remains.
    R = TNachweisErgebnis{};
    R.Meldung = Fehler.Meldung();
    R.MeldungFeld = Fehler.Feld();
  } catch (const TRechenFehler& Fehler) {
    R = TNachweisErgebnis{};
    // An arithmetic error has no input of its own, so MeldungFeld stays Keines.
    R.Meldung = Fehler.Meldung() + ".";
  }
  return R;
}
