#include "zahlen/exakter_zahlwert.h"

#include <algorithm>
#include <cstdint>
#include <string>
#include <utility>

#include "zahlen/grosse_zahl.h"

namespace {

// A halfway point between two neighbouring extended values has at most
// 11,516 significant decimal digits (an odd multiple of 2^-16446 below
// 2^-16381). Digits beyond that many only tell whether the value lies above
// the digits kept, so they collapse to one sticky digit 1.
constexpr std::size_t GroessteStellenzahl = 11'600;
// Far beyond any exponent that matters, and still far from int's limits.
constexpr std::int64_t GroessterExponent = 1'000'000'000;

constexpr int ExponentBias = 16383;
constexpr int KleinsterUlpExponent = -16445;  // the smallest subnormal is 2^-16445
constexpr int UnendlichExponent = 0x7FFF;

// The text's value as Ziffern x 10^Exponent, Ziffern without leading and
// trailing zeros.
struct TDezimalwert {
  bool Minus = false;
  std::string Ziffern;
  std::int64_t Exponent = 0;
};

bool IstZiffer(char Zeichen) { return Zeichen >= '0' && Zeichen <= '9'; }

TDezimalwert Zerlegen(std::string_view Text) {
  TDezimalwert D;
  D.Minus = !Text.empty() && Text.front() == '-';
  if (!Text.empty() && (Text.front() == '-' || Text.front() == '+')) Text.remove_prefix(1);
  bool NachPunkt = false;
  bool Sticky = false;
  for (; !Text.empty() && (IstZiffer(Text.front()) || Text.front() == '.'); Text.remove_prefix(1)) {
    const char Zeichen = Text.front();
    if (Zeichen == '.') {
      NachPunkt = true;
      continue;
    }
    if (D.Ziffern.empty() && Zeichen == '0') {
      if (NachPunkt) --D.Exponent;
      continue;
    }
    if (D.Ziffern.size() < GroessteStellenzahl) {
      D.Ziffern += Zeichen;
      if (NachPunkt) --D.Exponent;
    } else {
      Sticky = Sticky || Zeichen != '0';
      if (!NachPunkt) ++D.Exponent;
    }
  }
  if (!Text.empty() && (Text.front() == 'e' || Text.front() == 'E')) {
    Text.remove_prefix(1);
    const bool MinusExponent = !Text.empty() && Text.front() == '-';
    if (!Text.empty() && (Text.front() == '-' || Text.front() == '+')) Text.remove_prefix(1);
    std::int64_t Wert = 0;
    for (; !Text.empty() && IstZiffer(Text.front()); Text.remove_prefix(1))
      Wert = std::min(Wert * 10 + (Text.front() - '0'), GroessterExponent);
    D.Exponent += MinusExponent ? -Wert : Wert;
  }
  if (Sticky) {
    // Right after the digits kept, zeros included.
    D.Ziffern += '1';
    --D.Exponent;
  } else {
    const std::size_t Signifikant = D.Ziffern.find_last_not_of('0') + 1;
    D.Exponent += static_cast<std::int64_t>(D.Ziffern.size() - Signifikant);
    D.Ziffern.resize(Signifikant);
  }
  return D;
}

GrosseZahl AlsGrosseZahl(const std::string& Ziffern) {
  GrosseZahl Zahl;
  std::size_t i = 0;
  while (i < Ziffern.size()) {
    // Nine digits at a time fit a limb.
    std::uint32_t Block = 0;
    std::uint32_t Faktor = 1;
    for (int k = 0; k < 9 && i < Ziffern.size(); ++k, ++i) {
      Block = Block * 10 + static_cast<std::uint32_t>(Ziffern[i] - '0');
      Faktor *= 10;
    }
    Zahl.MalKlein(Faktor).PlusKlein(Block);
  }
  return Zahl;
}

// floor(log2(Zaehler / Nenner)) of a positive quotient.
int Zweierexponent(const GrosseZahl& Zaehler, const GrosseZahl& Nenner) {
  const int Kandidat = Zaehler.Bitlaenge() - Nenner.Bitlaenge();
  GrosseZahl Links = Zaehler;
  GrosseZahl Rechts = Nenner;
  if (Kandidat >= 0)
    Rechts.Linksschieben(Kandidat);
  else
    Links.Linksschieben(-Kandidat);
  return Vergleich(Links, Rechts) >= 0 ? Kandidat : Kandidat - 1;
}

// Zaehler / Nenner rounded to the 80-bit format; nothing on overflow.
std::optional<ExtendedBits> Gerundet(GrosseZahl Zaehler, GrosseZahl Nenner, bool Minus) {
  // The value's last significand bit stands for 2^Ulp: 64 bits below the
  // leading one, fewer for a subnormal result.
  int Ulp = std::max(Zweierexponent(Zaehler, Nenner) - 63, KleinsterUlpExponent);
  if (Ulp < 0)
    Zaehler.Linksschieben(-Ulp);
  else
    Nenner.Linksschieben(Ulp);
  const TQuotient Q = Teilen(std::move(Zaehler), Nenner);
  std::uint64_t Mantisse = Q.Ganz;
  if (Q.Aufrunden()) {
    if (Mantisse == UINT64_MAX) {
      Mantisse = std::uint64_t{1} << 63;
      ++Ulp;
    } else {
      ++Mantisse;
    }
  }
  int Exponent = 0;  // subnormal or zero
  if (Mantisse >> 63 != 0) Exponent = Ulp + 63 + ExponentBias;
  if (Exponent >= UnendlichExponent) return std::nullopt;
  return ExtendedBits{static_cast<std::uint16_t>((Minus ? 0x8000 : 0) | Exponent), Mantisse};
}

}  // namespace

std::optional<Extended> ExakterZahlWert(std::string_view CText) {
  const TDezimalwert D = Zerlegen(CText);
  const ExtendedBits Null{static_cast<std::uint16_t>(D.Minus ? 0x8000 : 0), 0};
  if (D.Ziffern.empty()) return AusBits(Null);
  // 10^(n-1+E) <= value < 10^(n+E): at 10^4933 and above it overflows, below
  // 10^-4951 it is less than half the smallest subnormal (3.6e-4951).
  const auto Stellen = static_cast<std::int64_t>(D.Ziffern.size());
  if (Stellen - 1 + D.Exponent >= 4933) return std::nullopt;
  if (Stellen + D.Exponent <= -4951) return AusBits(Null);

  GrosseZahl Zaehler = AlsGrosseZahl(D.Ziffern);
  GrosseZahl Nenner(1);
  if (D.Exponent >= 0)
    Zaehler.MalZehnerpotenz(static_cast<int>(D.Exponent));
  else
    Nenner.MalZehnerpotenz(static_cast<int>(-D.Exponent));
  const std::optional<ExtendedBits> B = Gerundet(std::move(Zaehler), std::move(Nenner), D.Minus);
  if (!B) return std::nullopt;
  return AusBits(*B);
}
