/*
 * Maps the Nachweis choice indices to the item texts the faces list, and reads the circuit count
 * from typed text. Each text function holds a static table sized by its Anzahl constant and looks
 * the index up through Eintrag, which gives "" outside the range. StromkreiseAusText reads the
 * text with the program's integer conversion and returns nothing on a conversion error or on a
 * count outside MinStromkreise to MaxStromkreise.
 */
#include "nachweis/eingaben.h"

#include <array>
#include <cstddef>

#include "zahlen/fehler.h"
#include "zahlen/zahlwert.h"

namespace {

template <std::size_t N>
std::string Eintrag(const std::array<const char*, N>& Liste, int Index) {
  // The sign test must come before the cast, because -1 cast to size_t would wrap to a huge index
  // instead of giving "".
  if (Index < 0 || static_cast<std::size_t>(Index) >= N) return "";
  return Liste[static_cast<std::size_t>(Index)];
}

}  // namespace

std::string AnordnungText(int Anordnung) {
  // The texts follow the order of the Anordnung constants, from AnordnungGebuendelt at index 0 to
  // AnordnungPritsche at index 4.
  static constexpr std::array<const char*, AnzahlAnordnungen> Texte = {
      "Gebündelt, in Rohr oder Kanal, auf oder in der Wand", "Einlagig auf Wand oder Boden",
      "Einlagig unter der Decke", "Einlagig auf gelochter Kabelwanne",
      "Einlagig auf Kabelleiter oder Kabelpritsche"};
  return Eintrag(Texte, Anordnung);
}

std::string SchutzorganText(int Schutzorgan) {
  static constexpr std::array<const char*, AnzahlSchutzorgane> Texte = {
      "Schmelzsicherung gG", "LS-Schalter B", "LS-Schalter C", "LS-Schalter D"};
  return Eintrag(Texte, Schutzorgan);
}

std::string AbschaltzeitText(int Abschaltzeit) {
  static constexpr std::array<const char*, AnzahlAbschaltzeiten> Texte = {"automatisch", "0,4 s", "5 s"};
  return Eintrag(Texte, Abschaltzeit);
}

std::string LeitertemperaturText(int Leitertemperatur) {
  static constexpr std::array<const char*, AnzahlLeitertemperaturen> Texte = {"20 °C", "80 °C (Faktor 1,24)"};
  return Eintrag(Texte, Leitertemperatur);
}

std::optional<int> StromkreiseAusText(const std::string& Text) {
  try {
    const std::int32_t Anzahl = GanzzahlWert(Text);
    // A text can convert and still be refused here: "0" and "21" are both valid integers but fall
    // outside the range.
    if (Anzahl < MinStromkreise || Anzahl > MaxStromkreise) return std::nullopt;
    return Anzahl;
  } catch (const TRechenFehler&) {
    // GanzzahlWert throws for unreadable text such as "3,0" or "". The error's own message is
    // dropped here.
    return std::nullopt;
  }
}
