#pragma once

#include <cstdint>
#include <optional>
#include <ostream>
#include <string>

#include "zahlen/exakter_zahlwert.h"
#include "zahlen/extended.h"
#include "zahlen/zahltext.h"

// Test values that mean the same on every backend: no long double literal,
// whose format differs between machines.

// The extended nearest to a decimal written with a point ("6.9", "-1e-5").
// The exact conversion reads it; its own tests check it against bit patterns
// and, on x87, against the C library.
inline Extended Dez(const char* Dezimal) { return ExakterZahlWert(Dezimal).value(); }

namespace grenzen {
inline const Extended Max = AusBits({0x7FFE, UINT64_MAX});
inline const Extended DenormMin = AusBits({0x0000, 1});
inline const Extended Unendlich = AusBits({0x7FFF, std::uint64_t{1} << 63});
inline const Extended NaN = AusBits({0x7FFF, std::uint64_t{3} << 62});
inline const Extended Epsilon = Dyadisch(1, -63);  // 1 + Epsilon is the next value after 1
}  // namespace grenzen

inline bool GleicheBits(Extended a, Extended b) {
  const ExtendedBits x = Bits(a), y = Bits(b);
  return x.VorzeichenExponent == y.VorzeichenExponent && x.Mantisse == y.Mantisse;
}

// For test messages: the value as the report writes it.
inline std::string Anzeige(Extended Wert) { return ZahlText(Wert); }
