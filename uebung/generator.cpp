#include "uebung/generator.h"

#include <array>
#include <cstdint>
#include <stdexcept>

#include "nachweis/ergebnis.h"
#include "uebung/loesung.h"
#include "uebung/zufall.h"

namespace {

// Rated currents of real devices, in tenths of an ampere: lamps and small
// appliances up to heaters, motors and wallboxes.
constexpr std::array<int, 30> GeraeteStroeme = {5,   8,   10,  13,  15,  20,  23,  27,  30,  35,
                                                40,  43,  50,  55,  60,  65,  72,  80,  87,  95,
                                                100, 109, 120, 130, 145, 160, 180, 200, 250, 320};

// Far more tries than any number needs (at most a few dozen for the
// warning tasks); the bound only keeps the loop finite.
constexpr int Versuche = 1000;

std::uint64_t Startwert(TStufe Stufe, int Nummer) {
  return (static_cast<std::uint64_t>(Stufe) + 1) << 32 | static_cast<std::uint64_t>(Nummer);
}

int InSchritten(TZufall& Z, int Von, int Bis, int Schritt) {
  return Von + Schritt * Z.Bis((Bis - Von) / Schritt + 1);
}

// A load; a large one draws from the upper half of the currents.
TUebungsLast Last(TZufall& Z, bool MitCosPhi, bool Gross = false, int KleinsterCosPhi = 50) {
  TUebungsLast L;
  const int Haelfte = static_cast<int>(GeraeteStroeme.size()) / 2;
  const int Index = Gross ? Haelfte + Z.Bis(Haelfte) : Z.Bis(2 * Haelfte);
  L.StromZehntel = GeraeteStroeme[static_cast<std::size_t>(Index)];
  L.LaengeMeter = Z.Zwischen(2, 60);
  // Many real loads are resistive: cos φ 1 in a third of the draws.
  L.CosPhiHundertstel = !MitCosPhi || Z.EinsAus(3) ? 100 : InSchritten(Z, KleinsterCosPhi, 95, 5);
  return L;
}

TUebungsEingaben Einstieg(TZufall& Z) {
  TUebungsEingaben E;
  E.VerlegungsArt = Z.EinsAus(2) ? 3 : 4;  // B2 or C
  const int Anzahl = Z.Zwischen(1, 2);
  for (int i = 0; i < Anzahl; ++i) E.Lasten.push_back(Last(Z, false));
  return E;
}

TUebungsEingaben Uebung(TZufall& Z) {
  TUebungsEingaben E;
  E.VerlustZehntelProzent = InSchritten(Z, 10, 50, 5);
  E.VerlegungsArt = Z.Bis(6);
  E.Temperatur = InSchritten(Z, 10, 60, 5);
  const int Anzahl = Z.Zwischen(1, 4);
  for (int i = 0; i < Anzahl; ++i) E.Lasten.push_back(Last(Z, true));
  return E;
}

// A warning task draws large loads, so that its line overloads the cable or
// the fuse more often than an ordinary draw does.
TUebungsEingaben Pruefung(TZufall& Z, bool Warnung) {
  TUebungsEingaben E;
  if (Z.EinsAus(2)) {
    E.Stromart = StromartDrehstrom;
    E.Spannung = 400;
  }
  E.VerlustNachPv = Z.Bis(2);
  E.VerlustZehntelProzent = InSchritten(Z, 10, 50, 5);
  E.VerlegungsArt = Z.Bis(6);
  E.Temperatur = InSchritten(Z, 10, 60, 5);
  E.Gleichzeitigkeit = Z.EinsAus(2) ? 100 : InSchritten(Z, 50, 95, 5);
  const int Anzahl = Z.Zwischen(2, 6);
  for (int i = 0; i < Anzahl; ++i) E.Lasten.push_back(Last(Z, true, Warnung));
  return E;
}

TUebungsEingaben Entwurf(TStufe Stufe, bool Warnung, TZufall& Z) {
  switch (Stufe) {
    case TStufe::Einstieg:
      return Einstieg(Z);
    case TStufe::Uebung:
      return Uebung(Z);
    case TStufe::Pruefung:
    case TStufe::Nachweis:  // drawn by NachweisAufgabe
      break;
  }
  return Pruefung(Z, Warnung);
}

// Calculates without an error, and warns exactly when it should.
bool Passt(const TUebungsEingaben& E, bool Warnung) {
  try {
    return Loesen(E).Warnung == Warnung;
  } catch (const std::exception&) {
    return false;
  }
}

// Never reached by any number (the tests draw them all); here so that the
// loop is bounded whatever happens.
TUebungsEingaben Ersatz(TStufe Stufe, bool Warnung) {
  TUebungsEingaben E;
  E.Lasten = {{100, 12, 100}, {80, 8, 100}};
  if (Stufe == TStufe::Einstieg) E.Lasten.pop_back();
  if (Warnung) E.Lasten.front().StromZehntel = 160;  // 24 A on 2,5 mm² B2: the fuse stays at 20 A
  return E;
}

// The level "Nachweis": which check a task is drawn to fail, so that about half
// of the tasks fail and each of the three checks fails in one task in five or
// more (Überlastschutz also whenever Belastbarkeit fails).
enum class TNachweisZiel { Erfuellt, Belastbarkeit, Ueberlastschutz, Abschaltbedingung };

TNachweisZiel NachweisZiel(int Nummer) {
  TZufall Z(Startwert(TStufe::Nachweis, Nummer) ^ 0x5A5A5A5Au);
  const int Wurf = Z.Bis(10);
  if (Wurf < 5) return TNachweisZiel::Erfuellt;
  if (Wurf < 7) return TNachweisZiel::Belastbarkeit;
  if (Wurf < 8) return TNachweisZiel::Ueberlastschutz;
  return TNachweisZiel::Abschaltbedingung;
}

TUebungsEingaben NachweisEntwurf(TZufall& Z) {
  TUebungsEingaben E;
  if (Z.EinsAus(2)) {
    E.Stromart = StromartDrehstrom;
    E.Spannung = 400;
  }
  E.VerlustZehntelProzent = InSchritten(Z, 20, 50, 5);
  E.VerlegungsArt = Z.Bis(6);
  E.Temperatur = InSchritten(Z, 20, 40, 5);
  const int Anzahl = Z.Zwischen(1, 4);
  for (int i = 0; i < Anzahl; ++i) E.Lasten.push_back(Last(Z, true, false, 80));
  TUebungsNachweis N;
  // The single layers exist only for methods C and E.
  const bool Einlagig = E.VerlegungsArt == 4 || E.VerlegungsArt == 5;
  N.Anordnung = Einlagig ? Z.Bis(AnzahlAnordnungen) : AnordnungGebuendelt;
  N.Stromkreise = Z.Zwischen(1, 9);
  N.Schutzorgan = Z.Bis(3);  // gG, LS B or LS C
  N.ZvHundertstel = InSchritten(Z, 10, 80, 5);
  E.Nachweis = N;
  return E;
}

bool Erfuellt(const TNachweisPruefung& P) { return P.Status == TPruefStatus::Erfuellt; }

// A task a trainee can work through: the run calculates without a warning,
// the line is laid at most at 70 mm² (the grouping data end there), the fuse
// has its Ia in the data, there is a recommendation, and the checks come out
// as the task was drawn to.
bool NachweisPasst(const TUebungsEingaben& E, TNachweisZiel Ziel) {
  TLoesung L;
  try {
    L = Loesen(E);
  } catch (const std::exception&) {
    return false;
  }
  if (L.Warnung || !L.Nachweis || !L.Nachweis->Meldung.empty()) return false;
  const TNachweisErgebnis& R = *L.Nachweis;
  if (!R.Ir || !R.Ia || !R.Ik || !R.EmpfehlungQuerschnitt || !R.EmpfehlungNennstrom) return false;
  switch (Ziel) {
    case TNachweisZiel::Erfuellt:
      return R.Erfuellt;
    case TNachweisZiel::Belastbarkeit:
      return !Erfuellt(R.Belastbarkeit);
    case TNachweisZiel::Ueberlastschutz:
      return Erfuellt(R.Belastbarkeit) && !Erfuellt(R.Ueberlastschutz);
    case TNachweisZiel::Abschaltbedingung:
      break;
  }
  return !Erfuellt(R.Abschaltbedingung);
}

TUebungsEingaben NachweisAufgabe(int Nummer) {
  const TNachweisZiel Ziel = NachweisZiel(Nummer);
  TZufall Z(Startwert(TStufe::Nachweis, Nummer));
  for (int Versuch = 0; Versuch < Versuche; ++Versuch) {
    TUebungsEingaben E = NachweisEntwurf(Z);
    if (NachweisPasst(E, Ziel)) return E;
  }
  TUebungsEingaben E = Ersatz(TStufe::Nachweis, false);
  E.Nachweis = TUebungsNachweis{};
  return E;
}

}  // namespace

bool IstWarnaufgabe(TStufe Stufe, int Nummer) {
  if (Stufe != TStufe::Pruefung) return false;
  TZufall Z(Startwert(Stufe, Nummer) ^ 0xA5A5A5A5u);
  return Z.EinsAus(5);
}

TUebungsEingaben AufgabenEingaben(TStufe Stufe, int Nummer) {
  if (Nummer < KleinsteNummer || Nummer > GroessteNummer)
    throw std::out_of_range("task number outside 1..999999");
  if (Stufe == TStufe::Nachweis) return NachweisAufgabe(Nummer);
  const bool Warnung = IstWarnaufgabe(Stufe, Nummer);
  TZufall Z(Startwert(Stufe, Nummer));
  for (int Versuch = 0; Versuch < Versuche; ++Versuch) {
    TUebungsEingaben E = Entwurf(Stufe, Warnung, Z);
    if (Passt(E, Warnung)) return E;
  }
  return Ersatz(Stufe, Warnung);
}
