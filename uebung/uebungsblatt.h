#pragma once

#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "uebung/eingaben.h"

// The sheets for a class: n tasks of a level from a starting number, and the
// solution sheet with each task's answers and the worked steps behind them.
// Numbers past the last task are left out.
struct TUebungsblatt {
  TStufe Stufe = TStufe::Einstieg;
  int Start = 1;
  int Anzahl = 1;
  bool Loesungen = false;  // the solution sheet, else the task sheet
};
inline constexpr int GroessteBlattAnzahl = 100;

// The number of the sheet's last task.
int LetzteBlattNummer(const TUebungsblatt& Blatt);

// "Aufgabenblatt Einstieg 1–5", "Lösungsblatt Übung 17"
std::string BlattTitel(const TUebungsblatt& Blatt);

// One answer of the solution sheet: "2,38 mm²" and the step that computes it
// in one line (empty where the run has none).
struct TBlattLoesung {
  std::string Wert;
  std::string Schritt;
};

// One task of a sheet, in words; every face lays these out its own way.
struct TBlattAufgabe {
  std::string Titel;   // "Übung 17"
  std::string Text;    // the task sheet's text
  std::string Lasten;  // "Einspeisung: 230 V Wechselstrom. Verbraucher 1: 10 A nach 12 m, cos φ 0,85."
  std::vector<std::string> Fragen;       // the task sheet's questions
  std::vector<TBlattLoesung> Loesungen;  // the solution sheet's answers, one per question
};

struct TUebungsblattInhalt {
  std::string Titel;
  std::vector<TBlattAufgabe> Aufgaben;
};

// The sheet's words: the task sheet fills Text, Lasten and Fragen, the
// solution sheet Loesungen.
TUebungsblattInhalt BlattInhalt(const TUebungsblatt& Blatt);

// The number of tasks for a sheet as typed: digits only, 1 to
// GroessteBlattAnzahl; else the German message that names what is wrong.
std::variant<int, std::string> BlattAnzahlLesen(std::string_view Ziffern);
