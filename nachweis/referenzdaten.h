#pragma once

#include <array>
#include <optional>

#include "zahlen/extended.h"

// The Nachweis's reference data: grouping factors, tripping currents and the
// device ratings. Every lookup gives a value or says there is none; none fails.

// The grouping factor f_H for an Anordnung (0..4) and a number of circuits
// (1..20): the column of that number, or the next higher one (10 and 11 take
// 12, 13..15 take 16, 17..19 take 20). Each factor is the extended nearest to
// the table's decimal. 0 for arguments outside the ranges.
//   (0, 1) -> 1   (0, 4) -> 0,65   (0, 11) -> 0,45   (2, 1) -> 0,95
Extended Haeufungsfaktor(int Anordnung, int Stromkreise);

// The numbers of circuits that the grouping table has a column for.
inline constexpr std::array<int, 12> HaeufungsSpalten = {1, 2, 3, 4, 5, 6, 7, 8, 9, 12, 16, 20};

// The tripping current Ia in A that makes the device (Schutzorgan 0..3) with
// rating Nennstrom (A) disconnect within the time (AbschaltzeitKurz 0,4 s or
// AbschaltzeitLang 5 s); nothing where the data hold no value. With the
// characteristic mixed up (a typical mistake) LS B reads as C and C as B.
//   (gG, 50, 5 s) -> 250   (gG, 80, 0,4 s) -> nothing   (LS C, 16, either) -> 160
//   (LS B, 35, either) -> nothing   (gG, 21, either) -> nothing
//   (LS B, 16, either, mixed up) -> 160
std::optional<Extended> AbschaltstromAusDaten(int Schutzorgan, Extended Nennstrom, int Abschaltzeit,
                                              bool CharakteristikVertauscht = false);

// The disconnection time in s: the chosen one, or automatically 0,4 s for
// Nennstrom up to 32 A and 5 s above. 0,4 is the extended nearest to it.
// With the time mixed up (a typical mistake) the other of the two.
//   (automatisch, 32) -> 0,4   (automatisch, 35) -> 5   (5 s, 16) -> 5
//   (automatisch, 32, mixed up) -> 5
Extended AbschaltzeitSekunden(int Abschaltzeit, Extended Nennstrom, bool ZeitVertauscht = false);
// The same choice as AbschaltzeitKurz or AbschaltzeitLang.
int AbschaltzeitFuer(int Abschaltzeit, Extended Nennstrom, bool ZeitVertauscht = false);

// The ratings the recommendation chooses from, in A, ascending.
inline constexpr std::array<int, 15> NennstroemeGg = {6,  10, 13, 16, 20,  25,  32, 35,
                                                      40, 50, 63, 80, 100, 125, 160};
inline constexpr std::array<int, 13> NennstroemeLs = {6, 10, 13, 16, 20, 25, 32, 40, 50, 63, 80, 100, 125};

// The smallest rating of the device's list at or above Betriebsstrom (A);
// nothing above the last.   (gG, 52,6) -> 63   (LS B, 126) -> nothing
std::optional<Extended> EmpfohlenerNennstrom(int Schutzorgan, Extended Betriebsstrom);
