/*
 * Unsigned arithmetic of any size on 32-bit limbs stored least significant first. It offers
 * construction from a 64-bit value, in-place multiply or add by one limb, shifting, subtraction,
 * comparison, the schoolbook product and long division. Each step that can leave zero top limbs
 * trims them, and Vergleich and Bitlaenge depend on that. MalZehnerpotenz combines a table of
 * 5^(256 i) built on first use, smaller powers of five and a shift. Teilen returns a 64-bit
 * quotient plus the remainder's place against half the divisor.
 */
#include "zahlen/grosse_zahl.h"

#include <algorithm>
#include <bit>
#include <cstddef>

GrosseZahl::GrosseZahl(std::uint64_t Wert) {
  for (; Wert != 0; Wert >>= 32) Glieder_.push_back(static_cast<std::uint32_t>(Wert));
}

void GrosseZahl::Kuerzen() {
  while (!Glieder_.empty() && Glieder_.back() == 0) Glieder_.pop_back();
}

int GrosseZahl::Bitlaenge() const {
  if (Glieder_.empty()) return 0;
  // Counts the full limbs below the top one, plus the top limb's width: 2^64 is {0, 0, 1}, so 64 +
  // 1 = 65.
  return static_cast<int>(32 * (Glieder_.size() - 1) + std::bit_width(Glieder_.back()));
}

GrosseZahl& GrosseZahl::MalKlein(std::uint32_t Faktor) {
  std::uint64_t Uebertrag = 0;
  for (std::uint32_t& Glied : Glieder_) {
    const std::uint64_t Produkt = std::uint64_t{Glied} * Faktor + Uebertrag;
    Glied = static_cast<std::uint32_t>(Produkt);
    Uebertrag = Produkt >> 32;
  }
  if (Uebertrag != 0) Glieder_.push_back(static_cast<std::uint32_t>(Uebertrag));
  // A factor of 0 zeroes every limb, and trimming restores the empty form of zero.
  Kuerzen();
  return *this;
}

GrosseZahl& GrosseZahl::PlusKlein(std::uint32_t Summand) {
  std::uint64_t Uebertrag = Summand;
  for (std::size_t i = 0; Uebertrag != 0; ++i) {
    if (i == Glieder_.size()) Glieder_.push_back(0);
    const std::uint64_t Summe = std::uint64_t{Glieder_[i]} + Uebertrag;
    Glieder_[i] = static_cast<std::uint32_t>(Summe);
    Uebertrag = Summe >> 32;
  }
  return *this;
}

namespace {

constexpr std::uint32_t FuenfHoch13 = 1'220'703'125;  // the largest power of five in a limb
constexpr int Blockexponent = 256;
// 5^(256 i) covers every exponent the conversions use: 10^-16552 for the
// longest text that still counts, 10^4970 for the digits of the smallest value.
constexpr int Bloecke = 66;

GrosseZahl KleineFuenferpotenz(int Exponent) {
  GrosseZahl p(1);
  // Multiplies in steps of 5^13 and ends with the leftover power below 5^13, which fits one limb:
  // 5^30 is two steps, then 5^4 = 625.
  for (; Exponent >= 13; Exponent -= 13) p.MalKlein(FuenfHoch13);
  std::uint32_t Rest = 1;
  for (; Exponent > 0; --Exponent) Rest *= 5;
  return p.MalKlein(Rest);
}

// 5^(256 i) for i = 0 .. Bloecke-1, built once.
const std::vector<GrosseZahl>& Fuenferbloecke() {
  // A function-local static, so the 66 entries are computed on the first call and initialised
  // once, even with concurrent callers.
  static const std::vector<GrosseZahl> Tabelle = [] {
    std::vector<GrosseZahl> t;
    const GrosseZahl Schritt = KleineFuenferpotenz(Blockexponent);
    t.emplace_back(1);
    for (int i = 1; i < Bloecke; ++i) t.push_back(Produkt(t.back(), Schritt));
    return t;
  }();
  return Tabelle;
}

}  // namespace

GrosseZahl Produkt(const GrosseZahl& a, const GrosseZahl& b) {
  GrosseZahl p;
  if (a.IstNull() || b.IstNull()) return p;
  p.Glieder_.assign(a.Glieder_.size() + b.Glieder_.size(), 0);
  for (std::size_t i = 0; i < a.Glieder_.size(); ++i) {
    std::uint64_t Uebertrag = 0;
    for (std::size_t j = 0; j < b.Glieder_.size(); ++j) {
      // The sum is at most (2^32-1)^2 + 2(2^32-1) = 2^64 - 1, so it never overflows.
      const std::uint64_t t = std::uint64_t{a.Glieder_[i]} * b.Glieder_[j] + p.Glieder_[i + j] + Uebertrag;
      p.Glieder_[i + j] = static_cast<std::uint32_t>(t);
      Uebertrag = t >> 32;
    }
    // No earlier row has written slot i + size(b), so assigning the final carry is enough.
    p.Glieder_[i + b.Glieder_.size()] = static_cast<std::uint32_t>(Uebertrag);
  }
  p.Kuerzen();
  return p;
}

GrosseZahl& GrosseZahl::MalZehnerpotenz(int Exponent) {
  // 10^n = 5^n x 2^n; 5^n from a table of large steps and a small rest.
  int Fuenf = Exponent;
  // Example: 10^600 takes block 2 (5^512), then 5^88 from small steps, then a shift by 600 bits.
  // Exponents past the table use small steps alone.
  if (Fuenf / Blockexponent < Bloecke) {
    const GrosseZahl& Block = Fuenferbloecke()[static_cast<std::size_t>(Fuenf / Blockexponent)];
    *this = Produkt(Produkt(*this, Block), KleineFuenferpotenz(Fuenf % Blockexponent));
  } else {
    *this = Produkt(*this, KleineFuenferpotenz(Fuenf));
  }
  return Linksschieben(Exponent);
}

GrosseZahl& GrosseZahl::Linksschieben(int Bits) {
  if (Glieder_.empty() || Bits == 0) return *this;
  const auto Ganze = static_cast<std::size_t>(Bits / 32);
  const int Teil = Bits % 32;
  // The sub-limb shift is skipped at 0 because shifting a 32-bit value by 32 is undefined.
  if (Teil != 0) {
    std::uint32_t Uebertrag = 0;
    for (std::uint32_t& Glied : Glieder_) {
      const std::uint32_t Neu = Glied << Teil | Uebertrag;
      Uebertrag = Glied >> (32 - Teil);
      Glied = Neu;
    }
    if (Uebertrag != 0) Glieder_.push_back(Uebertrag);
  }
  // Whole limbs go in as zeros at the low end: {0x80000001} shifted by 33 becomes {0, 2, 1}.
  Glieder_.insert(Glieder_.begin(), Ganze, 0);
  return *this;
}

GrosseZahl& GrosseZahl::Abziehen(const GrosseZahl& b) {
  std::int64_t Borgen = 0;
  for (std::size_t i = 0; i < Glieder_.size(); ++i) {
    std::int64_t Differenz = std::int64_t{Glieder_[i]} - Borgen - (i < b.Glieder_.size() ? b.Glieder_[i] : 0);
    Borgen = Differenz < 0 ? 1 : 0;
    Glieder_[i] = static_cast<std::uint32_t>(Differenz + (Borgen << 32));
    // Once b is used up and nothing is borrowed, the higher limbs stay as they are.
    if (Borgen == 0 && i >= b.Glieder_.size()) break;
  }
  Kuerzen();
  return *this;
}

int Vergleich(const GrosseZahl& a, const GrosseZahl& b) {
  if (a.Glieder_.size() != b.Glieder_.size()) return a.Glieder_.size() < b.Glieder_.size() ? -1 : 1;
  for (std::size_t i = a.Glieder_.size(); i > 0; --i)
    if (a.Glieder_[i - 1] != b.Glieder_[i - 1]) return a.Glieder_[i - 1] < b.Glieder_[i - 1] ? -1 : 1;
  return 0;
}

TQuotient Teilen(GrosseZahl Zaehler, GrosseZahl Nenner) {
  // Long division on 32-bit limbs (Knuth's algorithm D): both normalised so
  // the divisor's top limb has its high bit set, each quotient limb estimated
  // from the top two limbs of the remainder and corrected at most twice.
  using Glieder = std::vector<std::uint32_t>;
  constexpr std::uint64_t Basis = std::uint64_t{1} << 32;
  // The shift that sets the divisor's top bit. Nenner must be nonzero, since back() of an empty
  // vector is undefined.
  const int Schub = std::countl_zero(Nenner.Glieder_.back());
  Nenner.Linksschieben(Schub);
  Zaehler.Linksschieben(Schub);
  const Glieder& v = Nenner.Glieder_;
  Glieder& u = Zaehler.Glieder_;
  const std::size_t n = v.size();
  std::uint64_t Ganz = 0;
  if (u.size() >= n) {
    u.push_back(0);
    // j runs from the top quotient position down to 0. When the unsigned j wraps past zero, j + 1
    // becomes 0 and the loop ends.
    for (std::size_t j = u.size() - n - 1; j + 1 > 0; --j) {
      const std::uint64_t Oben = std::uint64_t{u[j + n]} << 32 | u[j + n - 1];
      std::uint64_t q = Oben / v[n - 1];
      std::uint64_t r = Oben % v[n - 1];
      // Once r reaches 2^32, the second test can no longer hold and r << 32 would overflow 64
      // bits, so the loop stops.
      while (q >= Basis || (n >= 2 && q * v[n - 2] > (r << 32 | u[j + n - 2]))) {
        --q;
        r += v[n - 1];
        if (r >= Basis) break;
      }
      // u[j..j+n] -= q x v
      std::int64_t Borgen = 0;
      std::uint64_t Uebertrag = 0;
      for (std::size_t i = 0; i < n; ++i) {
        const std::uint64_t p = q * v[i] + Uebertrag;
        Uebertrag = p >> 32;
        const std::int64_t d = std::int64_t{u[i + j]} - Borgen - static_cast<std::int64_t>(p & 0xFFFFFFFF);
        u[i + j] = static_cast<std::uint32_t>(d);
        Borgen = d < 0 ? 1 : 0;
      }
      const std::int64_t d = std::int64_t{u[j + n]} - Borgen - static_cast<std::int64_t>(Uebertrag);
      u[j + n] = static_cast<std::uint32_t>(d);
      if (d < 0) {  // q was one too large: add v back
        --q;
        std::uint64_t c = 0;
        for (std::size_t i = 0; i < n; ++i) {
          const std::uint64_t s = std::uint64_t{u[i + j]} + v[i] + c;
          u[i + j] = static_cast<std::uint32_t>(s);
          c = s >> 32;
        }
        // The carry out of the top limb is dropped, which cancels the earlier borrow.
        u[j + n] = static_cast<std::uint32_t>(u[j + n] + c);
      }
      Ganz = Ganz << 32 | q;  // the caller promises a quotient below 2^64
    }
  }
  // u now holds the remainder. It must be trimmed because Vergleich compares limb counts first.
  // Example 7 / 3: Ganz is 2 and the remainder is 1; 2 x 1 < 3 gives -1.
  Zaehler.Kuerzen();
  // The remainder and the divisor carry the same factor 2^Schub.
  return {Ganz, Vergleich(Zaehler.Linksschieben(1), Nenner)};
}
