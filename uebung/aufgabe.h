#pragma once

#include <string>
#include <vector>

#include "calc/rechenweg.h"
#include "formular/leitungsbild_daten.h"
#include "uebung/eingaben.h"
#include "uebung/loesung.h"

// How an answer to a question is read and marked.
enum class TRundung {
  ZweiStellen,  // a computed value, expected to two decimals (A, V, %, m, mm² by loss)
  EineStelle,   // a computed value, expected to one decimal (A·m, A²·m, W)
  DreiStellen,  // a computed value, expected to three decimals (Ω, the grouping factor)
  Normreihe,    // a choice from a standard series (cross-section, fuse): exact
  JaNein,       // "ja" or "nein": exact
};

// The keys of the questions, named after the calculation's values, in the
// order a task asks them.
namespace frage {
inline constexpr const char* Iges = "Iges";
inline constexpr const char* MomentIw = "MomentIw";
inline constexpr const char* MomentIQuadrat = "MomentIQuadrat";
inline constexpr const char* UvMax = "UvMax";
inline constexpr const char* Pges = "Pges";
inline constexpr const char* PvMax = "PvMax";
inline constexpr const char* QuerschnittVerlust = "QuerschnittVerlust";
inline constexpr const char* BelastbarkeitErforderlich = "BelastbarkeitErforderlich";
inline constexpr const char* QuerschnittStrom = "QuerschnittStrom";
inline constexpr const char* Querschnitt = "Querschnitt";
inline constexpr const char* Nennstrom = "Nennstrom";
inline constexpr const char* Uv = "Uv";
inline constexpr const char* UvProzent = "UvProzent";
inline constexpr const char* Pv = "Pv";
inline constexpr const char* PvProzent = "PvProzent";
inline constexpr const char* SpannungLetzterVerbraucher = "SpannungLetzterVerbraucher";
inline constexpr const char* Zulaessig = "Zulaessig";
// The level "Nachweis": the Nachweis's own keys, as its command line names them.
inline constexpr const char* Haeufungsfaktor = "Haeufungsfaktor";
inline constexpr const char* Iz = "Iz";
inline constexpr const char* Ueberlastschutz = "Ueberlastschutz";
inline constexpr const char* Leitungslaenge = "Leitungslaenge";
inline constexpr const char* RSchleife = "RSchleife";
inline constexpr const char* Zs = "Zs";
inline constexpr const char* Ik = "Ik";
inline constexpr const char* Ia = "Ia";
inline constexpr const char* Abschaltbedingung = "Abschaltbedingung";
inline constexpr const char* Erfuellt = "Erfuellt";
inline constexpr const char* EmpfehlungQuerschnitt = "EmpfehlungQuerschnitt";
inline constexpr const char* EmpfehlungNennstrom = "EmpfehlungNennstrom";
}  // namespace frage

struct TFrage {
  std::string Schluessel;  // one of frage::...
  std::string Text;        // "Wie groß ist der Gesamtstrom Iges in A (auf zwei Nachkommastellen)?"
  std::string Einheit;     // "A", "A·m", "A²·m", "V", "W", "mm²", "%", "Ω", "m"; empty for ja/nein
                           // and the grouping factor
  TRundung Rundung = TRundung::ZweiStellen;
  Extended Wert = 0;                        // the exact value; ja/nein: 1 for ja, 0 for nein
  TSchrittArt Schritt = TSchrittArt::Iges;  // the worked solution's step that computes it
  bool AusNachweis = false;                 // the value is the Nachweis's (TLoesung::Nachweis), no step's
};

// A task as a trainee gets it, with everything a face shows.
struct TUebungsAufgabe {
  TStufe Stufe = TStufe::Einstieg;
  int Nummer = 0;
  TUebungsEingaben Eingaben;  // for "In den Rechner übernehmen"
  std::string Titel;          // "Übung 17"
  std::string Text;           // the exercise as a textbook words it, one paragraph
  TLeitungsbildDaten Bild;    // the line without results: "230 V Wechselstrom", "12 m", "10 A", "0,85"
  std::vector<TFrage> Fragen;
  TLoesung Loesung;
};

// Task Nummer (1 .. 999999) of a level; throws std::out_of_range otherwise.
TUebungsAufgabe UebungsAufgabe(TStufe Stufe, int Nummer);

// The task with the level's questions for given inputs (a teacher's own
// numbers, or a test's). Throws TRechenFehler when the inputs do not calculate.
TUebungsAufgabe UebungsAufgabe(TStufe Stufe, int Nummer, const TUebungsEingaben& Eingaben);

// The text of the exact value in the report's number form (ZahlText), "ja" or
// "nein" for a yes/no question.
std::string LoesungsText(const TFrage& Frage);

// The value as the question asks for it: "2,38", "460,0", "2,5", "nein".
std::string GerundeteLoesung(const TFrage& Frage);

// The step of the worked solution that computes the question's value, with
// the task's numbers; nullptr where the run has none (also for the Nachweis's
// values, whose steps are the part "Nachweis" of the worked solution).
const TRechenSchritt* FragenSchritt(const TUebungsAufgabe& Aufgabe, const TFrage& Frage);
