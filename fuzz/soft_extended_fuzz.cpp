// The software extended real against the x87 on operands the fuzzer chooses:
// byte 0 picks the operation (+ - * / sqrt, compare), bytes 1..10 and 11..20
// are the two 80-bit patterns (missing bytes are 0), any pattern at all. A
// result that differs from the x87's in any bit stops the run.

#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <cstring>

#include "tests/support/x87_muster.h"
#include "zahlen/soft_extended.h"

namespace {

ExtendedBits Lesen(const std::uint8_t* Daten) {
  ExtendedBits b{};
  std::memcpy(&b.Mantisse, Daten, 8);
  std::memcpy(&b.VorzeichenExponent, Daten + 8, 2);
  return b;
}

void Pruefen(bool Gleich) {
  if (!Gleich) std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* Daten, std::size_t Groesse) {
#if STRANGWERK_X87_REFERENZ
  std::uint8_t Eingabe[21] = {};
  std::memcpy(Eingabe, Daten, Groesse < sizeof Eingabe ? Groesse : sizeof Eingabe);
  const ExtendedBits a = Lesen(Eingabe + 1), b = Lesen(Eingabe + 11);
  const SoftExtended s = SoftExtended::AusBits(a), t = SoftExtended::AusBits(b);
  const volatile long double x = X87Wert(a), y = X87Wert(b);
  switch (Eingabe[0] % 6) {
    case 0:
      Pruefen((s + t).Bits() == X87Muster(x + y));
      break;
    case 1:
      Pruefen((s - t).Bits() == X87Muster(x - y));
      break;
    case 2:
      Pruefen((s * t).Bits() == X87Muster(x * y));
      break;
    case 3:
      Pruefen((s / t).Bits() == X87Muster(x / y));
      break;
    case 4:
      Pruefen(Quadratwurzel(s).Bits() == X87Muster(std::sqrt(x)));
      break;
    default:
      Pruefen((s <=> t) == (x <=> y) && (s == t) == (x == y) && (s < t) == (x < y));
      break;
  }
#else
  (void)Daten;
  (void)Groesse;
#endif
  return 0;
}
