/*
 * Builds the page object for the Nachweis section. NachweisObjekt computes the display once from
 * the form, then adds the current inputs, the message with the name of its field, the checks with
 * a status text and a colour class, the value lines with their display text, the heading and the
 * fulfilled flag. The small helpers each map one model struct or enum to its object or string.
 */
#include "web/binding/nachweis_daten.h"

#include <string>

#include "formular/nachweis_anzeige.h"

using emscripten::val;

namespace {

// Keines and any unlisted value give the empty text, meaning the message names no field.
const char* FeldName(TNachweisFeld Feld) {
  switch (Feld) {
    case TNachweisFeld::Anordnung:
      return "Anordnung";
    case TNachweisFeld::Stromkreise:
      return "Stromkreise";
    case TNachweisFeld::Schutzorgan:
      return "Schutzorgan";
    case TNachweisFeld::Abschaltzeit:
      return "Abschaltzeit";
    case TNachweisFeld::Zv:
      return "Zv";
    case TNachweisFeld::Schutzleiter:
      return "Schutzleiter";
    case TNachweisFeld::Leitertemperatur:
      return "Leitertemperatur";
    case TNachweisFeld::Ia:
      return "Ia";
    case TNachweisFeld::Keines:
      break;
  }
  return "";
}

// The status as a class name for its colour.
const char* StatusArt(TPruefStatus Status) {
  // The names are hyphenated class names, unlike the camelCase status names of the sheet record in
  // blatt_daten.cpp.
  switch (Status) {
    case TPruefStatus::Erfuellt:
      return "erfuellt";
    case TPruefStatus::NichtErfuellt:
      return "nicht-erfuellt";
    case TPruefStatus::NichtGeprueft:
      return "nicht-geprueft";
    case TPruefStatus::NichtTabelliert:
      return "nicht-tabelliert";
  }
  return "";
}

val Eingaben(const TFormular& F) {
  const TNachweisEingaben& E = F.NachweisEingaben();
  val Objekt = val::object();
  Objekt.set("anordnung", E.Anordnung);
  // stromkreise is sent as the form's text, where EingabenWert writes the stored number.
  Objekt.set("stromkreise", F.NachweisStromkreiseText());
  Objekt.set("schutzorgan", E.Schutzorgan);
  Objekt.set("abschaltzeit", E.Abschaltzeit);
  Objekt.set("zv", E.ZvText);
  Objekt.set("schutzleiter", E.SchutzleiterText);
  Objekt.set("leitertemperatur", E.Leitertemperatur);
  Objekt.set("ia", E.IaText);
  return Objekt;
}

val Pruefung(const TNachweisPruefZeile& P) {
  val Objekt = val::object();
  // The keys here are name, status (the text) and art (the class). The sheet record uses pruefung,
  // statusText and status for the same fields.
  Objekt.set("name", P.Pruefung);
  Objekt.set("wert", P.Wert);
  Objekt.set("grenze", P.Grenze);
  Objekt.set("status", P.StatusText);
  Objekt.set("art", std::string(StatusArt(P.Status)));
  return Objekt;
}

// A missing value is a dash on the page and the empty text in data-wert;
// the unit stays on the line of its number.
val Zeile(const TNachweisZeile& Z) {
  val Objekt = val::object();
  Objekt.set("schluessel", Z.Schluessel);
  Objekt.set("wert", Z.Wert);
  // Three cases. An empty Wert shows an en dash. An empty Einheit shows Wert alone. Otherwise Wert
  // "230" with Einheit "V" becomes "230" followed by a non-breaking space and "V", so the unit
  // cannot wrap away from its number.
  Objekt.set("anzeige", Z.Wert.empty()      ? std::string("–")
                        : Z.Einheit.empty() ? Z.Wert
                                            : Z.Wert + "\u00a0" + Z.Einheit);
  return Objekt;
}

}  // namespace

val NachweisObjekt(const TFormular& F) {
  // NachweisAnzeige is computed once per call, and every field below reads from this one result.
  const TNachweisAnzeige A = NachweisAnzeige(F);
  val N = val::object();
  N.set("eingaben", Eingaben(F));
  N.set("meldung", A.Meldung);
  // Converted to std::string so that the empty name for Keines reaches the page as an empty
  // string.
  N.set("meldungFeld", std::string(FeldName(A.MeldungFeld)));
  N.set("vorhanden", A.Vorhanden);
  val Pruefungen = val::array();
  for (const TNachweisPruefZeile& P : A.Pruefungen) Pruefungen.call<void>("push", Pruefung(P));
  N.set("pruefungen", Pruefungen);
  val Zeilen = val::array();
  for (const TNachweisZeile& Z : A.Zeilen) Zeilen.call<void>("push", Zeile(Z));
  N.set("zeilen", Zeilen);
  N.set("ueberschrift", A.Ueberschrift);
  N.set("erfuellt", A.Erfuellt);
  return N;
}
