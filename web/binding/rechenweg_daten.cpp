/*
 * Turns the form model's worked solution and its line drawing record into plain JavaScript objects
 * through emscripten::val. Small helpers each build one nested level: result points, steps, step
 * groups and loads. RechenwegObjekt and LeitungsbildObjekt put these together into the top-level
 * objects. Every list becomes a JavaScript array filled in the C++ container's order.
 */
#include "web/binding/rechenweg_daten.h"

#include <string>
#include <vector>

using emscripten::val;

namespace {

// Calls the array's own JavaScript push, so elements keep their order.
void Anhaengen(val& Feld, const val& Wert) { Feld.call<void>("push", Wert); }

// An empty list gives an empty array, never null.
val Texte(const std::vector<std::string>& Liste) {
  val Feld = val::array();
  for (const std::string& Text : Liste) Anhaengen(Feld, val(Text));
  return Feld;
}

val Punkt(const TErgebnisPunkt& P) {
  val Objekt = val::object();
  Objekt.set("vorne", P.Vorne);
  Objekt.set("stark", P.Stark);
  Objekt.set("hinten", P.Hinten);
  Objekt.set("warnung", P.Warnung);
  return Objekt;
}

// Only rechnung and belege are lists, each becoming an array of strings.
val Schritt(const TRechenwegZeile& Z) {
  val Objekt = val::object();
  Objekt.set("was", Z.Was);
  Objekt.set("rechnung", Texte(Z.Rechnung));
  Objekt.set("ergebnis", Z.Ergebnis);
  Objekt.set("eingabe", Z.Eingabe);
  Objekt.set("belege", Texte(Z.Belege));
  Objekt.set("folgerung", Z.Folgerung);
  Objekt.set("warnung", Z.Warnung);
  return Objekt;
}

val Gruppe(const TRechenwegGruppe& G) {
  val Schritte = val::array();
  for (const TRechenwegZeile& Z : G.Zeilen) Anhaengen(Schritte, Schritt(Z));
  val Objekt = val::object();
  Objekt.set("titel", G.Titel);
  Objekt.set("schritte", Schritte);
  return Objekt;
}

val Last(const TLeitungsbildLast& L) {
  val Objekt = val::object();
  Objekt.set("laenge", L.Laenge);
  Objekt.set("abschnittsstrom", L.Abschnittsstrom);
  Objekt.set("strom", L.Strom);
  Objekt.set("cosPhi", L.CosPhi);
  Objekt.set("spannung", L.Spannung);
  Objekt.set("fall", L.Fall);
  return Objekt;
}

}  // namespace

// With no points or groups both keys still hold empty arrays, which the page can iterate without
// checks.
val RechenwegObjekt(const TRechenwegAnzeige& Anzeige) {
  val Punkte = val::array();
  for (const TErgebnisPunkt& P : Anzeige.Ergebnis) Anhaengen(Punkte, Punkt(P));
  val Gruppen = val::array();
  for (const TRechenwegGruppe& G : Anzeige.Gruppen) Anhaengen(Gruppen, Gruppe(G));
  val Daten = val::object();
  Daten.set("ergebnis", Punkte);
  Daten.set("gruppen", Gruppen);
  return Daten;
}

// A record without loads still yields lasten as an empty array beside einspeisung.
val LeitungsbildObjekt(const TLeitungsbildDaten& Daten) {
  val Lasten = val::array();
  for (const TLeitungsbildLast& L : Daten.Lasten) Anhaengen(Lasten, Last(L));
  val Objekt = val::object();
  Objekt.set("einspeisung", Daten.Einspeisung);
  Objekt.set("lasten", Lasten);
  return Objekt;
}
