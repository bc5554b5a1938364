#pragma once

#include <vector>

#include "zahlen/checked_real.h"

// One load and the section of line that leads to it: row 1's section runs
// from the feed point to load 1, row i's from load i-1 to load i.
struct TLeitungsAbschnitt {
  CheckedReal Strom;   // A, after the simultaneity factor
  CheckedReal Laenge;  // m
  CheckedReal CosPhi;
  CheckedReal SinPhi;
  CheckedReal Iw;                  // A, active current of the load
  CheckedReal Ibl;                 // A, reactive current of the load
  CheckedReal IAbschnitt;          // A, current carried by the section
  CheckedReal IAbschnittM;         // A·m
  CheckedReal IAbschnittQuadrat;   // A², power-loss mode only
  CheckedReal IAbschnittQuadratM;  // A²·m, power-loss mode only
  CheckedReal Leistung;            // W, power-loss mode only
};

// The warnings after the last report line: where a result does not meet its
// purpose.
struct TWarnungen {
  bool Belastbarkeit = false;       // Iges above the 70 mm² ampacity × TempFaktor
  bool Ueber150 = false;            // QuerschnittVerlust above 150 mm²
  bool SicherungUnterIges = false;  // Nennstrom below Iges
  bool Irgendeine() const { return Belastbarkeit || Ueber150 || SicherungUnterIges; }
};

enum class TSchrittArt;  // calc/rechenweg.h

// The step a run is at: an error that ends the run happened there. Nummer is
// the load or section, 0 where none.
struct TRechenStelle {
  TSchrittArt Art{};
  int Nummer = 0;
};

// The working values of one run; nothing of them outlives it.
struct TBerechnungsWerte {
  int Anzahl = 0;
  std::vector<TLeitungsAbschnitt> Abschnitt;  // indexed 1..Anzahl, element 0 unused

  CheckedReal Spannung;        // V
  CheckedReal SummeIw;         // A
  CheckedReal SummeIbl;        // A
  CheckedReal MomentIw;        // A·m
  CheckedReal MomentIQuadrat;  // A²·m
  CheckedReal Iges;            // A
  CheckedReal CosPhiGes;
  CheckedReal UvMax;               // V
  CheckedReal Pges;                // W
  CheckedReal PvMax;               // W
  CheckedReal QuerschnittVerlust;  // mm², unrounded
  CheckedReal QuerschnittStrom;    // mm²
  CheckedReal Querschnitt;         // mm², standard size to be laid
  CheckedReal SicherungsGrenze;    // A
  CheckedReal Nennstrom;           // A
  CheckedReal Uv;                  // V
  CheckedReal Pv;                  // W

  int TabellenZeile = 0;  // r = 2 × VerlegungsArt + Stromart of Belastbarkeit and MaxSicherung
  bool WegenVde = false;  // the ampacity decided the cross-section to be laid
  TWarnungen Warnungen;
  TRechenStelle Stelle;  // the step being worked out now

  void An(TSchrittArt Art, int Nummer = 0) { Stelle = {Art, Nummer}; }

  TLeitungsAbschnitt& operator[](int i) { return Abschnitt[static_cast<std::size_t>(i)]; }
  const TLeitungsAbschnitt& operator[](int i) const { return Abschnitt[static_cast<std::size_t>(i)]; }
};

// The constants of the formulas.
namespace konstanten {
inline constexpr Extended Leitfaehigkeit = Extended(56);                    // m/(Ω·mm²), copper
inline constexpr Extended Prozent = AusBits({0x3FF8, 0xA3D70A3D70A3D70A});  // 0.01, the nearest extended
}  // namespace konstanten
