#include "zahlen/zahltext.h"

#include <cstddef>
#include <stdexcept>

#include "zahlen/dezimalziffern.h"

namespace {

constexpr int GueltigeStellen = 15;
constexpr int Dezimalen = 3;
constexpr Extended GitterGrenze = Dyadisch(1'000'000'000'000'000'000, 0);  // 10^18

// Never reached by a calculation, which raises an error first; written so
// that a stray value cannot crash the report.
std::string NichtEndlichText(Extended Wert) {
  if (IstNaN(Wert)) return "NAN";
  return Wert < 0 ? "-INF" : "INF";
}

// Digits and texts are short: at most 22 digits ("0.###" of 18 digits below
// 10^18) and 24 characters ("-0,000" and 15 digits, "-d,ddddddddddddddE-4951").
// Building them in place spares the allocations of many small strings, which
// took most of a calculation's time. Every write is checked against the
// buffer, so a digit count gone wrong can never write past it.
struct Ziffernfolge {
  static constexpr int Platz = 32;
  char Z[Platz];
  int n = 0;

  void Anhaengen(char c) {
    Pruefen(1);
    Z[n++] = c;
  }
  void Anhaengen(const char* Von, int Anzahl) {
    Pruefen(Anzahl);
    for (int i = 0; i < Anzahl; ++i) Z[n++] = Von[i];
  }
  void Nullen(int Anzahl) {
    Pruefen(Anzahl);
    for (int i = 0; i < Anzahl; ++i) Z[n++] = '0';
  }
  std::string Text() const { return std::string(Z, static_cast<std::size_t>(n)); }

 private:
  void Pruefen(int Anzahl) const {
    if (Anzahl < 0 || Anzahl > Platz - n) throw std::length_error("Ziffernfolge: number text too long");
  }
};

// Rounds the digit string, read as an integer, half away from zero on the
// digit that follows it; a carry out of the leading digit adds a digit.
//   "129", '5' -> "130"   "999", '7' -> "1000"   "", '5' -> "1"
void Aufrunden(Ziffernfolge& Ziffern, char Folgeziffer) {
  if (Folgeziffer < '5') return;
  for (int i = Ziffern.n - 1; i >= 0; --i) {
    if (Ziffern.Z[i] != '9') {
      ++Ziffern.Z[i];
      return;
    }
    Ziffern.Z[i] = '0';
  }
  // All nines: 1 followed by as many zeros.
  Ziffern.Z[0] = '1';
  if (Ziffern.n == 0)
    Ziffern.n = 1;
  else
    Ziffern.Anhaengen('0');
}

void OhneEndnullen(Ziffernfolge& Ziffern) {
  while (Ziffern.n > 0 && Ziffern.Z[Ziffern.n - 1] == '0') --Ziffern.n;
}

// 0.d1d2... x 10^E with -3 <= E <= 15:  "69", 1 -> "6,9"   "12", 3 -> "120"   "1", -3 -> "0,0001"
void Festkomma(Ziffernfolge& Text, const Ziffernfolge& Ziffern, int E) {
  if (E <= 0) {
    Text.Anhaengen("0,", 2);
    Text.Nullen(-E);
    Text.Anhaengen(Ziffern.Z, Ziffern.n);
  } else if (Ziffern.n <= E) {
    Text.Anhaengen(Ziffern.Z, Ziffern.n);
    Text.Nullen(E - Ziffern.n);
  } else {
    Text.Anhaengen(Ziffern.Z, E);
    Text.Anhaengen(',');
    Text.Anhaengen(Ziffern.Z + E, Ziffern.n - E);
  }
}

// d1,d2d3...Ex with x = E - 1:  "1", 16 -> "1E15"   "1234", -19 -> "1,234E-20"
void Wissenschaftlich(Ziffernfolge& Text, const Ziffernfolge& Ziffern, int E) {
  Text.Anhaengen(Ziffern.Z[0]);
  if (Ziffern.n > 1) {
    Text.Anhaengen(',');
    Text.Anhaengen(Ziffern.Z + 1, Ziffern.n - 1);
  }
  Text.Anhaengen('E');
  int x = E - 1;
  if (x < 0) {
    Text.Anhaengen('-');
    x = -x;
  }
  char Rueckwaerts[8];
  int k = 0;
  do {
    Rueckwaerts[k++] = static_cast<char>('0' + x % 10);
    x /= 10;
  } while (x > 0);
  while (k > 0) Text.Anhaengen(Rueckwaerts[--k]);
}

// |value| x 1000 rounded half away from zero on the 18 digits, as a digit
// string without leading zeros (empty for zero).
//   6.928203 -> "6928"   0.0005 -> "1"   0.0004 -> ""
Ziffernfolge Tausendstel(const TDezimalZiffern& Entwicklung) {
  // Digits in front of the rounding digit: the integer digits and three decimals.
  const int Behalten = Entwicklung.Exponent + Dezimalen;
  const auto Anzahl = static_cast<int>(Entwicklung.Ziffern.size());
  Ziffernfolge Ziffern;
  if (Behalten >= Anzahl) {
    Ziffern.Anhaengen(Entwicklung.Ziffern.data(), Anzahl);
    Ziffern.Nullen(Behalten - Anzahl);
  } else if (Behalten >= 0) {
    Ziffern.Anhaengen(Entwicklung.Ziffern.data(), Behalten);
    Aufrunden(Ziffern, Entwicklung.Ziffern[static_cast<std::size_t>(Behalten)]);
  }
  int Erste = 0;
  while (Erste < Ziffern.n && Ziffern.Z[Erste] == '0') ++Erste;
  Ziffernfolge Ohne;
  Ohne.Anhaengen(Ziffern.Z + Erste, Ziffern.n - Erste);
  return Ohne;
}

}  // namespace

std::string ZahlText(Extended Wert) {
  if (!IstEndlich(Wert)) return NichtEndlichText(Wert);
  if (Wert == 0) return "0";

  const TDezimalZiffern Entwicklung = DezimalZiffern(Wert);
  Ziffernfolge Ziffern;
  Ziffern.Anhaengen(Entwicklung.Ziffern.data(), GueltigeStellen);
  Aufrunden(Ziffern, Entwicklung.Ziffern[GueltigeStellen]);
  // A carry such as 9.99..96 -> 10 moves the exponent up by one.
  const int E = Entwicklung.Exponent + (Ziffern.n > GueltigeStellen ? 1 : 0);
  OhneEndnullen(Ziffern);

  Ziffernfolge Text;
  if (Entwicklung.Negativ) Text.Anhaengen('-');
  if (E >= -3 && E <= 15)
    Festkomma(Text, Ziffern, E);
  else
    Wissenschaftlich(Text, Ziffern, E);
  return Text.Text();
}

std::string GitterZahlText(Extended Wert) {
  if (!IstEndlich(Wert)) return NichtEndlichText(Wert);
  if (Betrag(Wert) >= GitterGrenze) return ZahlText(Wert);

  const TDezimalZiffern Entwicklung = DezimalZiffern(Wert);
  Ziffernfolge Ziffern = Tausendstel(Entwicklung);
  // A value that rounds to zero loses its sign.
  if (Ziffern.n == 0) return "0";

  Ziffernfolge Text;
  if (Entwicklung.Negativ) Text.Anhaengen('-');
  const int Ganz = Ziffern.n - Dezimalen;
  if (Ganz > 0)
    Text.Anhaengen(Ziffern.Z, Ganz);
  else
    Text.Anhaengen('0');
  // The decimals, "0" filled in front of short digit strings, trailing zeros dropped.
  Ziffernfolge Nachkomma;
  Nachkomma.Nullen(-Ganz > 0 ? -Ganz : 0);
  Nachkomma.Anhaengen(Ziffern.Z + (Ganz > 0 ? Ganz : 0), Ganz > 0 ? Dezimalen : Ziffern.n);
  OhneEndnullen(Nachkomma);
  if (Nachkomma.n > 0) {
    Text.Anhaengen(',');
    Text.Anhaengen(Nachkomma.Z, Nachkomma.n);
  }
  return Text.Text();
}
