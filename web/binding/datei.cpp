#include "web/binding/datei.h"

#include <emscripten/bind.h>

#include <string_view>
#include <variant>

#include "datei/link_datei.h"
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

val DateiWert(const TStrangDatei& Datei) {
  val Wert = EingabenWert(Datei.Eingaben, Datei.Nachweis);
  TitelNotizenWert(Wert, Datei.Titel, Datei.Notizen);
  return Wert;
}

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
  return Ergebnis({}, DateiWert(std::get<TStrangDatei>(Gelesen)));
}

// The Nachweis's inputs at their defaults, an empty title and empty notes
// write the file as before.
std::string DateiText(const val& Eingaben) {
  return StrangDateiText(TStrangDatei{EingabenAusWert(Eingaben), NachweisAusWert(Eingaben),
                                      TitelAusWert(Eingaben), NotizenAusWert(Eingaben)});
}

// ---- Share by link: the text after "#datei=" and back. The message names
// the file "Link"; a text that is no base64url has its own.
std::string LinkText(const val& Eingaben) { return Base64UrlText(DateiText(Eingaben)); }

val LinkLesen(const std::string& Text) {
  const std::variant<TStrangDatei, std::string> Gelesen = LinkDateiLesen(Text);
  if (const auto* Meldung = std::get_if<std::string>(&Gelesen)) return Ergebnis(*Meldung, val::null());
  return Ergebnis({}, DateiWert(std::get<TStrangDatei>(Gelesen)));
}
// ---- End of share by link

std::string DateiLesefehler(const std::string& Name, const std::string& Grund) {
  return DateiNichtZuLesen(Name, Grund);
}

EMSCRIPTEN_BINDINGS(strangdatei) {
  emscripten::function("lesen", &DateiLesen);
  emscripten::function("text", &DateiText);
  emscripten::function("lesefehler", &DateiLesefehler);
  emscripten::function("hoechstgroesse", &Hoechstgroesse);
  emscripten::function("linkText", &LinkText);
  emscripten::function("linkLesen", &LinkLesen);
}
