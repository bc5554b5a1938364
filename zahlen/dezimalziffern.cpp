#include "zahlen/dezimalziffern.h"

#include <bit>
#include <cstdint>
#include <optional>
#include <stdexcept>
#include <utility>

#include "zahlen/ganzzahl_ziffern.h"
#include "zahlen/grosse_zahl.h"

namespace {

constexpr std::uint64_t Untergrenze = 100'000'000'000'000'000;   // 10^17
constexpr std::uint64_t Obergrenze = 1'000'000'000'000'000'000;  // 10^18

// |Wert| x 10^k, floor and remainder, as an exact quotient of big integers:
// the significand times powers of two and ten above, the rest below.
TQuotient Skaliert(std::uint64_t Mantisse, int Zweierexponent, int k) {
  GrosseZahl Zaehler(Mantisse);
  GrosseZahl Nenner(1);
  if (Zweierexponent >= 0)
    Zaehler.Linksschieben(Zweierexponent);
  else
    Nenner.Linksschieben(-Zweierexponent);
  if (k >= 0)
    Zaehler.MalZehnerpotenz(k);
  else
    Nenner.MalZehnerpotenz(-k);
  return Teilen(std::move(Zaehler), Nenner);
}

}  // namespace

TDezimalZiffern ExakteDezimalZiffern(Extended Wert) {
  const ExtendedBits B = Bits(Wert);
  const int Exponent = B.VorzeichenExponent & 0x7FFF;
  if (Exponent == 0x7FFF) throw std::logic_error("DezimalZiffern: not a finite value");

  TDezimalZiffern Ergebnis;
  Ergebnis.Negativ = (B.VorzeichenExponent & 0x8000) != 0;
  Ergebnis.Ziffern.fill('0');
  Ergebnis.Exponent = 1;
  if (B.Mantisse == 0) return Ergebnis;

  // |Wert| = Mantisse x 2^e; a subnormal has the exponent of the smallest normal.
  const int e = (Exponent == 0 ? 1 : Exponent) - 16383 - 63;
  const int e2 = static_cast<int>(std::bit_width(B.Mantisse)) - 1 + e;  // 2^e2 <= |Wert| < 2^(e2+1)
  // 10^(E-1) <= |Wert| < 10^E; 646456993 / 2^31 stands for log10 2, close
  // enough that the estimate is at most one short.
  int E = static_cast<int>((std::int64_t{e2} * 646'456'993) >> 31) + 1;
  TQuotient Q = Skaliert(B.Mantisse, e, AnzahlDezimalziffern - E);
  if (Q.Ganz >= Obergrenze) Q = Skaliert(B.Mantisse, e, AnzahlDezimalziffern - ++E);
  if (Q.Ganz < Untergrenze) Q = Skaliert(B.Mantisse, e, AnzahlDezimalziffern - --E);

  std::uint64_t Ziffern = Q.Ganz + (Q.Aufrunden() ? 1 : 0);
  if (Ziffern == Obergrenze) {  // 9.99..95 rounded up
    Ziffern = Untergrenze;
    ++E;
  }
  Ergebnis.Exponent = E;
  for (std::size_t i = Ergebnis.Ziffern.size(); i > 0; --i, Ziffern /= 10)
    Ergebnis.Ziffern[i - 1] = static_cast<char>('0' + Ziffern % 10);
  return Ergebnis;
}

TDezimalZiffern DezimalZiffern(Extended Wert) {
  // The same digits by 128-bit integer arithmetic, many times faster, for the
  // magnitudes that reports and grids mostly show.
  if (std::optional<TDezimalZiffern> Ganzzahlig = GanzzahligeZiffern(Wert)) return *Ganzzahlig;
  return ExakteDezimalZiffern(Wert);
}
