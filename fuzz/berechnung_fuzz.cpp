// The whole calculation on arbitrary input records. It either completes with
// a whole report or throws one of the five messages; every output operation
// is well formed, and the state keeps what the window alone may change.
//
// The input is read line by line, so seeds stay readable:
//   line 1: four characters, each taken modulo its range from '0': Stromart
//           (0..1), VerlegungsArt (0..5), Anzahl ('1'..'6' are 1..6),
//           VerlustNachPv (0..1); the rest of the line is Gleichzeitigkeit as
//           a C number, 100 when it is none or not finite
//   line 2: TemperaturText   line 3: VerlustText   line 4: SpannungText
//   then three lines per row: StromText, LaengeText, CosPhiText
// Missing lines are empty texts. Texts therefore never hold a line break;
// the conversions meet those in the number text fuzzer.

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "calc/berechnung.h"
#include "zahlen/fehler.h"
#include "fuzz/c_zahl.h"

// This fuzzer computes its reference with long double itself: x87 only.
#if !STRANGWERK_X87_EXTENDED
#error "fuzz: build the number fuzzers with the native x87 extended type"
#endif
#include "tables/tabellen.h"

namespace {

constexpr int MaxAnzahl = 6;

struct Fall {
  TBerechnungsEingabe Eingabe;
  TBerechnungsZustand Zustand;
};

std::vector<std::string> Zeilen(const std::string& Daten) {
  std::vector<std::string> Ergebnis;
  std::size_t Anfang = 0;
  while (Anfang <= Daten.size()) {
    const std::size_t Ende = std::min(Daten.find('\n', Anfang), Daten.size());
    Ergebnis.push_back(Daten.substr(Anfang, Ende - Anfang));
    Anfang = Ende + 1;
  }
  return Ergebnis;
}

int Auswahl(const std::string& Kopf, std::size_t Stelle, int Anzahl) {
  const int Zeichen = Stelle < Kopf.size() ? static_cast<unsigned char>(Kopf[Stelle]) : '0';
  return ((Zeichen - '0') % Anzahl + Anzahl) % Anzahl;
}

Fall FallAus(const std::string& Daten) {
  std::vector<std::string> Z = Zeilen(Daten);
  Z.resize(4 + 3 * MaxAnzahl);
  const std::string& Kopf = Z[0];

  Fall F;
  F.Eingabe.StromartIndex = Auswahl(Kopf, 0, 2);
  F.Eingabe.VerlegungsArtIndex = Auswahl(Kopf, 1, 6);
  F.Eingabe.Anzahl = Auswahl(Kopf, 2, MaxAnzahl) == 0 ? MaxAnzahl : Auswahl(Kopf, 2, MaxAnzahl);
  F.Zustand.VerlustNachPv = Auswahl(Kopf, 3, 2);
  if (Kopf.size() > 4) {
    std::size_t Gelesen = 0;
    const Extended G = CWert(Kopf.substr(4), Gelesen);
    if (Gelesen > 0 && std::isfinite(G)) F.Zustand.Gleichzeitigkeit = G;
  }
  F.Eingabe.TemperaturText = Z[1];
  F.Eingabe.VerlustText = Z[2];
  F.Eingabe.SpannungText = Z[3];
  for (int i = 0; i < MaxAnzahl; ++i) F.Eingabe.Zeilen.push_back({Z[4 + 3 * i], Z[5 + 3 * i], Z[6 + 3 * i]});
  return F;
}

bool IstUtf8(const std::string& Text) {
  for (std::size_t i = 0; i < Text.size();) {
    const auto b = static_cast<unsigned char>(Text[i]);
    const std::size_t Laenge = b < 0x80 ? 1 : (b & 0xE0) == 0xC0 ? 2 : (b & 0xF0) == 0xE0 ? 3 : 0;
    if (Laenge == 0 || i + Laenge > Text.size()) return false;
    for (std::size_t k = 1; k < Laenge; ++k)
      if ((static_cast<unsigned char>(Text[i + k]) & 0xC0) != 0x80) return false;
    i += Laenge;
  }
  return true;
}

// Checks each output operation as it comes.
class PruefendeAusgabe : public TErgebnisAusgabe {
 public:
  PruefendeAusgabe(int Anzahl, const std::string& Eingabe) : Anzahl_(Anzahl), Eingabe_(Eingabe) {}

  void BerichtLeeren() override {
    if (Aufrufe_++ != 0) Befund("BerichtLeeren is not the first and only clearing", Eingabe_);
  }
  void BerichtZeile(const std::string& Text) override {
    Erster();
    TextPruefen(Text);
    ++Zeilen;
  }
  void AusgabeZelle(int Spalte, int Zeile, const std::string& Text) override {
    Erster();
    TextPruefen(Text);
    if (Spalte < 1 || Spalte > 4 || Zeile < 0 || Zeile > Anzahl_ || (Zeile == 0 && Spalte < 3))
      Befund("a cell outside the calculation's part of the grid: " + std::to_string(Spalte) + "," +
                 std::to_string(Zeile),
             Eingabe_);
    if (Zeile > 0) Zellen.insert({Spalte, Zeile});
  }

  int Zeilen = 0;
  std::set<std::pair<int, int>> Zellen;

 private:
  void Erster() {
    if (Aufrufe_++ == 0) Befund("output before BerichtLeeren", Eingabe_);
  }
  void TextPruefen(const std::string& Text) {
    // A calculation that writes has only finite values; NAN or INF in a text
    // would be a value that escaped the checked arithmetic.
    if (!IstUtf8(Text) || Text.find("INF") != std::string::npos || Text.find("NAN") != std::string::npos)
      Befund("a malformed output text: " + Text, Eingabe_);
  }

  int Aufrufe_ = 0;
  int Anzahl_;
  std::string Eingabe_;
};

// The messages a run may end with, for this input record.
std::set<std::string> ErlaubteMeldungen(const TBerechnungsEingabe& E) {
  std::set<std::string> M = {"Fehler bei Fließkommaoperation", "Fließkommadivision durch Null",
                             "Überlauf bei Fließkommaoperation",
                             "'" + E.TemperaturText + "' ist kein gültiger Integerwert"};
  auto Real = [&M](const std::string& Text) { M.insert("'" + Text + "' ist kein gültiger Fließkommawert"); };
  Real(E.VerlustText);
  Real(E.SpannungText);
  for (int i = 0; i < E.Anzahl; ++i) {
    const TEingabeZeile& Z = E.Zeilen[static_cast<std::size_t>(i)];
    Real(Z.StromText);
    Real(Z.LaengeText);
    Real(Z.CosPhiText);
  }
  return M;
}

void Vollstaendig(const Fall& F, const PruefendeAusgabe& Aus, const std::string& Daten) {
  // Nine or ten lines and at most three warnings after them.
  const int Mindestens = F.Zustand.VerlustNachPv == 1 ? 10 : 9;
  if (Aus.Zeilen < Mindestens || Aus.Zeilen > Mindestens + 3) Befund("a report of the wrong length", Daten);
  if (Aus.Zellen.size() != static_cast<std::size_t>(4 * F.Eingabe.Anzahl))
    Befund("grid rows left unwritten", Daten);
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  DeutschesGebietsschema();
  InitTabellen();
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* Daten, std::size_t Groesse) {
  const std::string Text(reinterpret_cast<const char*>(Daten), Groesse);
  Fall F = FallAus(Text);
  const TBerechnungsZustand Vorher = F.Zustand;
  PruefendeAusgabe Aus(F.Eingabe.Anzahl, Text);
  try {
    Berechnen(F.Eingabe, F.Zustand, Aus);
    Vollstaendig(F, Aus, Text);
  } catch (const TRechenFehler& Fehler) {
    if (ErlaubteMeldungen(F.Eingabe).count(Fehler.Meldung()) == 0)
      Befund(std::string("a message outside the five: ") + Fehler.Meldung(), Text);
  }
  // Only the window's handlers change these two; the run writes the others.
  if (F.Zustand.VerlustNachPv != Vorher.VerlustNachPv ||
      !(F.Zustand.Gleichzeitigkeit == Vorher.Gleichzeitigkeit))
    Befund("the calculation changed VerlustNachPv or Gleichzeitigkeit", Text);
  if (F.Zustand.Stromart != F.Eingabe.StromartIndex ||
      F.Zustand.VerlegungsArt != F.Eingabe.VerlegungsArtIndex)
    Befund("the input phase did not store Stromart and VerlegungsArt", Text);
  return 0;
}
