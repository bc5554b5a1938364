#pragma once

#include <string>
#include <vector>

#include "zahlen/extended.h"
#include "zahlen/fehler.h"

// The six values that the window's handlers and the calculation share. The
// defaults are the values after the window has been created.
struct TBerechnungsZustand {
  int Stromart = 0;       // StromartWechselstrom or StromartDrehstrom
  int VerlegungsArt = 0;  // 0 A1, 1 A2, 2 B1, 3 B2, 4 C, 5 E
  int VerlustNachPv = 0;  // VerlustAlsSpannungsfall or VerlustAlsLeistungsverlust
  Extended VerlustProzent = Extended(0);
  Extended TempFaktor = Extended(0);
  Extended Gleichzeitigkeit = Extended(100);  // percent
};

// The values of Stromart and of VerlustNachPv.
inline constexpr int StromartWechselstrom = 0;
inline constexpr int StromartDrehstrom = 1;
inline constexpr int VerlustAlsSpannungsfall = 0;     // the permitted loss is a voltage drop
inline constexpr int VerlustAlsLeistungsverlust = 1;  // it is a power loss

inline bool Drehstrom(const TBerechnungsZustand& Zustand) { return Zustand.Stromart == StromartDrehstrom; }
inline bool VerlustIstLeistung(int VerlustNachPv) { return VerlustNachPv == VerlustAlsLeistungsverlust; }

// One row of the input table, as typed.
struct TEingabeZeile {
  std::string StromText, LaengeText, CosPhiText;
};

// What the window hands to the calculation; Zeilen[i-1] holds row i and
// Zeilen.size() >= Anzahl.
struct TBerechnungsEingabe {
  int StromartIndex = 0;
  int VerlegungsArtIndex = 0;
  std::string TemperaturText;
  int Anzahl = 0;
  std::string VerlustText;
  std::string SpannungText;
  std::vector<TEingabeZeile> Zeilen;
};

// The three effects a calculation has on the window: the report list and the
// cells of the output grid (column, row, both from 0; row 0 holds headers).
class TErgebnisAusgabe {
 public:
  virtual ~TErgebnisAusgabe() = default;
  virtual void BerichtLeeren() = 0;
  virtual void BerichtZeile(const std::string& Text) = 0;
  virtual void AusgabeZelle(int Spalte, int Zeile, const std::string& Text) = 0;
};

// Runs one whole calculation: reads the input record, writes the state values
// of the input phase, and writes the report and the output grid through
// Ausgabe. Throws TRechenFehler at the first conversion or arithmetic error;
// whatever was written before that stays written.
//
// Example: three loads 10 A/12 m, 8 A/8 m, 6 A/10 m, cos phi 1, Wechselstrom,
// "230" V, "3,0" %, B2, 25 °C report "Uv_Max= 6,9V" first and
// "Pv = 126,285714285714 W" as their ninth line.
void Berechnen(const TBerechnungsEingabe& Eingabe, TBerechnungsZustand& Zustand, TErgebnisAusgabe& Ausgabe);
