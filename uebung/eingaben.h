#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "calc/berechnung.h"
#include "calc/strang_eingaben.h"
#include "nachweis/eingaben.h"

// The levels of the exercises; "Nachweis" asks the Nachweis of the line.
enum class TStufe { Einstieg, Uebung, Pruefung, Nachweis };

// "einstieg", "uebung", "pruefung", "nachweis"; nothing for any other text
// (also for other spellings: the name is a key, not a word).
std::optional<TStufe> StufeAusName(std::string_view Name);
const char* StufenName(TStufe Stufe);
// "Einstieg", "Übung", "Prüfung", "Nachweis"
const char* StufenTitel(TStufe Stufe);

inline constexpr int KleinsteNummer = 1;
inline constexpr int GroessteNummer = 999999;

// One load of a task and the section that leads to it, in whole units of the
// values a task uses, so that the generator draws integers only.
struct TUebungsLast {
  int StromZehntel = 0;       // A × 10: 0,5 A .. 32 A
  int LaengeMeter = 0;        // m, 2 .. 60
  int CosPhiHundertstel = 0;  // cos φ × 100: 50 .. 100 in steps of 5
};

// The Nachweis's inputs of a task of the level "Nachweis", in whole units; the
// protective conductor, the conductor temperature and the disconnection time
// keep their defaults (the laid cross-section, 80 °C, automatic).
struct TUebungsNachweis {
  int Anordnung = AnordnungGebuendelt;  // 0 .. 4, as TNachweisEingaben
  int Stromkreise = 1;                  // 1 .. 9
  int Schutzorgan = SchutzorganGg;      // gG, LS B or LS C
  int ZvHundertstel = 10;               // Zv × 100 in Ω: 10 .. 80 in steps of 5
};

// Every input of a task, as the calculator's controls take them.
struct TUebungsEingaben {
  int Stromart = StromartWechselstrom;
  int Spannung = 230;  // V
  int VerlustNachPv = VerlustAlsSpannungsfall;
  int VerlustZehntelProzent = 30;  // % × 10: 1,0 .. 5,0 in steps of 0,5
  int VerlegungsArt = 3;           // 0 A1 .. 5 E
  int Temperatur = 25;             // °C, 10 .. 60 in steps of 5
  int Gleichzeitigkeit = 100;      // %
  std::vector<TUebungsLast> Lasten;
  std::optional<TUebungsNachweis> Nachweis;  // the level "Nachweis" only
};

// The texts the calculator's fields hold for these inputs: "230", "2,5",
// "12", "4,3", "0,85", "1", "80".
std::string SpannungText(const TUebungsEingaben& E);
std::string VerlustText(const TUebungsEingaben& E);  // always one decimal: "3,0"
std::string GleichzeitigkeitText(const TUebungsEingaben& E);
std::string StromText(const TUebungsLast& L);
std::string LaengeText(const TUebungsLast& L);
std::string CosPhiText(const TUebungsLast& L);
std::string ZvText(const TUebungsNachweis& N);  // always two decimals: "0,35"

// The task's Nachweis inputs as the Nachweis's form and the file hold them;
// their defaults for a task without a Nachweis.
TNachweisEingaben NachweisEingaben(const TUebungsEingaben& E);

// The task's inputs as the window's controls hold them once typed: what a
// line file keeps and what "In den Rechner übernehmen" opens.
TStrangEingaben StrangEingaben(const TUebungsEingaben& E);

// The input record and the state with which the calculator computes the task,
// as after typing the inputs into a fresh window.
TBerechnungsEingabe BerechnungsEingabe(const TUebungsEingaben& E);
TBerechnungsZustand BerechnungsZustand(const TUebungsEingaben& E);
