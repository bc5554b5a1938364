#include "zahlen/kurzer_zahlwert.h"

#include <array>
#include <cstdint>

namespace {

constexpr int GroessteZiffernzahl = 19;  // 10^19 - 1 < 2^64
constexpr int GroessterExponent = 27;    // 5^27 < 2^64: 10^27 is an exact extended

// 10^k = 5^k x 2^k, built from integers.
constexpr auto Zehnerpotenzen = [] {
  std::array<Extended, GroessterExponent + 1> p{};
  std::int64_t Fuenferpotenz = 1;
  for (int k = 0; k <= GroessterExponent; ++k) {
    p[static_cast<std::size_t>(k)] = Dyadisch(Fuenferpotenz, k);
    if (k < GroessterExponent) Fuenferpotenz *= 5;
  }
  return p;
}();

bool IstZiffer(char Zeichen) { return Zeichen >= '0' && Zeichen <= '9'; }

// Digits of the mantissa as an integer, leading zeros skipped; the count of
// digits after the point lowers the exponent.
struct Mantisse {
  std::uint64_t Ziffern = 0;
  int Stellen = 0;
  int Exponent = 0;
};

// Reads "digits[.digits]"; false when it holds too many significant digits.
bool MantisseLesen(std::string_view& Text, Mantisse& M) {
  bool NachPunkt = false;
  for (; !Text.empty() && (IstZiffer(Text.front()) || (Text.front() == '.' && !NachPunkt));
       Text.remove_prefix(1)) {
    if (Text.front() == '.') {
      NachPunkt = true;
      continue;
    }
    if (NachPunkt) --M.Exponent;
    if (M.Stellen == 0 && Text.front() == '0') continue;
    if (++M.Stellen > GroessteZiffernzahl) return false;
    M.Ziffern = M.Ziffern * 10 + static_cast<std::uint64_t>(Text.front() - '0');
  }
  return true;
}

// Reads "[e[sign]digits]" into Exponent; false when it is far out of range.
bool ExponentLesen(std::string_view& Text, int& Exponent) {
  if (Text.empty() || Text.front() != 'e') return true;
  Text.remove_prefix(1);
  const bool Minus = !Text.empty() && Text.front() == '-';
  if (!Text.empty() && (Text.front() == '-' || Text.front() == '+')) Text.remove_prefix(1);
  int Wert = 0;
  for (; !Text.empty() && IstZiffer(Text.front()); Text.remove_prefix(1)) {
    Wert = Wert * 10 + (Text.front() - '0');
    if (Wert > 100'000) return false;
  }
  Exponent += Minus ? -Wert : Wert;
  return true;
}

}  // namespace

std::optional<Extended> KurzerZahlWert(std::string_view CText) {
  const bool Minus = !CText.empty() && CText.front() == '-';
  if (!CText.empty() && (CText.front() == '-' || CText.front() == '+')) CText.remove_prefix(1);
  Mantisse M;
  if (!MantisseLesen(CText, M) || !ExponentLesen(CText, M.Exponent) || !CText.empty()) return std::nullopt;

  Extended Betrag = 0;
  if (M.Ziffern != 0) {
    if (M.Exponent > GroessterExponent || M.Exponent < -GroessterExponent) return std::nullopt;
    const Extended Ganz = static_cast<Extended>(M.Ziffern);  // exact: 64-bit significand
    Betrag = M.Exponent >= 0 ? Ganz * Zehnerpotenzen[static_cast<std::size_t>(M.Exponent)]
                             : Ganz / Zehnerpotenzen[static_cast<std::size_t>(-M.Exponent)];
  }
  return Minus ? -Betrag : Betrag;
}
