#pragma once

#include <QString>

#include "uebung/uebungsblatt.h"

class QIODevice;
class QWidget;

// The sheet on A4 pages of its own layout: the title, on the task sheet the
// head's fields, then per task its title, text, loads, line drawing and
// questions with ruled lines (task sheet) or its answers with their steps
// (solution sheet). A task is kept on one page where it fits.
// "Aufgabenblatt Einstieg 1–5", "Lösungsblatt Übung 17"
QString UebungsblattTitel(const TUebungsblatt& Blatt);

// Writes the sheet as an A4 PDF to Pfad atomically; empty on success, else
// the German message.
QString UebungsblattPdfSchreiben(const QString& Pfad, const TUebungsblatt& Blatt);
// "Drucken…", "Druckvorschau…" and "Als PDF exportieren…" with their dialogs.
void UebungsblattDrucken(QWidget* Eltern, const TUebungsblatt& Blatt);
void UebungsblattVorschau(QWidget* Eltern, const TUebungsblatt& Blatt);
void UebungsblattPdfExportieren(QWidget* Eltern, const TUebungsblatt& Blatt);
