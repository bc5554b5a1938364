#include "zahlen/zahlwert.h"

#include <optional>
#include <string_view>

#include "zahlen/fehler.h"
#include "zahlen/exakter_zahlwert.h"
#include "zahlen/kurzer_zahlwert.h"

namespace {

bool IstZiffer(char Zeichen) { return Zeichen >= '0' && Zeichen <= '9'; }

std::string_view OhneFuehrendeLeerzeichen(std::string_view Text) {
  const auto Anfang = Text.find_first_not_of(' ');
  return Anfang == std::string_view::npos ? std::string_view() : Text.substr(Anfang);
}

std::string_view OhneRandLeerzeichen(std::string_view Text) {
  Text = OhneFuehrendeLeerzeichen(Text);
  return Text.substr(0, Text.find_last_not_of(' ') + 1);
}

// Reads the digits at the front of Text and removes them from it.
std::string_view ZiffernLesen(std::string_view& Text) {
  std::size_t Anzahl = 0;
  while (Anzahl < Text.size() && IstZiffer(Text[Anzahl])) ++Anzahl;
  const std::string_view Ziffern = Text.substr(0, Anzahl);
  Text.remove_prefix(Anzahl);
  return Ziffern;
}

// Reads an optional '+' or '-' at the front of Text.
std::string_view VorzeichenLesen(std::string_view& Text) {
  if (Text.empty() || (Text.front() != '+' && Text.front() != '-')) return {};
  const std::string_view Vorzeichen = Text.substr(0, 1);
  Text.remove_prefix(1);
  return Vorzeichen;
}

// Checks the number form and rewrites it in the "C" form that the readers take:
//   " -1,5e2 " -> "-01.5e2"   ",5" -> "0.5"   "," -> "0."   "3.0" -> nothing
// The "0" in front keeps a lone comma a number.
std::optional<std::string> CZahlText(std::string_view Text) {
  Text = OhneRandLeerzeichen(Text);
  std::string Ergebnis(VorzeichenLesen(Text));
  const std::string_view Ganz = ZiffernLesen(Text);
  Ergebnis += "0";
  Ergebnis += Ganz;
  if (!Text.empty() && Text.front() == ',') {
    Text.remove_prefix(1);
    Ergebnis += ".";
    Ergebnis += ZiffernLesen(Text);
  } else if (Ganz.empty()) {
    return std::nullopt;  // neither a digit nor the comma before the exponent
  }
  if (!Text.empty() && (Text.front() == 'E' || Text.front() == 'e')) {
    Text.remove_prefix(1);
    Ergebnis += "e";
    Ergebnis += VorzeichenLesen(Text);
    const std::string_view Exponent = ZiffernLesen(Text);
    if (Exponent.empty()) return std::nullopt;
    Ergebnis += Exponent;
  }
  if (!Text.empty()) return std::nullopt;
  return Ergebnis;
}

}  // namespace

Extended ZahlWert(const std::string& Text) {
  const std::optional<std::string> CText = CZahlText(Text);
  if (!CText) throw TRechenFehler(MeldungKeinFliesskommawert(Text));
  // Short texts, as typed into the window, need no general conversion.
  if (const std::optional<Extended> Kurz = KurzerZahlWert(*CText)) return *Kurz;

  // Any other length or exponent: exact big-integer arithmetic.
  const std::optional<Extended> Wert = ExakterZahlWert(*CText);
  if (!Wert) throw TRechenFehler(MeldungKeinFliesskommawert(Text));
  return *Wert;
}

std::int32_t GanzzahlWert(const std::string& Text) {
  std::string_view Rest = OhneFuehrendeLeerzeichen(Text);
  const bool Negativ = VorzeichenLesen(Rest) == "-";
  if (Rest.empty()) throw TRechenFehler(MeldungKeinIntegerwert(Text));

  // The magnitude may reach 2^31 for the smallest value; stopping there keeps
  // a long digit string from overflowing.
  constexpr std::int64_t Grenze = std::int64_t{1} << 31;
  std::int64_t Betrag = 0;
  for (const char Zeichen : Rest) {
    if (!IstZiffer(Zeichen)) throw TRechenFehler(MeldungKeinIntegerwert(Text));
    Betrag = Betrag * 10 + (Zeichen - '0');
    if (Betrag > Grenze) throw TRechenFehler(MeldungKeinIntegerwert(Text));
  }
  const std::int64_t Wert = Negativ ? -Betrag : Betrag;
  if (Wert >= Grenze) throw TRechenFehler(MeldungKeinIntegerwert(Text));
  return static_cast<std::int32_t>(Wert);
}
