#include "calc/bericht.h"

#include "calc/zahltext.h"
#include "tables/nachschlagen.h"

const char* const WarnungVerlust150 = "Achtung: Der zulässige Verlust wird auch mit 150mm² nicht eingehalten";
const char* const WarnungSicherungUnterIges = "Achtung: Nennstrom der Sicherung liegt unter Iges";

namespace {

std::string Zahl(CheckedReal x) { return ZahlText(x.value()); }
std::string Gitter(CheckedReal x) { return GitterZahlText(x.value()); }

}  // namespace

void GitterSpannungsfall(const TBerechnungsWerte& W, TErgebnisAusgabe& Ausgabe) {
  Ausgabe.AusgabeZelle(3, 0, "Iges     A");
  Ausgabe.AusgabeZelle(4, 0, "Iges*m  A*m");
  for (int i = 1; i <= W.Anzahl; ++i) {
    const TLeitungsAbschnitt& A = W.Abschnitt[static_cast<std::size_t>(i)];
    Ausgabe.AusgabeZelle(1, i, Gitter(A.Iw) + " A");
    Ausgabe.AusgabeZelle(2, i, Gitter(A.Ibl) + " A");
    Ausgabe.AusgabeZelle(3, i, Gitter(A.IAbschnitt) + "A");
    Ausgabe.AusgabeZelle(4, i, Gitter(A.IAbschnittM) + " A*m");
  }
}

void GitterLeistungsverlust(const TBerechnungsWerte& W, TErgebnisAusgabe& Ausgabe) {
  Ausgabe.AusgabeZelle(3, 0, "Iges²");
  Ausgabe.AusgabeZelle(4, 0, "Iges² * m");
  for (int i = 1; i <= W.Anzahl; ++i) {
    const TLeitungsAbschnitt& A = W.Abschnitt[static_cast<std::size_t>(i)];
    Ausgabe.AusgabeZelle(1, i, Gitter(A.Iw) + " A");
    Ausgabe.AusgabeZelle(2, i, Gitter(A.Ibl) + " A");
    Ausgabe.AusgabeZelle(3, i, Gitter(A.IAbschnittQuadrat) + "A²");
    Ausgabe.AusgabeZelle(4, i, Gitter(A.IAbschnittQuadratM) + "A²*m");
  }
}

std::string ZeileUvMax(CheckedReal UvMax) { return "Uv_Max= " + Zahl(UvMax) + "V"; }
std::string ZeilePvMax(CheckedReal PvMax) { return "Pv_Max= " + Zahl(PvMax) + "W"; }
std::string ZeilePges(CheckedReal Pges) { return "Pges= " + Zahl(Pges) + "W"; }

std::string ZeileVerlustQuerschnitt(int VerlustNachPv, CheckedReal A) {
  const char* Art = VerlustNachPv == 1 ? "Pv" : "Uv";
  return std::string("Querschnitt unter Brücksichtigung von ") + Art + ":  A=" + Zahl(A) + "mm²";
}

std::string ZeileIges(CheckedReal Iges, CheckedReal CosPhiGes) {
  return "Iges=" + Zahl(Iges) + "A  cosPhiGes= " + Zahl(CosPhiGes);
}

std::string ZeileGruppe(int VerlegungsArt, CheckedReal A) {
  return "Nach VDE0100 Teil 430  Gruppe " + VerlegeartKennung(VerlegungsArt) + ":   A=" + Zahl(A) + "mm²";
}

std::string ZeileZuVerlegen(bool WegenVde, CheckedReal A) {
  return std::string(WegenVde ? "Zu Verlegender Querschnitt wegen VDE:  A=" : "Zu Verlegender Querschnitt:  A=") +
         Zahl(A) + "mm²";
}

std::string ZeileNennstrom(CheckedReal Nennstrom) { return "Nennstrom der Sicherung In =" + Zahl(Nennstrom) + " A"; }
std::string ZeileUv(CheckedReal Uv) { return "Uv = " + Zahl(Uv) + " V"; }
std::string ZeilePv(CheckedReal Pv) { return "Pv = " + Zahl(Pv) + " W"; }

std::string WarnungBelastbarkeit(Extended Ampacity70) {
  return "Achtung: Belastbarkeit überschritten, 70mm² tragen nur " + ZahlText(Ampacity70) + "A";
}
