/*
 * Converts the form model's sheet record, TBerechnungsblatt, into the nested plain object the
 * page's printed sheet uses, and lists the help text of each input control. Tabelle and Paare turn
 * string tables and label–value pairs into nested arrays. StatusName maps a check's status to its
 * camelCase name, and Nachweis builds the optional Nachweis block or null. BlattObjekt combines
 * these with the report lines, the worked solution and the short summary. HilfeObjekt walks
 * Bedienhilfen in its own order.
 */
#include "web/binding/blatt_daten.h"

#include <string>
#include <vector>

#include "formular/hilfe_texte.h"
#include "web/binding/rechenweg_daten.h"

using emscripten::val;

namespace {

// Each row is pushed with as many cells as it holds, so ragged rows stay ragged; an empty table
// gives [].
val Tabelle(const std::vector<std::vector<std::string>>& Zeilen) {
  val Feld = val::array();
  for (const std::vector<std::string>& Zellen : Zeilen) {
    val Reihe = val::array();
    for (const std::string& Zelle : Zellen) Reihe.call<void>("push", Zelle);
    Feld.call<void>("push", Reihe);
  }
  return Feld;
}

// Each pair becomes a two-element array [name, value], not an object, keeping the input order.
val Paare(const std::vector<std::pair<std::string, std::string>>& Liste) {
  val Feld = val::array();
  for (const auto& [Name, Wert] : Liste) {
    val Paar = val::array();
    Paar.call<void>("push", Name);
    Paar.call<void>("push", Wert);
    Feld.call<void>("push", Paar);
  }
  return Feld;
}

// These are camelCase names; the Nachweis section in nachweis_daten.cpp uses hyphenated class
// names for the same statuses.
const char* StatusName(TPruefStatus Status) {
  switch (Status) {
    case TPruefStatus::Erfuellt:
      return "erfuellt";
    case TPruefStatus::NichtErfuellt:
      return "nichtErfuellt";
    case TPruefStatus::NichtGeprueft:
      return "nichtGeprueft";
    case TPruefStatus::NichtTabelliert:
      break;
  }
  // Reached for NichtTabelliert and for any value outside the listed cases.
  return "nichtTabelliert";
}

val Nachweis(const std::optional<TBlattNachweis>& N) {
  // A sheet without a Nachweis gives null, which the page can test directly.
  if (!N) return val::null();
  val Pruefungen = val::array();
  for (const TNachweisPruefZeile& Z : N->Pruefungen) {
    val P = val::object();
    P.set("pruefung", Z.Pruefung);
    P.set("wert", Z.Wert);
    P.set("grenze", Z.Grenze);
    P.set("statusText", Z.StatusText);
    // Converted to std::string so that val stores a JavaScript string.
    P.set("status", std::string(StatusName(Z.Status)));
    Pruefungen.call<void>("push", P);
  }
  val Annahmen = val::array();
  for (const std::string& Annahme : N->Annahmen) Annahmen.call<void>("push", Annahme);
  val O = val::object();
  O.set("eingaben", Paare(N->Eingaben));
  O.set("meldung", N->Meldung);
  O.set("pruefungen", Pruefungen);
  O.set("ueberschrift", N->Ueberschrift);
  O.set("erfuellt", N->Erfuellt);
  O.set("annahmen", Annahmen);
  return O;
}

}  // namespace

val BlattObjekt(const TBerechnungsblatt& Blatt) {
  val B = val::object();
  B.set("titel", Blatt.Titel);
  B.set("veraltet", Blatt.Veraltet);
  B.set("fehler", Blatt.Fehler);
  B.set("eingaben", Paare(Blatt.Eingaben));
  B.set("eingabetabelle", Tabelle(Blatt.Eingabetabelle));
  // Report lines become objects so that each line's warning flag travels with its text.
  val Bericht = val::array();
  for (const TBlattBerichtszeile& Zeile : Blatt.Bericht) {
    val Z = val::object();
    Z.set("text", Zeile.Text);
    Z.set("warnung", Zeile.Warnung);
    Bericht.call<void>("push", Z);
  }
  B.set("bericht", Bericht);
  B.set("ausgabetabelle", Tabelle(Blatt.Ausgabetabelle));
  B.set("nachweis", Nachweis(Blatt.Nachweis));
  B.set("rechenweg", RechenwegObjekt(Blatt.Rechenweg));
  // ---- Notes and summary
  B.set("notizen", Blatt.Notizen);
  // Wraps the short summary as a worked solution with an empty second part and keeps only its
  // "ergebnis" field. The summary thus has the same [{vorne, stark, hinten, warnung}] shape as the
  // worked solution's result points.
  B.set("kurz", RechenwegObjekt({Blatt.Kurz, {}})["ergebnis"]);
  // ---- End of notes and summary
  return B;
}

val HilfeObjekt() {
  val Feld = val::array();
  for (const THilfeText& Hilfe : Bedienhilfen()) {
    val H = val::object();
    // Name and text are copied into std::string before being set on the object.
    H.set("name", std::string(Hilfe.Name));
    H.set("text", std::string(Hilfe.Text));
    Feld.call<void>("push", H);
  }
  return Feld;
}
