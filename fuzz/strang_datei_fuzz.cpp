// The line file reader on arbitrary bytes. It either refuses the bytes with
// a message or returns inputs that the writer writes and the reader reads
// back unchanged; the report without a window runs on every accepted file.

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>
#include <variant>

#include "formular/bericht_lauf.h"
#include "datei/strang_datei.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* Daten, std::size_t Groesse) {
  const std::string_view Bytes(reinterpret_cast<const char*>(Daten), Groesse);
  const std::variant<TStrangEingaben, std::string> Ergebnis = StrangDateiLesen(Bytes);
  if (const auto* Meldung = std::get_if<std::string>(&Ergebnis)) {
    if (Meldung->empty()) std::abort();  // a refusal always says why
    return 0;
  }
  const TStrangEingaben& Eingaben = std::get<TStrangEingaben>(Ergebnis);
  const std::variant<TStrangEingaben, std::string> Wieder = StrangDateiLesen(StrangDateiText(Eingaben));
  if (!std::holds_alternative<TStrangEingaben>(Wieder) || !(std::get<TStrangEingaben>(Wieder) == Eingaben))
    std::abort();
  const TBerichtLauf Lauf = BerichtBerechnen(Eingaben);
  if (Lauf.Ausgabetabelle.size() != static_cast<std::size_t>(Eingaben.Anzahl) + 1) std::abort();
  return 0;
}
