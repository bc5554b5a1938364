#pragma once

#include <QString>

#include <functional>

class QIODevice;
class QPrinter;
class QWidget;

// The dialogs and the atomic PDF file every printed sheet shares; the sheet
// itself is drawn by the function passed in.

// "Drucken…": the print dialog, then Drucken on the chosen printer. False
// when Drucken says the printer refused the sheet; a cancelled dialog is no
// failure.
bool DruckenMitDialog(QWidget* Eltern, const std::function<bool(QPrinter&)>& Drucken);

// "Druckvorschau…": Qt's print preview, which calls Drucken for every redraw.
void DruckVorschau(QWidget* Eltern, const std::function<void(QPrinter&)>& Drucken);

// Writes the PDF that Schreiben produces to Pfad atomically: the old file
// stays as it was unless the whole new one was written. Schreiben returns
// false when it could not write. Empty on success, else the German message.
QString PdfAtomarSchreiben(const QString& Pfad, const std::function<bool(QIODevice&)>& Schreiben);

// "Als PDF exportieren…": the save dialog in the documents folder with
// Name proposed; ".pdf" is added to a name without a suffix. Empty when
// the user cancelled.
QString PdfPfadErfragen(QWidget* Eltern, const QString& Name);
