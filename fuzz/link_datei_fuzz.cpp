// The link decoder on arbitrary text. A text it accepts is the one text the
// encoder writes for those bytes; any bytes encode to a text it decodes back
// to them. The link reader either opens a file that writes and reads back
// unchanged or refuses with a message.

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <optional>
#include <string>
#include <string_view>
#include <variant>

#include "datei/link_datei.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* Daten, std::size_t Groesse) {
  const std::string_view Text(reinterpret_cast<const char*>(Daten), Groesse);

  const std::optional<std::string> Bytes = Base64UrlBytes(Text);
  if (Bytes && Base64UrlText(*Bytes) != Text) std::abort();
  const std::string Kodiert = Base64UrlText(Text);
  const std::optional<std::string> Zurueck = Base64UrlBytes(Kodiert);
  if (!Zurueck || *Zurueck != Text) std::abort();

  const std::variant<TStrangDatei, std::string> Gelesen = LinkDateiLesen(Text);
  if (const auto* Meldung = std::get_if<std::string>(&Gelesen)) {
    if (Meldung->empty()) std::abort();
    if (!Bytes && *Meldung != LinkUngueltig) std::abort();
    return 0;
  }
  const TStrangDatei& Datei = std::get<TStrangDatei>(Gelesen);
  const std::variant<TStrangDatei, std::string> Wieder =
      LinkDateiLesen(Base64UrlText(StrangDateiText(Datei)));
  if (!std::holds_alternative<TStrangDatei>(Wieder) || !(std::get<TStrangDatei>(Wieder) == Datei))
    std::abort();
  return 0;
}
