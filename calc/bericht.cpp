/*
 * Builds the texts of the report lines and of the output grid from a calculation's working values.
 * Report numbers are formatted with ZahlText and grid numbers with GitterZahlText. Both grid modes
 * share one writer. They differ only in the headers of columns 3 and 4, in which section values
 * those columns show, and in their units, which each mode picks by member pointers.
 */
#include "calc/bericht.h"

#include "zahlen/zahltext.h"
#include "tables/nachschlagen.h"

const char* const WarnungVerlust150 = "Achtung: Der zulässige Verlust wird auch mit 150mm² nicht eingehalten";
const char* const WarnungSicherungUnterIges = "Achtung: Nennstrom der Sicherung liegt unter Iges";

namespace {

std::string Zahl(CheckedReal x) { return ZahlText(x.value()); }
std::string Gitter(CheckedReal x) { return GitterZahlText(x.value()); }

// What columns 3 and 4 of the output grid hold in one loss mode.
struct TGitterForm {
  // Wert3 and Wert4 point to members of TLeitungsAbschnitt, so one loop can show a different
  // section value in each mode.
  const char* Kopf3;
  const char* Kopf4;
  CheckedReal TLeitungsAbschnitt::*Wert3;
  const char* Einheit3;
  CheckedReal TLeitungsAbschnitt::*Wert4;
  const char* Einheit4;
};

void GitterSchreiben(const TGitterForm& Form, const TBerechnungsWerte& W, TErgebnisAusgabe& Ausgabe) {
  Ausgabe.AusgabeZelle(3, 0, Form.Kopf3);
  Ausgabe.AusgabeZelle(4, 0, Form.Kopf4);
  // Abschnitt is read from index 1, matching the grid row number, because grid row 0 holds the
  // headers.
  for (int i = 1; i <= W.Anzahl; ++i) {
    const TLeitungsAbschnitt& A = W.Abschnitt[static_cast<std::size_t>(i)];
    // Columns 1 and 2 are the same in both modes; column 0 is not written here.
    Ausgabe.AusgabeZelle(1, i, Gitter(A.Iw) + " A");
    Ausgabe.AusgabeZelle(2, i, Gitter(A.Ibl) + " A");
    // The unit is appended as given, with no separator added: in voltage-drop mode "A" has no
    // space and " A*m" has one, giving "24A" and "288 A*m".
    Ausgabe.AusgabeZelle(3, i, Gitter(A.*Form.Wert3) + Form.Einheit3);
    Ausgabe.AusgabeZelle(4, i, Gitter(A.*Form.Wert4) + Form.Einheit4);
  }
}

}  // namespace

void GitterSpannungsfall(const TBerechnungsWerte& W, TErgebnisAusgabe& Ausgabe) {
  GitterSchreiben({"Iges     A", "Iges*m  A*m", &TLeitungsAbschnitt::IAbschnitt, "A",
                   &TLeitungsAbschnitt::IAbschnittM, " A*m"},
                  W, Ausgabe);
}

void GitterLeistungsverlust(const TBerechnungsWerte& W, TErgebnisAusgabe& Ausgabe) {
  // These units carry no leading space, giving "576A²" and "6912A²*m".
  GitterSchreiben({"Iges²", "Iges² * m", &TLeitungsAbschnitt::IAbschnittQuadrat, "A²",
                   &TLeitungsAbschnitt::IAbschnittQuadratM, "A²*m"},
                  W, Ausgabe);
}

std::string ZeileUvMax(CheckedReal UvMax) { return "Uv_Max= " + Zahl(UvMax) + "V"; }
std::string ZeilePvMax(CheckedReal PvMax) { return "Pv_Max= " + Zahl(PvMax) + "W"; }
std::string ZeilePges(CheckedReal Pges) { return "Pges= " + Zahl(Pges) + "W"; }

std::string ZeileVerlustQuerschnitt(int VerlustNachPv, CheckedReal A) {
  // Only VerlustAlsLeistungsverlust gives "Pv"; every other mode value is labelled "Uv".
  const char* Art = VerlustIstLeistung(VerlustNachPv) ? "Pv" : "Uv";
  return std::string("Querschnitt unter Brücksichtigung von ") + Art + ":  A=" + Zahl(A) + "mm²";
}

std::string ZeileIges(CheckedReal Iges, CheckedReal CosPhiGes) {
  return "Iges=" + Zahl(Iges) + "A  cosPhiGes= " + Zahl(CosPhiGes);
}

std::string ZeileGruppe(int VerlegungsArt, CheckedReal A) {
  return "Nach VDE0100 Teil 430  Gruppe " + VerlegeartKennung(VerlegungsArt) + ":   A=" + Zahl(A) + "mm²";
}

std::string ZeileZuVerlegen(bool WegenVde, CheckedReal A) {
  // WegenVde only chooses the wording of the line; the area is formatted the same either way.
  return std::string(WegenVde ? "Zu Verlegender Querschnitt wegen VDE:  A="
                              : "Zu Verlegender Querschnitt:  A=") +
         Zahl(A) + "mm²";
}

std::string ZeileNennstrom(CheckedReal Nennstrom) {
  return "Nennstrom der Sicherung In =" + Zahl(Nennstrom) + " A";
}
std::string ZeileUv(CheckedReal Uv) { return "Uv = " + Zahl(Uv) + " V"; }
std::string ZeilePv(CheckedReal Pv) { return "Pv = " + Zahl(Pv) + " W"; }

// Takes a plain Extended rather than a CheckedReal, so it is formatted by ZahlText directly.
std::string WarnungBelastbarkeit(Extended Belastbarkeit70) {
  return "Achtung: Belastbarkeit überschritten, 70mm² tragen nur " + ZahlText(Belastbarkeit70) + "A";
}
