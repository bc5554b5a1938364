#include "datei/json_dokument.h"

#include <cmath>
#include <cstdlib>
#include <locale.h>
#include <optional>
#include <string>

namespace {

bool IstLeerraum(char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r'; }
bool IstZiffer(char c) { return c >= '0' && c <= '9'; }

// The length of the JSON number at the start of Text, 0 if none starts
// there: -? (0 | [1-9][0-9]*) (. [0-9]+)? ([eE] [+-]? [0-9]+)?
std::size_t ZahlLaenge(std::string_view Text) {
  std::size_t i = 0;
  auto Ziffern = [&] {
    const std::size_t Anfang = i;
    while (i < Text.size() && IstZiffer(Text[i])) ++i;
    return i > Anfang;
  };
  if (i < Text.size() && Text[i] == '-') ++i;
  if (i < Text.size() && Text[i] == '0')
    ++i;
  else if (!Ziffern())
    return 0;
  const std::size_t Ganz = i;
  if (i < Text.size() && Text[i] == '.') {
    ++i;
    if (!Ziffern()) return Ganz;
  }
  const std::size_t OhneExponent = i;
  if (i < Text.size() && (Text[i] == 'e' || Text[i] == 'E')) {
    ++i;
    if (i < Text.size() && (Text[i] == '+' || Text[i] == '-')) ++i;
    if (!Ziffern()) return OhneExponent;
  }
  return i;
}

// True when a double cannot hold the number: it overflows, or a number
// other than zero comes out as zero. Converts as the parser does, with the
// decimal point of the C library's locale.
bool AusserhalbDesBereichs(std::string_view Zahl) {
  std::string Kopie(Zahl);
  const lconv* Ort = localeconv();
  const char Punkt = Ort && Ort->decimal_point && *Ort->decimal_point ? *Ort->decimal_point : '.';
  for (char& c : Kopie)
    if (c == '.') c = Punkt;
  const double Wert = std::strtod(Kopie.c_str(), nullptr);
  if (!std::isfinite(Wert)) return true;
  if (Wert != 0) return false;
  const std::string_view Mantisse = Zahl.substr(0, Zahl.find_first_of("eE"));
  return Mantisse.find_first_of("123456789") != std::string_view::npos;
}

// The text as the parser gets it: numbers out of range become 0.5, padded
// with blanks, so every byte keeps its place. Where the text must stop being
// JSON (a list or object that nests too deep, a NUL outside quotes, which
// the parser would take for the end), it is cut off there, and Halt is that
// byte's index. Texts in quotes are skipped; where the text is no JSON
// before, the parser stops there first.
struct Vorbereitet {
  std::string Text;
  std::optional<std::size_t> Halt;
};

Vorbereitet Vorbereiten(std::string_view Text) {
  std::string Ergebnis(Text);
  int Tiefe = 0;
  for (std::size_t i = 0; i < Ergebnis.size(); ++i) {
    const char c = Ergebnis[i];
    if (c == '"') {
      for (++i; i < Ergebnis.size() && Ergebnis[i] != '"'; ++i)
        if (Ergebnis[i] == '\\') ++i;
    } else if (c == '\0' || ((c == '[' || c == '{') && ++Tiefe > JsonHoechsteTiefe)) {
      Ergebnis.resize(i);
      return {Ergebnis, i};
    } else if (c == ']' || c == '}') {
      --Tiefe;
    } else if (c == '-' || IstZiffer(c)) {
      const std::size_t Laenge = ZahlLaenge(std::string_view(Ergebnis).substr(i));
      if (Laenge == 0) continue;
      // Out of range needs an exponent of 308 or more, or as many digits:
      // always longer than its stand-in.
      if (AusserhalbDesBereichs(std::string_view(Ergebnis).substr(i, Laenge)))
        Ergebnis.replace(i, Laenge, std::string("0.5").append(Laenge - 3, ' '));
      i += Laenge - 1;
    }
  }
  return {Ergebnis, std::nullopt};
}

// The first character after blanks and a byte order mark, if any.
std::optional<std::size_t> ErstesZeichen(std::string_view Text) {
  std::size_t i = Text.starts_with("\xef\xbb\xbf") ? 3 : 0;
  while (i < Text.size() && IstLeerraum(Text[i])) ++i;
  if (i == Text.size()) return std::nullopt;
  return i;
}

}  // namespace

std::variant<nlohmann::json, JsonFehlerByte> JsonLesen(std::string_view Text) {
  if (const std::optional<std::size_t> Erstes = ErstesZeichen(Text))
    if (Text[*Erstes] != '{' && Text[*Erstes] != '[') return JsonFehlerByte{*Erstes + 1};
  const Vorbereitet Eingabe = Vorbereiten(Text);
  try {
    nlohmann::json Dokument = nlohmann::json::parse(Eingabe.Text);
    if (Eingabe.Halt) return JsonFehlerByte{*Eingabe.Halt + 1};
    return Dokument;
  } catch (const nlohmann::json::parse_error& Fehler) {
    return JsonFehlerByte{Fehler.byte};
  }
}
