/*
 * Turns a task's whole-number inputs (tenths, hundredths, volts, metres, percent) into the texts
 * and structures the rest of the program takes. These are the calculator's input form, its state,
 * the strand inputs and the Nachweis inputs. The *Text helpers give each number its one
 * decimal-comma form, so the exercise text, the drawing and the calculator show the same digits.
 * The level helpers map the levels to and from their lower-case names and give their titles.
 */
#include "uebung/eingaben.h"

#include "tables/temperatur.h"

namespace {

// Tenths or hundredths as a text with a decimal comma, trailing zeros dropped
// unless Mindeststellen asks for them.   (43, 10) -> "4,3"   (100, 100) -> "1"
std::string Dezimal(int Wert, int Nenner, int Mindeststellen = 0) {
  // The fraction is written digit by digit from the highest place, with Stelle starting at Nenner
  // / 10; Nenner must be a power of ten. Example (43, 10): Text "4", Stelle 1 takes digit 3,
  // giving "4,3". For (5, 100) the digits are "05", so leading zeros survive.
  std::string Text = std::to_string(Wert / Nenner);
  std::string Rest;
  for (int Stelle = Nenner / 10, Zahl = Wert % Nenner; Stelle >= 1; Stelle /= 10) {
    Rest += static_cast<char>('0' + Zahl / Stelle);
    Zahl %= Stelle;
  }
  // Trailing zeros are dropped only down to Mindeststellen digits. (90, 100, 2) keeps "0,90",
  // while (90, 100) gives "0,9", and (100, 100) drops all digits to give "1".
  while (static_cast<int>(Rest.size()) > Mindeststellen && !Rest.empty() && Rest.back() == '0')
    Rest.pop_back();
  return Rest.empty() ? Text : Text + "," + Rest;
}

}  // namespace

// An unknown name, including one with different case, gives nullopt.
std::optional<TStufe> StufeAusName(std::string_view Name) {
  if (Name == "einstieg") return TStufe::Einstieg;
  if (Name == "uebung") return TStufe::Uebung;
  if (Name == "pruefung") return TStufe::Pruefung;
  if (Name == "nachweis") return TStufe::Nachweis;
  return std::nullopt;
}

const char* StufenName(TStufe Stufe) {
  switch (Stufe) {
    case TStufe::Einstieg:
      return "einstieg";
    case TStufe::Uebung:
      return "uebung";
    case TStufe::Pruefung:
      return "pruefung";
    case TStufe::Nachweis:
      return "nachweis";
  }
  // Only a value outside the enum reaches this empty name.
  return "";
}

const char* StufenTitel(TStufe Stufe) {
  switch (Stufe) {
    case TStufe::Einstieg:
      return "Einstieg";
    case TStufe::Uebung:
      return "Übung";
    case TStufe::Pruefung:
      return "Prüfung";
    case TStufe::Nachweis:
      return "Nachweis";
  }
  return "";
}

std::string SpannungText(const TUebungsEingaben& E) { return std::to_string(E.Spannung); }
// VerlustText always keeps one decimal (30 gives "3,0"), StromText keeps none when the tenths are
// zero (100 gives "10"), and ZvText always keeps two.
std::string VerlustText(const TUebungsEingaben& E) { return Dezimal(E.VerlustZehntelProzent, 10, 1); }
std::string GleichzeitigkeitText(const TUebungsEingaben& E) { return std::to_string(E.Gleichzeitigkeit); }
std::string StromText(const TUebungsLast& L) { return Dezimal(L.StromZehntel, 10); }
std::string LaengeText(const TUebungsLast& L) { return std::to_string(L.LaengeMeter); }
std::string CosPhiText(const TUebungsLast& L) { return Dezimal(L.CosPhiHundertstel, 100); }
std::string ZvText(const TUebungsNachweis& N) { return Dezimal(N.ZvHundertstel, 100, 2); }

TNachweisEingaben NachweisEingaben(const TUebungsEingaben& E) {
  TNachweisEingaben N;
  // Without Nachweis inputs, the default-constructed TNachweisEingaben is returned.
  if (!E.Nachweis) return N;
  N.Anordnung = E.Nachweis->Anordnung;
  N.Stromkreise = E.Nachweis->Stromkreise;
  N.Schutzorgan = E.Nachweis->Schutzorgan;
  N.ZvText = ZvText(*E.Nachweis);
  return N;
}

TBerechnungsEingabe BerechnungsEingabe(const TUebungsEingaben& E) {
  TBerechnungsEingabe Eingabe;
  Eingabe.StromartIndex = E.Stromart;
  Eingabe.VerlegungsArtIndex = E.VerlegungsArt;
  Eingabe.TemperaturText = std::to_string(E.Temperatur);
  Eingabe.Anzahl = static_cast<int>(E.Lasten.size());
  Eingabe.VerlustText = VerlustText(E);
  Eingabe.SpannungText = SpannungText(E);
  for (const TUebungsLast& L : E.Lasten)
    Eingabe.Zeilen.push_back({StromText(L), LaengeText(L), CosPhiText(L)});
  return Eingabe;
}

TBerechnungsZustand BerechnungsZustand(const TUebungsEingaben& E) {
  TBerechnungsZustand Zustand;
  Zustand.VerlustNachPv = E.VerlustNachPv;
  Zustand.TempFaktor = TemperaturFaktor(E.Temperatur);
  // Simultaneity is passed as the whole percent, so 80 stays 80 and is not 0,8.
  Zustand.Gleichzeitigkeit = Extended(E.Gleichzeitigkeit);
  return Zustand;
}

TStrangEingaben StrangEingaben(const TUebungsEingaben& E) {
  TStrangEingaben S;
  S.Stromart = E.Stromart;
  S.Spannung = SpannungText(E);
  S.VerlustNachPv = E.VerlustNachPv;
  S.Verluste = VerlustText(E);
  S.VerlegungsArt = E.VerlegungsArt;
  S.Temperatur = E.Temperatur;
  S.GleichzeitigkeitText = GleichzeitigkeitText(E);
  S.Gleichzeitigkeit = Extended(E.Gleichzeitigkeit);
  S.Anzahl = static_cast<int>(E.Lasten.size());
  // Only as many loads as S.Zellen has room for are copied, while Anzahl still holds the full
  // count.
  for (std::size_t i = 0; i < E.Lasten.size() && i < S.Zellen.size(); ++i)
    S.Zellen[i] = {StromText(E.Lasten[i]), LaengeText(E.Lasten[i]), CosPhiText(E.Lasten[i])};
  return S;
}
