#include "web/binding/datei.h"

#include <emscripten/bind.h>

#include <string_view>
#include <variant>

#include "datei/strang_datei.h"
#include "formular/datei_texte.h"
#include "web/binding/eingaben_wert.h"

namespace {

using emscripten::val;

val Ergebnis(const std::string& Meldung, const val& Eingaben) {
  val Objekt = val::object();
  Objekt.set("meldung", Meldung);
  Objekt.set("eingaben", Eingaben);
  return Objekt;
}

double Hoechstgroesse() { return static_cast<double>(StrangDateiHoechstgroesse); }

}  // namespace

val DateiLesen(const std::string& Name, double Groesse, const std::string& Bytes) {
  if (!(Groesse >= 0) || Groesse > Hoechstgroesse() || Bytes.size() > StrangDateiHoechstgroesse) {
    // The file itself stays unread; the library's own check of a text one
    // byte too long words the refusal.
    const std::string ZuGross(StrangDateiHoechstgroesse + 1, ' ');
    return Ergebnis(DateiNichtZuOeffnen(Name, std::get<std::string>(StrangDateiLesen(ZuGross))), val::null());
  }
  const std::variant<TStrangDatei, std::string> Gelesen = StrangDateiInhaltLesen(std::string_view(Bytes));
  if (const auto* Meldung = std::get_if<std::string>(&Gelesen))
    return Ergebnis(DateiNichtZuOeffnen(Name, *Meldung), val::null());
  const TStrangDatei& Datei = std::get<TStrangDatei>(Gelesen);
  return Ergebnis({}, EingabenWert(Datei.Eingaben, Datei.Nachweis));
}

// The Nachweis's inputs at their defaults write the file as before.
std::string DateiText(const val& Eingaben) {
  return StrangDateiText(TStrangDatei{EingabenAusWert(Eingaben), NachweisAusWert(Eingaben)});
}

std::string DateiLesefehler(const std::string& Name, const std::string& Grund) {
  return DateiNichtZuLesen(Name, Grund);
}

EMSCRIPTEN_BINDINGS(strangdatei) {
  emscripten::function("lesen", &DateiLesen);
  emscripten::function("text", &DateiText);
  emscripten::function("lesefehler", &DateiLesefehler);
  emscripten::function("hoechstgroesse", &Hoechstgroesse);
}
