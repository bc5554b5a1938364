/*
 * Converts a line's inputs and its Nachweis inputs to and from the plain object that passes
 * between the form and the file library. EingabenWert writes every field, including the cell grid
 * and a nested "nachweis" object. EingabenAusWert and NachweisAusWert start from
 * default-constructed structs and overwrite only the fields whose JavaScript type fits. A missing
 * number therefore keeps its default, while a missing text becomes empty. Title and notes are
 * added and read as two extra top-level fields.
 */
#include "web/binding/eingaben_wert.h"

#include <cstddef>
#include <optional>
#include <string>

#include "datei/extended_hex.h"

namespace {

using emscripten::val;

// A field that is absent or not a number yields Vorgabe; callers pass the struct's own default.
int Ganzzahl(const val& Wert, const char* Name, int Vorgabe) {
  const val Feld = Wert[Name];
  return Feld.isNumber() ? Feld.as<int>() : Vorgabe;
}

// A field that is absent or not a string yields the empty text, not the struct's default.
std::string Text(const val& Wert, const char* Name) {
  const val Feld = Wert[Name];
  return Feld.isString() ? Feld.as<std::string>() : std::string();
}

}  // namespace

val EingabenWert(const TStrangEingaben& Eingaben, const TNachweisEingaben& Nachweis) {
  val Wert = val::object();
  Wert.set("stromart", Eingaben.Stromart);
  Wert.set("spannung", Eingaben.Spannung);
  Wert.set("verlustart", Eingaben.VerlustNachPv);
  Wert.set("verluste", Eingaben.Verluste);
  Wert.set("verlegungsart", Eingaben.VerlegungsArt);
  Wert.set("temperatur", Eingaben.Temperatur);
  Wert.set("gleichzeitigkeit", Eingaben.GleichzeitigkeitText);
  // The simultaneity value is stored as hex text: its 20 hex digits are more bits than a
  // JavaScript number holds, so the exact value survives the round trip.
  Wert.set("gleichzeitigkeitswert", ExtendedHex(Eingaben.Gleichzeitigkeit));
  Wert.set("leitungen", Eingaben.Anzahl);
  val Zeilen = val::array();
  for (const auto& Zeile : Eingaben.Zellen) {
    val Reihe = val::array();
    for (const std::string& Zelle : Zeile) Reihe.call<void>("push", Zelle);
    Zeilen.call<void>("push", Reihe);
  }
  Wert.set("zeilen", Zeilen);
  val N = val::object();
  N.set("anordnung", Nachweis.Anordnung);
  N.set("stromkreise", Nachweis.Stromkreise);
  N.set("schutzorgan", Nachweis.Schutzorgan);
  N.set("abschaltzeit", Nachweis.Abschaltzeit);
  N.set("zv", Nachweis.ZvText);
  N.set("schutzleiter", Nachweis.SchutzleiterText);
  N.set("leitertemperatur", Nachweis.Leitertemperatur);
  N.set("ia", Nachweis.IaText);
  Wert.set("nachweis", N);
  return Wert;
}

TStrangEingaben EingabenAusWert(const val& Wert) {
  TStrangEingaben Eingaben;
  Eingaben.Stromart = Ganzzahl(Wert, "stromart", Eingaben.Stromart);
  // Text fields such as spannung always overwrite the default, with the empty text when the field
  // is missing.
  Eingaben.Spannung = Text(Wert, "spannung");
  Eingaben.VerlustNachPv = Ganzzahl(Wert, "verlustart", Eingaben.VerlustNachPv);
  Eingaben.Verluste = Text(Wert, "verluste");
  Eingaben.VerlegungsArt = Ganzzahl(Wert, "verlegungsart", Eingaben.VerlegungsArt);
  Eingaben.Temperatur = Ganzzahl(Wert, "temperatur", Eingaben.Temperatur);
  Eingaben.GleichzeitigkeitText = Text(Wert, "gleichzeitigkeit");
  // If the hex text is missing or unreadable, Gleichzeitigkeit keeps its default, while
  // GleichzeitigkeitText is still read on its own.
  if (const std::optional<Extended> Wert100 = ExtendedAusHex(Text(Wert, "gleichzeitigkeitswert")))
    Eingaben.Gleichzeitigkeit = *Wert100;
  Eingaben.Anzahl = Ganzzahl(Wert, "leitungen", Eingaben.Anzahl);
  const val Zeilen = Wert["zeilen"];
  // Without a "zeilen" array every cell keeps its default.
  if (!Zeilen.isArray()) return Eingaben;
  // The bounds come from the default grid, not from the JavaScript array. Extra rows and cells are
  // ignored, a short array fills only its leading rows, and entries that are not arrays or strings
  // leave their cells unchanged.
  for (std::size_t Z = 0; Z < Eingaben.Zellen.size(); ++Z) {
    const val Reihe = Zeilen[Z];
    if (!Reihe.isArray()) continue;
    for (std::size_t S = 0; S < Eingaben.Zellen[Z].size(); ++S) {
      const val Zelle = Reihe[S];
      if (Zelle.isString()) Eingaben.Zellen[Z][S] = Zelle.as<std::string>();
    }
  }
  return Eingaben;
}

TNachweisEingaben NachweisAusWert(const val& Wert) {
  TNachweisEingaben Nachweis;
  const val N = Wert["nachweis"];
  // If "nachweis" is null or absent, every Nachweis input keeps its default. Otherwise each field
  // is read on its own.
  if (!N.isUndefined() && !N.isNull()) {
    Nachweis.Anordnung = Ganzzahl(N, "anordnung", Nachweis.Anordnung);
    Nachweis.Stromkreise = Ganzzahl(N, "stromkreise", Nachweis.Stromkreise);
    Nachweis.Schutzorgan = Ganzzahl(N, "schutzorgan", Nachweis.Schutzorgan);
    Nachweis.Abschaltzeit = Ganzzahl(N, "abschaltzeit", Nachweis.Abschaltzeit);
    // Like the other texts, zv, schutzleiter and ia become empty when missing.
    Nachweis.ZvText = Text(N, "zv");
    Nachweis.SchutzleiterText = Text(N, "schutzleiter");
    Nachweis.Leitertemperatur = Ganzzahl(N, "leitertemperatur", Nachweis.Leitertemperatur);
    Nachweis.IaText = Text(N, "ia");
  }
  return Nachweis;
}

// ---- Title and notes
void TitelNotizenWert(val& Wert, const std::string& Titel, const std::string& Notizen) {
  // Writes into an existing object, so it must follow EingabenWert, which creates the object.
  Wert.set("titel", Titel);
  Wert.set("notizen", Notizen);
}

// A missing or non-string title gives the empty text; NotizenAusWert behaves the same.
std::string TitelAusWert(const val& Wert) { return Text(Wert, "titel"); }
std::string NotizenAusWert(const val& Wert) { return Text(Wert, "notizen"); }
// ---- End of title and notes
