/*
 * Searches the constant reference tables by current, by cross-section and by standard size, each
 * by a linear scan over ascending columns or lists. The column searches run from 1 to
 * TabellenSpalten, so column 12 (70 mm²) is what any search falls back to.
 */
#include "tables/nachschlagen.h"

#include <array>

using namespace extended_literale;

namespace {

constexpr std::array<Extended, 15> NormQuerschnitteMm2 = {0.75_ex, 1,  1.5_ex, 2.5_ex, 4,  6,   10, 16,
                                                          25,      35, 50,     70,     95, 120, 150};

// Without 10, 50 and 200 A: a bound of those values comes back unchanged.
constexpr std::array<Extended, 12> SicherungenA = {13, 16, 20, 25, 32, 35, 40, 63, 80, 100, 125, 160};

}  // namespace

int ErsteTragendeSpalte(const TTabellenZeile& Zeile, Extended Betriebsstrom, Extended Faktor) {
  // Empty cells are 0, so any positive current steps over them: row A1 Wechselstrom with 30 A
  // passes 28 in column 3 and 0 in column 4, and stops at 36 in column 5, which is 6 mm².
  int k = 1;
  while (Betriebsstrom > Zeile[k] * Faktor && k < TabellenSpalten) ++k;
  return k;
}

Extended QuerschnittNachStrom(const TTabellenZeile& Zeile, Extended Betriebsstrom, Extended Faktor) {
  const int k = ErsteTragendeSpalte(Zeile, Betriebsstrom, Faktor);
  // A Faktor of 0 makes the product in the stopping column 0, and so the result 0 rather than a
  // cross-section.
  return Zeile[k] * Faktor > 0 ? Querschnitte[k] : Extended(0);
}

Extended WertBeiQuerschnitt(const TTabellenZeile& Zeile, Extended Leiterquerschnitt) {
  // 4 and 10 mm² match their main columns 3 and 6 first, never the supplementary columns 4 and 7.
  int k = 1;
  while (Querschnitte[k] != Leiterquerschnitt && k < TabellenSpalten) ++k;
  return Zeile[k];
}

Extended WertBeiGroesstemQuerschnitt(const TTabellenZeile& Zeile) { return Zeile[TabellenSpalten]; }

std::string VerlegeartKennung(int Index) {
  static const std::array<const char*, 6> Kennungen = {"A1", "A2", "B1", "B2", "C", "E"};
  if (Index < 0 || Index >= static_cast<int>(Kennungen.size())) return "";
  return Kennungen[static_cast<std::size_t>(Index)];
}

Extended NormQuerschnitt(Extended Leiterquerschnitt) {
  for (Extended S : NormQuerschnitteMm2)
    if (Leiterquerschnitt <= S) return S;
  return NormQuerschnitteMm2.back();
}

Extended SicherungsNennstrom(Extended SicherungsGrenze, Extended Betriebsstrom) {
  // The list ascends, so the first rating that passes both bounds is the smallest one.
  for (Extended R : SicherungenA)
    if (Betriebsstrom <= R && R <= SicherungsGrenze) return R;
  return SicherungsGrenze;
}
