#pragma once

#include <cstdint>
#include <vector>

// An unsigned integer of any size on 32-bit limbs, with just the operations
// the exact number conversions need. Slow next to machine integers, but exact
// over the whole range of the 80-bit format: 10^4970 and 2^16445 are some
// 520 limbs, the longest decimal text that still matters some 1,300.
class GrosseZahl {
 public:
  GrosseZahl() = default;
  explicit GrosseZahl(std::uint64_t Wert);

  bool IstNull() const { return Glieder_.empty(); }
  // The number of binary digits; 0 for zero.   5 -> 3   2^64 -> 65
  int Bitlaenge() const;

  GrosseZahl& MalKlein(std::uint32_t Faktor);
  GrosseZahl& PlusKlein(std::uint32_t Summand);
  GrosseZahl& MalZehnerpotenz(int Exponent);  // Exponent >= 0; large steps come from a table built once
  GrosseZahl& Linksschieben(int Bits);        // x 2^Bits, Bits >= 0
  GrosseZahl& Abziehen(const GrosseZahl& b);  // requires *this >= b

  friend GrosseZahl Produkt(const GrosseZahl& a, const GrosseZahl& b);
  friend int Vergleich(const GrosseZahl& a, const GrosseZahl& b);  // -1, 0 or 1
  friend struct TQuotient Teilen(GrosseZahl Zaehler, GrosseZahl Nenner);

 private:
  void Kuerzen();

  std::vector<std::uint32_t> Glieder_;  // least significant first, no leading zero limbs
};

// Zaehler / Nenner for a quotient below 2^64 (Nenner not zero): the integer
// part and where the remainder stands against half the denominator, which
// decides rounding to nearest.
//   7 / 2 -> 3, 0 (a tie)   7 / 3 -> 2, -1   8 / 3 -> 2, +1
struct TQuotient {
  std::uint64_t Ganz;
  int RestGegenHalbe;  // -1 below half the denominator, 0 exactly half, +1 above
  // Rounded to nearest, ties to even; may carry to 2^64 only if Ganz is 2^64 - 1.
  bool Aufrunden() const { return RestGegenHalbe > 0 || (RestGegenHalbe == 0 && (Ganz & 1) != 0); }
};
TQuotient Teilen(GrosseZahl Zaehler, GrosseZahl Nenner);
