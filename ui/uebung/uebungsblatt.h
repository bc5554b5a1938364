#pragma once

#include <QString>

#include "uebung/uebungsblatt.h"

class QIODevice;
class QWidget;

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
