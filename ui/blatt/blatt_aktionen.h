#pragma once

#include <QString>

class QWidget;
struct TBerechnungsblattInhalt;

// "Drucken…": the print dialog, then the sheet on the chosen printer.
void BlattDruckenMitDialog(QWidget* Eltern, const TBerechnungsblattInhalt& Inhalt);
// "Druckvorschau…": the sheet in Qt's print preview.
void BlattVorschau(QWidget* Eltern, const TBerechnungsblattInhalt& Inhalt);
// "Als PDF exportieren…": asks for the file, writes it atomically; returns
// the file written, or empty (cancelled, or failed with a message shown).
QString BlattPdfExportieren(QWidget* Eltern, const TBerechnungsblattInhalt& Inhalt);
// Writes the sheet as PDF to Pfad atomically; empty on success, else the
// German message.
QString BlattPdfSchreiben(const QString& Pfad, const TBerechnungsblattInhalt& Inhalt);
