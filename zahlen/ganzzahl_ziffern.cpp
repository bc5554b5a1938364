#include "zahlen/ganzzahl_ziffern.h"

#include <array>
#include <cstdint>
#include <cstring>

// unsigned __int128 is a compiler extension of 64-bit targets; without it
// (i686, other compilers) every value takes the exact big-integer way.
#if defined(__SIZEOF_INT128__)

namespace {

__extension__ typedef unsigned __int128 U128;

constexpr int AnzahlZiffern = AnzahlDezimalziffern;
constexpr int GroessteZehnerpotenz = 38;  // 10^38 < 2^128

constexpr U128 Zehnerpotenz(int n) {
  U128 p = 1;
  while (n-- > 0) p *= 10;
  return p;
}

constexpr auto Zehnerpotenzen = [] {
  std::array<U128, GroessteZehnerpotenz + 1> p{};
  for (int n = 0; n <= GroessteZehnerpotenz; ++n) p[static_cast<std::size_t>(n)] = Zehnerpotenz(n);
  return p;
}();

constexpr std::uint64_t Untergrenze = 100'000'000'000'000'000;   // 10^17
constexpr std::uint64_t Obergrenze = 1'000'000'000'000'000'000;  // 10^18

// |Wert| = Mantisse x 2^Exponent2 with the 64-bit significand as an integer.
struct Binaer {
  std::uint64_t Mantisse;
  int Exponent2;
};

// From the 80-bit pattern: the significand with its explicit integer bit,
// then 15 bits of exponent biased by 16383. Normal numbers only.
Binaer Zerlegt(Extended Betrag) {
  const ExtendedBits B = Bits(Betrag);
  const int Exponent = B.VorzeichenExponent & 0x7FFF;
  return {B.Mantisse, Exponent - 16383 - 63};
}

// 0.01, the nearest extended below which the digits take the general way.
constexpr Extended EinHundertstel = AusBits({0x3FF8, 0xA3D70A3D70A3D70A});

// "00" "01" .. "99": two digits per division.
constexpr auto Ziffernpaare = [] {
  std::array<char, 200> p{};
  for (int i = 0; i < 100; ++i) {
    p[static_cast<std::size_t>(2 * i)] = static_cast<char>('0' + i / 10);
    p[static_cast<std::size_t>(2 * i + 1)] = static_cast<char>('0' + i % 10);
  }
  return p;
}();

// Rounds Ganz + Rest/Nenner to an integer, ties to even.
U128 Gerundet(U128 Ganz, U128 Rest, U128 Nenner) {
  const U128 Fehlt = Nenner - Rest;
  return Ganz + ((Rest > Fehlt || (Rest == Fehlt && (Ganz & 1) != 0)) ? 1 : 0);
}

// Mantisse x 2^Exponent2 x 10^q rounded to an integer, ties to even; nothing
// where numerator or denominator would leave 128 bits.
std::optional<U128> Skaliert(Binaer B, int q) {
  if (q > 19 || q < -GroessteZehnerpotenz || B.Exponent2 > 63 || B.Exponent2 < -127) return std::nullopt;
  if (q >= 0 && B.Exponent2 < 0) {
    // Below 2^64 x 10^19 < 2^128; dividing by a power of two is a shift.
    const U128 Zaehler = B.Mantisse * Zehnerpotenzen[static_cast<std::size_t>(q)];
    const int s = -B.Exponent2;
    const U128 Nenner = U128{1} << s;
    return Gerundet(Zaehler >> s, Zaehler & (Nenner - 1), Nenner);
  }
  U128 Zaehler = B.Mantisse;
  U128 Nenner = 1;
  if (q >= 0)
    Zaehler *= Zehnerpotenzen[static_cast<std::size_t>(q)];
  else
    Nenner = Zehnerpotenzen[static_cast<std::size_t>(-q)];
  if (B.Exponent2 >= 0) {
    if (Zaehler >> (127 - B.Exponent2) != 0) return std::nullopt;
    Zaehler <<= B.Exponent2;
  } else {
    if (Nenner >> (127 + B.Exponent2) != 0) return std::nullopt;
    Nenner <<= -B.Exponent2;
  }
  return Gerundet(Zaehler / Nenner, Zaehler % Nenner, Nenner);
}

}  // namespace

std::optional<TDezimalZiffern> GanzzahligeZiffern(Extended Wert) {
  const Extended Absolut = Betrag(Wert);
  if (!(Absolut >= EinHundertstel) || !IstEndlich(Absolut)) return std::nullopt;
  const Binaer B = Zerlegt(Absolut);

  // With 2^(e-1) <= |Wert| < 2^e, the decimal exponent E is
  // floor((e-1) log10 2) + 1 or one more; a scaled value above 10^18 says it
  // is one more. 1233 / 4096 stands for log10 2; should the estimate ever be
  // off by more, the range check below sends the value the general way.
  const int e = B.Exponent2 + 64;
  int E = (((e - 1) * 1233) >> 12) + 1;
  if (AnzahlZiffern - E > 19) ++E;  // 10^19 is the largest factor; just above 0.01 E is -1
  std::optional<U128> N = Skaliert(B, AnzahlZiffern - E);
  if (N && *N > Obergrenze) N = Skaliert(B, AnzahlZiffern - ++E);
  if (!N || *N < Untergrenze || *N > Obergrenze) return std::nullopt;
  std::uint64_t Ziffern = static_cast<std::uint64_t>(*N);
  // Exactly 10^18: 9.99..95 rounded up, or a value just above a power of ten
  // whose exponent was one short; either way 1 x 10^E.
  if (Ziffern == Obergrenze) {
    Ziffern = Untergrenze;
    ++E;
  }

  TDezimalZiffern Ergebnis;
  Ergebnis.Negativ = Negativ(Wert);
  Ergebnis.Exponent = E;
  for (std::size_t i = Ergebnis.Ziffern.size(); i > 0; i -= 2, Ziffern /= 100)
    std::memcpy(&Ergebnis.Ziffern[i - 2], &Ziffernpaare[2 * (Ziffern % 100)], 2);
  return Ergebnis;
}

#else

std::optional<TDezimalZiffern> GanzzahligeZiffern(Extended) { return std::nullopt; }

#endif
