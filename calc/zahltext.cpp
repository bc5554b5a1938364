#include "calc/zahltext.h"

#include <cmath>

#include "calc/dezimalziffern.h"

namespace {

constexpr std::size_t GueltigeStellen = 15;
constexpr int Dezimalen = 3;
constexpr Extended GitterGrenze = 1e18L;  // exact in the 64-bit significand

// Never reached by a calculation, which raises an error first; written so
// that a stray value cannot crash the report.
std::string NichtEndlichText(Extended Wert) {
  if (std::isnan(Wert)) return "NAN";
  return Wert < 0 ? "-INF" : "INF";
}

// Rounds the digit string, read as an integer, half away from zero on the
// digit that follows it; a carry out of the leading digit adds a digit.
//   "129", '5' -> "130"   "999", '7' -> "1000"   "", '5' -> "1"
std::string Aufgerundet(std::string Ziffern, char Folgeziffer) {
  if (Folgeziffer < '5') return Ziffern;
  for (auto Stelle = Ziffern.rbegin(); Stelle != Ziffern.rend(); ++Stelle) {
    if (*Stelle != '9') {
      ++*Stelle;
      return Ziffern;
    }
    *Stelle = '0';
  }
  return '1' + Ziffern;
}

void OhneEndnullen(std::string& Ziffern) {
  const auto Letzte = Ziffern.find_last_not_of('0');
  Ziffern.erase(Letzte == std::string::npos ? 0 : Letzte + 1);
}

// 0.d1d2... x 10^E with -3 <= E <= 15:  "69", 1 -> "6,9"   "12", 3 -> "120"   "1", -3 -> "0,0001"
std::string Festkomma(const std::string& Ziffern, int E) {
  if (E <= 0) return "0," + std::string(static_cast<std::size_t>(-E), '0') + Ziffern;
  const auto Ganz = static_cast<std::size_t>(E);
  if (Ziffern.size() <= Ganz) return Ziffern + std::string(Ganz - Ziffern.size(), '0');
  return Ziffern.substr(0, Ganz) + "," + Ziffern.substr(Ganz);
}

// d1,d2d3...Ex with x = E - 1:  "1", 16 -> "1E15"   "1234", -19 -> "1,234E-20"
std::string Wissenschaftlich(const std::string& Ziffern, int E) {
  std::string Text(1, Ziffern[0]);
  if (Ziffern.size() > 1) Text += "," + Ziffern.substr(1);
  return Text + "E" + std::to_string(E - 1);
}

// |value| x 1000 rounded half away from zero on the 18 digits, as a digit
// string without leading zeros ("0" for zero).
//   6.928203 -> "6928"   0.0005 -> "1"   0.0004 -> "0"
std::string Tausendstel(const TDezimalZiffern& Entwicklung) {
  // Digits in front of the rounding digit: the integer digits and three decimals.
  const int Behalten = Entwicklung.Exponent + Dezimalen;
  const auto Anzahl = static_cast<int>(Entwicklung.Ziffern.size());
  std::string Ziffern;
  if (Behalten >= Anzahl)
    Ziffern = Entwicklung.Ziffern + std::string(static_cast<std::size_t>(Behalten - Anzahl), '0');
  else if (Behalten >= 0)
    Ziffern = Aufgerundet(Entwicklung.Ziffern.substr(0, static_cast<std::size_t>(Behalten)),
                          Entwicklung.Ziffern[static_cast<std::size_t>(Behalten)]);
  const auto Erste = Ziffern.find_first_not_of('0');
  return Erste == std::string::npos ? "0" : Ziffern.substr(Erste);
}

}  // namespace

std::string ZahlText(Extended Wert) {
  if (!std::isfinite(Wert)) return NichtEndlichText(Wert);
  if (Wert == 0) return "0";

  const TDezimalZiffern Entwicklung = DezimalZiffern(Wert);
  std::string Ziffern =
      Aufgerundet(Entwicklung.Ziffern.substr(0, GueltigeStellen), Entwicklung.Ziffern[GueltigeStellen]);
  // A carry such as 9.99..96 -> 10 moves the exponent up by one.
  const int E = Entwicklung.Exponent + (Ziffern.size() > GueltigeStellen ? 1 : 0);
  OhneEndnullen(Ziffern);

  const std::string Text = (E >= -3 && E <= 15) ? Festkomma(Ziffern, E) : Wissenschaftlich(Ziffern, E);
  return Entwicklung.Negativ ? "-" + Text : Text;
}

std::string GitterZahlText(Extended Wert) {
  if (!std::isfinite(Wert)) return NichtEndlichText(Wert);
  if (std::fabs(Wert) >= GitterGrenze) return ZahlText(Wert);

  const TDezimalZiffern Entwicklung = DezimalZiffern(Wert);
  std::string Ziffern = Tausendstel(Entwicklung);
  // A value that rounds to zero loses its sign.
  if (Ziffern == "0") return "0";

  if (Ziffern.size() <= Dezimalen) Ziffern.insert(0, Dezimalen + 1 - Ziffern.size(), '0');
  const std::size_t Ganz = Ziffern.size() - Dezimalen;
  std::string Nachkomma = Ziffern.substr(Ganz);
  OhneEndnullen(Nachkomma);

  std::string Text = Ziffern.substr(0, Ganz);
  if (!Nachkomma.empty()) Text += "," + Nachkomma;
  return Entwicklung.Negativ ? "-" + Text : Text;
}
