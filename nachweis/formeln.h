#pragma once

#include <optional>

#include "zahlen/checked_real.h"
#include "tables/tabellen.h"

// The formulas the checks and the recommendation share, each evaluated as
// written, left to right with the brackets shown.

namespace nachweis_konstanten {
inline constexpr Extended Leiterfaktor80 =
    AusBits({0x3FFF, 0x9EB851EB851EB852});                                   // 1,24, the nearest extended
inline constexpr Extended I2Faktor = AusBits({0x3FFF, 0xB99999999999999A});  // 1,45
inline constexpr Extended I2FaktorGgKlein = AusBits({0x3FFF, 0xF333333333333333});  // 1,9
inline constexpr Extended GgKleinUnter = Extended(16);  // A: below it a gG fuse needs 1,9 × In
}  // namespace nachweis_konstanten

// Ir: the largest entry of the row among the columns whose cross-section
// equals Querschnitt (mm²), so 4 and 10 mm² take their supplementary column
// where it is filled; nothing for a size without a column (95, 120, 150).
std::optional<CheckedReal> IrBeiQuerschnitt(const TTabellenZeile& Zeile, CheckedReal Querschnitt);

// Iz = (Ir × f_T) × f_H; with the factor divided (a typical mistake) (Ir × f_T) / f_H.
CheckedReal IzAusIr(CheckedReal Ir, CheckedReal fT, CheckedReal fH, bool HaeufungDividiert = false);

// Whether the device protects against overload: Ib ≤ In ≤ Iz and I2 ≤ 1,45 × Iz.
bool UeberlastGeschuetzt(CheckedReal Ib, CheckedReal In, CheckedReal I2, CheckedReal Iz);

// I2, the conventional fusing current: 1,9 × In for gG below 16 A, else 1,45 × In.
CheckedReal I2Von(int Schutzorgan, CheckedReal In);

// U0, the voltage against earth in V: U / √3 for three-phase current (Stromart
// 1), else U; with U in place of U0 (a typical mistake) U for either.
CheckedReal U0Von(int Stromart, CheckedReal U, bool UStattU0 = false);

// (1 / (56 × Querschnitt)) + (1 / (56 × A_PE)), in 1/mm² per κ; with the
// protective conductor left out (a typical mistake) 1 / (56 × Querschnitt).
CheckedReal Kehrwerte(CheckedReal Querschnitt, CheckedReal APe, bool OhneSchutzleiter = false);

// R_Schleife = (c × L) × ((1 / (56 × Querschnitt)) + (1 / (56 × A_PE))), Ω.
CheckedReal SchleifenWiderstand(CheckedReal c, CheckedReal L, CheckedReal Querschnitt, CheckedReal APe,
                                bool OhneSchutzleiter = false);

// Zs = Zv + R_Schleife, Ω; with Zv forgotten (a typical mistake) R_Schleife.
CheckedReal Schleifenimpedanz(CheckedReal Zv, CheckedReal RSchleife, bool OhneZv = false);

// Ik = U0 / Zs for Zs > 0; nothing when Zs is 0 (unlimited) or below.
std::optional<CheckedReal> Kurzschlussstrom(CheckedReal U0, CheckedReal Zs);

// Whether a fault current Ik trips the device in time: Ik ≥ Ia.
bool IkReicht(CheckedReal Ik, CheckedReal Ia);

// Whether the fault current trips the device in time: Zs = 0, or Ik ≥ Ia.
bool AbschaltungRechtzeitig(CheckedReal U0, CheckedReal Zs, CheckedReal Ia);
