#include "web/binding/blatt_daten.h"

#include <string>
#include <vector>

#include "formular/hilfe_texte.h"
#include "web/binding/rechenweg_daten.h"

using emscripten::val;

namespace {

val Tabelle(const std::vector<std::vector<std::string>>& Zeilen) {
  val Feld = val::array();
  for (const std::vector<std::string>& Zellen : Zeilen) {
    val Reihe = val::array();
    for (const std::string& Zelle : Zellen) Reihe.call<void>("push", Zelle);
    Feld.call<void>("push", Reihe);
  }
  return Feld;
}

}  // namespace

val BlattObjekt(const TBerechnungsblatt& Blatt) {
  val B = val::object();
  B.set("titel", Blatt.Titel);
  B.set("veraltet", Blatt.Veraltet);
  B.set("fehler", Blatt.Fehler);
  val Eingaben = val::array();
  for (const auto& [Name, Wert] : Blatt.Eingaben) {
    val Paar = val::array();
    Paar.call<void>("push", Name);
    Paar.call<void>("push", Wert);
    Eingaben.call<void>("push", Paar);
  }
  B.set("eingaben", Eingaben);
  B.set("eingabetabelle", Tabelle(Blatt.Eingabetabelle));
  val Bericht = val::array();
  for (const TBlattBerichtszeile& Zeile : Blatt.Bericht) {
    val Z = val::object();
    Z.set("text", Zeile.Text);
    Z.set("warnung", Zeile.Warnung);
    Bericht.call<void>("push", Z);
  }
  B.set("bericht", Bericht);
  B.set("ausgabetabelle", Tabelle(Blatt.Ausgabetabelle));
  B.set("rechenweg", RechenwegObjekt(Blatt.Rechenweg));
  return B;
}

val HilfeObjekt() {
  val Feld = val::array();
  for (const THilfeText& Hilfe : Bedienhilfen()) {
    val H = val::object();
    H.set("name", std::string(Hilfe.Name));
    H.set("text", std::string(Hilfe.Text));
    Feld.call<void>("push", H);
  }
  return Feld;
}
