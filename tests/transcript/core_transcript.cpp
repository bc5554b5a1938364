// Writes the core's visible results to one text file, so that builds for
// different processors and with either 80-bit backend can be compared byte
// for byte: the fourteen example tasks, seeded random calculations (valid and
// invalid inputs, both loss modes, every installation method), number texts
// of computed values and of random 80-bit patterns, the patterns that
// random decimal texts convert to, a seeded run of actions on the form,
// generated exercises with their solutions and markings, and the Nachweis of
// the example tasks and of the random calculations. The random inputs
// are texts and small integers from a generator of our own, so every
// platform computes the same inputs.
//
//   core_transcript <file>

#include <clocale>
#include <cstdint>
#include <cstdio>
#include <exception>
#include <fstream>
#include <iomanip>
#include <optional>
#include <sstream>
#include <string>

#include "calc/berechnung.h"
#include "calc/berechnungs_ergebnis.h"
#include "calc/zahltext.h"
#include "tables/tabellen.h"
#include "zahlen/extended.h"
#include "zahlen/fehler.h"
#include "zahlen/zahlwert.h"
#include "nachweis/grundlage_aus_ergebnis.h"
#include "nachweis/nachweis.h"
#include "nachweis/zeilen.h"
#include "tests/support/beispiel_ergebnisse.h"
#include "tests/support/recording_output.h"
#include "tests/support/zufall.h"
#include "tests/transcript/formular_ablauf.h"
#include "tests/transcript/uebungen.h"

namespace {

constexpr int ZufallsRechnungen = 600;
constexpr int ZufallsZahltexte = 600;
constexpr int ZufallsBitmuster = 1000;
constexpr int ZufallsDezimaltexte = 1000;

// Texts that the conversions must turn down or read at the edges of the
// format: no number, a dot, overflow, underflow to a subnormal or zero.
const char* const Sonderfaelle[] = {"",     "abc",    "1.5",    " 7 ",     "-3",
                                    "0",    "0,0",    ",",      "+2,5",    "1E5",
                                    "1e-3", "9E4931", "1E5000", "1E-4940", "1E-5000",
                                    "-0",   "12,5x",  "1,2,3",  "0,00001", "99999999999999999999"};

std::string Dezimaltext(Zufall& Z, int GanzBis, int Nachkommastellen) {
  std::string Text = std::to_string(Z.Bis(GanzBis));
  const int Stellen = Z.Bis(Nachkommastellen + 1);
  if (Stellen > 0) {
    Text += ',';
    for (int i = 0; i < Stellen; ++i) Text += static_cast<char>('0' + Z.Bis(10));
  }
  return Text;
}

std::string ZahlEingabe(Zufall& Z, int GanzBis, int Nachkommastellen) {
  if (Z.Selten(25)) return Sonderfaelle[Z.Bis(static_cast<int>(std::size(Sonderfaelle)))];
  return Dezimaltext(Z, GanzBis, Nachkommastellen);
}

std::string CosPhiEingabe(Zufall& Z) {
  if (Z.Selten(25)) return Sonderfaelle[Z.Bis(static_cast<int>(std::size(Sonderfaelle)))];
  if (Z.Selten(8)) return "1";
  // One draw per statement: the operands of + may be evaluated in any order.
  std::string Text = "0," + std::to_string(10 + Z.Bis(90));
  if (Z.Selten(2)) Text += std::to_string(Z.Bis(10));
  return Text;
}

std::string TemperaturEingabe(Zufall& Z) {
  if (Z.Selten(40)) return Z.Selten(2) ? "x" : std::to_string(Z.Bis(80) - 10);
  return std::to_string(10 + 5 * Z.Bis(11));
}

std::string SpannungEingabe(Zufall& Z) {
  static const char* const Ueblich[] = {"230", "400", "230,0", "400,0", "12", "690"};
  if (Z.Selten(30)) return Z.Selten(2) ? "0" : Sonderfaelle[Z.Bis(static_cast<int>(std::size(Sonderfaelle)))];
  if (Z.Selten(4)) return Dezimaltext(Z, 1000, 2);
  return Ueblich[Z.Bis(static_cast<int>(std::size(Ueblich)))];
}

void Schreibe(std::ostream& Aus, const char* Titel, const TBerechnungsEingabe& Eingabe,
              TBerechnungsZustand Zustand) {
  Aus << "== " << Titel << '\n';
  Aus << "Stromart " << Eingabe.StromartIndex << ", VerlegungsArt " << Eingabe.VerlegungsArtIndex
      << ", Temperatur \"" << Eingabe.TemperaturText << "\", Verlust \"" << Eingabe.VerlustText
      << "\", Spannung \"" << Eingabe.SpannungText << "\", VerlustNachPv " << Zustand.VerlustNachPv
      << ", Gleichzeitigkeit " << ZahlText(Zustand.Gleichzeitigkeit) << '\n';
  for (int i = 0; i < Eingabe.Anzahl; ++i) {
    const TEingabeZeile& Zeile = Eingabe.Zeilen[static_cast<std::size_t>(i)];
    Aus << "Zeile " << i + 1 << ": \"" << Zeile.StromText << "\" \"" << Zeile.LaengeText << "\" \""
        << Zeile.CosPhiText << "\"\n";
  }
  RecordingOutput Ergebnis;
  try {
    Berechnen(Eingabe, Zustand, Ergebnis);
  } catch (const std::exception& Fehler) {  // the texts hold no NUL, so what() is the whole message
    Ergebnis.Aufrufe.push_back(std::string("Fehler: ") + Fehler.what());
  }
  for (const std::string& Aufruf : Ergebnis.Aufrufe) Aus << Aufruf << '\n';
  Aus << "Zustand: Stromart " << Zustand.Stromart << ", VerlegungsArt " << Zustand.VerlegungsArt
      << ", VerlustProzent " << ZahlText(Zustand.VerlustProzent) << ", TempFaktor "
      << ZahlText(Zustand.TempFaktor) << '\n';
}

void BeispielAufgabenSchreiben(std::ostream& Aus) {
  for (const TBeispielAufgabe& A : BeispielAufgaben) {
    TBerechnungsZustand Zustand;
    Zustand.VerlustNachPv = A.VerlustNachPv;
    Schreibe(Aus, A.Button, AufgabenEingabe(A), Zustand);
  }
}

// One random calculation: its inputs and the state before it.
struct TZufallsRechnung {
  TBerechnungsEingabe Eingabe;
  TBerechnungsZustand Zustand;
};

constexpr std::uint64_t ZufallsRechnungenSaat = 20261215;

TZufallsRechnung ZufallsRechnung(Zufall& Z) {
  TBerechnungsEingabe Eingabe;
  Eingabe.StromartIndex = Z.Bis(2);
  Eingabe.VerlegungsArtIndex = Z.Bis(6);
  Eingabe.TemperaturText = TemperaturEingabe(Z);
  Eingabe.Anzahl = 1 + Z.Bis(6);
  Eingabe.VerlustText = Z.Selten(30) ? "0" : ZahlEingabe(Z, 10, 2);
  Eingabe.SpannungText = SpannungEingabe(Z);
  for (int i = 0; i < 6; ++i) {
    std::string Strom = ZahlEingabe(Z, 64, 3);
    std::string Laenge = ZahlEingabe(Z, 200, 2);
    Eingabe.Zeilen.push_back({Strom, Laenge, CosPhiEingabe(Z)});
  }
  TBerechnungsZustand Zustand;
  Zustand.VerlustNachPv = Z.Bis(2);
  Zustand.Gleichzeitigkeit = Z.Selten(3) ? 100 : 1 + Z.Bis(100);
  return {Eingabe, Zustand};
}

void ZufallsRechnungenSchreiben(std::ostream& Aus) {
  Zufall Z(ZufallsRechnungenSaat);
  for (int n = 1; n <= ZufallsRechnungen; ++n) {
    const TZufallsRechnung R = ZufallsRechnung(Z);
    Schreibe(Aus, ("Zufall " + std::to_string(n)).c_str(), R.Eingabe, R.Zustand);
  }
}

// Random Nachweis inputs from a generator of their own, so the calculations
// above keep their inputs: every choice (now and then a number of circuits
// outside 1..20), texts that are numbers, empty, or no number at all.
TNachweisEingaben ZufallsNachweis(Zufall& Z) {
  static const char* const Schutzleiter[] = {"1,5", "2,5", "4", "6", "10", "16", "25"};
  const auto Sonderfall = [&Z] {
    return std::string(Sonderfaelle[Z.Bis(static_cast<int>(std::size(Sonderfaelle)))]);
  };
  TNachweisEingaben N;
  // The single layers mostly meet a method they do not fit, so they come seldom.
  N.Anordnung = Z.Selten(4) ? 1 + Z.Bis(AnzahlAnordnungen - 1) : AnordnungGebuendelt;
  N.Stromkreise =
      Z.Selten(30) ? (Z.Selten(2) ? 0 : MaxStromkreise + 1) : MinStromkreise + Z.Bis(MaxStromkreise);
  N.Schutzorgan = Z.Bis(AnzahlSchutzorgane);
  N.Abschaltzeit = Z.Bis(AnzahlAbschaltzeiten);
  N.Leitertemperatur = Z.Bis(AnzahlLeitertemperaturen);
  if (!Z.Selten(3)) N.ZvText = Z.Selten(6) ? Sonderfall() : Dezimaltext(Z, 2, 3);
  if (Z.Selten(2)) N.SchutzleiterText = Z.Selten(6) ? Sonderfall() : Schutzleiter[Z.Bis(7)];
  if (Z.Selten(3)) N.IaText = Z.Selten(6) ? Sonderfall() : Dezimaltext(Z, 2000, 1);
  return N;
}

// The Nachweis of one calculation: its inputs, then its message, or the 24
// values and the headline; a failed calculation has none.
void NachweisSchreiben(std::ostream& Aus, const char* Titel, const TBerechnungsEingabe& Eingabe,
                       const TBerechnungsZustand& Zustand, const TNachweisEingaben& N) {
  Aus << "== Nachweis " << Titel << '\n';
  Aus << "Anordnung " << N.Anordnung << ", Stromkreise " << N.Stromkreise << ", Schutzorgan " << N.Schutzorgan
      << ", Abschaltzeit " << N.Abschaltzeit << ", Leitertemperatur " << N.Leitertemperatur << ", Zv \""
      << N.ZvText << "\", Schutzleiter \"" << N.SchutzleiterText << "\", Ia \"" << N.IaText << "\"\n";
  const std::optional<TNachweisGrundlage> Grundlage =
      NachweisGrundlage(BerechnungsErgebnis(Eingabe, Zustand));
  if (!Grundlage) {
    Aus << "kein Nachweis\n";
    return;
  }
  const TNachweisErgebnis Ergebnis = Nachweis(*Grundlage, N);
  if (!Ergebnis.Meldung.empty()) {
    Aus << "Meldung: " << Ergebnis.Meldung << '\n';
    return;
  }
  for (const TNachweisZeile& Zeile : NachweisZeilen(Ergebnis)) Aus << NachweisZeileText(Zeile) << '\n';
  Aus << Ergebnis.Ueberschrift << '\n';
}

// The example tasks with the default inputs, then the random calculations
// again, each with random inputs.
void NachweiseSchreiben(std::ostream& Aus) {
  for (const TBeispielAufgabe& A : BeispielAufgaben) {
    TBerechnungsZustand Zustand;
    Zustand.VerlustNachPv = A.VerlustNachPv;
    NachweisSchreiben(Aus, A.Button, AufgabenEingabe(A), Zustand, {});
  }
  Zufall Z(ZufallsRechnungenSaat);
  Zufall ZN(2026);
  for (int n = 1; n <= ZufallsRechnungen; ++n) {
    const TZufallsRechnung R = ZufallsRechnung(Z);
    NachweisSchreiben(Aus, ("Zufall " + std::to_string(n)).c_str(), R.Eingabe, R.Zustand,
                      ZufallsNachweis(ZN));
  }
}

// Quotients of integers scaled by powers of ten over the whole range of the
// two formats, also where the report switches notation and where the grid
// rounds a half.
void ZahltexteSchreiben(std::ostream& Aus) {
  Aus << "== Zahltexte\n";
  Zufall Z(80);
  for (int n = 0; n < ZufallsZahltexte; ++n) {
    const int Zaehler = Z.Bis(2000001) - 1000000;
    const int Nenner = 1 + Z.Bis(Z.Selten(2) ? 1000 : 8);
    const int Potenz = Z.Selten(4) ? Z.Bis(80) - 40 : Z.Bis(24) - 8;
    Extended Wert = Extended(Zaehler) / Extended(Nenner);
    for (int i = 0; i < Potenz; ++i) Wert = Wert * Extended(10);
    for (int i = 0; i > Potenz; --i) Wert = Wert / Extended(10);
    Aus << Zaehler << '/' << Nenner << "*10^" << Potenz << ": " << ZahlText(Wert) << " | "
        << GitterZahlText(Wert) << '\n';
  }
}

std::string Hex(ExtendedBits B) {
  std::ostringstream Text;
  Text << std::hex << std::setfill('0') << std::setw(4) << B.VorzeichenExponent << ':' << std::setw(16)
       << B.Mantisse;
  return Text.str();
}

// Finite patterns of every kind: ordinary magnitudes, the outer exponents and
// subnormals; the integer bit set exactly where the format requires it.
void BitmusterSchreiben(std::ostream& Aus) {
  Aus << "== Bitmuster\n";
  Zufall Z(16383);
  for (int n = 0; n < ZufallsBitmuster; ++n) {
    int Exponent = 0;
    switch (Z.Bis(4)) {
      case 0:
        Exponent = 16383 - 70 + Z.Bis(140);  // where the report switches notation
        break;
      case 1:
        Exponent = 1 + Z.Bis(0x7FFE);
        break;
      case 2:
        Exponent = Z.Selten(2) ? 1 + Z.Bis(70) : 0x7FFE - Z.Bis(70);
        break;
      default:
        Exponent = 16383 - 10 + Z.Bis(20);
        break;
    }
    const bool Subnormal = Z.Selten(20);
    std::uint64_t Mantisse = Z.Naechste() >> Z.Bis(Z.Selten(3) ? 64 : 4);
    if (Subnormal) {
      Exponent = 0;
      Mantisse &= ~(std::uint64_t{1} << 63);
    } else {
      Mantisse |= std::uint64_t{1} << 63;
    }
    const ExtendedBits B{static_cast<std::uint16_t>((Z.Selten(2) ? 0x8000 : 0) | Exponent), Mantisse};
    const Extended Wert = AusBits(B);
    Aus << Hex(B) << ": " << ZahlText(Wert) << " | " << GitterZahlText(Wert) << '\n';
  }
}

// Decimal texts of up to 30 digits with exponents over the whole range and
// beyond, read as the input fields read them.
void DezimaltexteSchreiben(std::ostream& Aus) {
  Aus << "== Dezimaltexte\n";
  Zufall Z(4951);
  for (int n = 0; n < ZufallsDezimaltexte; ++n) {
    std::string Text = Z.Selten(3) ? "-" : "";
    const int Vorne = Z.Bis(Z.Selten(4) ? 30 : 8);
    const int Hinten = Z.Bis(Z.Selten(4) ? 30 : 6);
    for (int i = 0; i < Vorne; ++i) Text += static_cast<char>('0' + Z.Bis(10));
    if (Hinten > 0 || Vorne == 0) Text += ',';
    for (int i = 0; i < Hinten; ++i) Text += static_cast<char>('0' + Z.Bis(10));
    if (Z.Selten(2)) {
      const int Exponent = Z.Selten(3) ? Z.Bis(10001) - 5000 : Z.Bis(61) - 30;
      Text += 'E' + std::to_string(Exponent);
    }
    Aus << '"' << Text << "\": ";
    try {
      const Extended Wert = ZahlWert(Text);
      Aus << Hex(Bits(Wert)) << ' ' << ZahlText(Wert) << '\n';
    } catch (const TRechenFehler& Fehler) {
      Aus << Fehler.Meldung() << '\n';
    }
  }
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 2) {
    std::fprintf(stderr, "usage: core_transcript <file>\n");
    return 2;
  }
  // As in the core's tests: a German process locale must change nothing.
  if (!std::setlocale(LC_ALL, "de_DE.UTF-8")) {
    std::fprintf(stderr, "the locale de_DE.UTF-8 is missing; scripts/setup.sh creates it\n");
    return 1;
  }
  InitTabellen();
  std::ostringstream Text;
  BeispielAufgabenSchreiben(Text);
  ZufallsRechnungenSchreiben(Text);
  ZahltexteSchreiben(Text);
  BitmusterSchreiben(Text);
  DezimaltexteSchreiben(Text);
  FormularAblaufSchreiben(Text);
  UebungenSchreiben(Text);
  NachweiseSchreiben(Text);
  NachweisUebungenSchreiben(Text);

  std::ofstream Datei(argv[1], std::ios::binary | std::ios::trunc);
  Datei << Text.str();
  Datei.close();
  if (!Datei) {
    std::fprintf(stderr, "core_transcript: cannot write %s\n", argv[1]);
    return 1;
  }
  return 0;
}
