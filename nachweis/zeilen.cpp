/*
 * Turns a TNachweisErgebnis into fixed key, value and unit rows, and each row into one
 * tab-separated line. Optional numbers become ZahlText or "", and check states become answer
 * words. A result that carries a message yields no rows at all.
 */
#include "nachweis/zeilen.h"

#include "zahlen/zahltext.h"

namespace {

// An absent value gives the empty string, so a missing entry still keeps its row and key.
std::string Zahl(const std::optional<Extended>& Wert) { return Wert ? ZahlText(*Wert) : std::string(); }

// "ja", "nein", "nicht tabelliert", or "" when the check was not made.
std::string Antwort(const TNachweisPruefung& P) {
  switch (P.Status) {
    case TPruefStatus::Erfuellt:
      return "ja";
    case TPruefStatus::NichtErfuellt:
      return "nein";
    case TPruefStatus::NichtTabelliert:
      return "nicht tabelliert";
    case TPruefStatus::NichtGeprueft:
      // NichtGeprueft breaks out to the shared empty return, as would any value outside the four
      // named cases.
      break;
  }
  return "";
}

}  // namespace

std::vector<TNachweisZeile> NachweisZeilen(const TNachweisErgebnis& R) {
  // A non-empty message means no rows at all, not 24 rows of empty values.
  if (!R.Meldung.empty()) return {};
  // Erfuellt is a plain bool, so it is the one answer here that is never empty.
  return {
      {"Haeufungsfaktor", Zahl(R.Haeufungsfaktor), ""},
      {"Temperaturfaktor", Zahl(R.Temperaturfaktor), ""},
      {"Ir", Zahl(R.Ir), "A"},
      {"Iz", Zahl(R.Iz), "A"},
      {"Ib", Zahl(R.Ib), "A"},
      {"In", Zahl(R.In), "A"},
      {"Belastbarkeit", Antwort(R.Belastbarkeit), ""},
      {"Ueberlastschutz", Antwort(R.Ueberlastschutz), ""},
      {"Verlust", Antwort(R.Verlust), ""},
      {"Leitungslaenge", Zahl(R.Leitungslaenge), "m"},
      {"U0", Zahl(R.U0), "V"},
      {"Schutzleiter", Zahl(R.Schutzleiter), "mm²"},
      {"RSchleife", Zahl(R.RSchleife), "Ω"},
      {"Abschaltzeit", Zahl(R.Abschaltzeit), "s"},
      {"Ia", Zahl(R.Ia), "A"},
      {"ZsMax", Zahl(R.ZsMax), "Ω"},
      {"ZsMessung", Zahl(R.ZsMessung), "Ω"},
      {"Zs", Zahl(R.Zs), "Ω"},
      {"Ik", Zahl(R.Ik), "A"},
      {"LMax", Zahl(R.LMax), "m"},
      {"Abschaltbedingung", Antwort(R.Abschaltbedingung), ""},
      {"Erfuellt", R.Erfuellt ? "ja" : "nein", ""},
      {"EmpfehlungQuerschnitt", Zahl(R.EmpfehlungQuerschnitt), "mm²"},
      {"EmpfehlungNennstrom", Zahl(R.EmpfehlungNennstrom), "A"},
  };
}

std::string NachweisZeileText(const TNachweisZeile& Zeile) {
  return Zeile.Schluessel + "\t" + Zeile.Wert + "\t" + Zeile.Einheit;
}
