/*
 * Renders the result points of the worked solution (RechenwegAnzeige) as plain text: either whole
 * with one point a line, or shortened into one line.
 */
#include "formular/ergebnis_kurz.h"

#include "formular/rechenweg_nachweis.h"

std::vector<TErgebnisPunkt> ErgebnisKurz(const TFormular& Form) { return RechenwegAnzeige(Form).Ergebnis; }

std::string ErgebnisKurzZeile(const TErgebnisPunkt& Punkt) {
  return Punkt.Vorne + Punkt.Stark + Punkt.Hinten;
}

std::string ErgebnisKurzText(const TFormular& Form) {
  std::string Text;
  for (const TErgebnisPunkt& Punkt : ErgebnisKurz(Form)) {
    if (!Text.empty()) Text += " · ";
    // Only a point with a figure and a tail starting with " – " drops its tail; every other tail
    // stays.
    const bool Begruendung = !Punkt.Stark.empty() && Punkt.Hinten.starts_with(" – ");
    Text += Punkt.Vorne + Punkt.Stark + (Begruendung ? std::string() : Punkt.Hinten);
  }
  return Text;
}

std::string ErgebnisKurzLang(const TFormular& Form) {
  std::string Text;
  for (const TErgebnisPunkt& Punkt : ErgebnisKurz(Form)) {
    if (!Text.empty()) Text += '\n';
    Text += ErgebnisKurzZeile(Punkt);
  }
  return Text;
}
