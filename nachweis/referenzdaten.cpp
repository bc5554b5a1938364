#include "nachweis/referenzdaten.h"

#include <cstddef>

#include "nachweis/eingaben.h"

namespace {

// Reduction factors for groups of circuits (IEC 60364-5-52, table B.52.17;
// DIN VDE 0298-4, table 21), as reproduced in cable makers' handbooks. In
// hundredths, so that one correct division gives the extended nearest to each
// decimal, the same on every platform.
// clang-format off
constexpr const std::array<int, 12>& Spalten = HaeufungsSpalten;  // circuits
constexpr std::array<std::array<int, 12>, AnzahlAnordnungen> FaktorHundertstel = {{
    //   1    2    3    4    5    6    7    8    9   12   16   20
    {  100,  80,  70,  65,  60,  57,  54,  52,  50,  45,  41,  38},  // 0 gebündelt
    {  100,  85,  79,  75,  73,  72,  72,  71,  70,  70,  70,  70},  // 1 Wand/Boden
    {   95,  81,  72,  68,  66,  64,  63,  62,  61,  61,  61,  61},  // 2 unter der Decke
    {  100,  88,  82,  77,  75,  73,  73,  72,  72,  72,  72,  72},  // 3 gelochte Wanne
    {  100,  87,  82,  80,  80,  79,  79,  78,  78,  78,  78,  78},  // 4 Leiter/Pritsche
}};

// Fuses gG: the current in A that blows the fuse within 5 s and within 0,4 s;
// 0 where there is no value. The 5 s values from 16 A up are the gG gates of
// IEC 60269-1 (the largest current that must blow the fuse within 5 s); those
// below 16 A and at 35 A, and the 0,4 s row, come from the table of minimum
// short-circuit currents that German installation testers print. 0,4 s
// applies only to final circuits up to 63 A, so that row ends there.
constexpr std::array<int, 15> GgNennstrom = {   6, 10, 13,  16,  20,  25,  32,  35,  40,  50,  63,  80, 100, 125, 160};
constexpr std::array<int, 15> GgIa5s     = {  27, 47, 56,  65,  85, 110, 150, 173, 190, 250, 320, 425, 580, 715, 950};
constexpr std::array<int, 15> GgIa04s    = {  47, 82, 98, 107, 145, 180, 265, 295, 310, 460, 550,   0,   0,   0,   0};
// clang-format on
static_assert(GgNennstrom == NennstroemeGg, "the gG data cover the ratings of the recommendation");

// Circuit breakers: Ia is the multiple of In of their characteristic (B 5,
// C 10, D 20), for 0,4 s and 5 s alike, for the ratings of NennstroemeLs.
constexpr std::array<int, AnzahlSchutzorgane> LsVielfaches = {0, 5, 10, 20};

constexpr int AutomatischKurzBis = 32;  // A: up to this rating 0,4 s

template <std::size_t N>
std::optional<std::size_t> Position(const std::array<int, N>& Liste, Extended Wert) {
  for (std::size_t i = 0; i < N; ++i)
    if (Extended(Liste[i]) == Wert) return i;
  return std::nullopt;
}

}  // namespace

Extended Haeufungsfaktor(int Anordnung, int Stromkreise) {
  if (Anordnung < 0 || Anordnung >= AnzahlAnordnungen || Stromkreise < MinStromkreise ||
      Stromkreise > MaxStromkreise)
    return Extended(0);
  std::size_t k = 0;
  while (Spalten[k] < Stromkreise) ++k;  // the column of the number or the next higher
  return Extended(FaktorHundertstel[static_cast<std::size_t>(Anordnung)][k]) / Extended(100);
}

std::optional<Extended> AbschaltstromAusDaten(int Schutzorgan, Extended Nennstrom, int Abschaltzeit,
                                              bool CharakteristikVertauscht) {
  if (CharakteristikVertauscht && (Schutzorgan == SchutzorganLsB || Schutzorgan == SchutzorganLsC))
    Schutzorgan = Schutzorgan == SchutzorganLsB ? SchutzorganLsC : SchutzorganLsB;
  if (Schutzorgan == SchutzorganGg) {
    const std::optional<std::size_t> i = Position(GgNennstrom, Nennstrom);
    if (!i) return std::nullopt;
    const int Ia = Abschaltzeit == AbschaltzeitKurz ? GgIa04s[*i] : GgIa5s[*i];
    if (Ia == 0) return std::nullopt;
    return Extended(Ia);
  }
  if (Schutzorgan < SchutzorganLsB || Schutzorgan > SchutzorganLsD) return std::nullopt;
  if (!Position(NennstroemeLs, Nennstrom)) return std::nullopt;
  return Extended(LsVielfaches[static_cast<std::size_t>(Schutzorgan)]) * Nennstrom;
}

int AbschaltzeitFuer(int Abschaltzeit, Extended Nennstrom, bool ZeitVertauscht) {
  int Zeit = Abschaltzeit;
  if (Zeit != AbschaltzeitKurz && Zeit != AbschaltzeitLang)
    Zeit = Nennstrom <= Extended(AutomatischKurzBis) ? AbschaltzeitKurz : AbschaltzeitLang;
  if (ZeitVertauscht) Zeit = Zeit == AbschaltzeitKurz ? AbschaltzeitLang : AbschaltzeitKurz;
  return Zeit;
}

Extended AbschaltzeitSekunden(int Abschaltzeit, Extended Nennstrom, bool ZeitVertauscht) {
  constexpr Extended VierZehntel = AusBits({0x3FFD, 0xCCCCCCCCCCCCCCCD});  // 0,4, the nearest extended
  return AbschaltzeitFuer(Abschaltzeit, Nennstrom, ZeitVertauscht) == AbschaltzeitKurz ? VierZehntel
                                                                                       : Extended(5);
}

std::optional<Extended> EmpfohlenerNennstrom(int Schutzorgan, Extended Betriebsstrom) {
  auto Kleinster = [&](const auto& Liste) -> std::optional<Extended> {
    for (const int Nenn : Liste)
      if (Extended(Nenn) >= Betriebsstrom) return Extended(Nenn);
    return std::nullopt;
  };
  return Schutzorgan == SchutzorganGg ? Kleinster(NennstroemeGg) : Kleinster(NennstroemeLs);
}
