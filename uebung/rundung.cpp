#include "uebung/rundung.h"

#include "zahlen/dezimalziffern.h"

std::string GerundetText(Extended Wert, int Nachkommastellen) {
  const TDezimalZiffern Z = DezimalZiffern(Wert);
  // The digits up to the last decimal kept, as a number written backwards
  // into a string of integer digits and decimals.
  const int Behalten = Z.Exponent + Nachkommastellen;
  std::string Ziffern;  // integer digits and decimals, no comma
  for (int i = 0; i < Behalten; ++i)
    Ziffern += i < AnzahlDezimalziffern ? Z.Ziffern[static_cast<std::size_t>(i)] : '0';
  const bool Aufrunden = Behalten >= 0 && Behalten < AnzahlDezimalziffern &&
                         Z.Ziffern[static_cast<std::size_t>(Behalten)] >= '5';
  if (Aufrunden) {
    std::size_t i = Ziffern.size();
    while (i > 0 && Ziffern[i - 1] == '9') Ziffern[--i] = '0';
    if (i == 0)
      Ziffern.insert(Ziffern.begin(), '1');
    else
      ++Ziffern[i - 1];
  }
  // At least one integer digit in front of the decimals.
  const auto Stellen = static_cast<std::size_t>(Nachkommastellen);
  if (Ziffern.size() < Stellen + 1) Ziffern.insert(0, Stellen + 1 - Ziffern.size(), '0');
  std::string Text = Ziffern.substr(0, Ziffern.size() - Stellen);
  if (Stellen > 0) Text += "," + Ziffern.substr(Ziffern.size() - Stellen);
  const bool Null = Ziffern.find_first_not_of('0') == std::string::npos;
  return Z.Negativ && !Null ? "-" + Text : Text;
}
