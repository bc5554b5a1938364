#pragma once

#include <QString>

#include "uebung/eingaben.h"

class QIODevice;
class QWidget;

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

// The sheet as rich text: title, then per task its title, text, loads and
// questions (task sheet) or answers with their steps (solution sheet).
QString UebungsblattHtml(const TUebungsblatt& Blatt);
// "Aufgabenblatt Einstieg 1–5", "Lösungsblatt Übung 17"
QString UebungsblattTitel(const TUebungsblatt& Blatt);

// Writes the sheet as an A4 PDF to Pfad atomically; empty on success, else
// the German message.
QString UebungsblattPdfSchreiben(const QString& Pfad, const TUebungsblatt& Blatt);
// "Drucken…", "Druckvorschau…" and "Als PDF exportieren…" with their dialogs.
void UebungsblattDrucken(QWidget* Eltern, const TUebungsblatt& Blatt);
void UebungsblattVorschau(QWidget* Eltern, const TUebungsblatt& Blatt);
void UebungsblattPdfExportieren(QWidget* Eltern, const TUebungsblatt& Blatt);
