// The exercise module's part for the page's address "#uebung=STUFE:NUMMER":
// the choice checked as the command line's --uebung checks it.
#include <emscripten/bind.h>

#include <string>
#include <string_view>
#include <variant>

#include "uebung/wahl.h"

namespace {

// The command line's message without the option's name before it; empty
// when the choice names a task (then STUFE and NUMMER are the page's own
// level and number fields' values).
std::string WahlPruefen(const std::string& Argument) {
  const std::variant<TUebungsWahl, std::string> Wahl = UebungsWahlLesen(Argument);
  const auto* Meldung = std::get_if<std::string>(&Wahl);
  if (Meldung == nullptr) return {};
  constexpr std::string_view Praefix = "--uebung: ";
  return Meldung->starts_with(Praefix) ? Meldung->substr(Praefix.size()) : *Meldung;
}

}  // namespace

EMSCRIPTEN_BINDINGS(stranguebung_link) { emscripten::function("wahlPruefen", &WahlPruefen); }
