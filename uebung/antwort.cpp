/*
 * Reads a trainee's typed answer into a TAntwort. Both readers reject texts longer than
 * LaengsteAntwort, trim blanks and tabs, and report an all-blank text as Leer. The numeric reader
 * splits the text into a number prefix, rewritten for ZahlWert, and a rest. That rest must be
 * empty or one of the unit spellings listed by PasstZurEinheit.
 */
#include "uebung/antwort.h"

#include <array>
#include <initializer_list>

#include "zahlen/fehler.h"
#include "zahlen/zahlwert.h"

namespace {

bool Ziffer(char c) { return c >= '0' && c <= '9'; }

// Trims only blanks and tabs; an all-blank text yields an empty view.
std::string_view OhneRand(std::string_view Text) {
  const auto Anfang = Text.find_first_not_of(" \t");
  if (Anfang == std::string_view::npos) return {};
  const auto Ende = Text.find_last_not_of(" \t");
  return Text.substr(Anfang, Ende - Anfang + 1);
}

// The spellings of a unit a trainee may type after the number.
bool PasstZurEinheit(std::string_view Rest, std::string_view Einheit) {
  struct TSchreibweisen {
    std::string_view Einheit;
    std::array<std::string_view, 6> Formen;
  };
  // Unused slots of Formen are empty views and are skipped below. The empty unit of a factor has
  // no row, so after a factor any rest is refused.
  static constexpr std::array<TSchreibweisen, 10> Alle = {{
      {"A", {"A"}},
      {"V", {"V"}},
      {"W", {"W"}},
      {"%", {"%"}},
      {"mm²", {"mm²", "mm2", "mm^2", "qmm"}},
      {"A·m", {"A·m", "A*m", "Am", "A m", "A⋅m"}},
      {"A²·m", {"A²·m", "A²*m", "A²m", "A2m", "A^2*m", "A^2m"}},
      {"Ω", {"Ω", "\u2126", "Ohm", "ohm"}},  // the Greek letter and the ohm sign U+2126
      {"m", {"m"}},
      {"s", {"s"}},
  }};
  for (const TSchreibweisen& S : Alle)
    if (S.Einheit == Einheit)
      for (std::string_view Form : S.Formen)
        if (!Form.empty() && Rest == Form) return true;
  return false;
}

}  // namespace

TAntwort ZahlAntwortLesen(std::string_view Text, std::string_view Einheit) {
  TAntwort Antwort;
  // The length is checked before trimming, so padding counts toward the limit.
  if (Text.size() > LaengsteAntwort) {
    Antwort.Art = TAntwort::TArt::Unlesbar;
    return Antwort;
  }
  Text = OhneRand(Text);
  if (Text.empty()) return Antwort;
  // From here on, every early return reports Unlesbar.
  Antwort.Art = TAntwort::TArt::Unlesbar;

  // Sign, digits and one decimal separator, rewritten with the comma that
  // the calculator's own conversion reads.
  std::string Zahl;
  std::size_t i = 0;
  if (Text[i] == '+' || Text[i] == '-') Zahl += Text[i++];
  bool Trenner = false, Ziffern = false;
  for (; i < Text.size(); ++i) {
    if (Ziffer(Text[i])) {
      Zahl += Text[i];
      Ziffern = true;
    } else if ((Text[i] == ',' || Text[i] == '.') && !Trenner) {
      Zahl += ',';
      Trenner = true;
    } else {
      break;
    }
  }
  // A lone sign or separator has no digit, even though ZahlWert would read "," as 0.
  if (!Ziffern) return Antwort;
  // The blank before the unit is optional, so "12V" passes just like "12 V".
  const std::string_view Rest = OhneRand(Text.substr(i));
  if (!Rest.empty() && !PasstZurEinheit(Rest, Einheit)) return Antwort;
  try {
    Antwort.Wert = ZahlWert(Zahl);
    Antwort.Art = TAntwort::TArt::Zahl;
  } catch (const TRechenFehler&) {
    // At most 100 characters of digits never leave the format; stay unreadable all the same.
  }
  return Antwort;
}

TAntwort JaNeinAntwortLesen(std::string_view Text) {
  TAntwort Antwort;
  if (Text.size() > LaengsteAntwort) {
    Antwort.Art = TAntwort::TArt::Unlesbar;
    return Antwort;
  }
  Text = OhneRand(Text);
  if (Text.empty()) return Antwort;
  std::string Klein;
  // Lowercases ASCII letters only; all other bytes are kept as they are.
  for (char c : Text) Klein += (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c;
  Antwort.Art = Klein == "ja"     ? TAntwort::TArt::Ja
                : Klein == "nein" ? TAntwort::TArt::Nein
                                  : TAntwort::TArt::Unlesbar;
  return Antwort;
}
