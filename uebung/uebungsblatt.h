#pragma once

#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "formular/leitungsbild_daten.h"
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

// One question of the task sheet; beside it a line for the answer with the
// unit after it, or "ja" and "nein" to circle.
struct TBlattFrage {
  std::string Text;
  std::string Einheit;  // "A", "mm²"; empty for a yes/no question and a factor
  bool JaNein = false;
};

// One task of a sheet, in words; every face lays these out its own way.
struct TBlattAufgabe {
  std::string Titel;        // "Übung 17"
  std::string Text;         // the task sheet's text
  std::string Lasten;       // "Einspeisung: 230 V Wechselstrom. Verbraucher 1: 10 A nach 12 m, cos φ 0,85."
  TLeitungsbildDaten Bild;  // the task sheet's line drawing, without results
  std::vector<TBlattFrage> Fragen;       // the task sheet's questions
  std::vector<TBlattLoesung> Loesungen;  // the solution sheet's answers, one per question
};

struct TUebungsblattInhalt {
  std::string Titel;
  // The task sheet's head: a line to fill in for each, "Name", "Klasse",
  // "Datum"; none on the solution sheet, which stays with the teacher.
  std::vector<std::string> Kopffelder;
  std::vector<TBlattAufgabe> Aufgaben;
};

// The sheet's words: the task sheet fills Kopffelder and, per task, Text,
// Lasten, Bild and Fragen; the solution sheet Loesungen. Each task is one
// block that a face keeps on one page where it fits.
TUebungsblattInhalt BlattInhalt(const TUebungsblatt& Blatt);

// The number of tasks for a sheet as typed: digits only, 1 to
// GroessteBlattAnzahl; else the German message that names what is wrong.
std::variant<int, std::string> BlattAnzahlLesen(std::string_view Ziffern);
