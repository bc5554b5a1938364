#pragma once

#include <optional>
#include <string>

// The Nachweis's own inputs, as the faces and the file hold them. The choices
// are item indices; the three texts are kept as typed and read only when the
// Nachweis is made, so a bad text never touches the calculation.

// Anordnung: how the circuits lie together.
inline constexpr int AnordnungGebuendelt = 0;  // in Rohr oder Kanal, auf oder in der Wand
inline constexpr int AnordnungWand = 1;
inline constexpr int AnordnungDecke = 2;
inline constexpr int AnordnungWanne = 3;
inline constexpr int AnordnungPritsche = 4;
inline constexpr int AnzahlAnordnungen = 5;

inline constexpr int MinStromkreise = 1;
inline constexpr int MaxStromkreise = 20;

// Schutzorgan: the protective device.
inline constexpr int SchutzorganGg = 0;
inline constexpr int SchutzorganLsB = 1;
inline constexpr int SchutzorganLsC = 2;
inline constexpr int SchutzorganLsD = 3;
inline constexpr int AnzahlSchutzorgane = 4;

// Abschaltzeit: the disconnection time the device must keep.
inline constexpr int AbschaltzeitAutomatisch = 0;  // 0,4 s up to In = 32 A, 5 s above
inline constexpr int AbschaltzeitKurz = 1;         // 0,4 s
inline constexpr int AbschaltzeitLang = 2;         // 5 s
inline constexpr int AnzahlAbschaltzeiten = 3;

// Leitertemperatur: the conductor's temperature when the fault comes.
inline constexpr int Leitertemperatur20 = 0;  // 20 °C, factor 1
inline constexpr int Leitertemperatur80 = 1;  // 80 °C, factor 1,24
inline constexpr int AnzahlLeitertemperaturen = 2;

struct TNachweisEingaben {
  int Anordnung = AnordnungGebuendelt;
  int Stromkreise = 1;  // 1 to 20
  int Schutzorgan = SchutzorganGg;
  int Abschaltzeit = AbschaltzeitAutomatisch;
  std::string ZvText;            // Ω; empty: unknown
  std::string SchutzleiterText;  // mm²; empty: the laid cross-section
  int Leitertemperatur = Leitertemperatur80;
  std::string IaText;  // A; empty: from the device's data

  bool operator==(const TNachweisEingaben&) const = default;
};

// The items of the choices, as the faces list them; "" outside the range.
//   AnordnungText(1) -> "Einlagig auf Wand oder Boden"   SchutzorganText(2) -> "LS-Schalter C"
std::string AnordnungText(int Anordnung);
std::string SchutzorganText(int Schutzorgan);
std::string AbschaltzeitText(int Abschaltzeit);
std::string LeitertemperaturText(int Leitertemperatur);

// The number of circuits from a typed text, with the program's integer
// conversion (leading blanks, a sign, digits to the end); nothing when that
// fails or the number is not 1 to 20, and MeldungStromkreise says why.
//   "3" -> 3   " 20" -> 20   "0" -> nothing   "3,0" -> nothing   "" -> nothing
std::optional<int> StromkreiseAusText(const std::string& Text);

inline constexpr const char* MeldungStromkreise =
    "Die Anzahl der Stromkreise muss eine ganze Zahl von 1 bis 20 sein.";
inline constexpr const char* MeldungZvNegativ = "Die Schleifenimpedanz Zv darf nicht negativ sein.";
inline constexpr const char* MeldungSchutzleiterNichtPositiv =
    "Der Schutzleiterquerschnitt muss größer als 0 mm² sein.";
inline constexpr const char* MeldungIaNichtPositiv = "Der Abschaltstrom Ia muss größer als 0 A sein.";
