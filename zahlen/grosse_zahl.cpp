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

GrosseZahl& GrosseZahl::MalZehnerpotenz(int Exponent) {
  // 10^n = 5^n x 2^n, and 5^13 is the largest power of five in a limb.
  constexpr std::uint32_t FuenfHoch13 = 1'220'703'125;
  int Rest = Exponent;
  for (; Rest >= 13; Rest -= 13) MalKlein(FuenfHoch13);
  std::uint32_t Fuenferpotenz = 1;
  for (; Rest > 0; --Rest) Fuenferpotenz *= 5;
  MalKlein(Fuenferpotenz);
  return Linksschieben(Exponent);
}

GrosseZahl& GrosseZahl::Linksschieben(int Bits) {
  if (Glieder_.empty() || Bits == 0) return *this;
  const auto Ganze = static_cast<std::size_t>(Bits / 32);
  const int Teil = Bits % 32;
  if (Teil != 0) {
    std::uint32_t Uebertrag = 0;
    for (std::uint32_t& Glied : Glieder_) {
      const std::uint32_t Neu = Glied << Teil | Uebertrag;
      Uebertrag = Glied >> (32 - Teil);
      Glied = Neu;
    }
    if (Uebertrag != 0) Glieder_.push_back(Uebertrag);
  }
  Glieder_.insert(Glieder_.begin(), Ganze, 0);
  return *this;
}

GrosseZahl& GrosseZahl::Abziehen(const GrosseZahl& b) {
  std::int64_t Borgen = 0;
  for (std::size_t i = 0; i < Glieder_.size(); ++i) {
    std::int64_t Differenz = std::int64_t{Glieder_[i]} - Borgen - (i < b.Glieder_.size() ? b.Glieder_[i] : 0);
    Borgen = Differenz < 0 ? 1 : 0;
    Glieder_[i] = static_cast<std::uint32_t>(Differenz + (Borgen << 32));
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

TQuotient Teilen(GrosseZahl Zaehler, const GrosseZahl& Nenner) {
  // Long division, one bit per step: the denominator aligned to the
  // numerator's leading bit, the numerator doubled after every step instead
  // of the denominator halved.
  const int Verschiebung = std::max(Zaehler.Bitlaenge() - Nenner.Bitlaenge(), 0);
  GrosseZahl Teiler = Nenner;
  Teiler.Linksschieben(Verschiebung);
  std::uint64_t Ganz = 0;
  for (int i = Verschiebung; i >= 0; --i) {
    Ganz <<= 1;
    if (Vergleich(Zaehler, Teiler) >= 0) {
      Zaehler.Abziehen(Teiler);
      Ganz |= 1;
    }
    if (i > 0) Zaehler.Linksschieben(1);
  }
  // The remainder is Zaehler / 2^Verschiebung, half the denominator Teiler / 2^(Verschiebung+1).
  return {Ganz, Vergleich(Zaehler.Linksschieben(1), Teiler)};
}
