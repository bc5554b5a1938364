#include "uebung/nachweis_schritt.h"

#include <cctype>
#include <vector>

#include "formular/rechenweg_nachweis.h"

namespace {

using std::string;

// The rows whose name begins so, in the order tried: a recommendation is the
// row "Empfehlung" when the Nachweis is met.
std::vector<string> Anfaenge(const string& K) {
  if (K == frage::Haeufungsfaktor) return {"Häufungsfaktor"};
  if (K == frage::Iz) return {"Belastbarkeit bei Umgebungstemperatur und Häufung"};
  if (K == frage::Ueberlastschutz) return {"Überlastschutz: "};
  if (K == frage::Leitungslaenge) return {"Leitungslänge"};
  if (K == frage::RSchleife) return {"Widerstand der Fehlerschleife"};
  if (K == frage::Zs) return {"Schleifenimpedanz am Ende der Leitung"};
  if (K == frage::Ik) return {"Kurzschlussstrom am Ende der Leitung"};
  if (K == frage::Ia) return {"Abschaltstrom"};
  if (K == frage::Abschaltbedingung) return {"Abschaltbedingung: "};
  if (K == frage::Erfuellt) return {"Nachweis: "};
  if (K == frage::EmpfehlungQuerschnitt) return {"Empfohlener Querschnitt: ", "Empfehlung"};
  if (K == frage::EmpfehlungNennstrom) return {"Empfohlener Nennstrom: ", "Empfehlung"};
  return {};
}

// A condition without the value put in at its end: "… Ik(A') ≥ Ia(In') = 80 A"
// ends before " = 80 A"; a bound of the rule ("Zs = 0") has no unit and stays.
string OhneZahlen(string Text) {
  const std::size_t i = Text.rfind(" = ");
  if (i == string::npos || i + 3 >= Text.size() || !std::isdigit(static_cast<unsigned char>(Text[i + 3])))
    return Text;
  if (Text.find(' ', i + 3) == string::npos) return Text;
  return Text.substr(0, i);
}

TSchrittText AusZeile(const TRechenwegZeile& Z) {
  TSchrittText S;
  S.Ergebnis = Z.Ergebnis;
  S.Eingabe = Z.Eingabe;
  const std::size_t Doppelpunkt = Z.Was.find(": ");
  if (Doppelpunkt != string::npos) {
    // A check or a choice: its name, then its condition.
    S.Was = Z.Was.substr(0, Doppelpunkt);
    string Bedingung = OhneZahlen(Z.Was.substr(Doppelpunkt + 2));
    // A choice ("der kleinste bis 70 mm² mit …"): its symbol and the conditions
    // only, as the bound of the series may be the very value asked.
    if (const std::size_t Mit = Bedingung.find(" mit "); !Z.Rechnung.empty() && Mit != string::npos)
      Bedingung = Bedingung.substr(Mit + 5);
    S.Formel = Z.Rechnung.empty() ? Bedingung : Z.Rechnung.front() + " mit " + Bedingung;
    S.Eingesetzt = Z.Rechnung.empty() ? Z.Folgerung : string();
    if (!Z.Rechnung.empty()) S.Folgerung = Z.Folgerung;
    return S;
  }
  // The name up to its first comma: what follows names the task's own case.
  S.Was = Z.Was.substr(0, Z.Was.find(", "));
  if (!Z.Rechnung.empty()) S.Formel = Z.Rechnung.front();
  if (Z.Rechnung.size() > 1) S.Eingesetzt = Z.Rechnung[1];
  S.Folgerung = Z.Folgerung;
  return S;
}

}  // namespace

std::optional<TSchrittText> NachweisFragenSchritt(const TUebungsAufgabe& Aufgabe, const TFrage& Frage) {
  const TLoesung& L = Aufgabe.Loesung;
  if (!Frage.AusNachweis || !L.Grundlage || !L.Nachweis) return std::nullopt;
  const TRechenwegGruppe Teil = RechenwegNachweis(*L.Grundlage, L.NachweisEingaben, *L.Nachweis);
  for (const string& Anfang : Anfaenge(Frage.Schluessel))
    for (const TRechenwegZeile& Z : Teil.Zeilen)
      if (!Z.Eingabe && Z.Was.rfind(Anfang, 0) == 0) return AusZeile(Z);
  return std::nullopt;
}
