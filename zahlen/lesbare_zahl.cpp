/*
 * Turns an extended value into German display text. It cuts the value's 18-digit decimal expansion
 * to a digit count, rounds it, and picks fixed or scientific form from the rounded exponent.
 * TGerundet carries the digits and exponent from Runden to the two formatters.
 * UnterscheidendeStellen calls LesbareZahl again with more digits each time.
 */
#include "zahlen/lesbare_zahl.h"

#include <algorithm>

#include "zahlen/dezimalziffern.h"

namespace {

constexpr int HoechsteStellen = 18;
constexpr int KleinsterFestExponent = -2;  // 0,001 = 0.1 x 10^-2
constexpr int GroessterFestExponent = 9;   // below 10^9 = 0.1 x 10^10

// The significant digits of |Wert| rounded half away from zero to Stellen
// digits (at least all integer digits), trailing zeros dropped, and the
// exponent E of the rounded value = 0.d1d2... x 10^E.
struct TGerundet {
  std::string Ziffern;
  int Exponent = 0;
};

TGerundet Runden(const TDezimalZiffern& Entwicklung, int Stellen) {
  TGerundet R;
  R.Exponent = Entwicklung.Exponent;
  const int Behalten = std::min(HoechsteStellen, Stellen);
  R.Ziffern.assign(Entwicklung.Ziffern.data(), static_cast<std::size_t>(Behalten));
  // When all 18 digits are kept there is no next digit to decide on. A next digit of 5 or more
  // rounds the magnitude up.
  if (Behalten < HoechsteStellen && Entwicklung.Ziffern[static_cast<std::size_t>(Behalten)] >= '5') {
    int i = Behalten - 1;
    for (; i >= 0 && R.Ziffern[static_cast<std::size_t>(i)] == '9'; --i)
      R.Ziffern[static_cast<std::size_t>(i)] = '0';
    if (i >= 0) {
      ++R.Ziffern[static_cast<std::size_t>(i)];
    } else {  // 9.99 -> 10.0: one more integer digit
      // All kept digits were nines: 999.6 at 3 digits becomes "000", then "1000" is cut back to
      // "100" with exponent 4.
      R.Ziffern.insert(R.Ziffern.begin(), '1');
      R.Ziffern.pop_back();
      ++R.Exponent;
    }
  }
  while (!R.Ziffern.empty() && R.Ziffern.back() == '0') R.Ziffern.pop_back();
  return R;
}

std::string Hochgestellt(int Zahl) {
  static const char* const Ziffer[] = {"⁰", "¹", "²", "³", "⁴", "⁵", "⁶", "⁷", "⁸", "⁹"};
  std::string Text = Zahl < 0 ? "⁻" : "";
  const std::string Dezimal = std::to_string(Zahl < 0 ? -Zahl : Zahl);
  for (char c : Dezimal) Text += Ziffer[c - '0'];
  return Text;
}

std::string Festkomma(const TGerundet& R) {
  const int E = R.Exponent;
  const int n = static_cast<int>(R.Ziffern.size());
  // Digits d at exponent E mean 0.d x 10^E: "123" at -1 gives "0,0123", "46" at 3 gives "460", and
  // "238" at 1 gives "2,38".
  if (E <= 0) return "0," + std::string(static_cast<std::size_t>(-E), '0') + R.Ziffern;
  if (n <= E) return R.Ziffern + std::string(static_cast<std::size_t>(E - n), '0');
  return R.Ziffern.substr(0, static_cast<std::size_t>(E)) + "," +
         R.Ziffern.substr(static_cast<std::size_t>(E));
}

std::string Wissenschaftlich(const TGerundet& R) {
  std::string Text(1, R.Ziffern[0]);
  if (R.Ziffern.size() > 1) Text += "," + R.Ziffern.substr(1);
  // 0.d1d2... x 10^E equals d1,d2... x 10^(E-1), so "123" at -3 gives "1,23·10⁻⁴".
  return Text + "·10" + Hochgestellt(R.Exponent - 1);
}

}  // namespace

std::string LesbareZahl(Extended Wert, int Stellen) {
  if (!IstEndlich(Wert)) return "–";
  if (Wert == 0) return "0";
  const TDezimalZiffern Entwicklung = DezimalZiffern(Wert);
  Stellen = std::max(Stellen, 1);
  // Rounding first with all integer digits lets the rounded exponent pick the form. For example,
  // 999999999.6 rounds up to 10^9 and so is shown in scientific form as "1·10⁹".
  TGerundet R = Runden(Entwicklung, std::max(Stellen, Entwicklung.Exponent));
  const bool Fest = R.Exponent >= KleinsterFestExponent && R.Exponent <= GroessterFestExponent;
  // Scientific keeps Stellen digits, also for a value with many integer digits.
  if (!Fest) R = Runden(Entwicklung, Stellen);
  const std::string Betrag = Fest ? Festkomma(R) : Wissenschaftlich(R);
  return Entwicklung.Negativ ? "-" + Betrag : Betrag;
}

std::string LesbareZahl(Extended Wert, std::string_view Einheit, int Stellen) {
  std::string Text = LesbareZahl(Wert, Stellen);
  if (!Einheit.empty() && IstEndlich(Wert)) {
    Text += ' ';
    Text += Einheit;
  }
  return Text;
}

int UnterscheidendeStellen(Extended A, Extended B) {
  int Stellen = 3;
  // Equal values, -0 and +0 included, need no extra digits.
  if (A == B) return Stellen;
  while (Stellen < HoechsteStellen && LesbareZahl(A, Stellen) == LesbareZahl(B, Stellen)) ++Stellen;
  return Stellen;
}
