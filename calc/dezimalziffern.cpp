#include "calc/dezimalziffern.h"

#include <charconv>
#include <optional>
#include <stdexcept>
#include <string_view>
#include <system_error>

#include "calc/ganzzahl_ziffern.h"

namespace {

constexpr int AnzahlZiffern = 18;

// The exponent after the 'e' of a scientific text, "+05" or "-4951".
int ExponentAus(std::string_view Text) {
  const bool Minus = Text.front() == '-';
  int Betrag = 0;
  std::from_chars(Text.data() + 1, Text.data() + Text.size(), Betrag);
  return Minus ? -Betrag : Betrag;
}

}  // namespace

TDezimalZiffern DezimalZiffern(Extended Wert) {
  // The same digits by integer arithmetic, many times faster than to_chars,
  // for the magnitudes that reports and grids mostly show.
  if (std::optional<TDezimalZiffern> Ganzzahlig = GanzzahligeZiffern(Wert)) return *Ganzzahlig;

  // to_chars gives the exact value rounded to nearest and, unlike printf,
  // always with a '.' whatever the process locale:  "-d.ddddddddddddddddde+ddd"
  char Puffer[64];
  const auto [Ende, Fehler] =
      std::to_chars(Puffer, Puffer + sizeof Puffer, Wert, std::chars_format::scientific, AnzahlZiffern - 1);
  if (Fehler != std::errc{}) throw std::logic_error("DezimalZiffern: value does not fit the buffer");
  std::string_view Text(Puffer, static_cast<std::size_t>(Ende - Puffer));

  TDezimalZiffern Ergebnis;
  Ergebnis.Negativ = Text.front() == '-';
  if (Ergebnis.Negativ) Text.remove_prefix(1);
  if (Text.size() < AnzahlZiffern + 4 || Text[1] != '.' || Text[AnzahlZiffern + 1] != 'e')
    throw std::logic_error("DezimalZiffern: not a finite value");

  Ergebnis.Ziffern[0] = Text[0];
  Text.copy(Ergebnis.Ziffern.data() + 1, AnzahlZiffern - 1, 2);
  // d.ddd x 10^X is 0.dddd x 10^(X+1).
  Ergebnis.Exponent = ExponentAus(Text.substr(AnzahlZiffern + 2)) + 1;
  return Ergebnis;
}
