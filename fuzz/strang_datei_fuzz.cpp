// The line file reader on arbitrary bytes. It either refuses the bytes with
// a message or returns inputs, the Nachweis's included, that the writer
// writes and the reader reads back unchanged; the report without a window
// runs on every accepted file. The plain reader agrees with the whole one.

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
  const std::variant<TStrangDatei, std::string> Ergebnis = StrangDateiInhaltLesen(Bytes);
  const std::variant<TStrangEingaben, std::string> Eingabenteil = StrangDateiLesen(Bytes);
  if (const auto* Meldung = std::get_if<std::string>(&Ergebnis)) {
    if (Meldung->empty()) std::abort();  // a refusal always says why
    if (std::get_if<std::string>(&Eingabenteil) == nullptr || std::get<std::string>(Eingabenteil) != *Meldung)
      std::abort();
    return 0;
  }
  const TStrangDatei& Datei = std::get<TStrangDatei>(Ergebnis);
  if (!std::holds_alternative<TStrangEingaben>(Eingabenteil) ||
      !(std::get<TStrangEingaben>(Eingabenteil) == Datei.Eingaben))
    std::abort();
  const std::string Text = StrangDateiText(Datei);
  const std::variant<TStrangDatei, std::string> Wieder = StrangDateiInhaltLesen(Text);
  if (!std::holds_alternative<TStrangDatei>(Wieder) || !(std::get<TStrangDatei>(Wieder) == Datei))
    std::abort();
  // Default Nachweis inputs are written as the plain inputs are.
  if (Datei.Nachweis == TNachweisEingaben{} && Text != StrangDateiText(Datei.Eingaben)) std::abort();
  const TBerichtLauf Lauf = BerichtBerechnen(Datei.Eingaben);
  if (Lauf.Ausgabetabelle.size() != static_cast<std::size_t>(Datei.Eingaben.Anzahl) + 1) std::abort();
  return 0;
}
