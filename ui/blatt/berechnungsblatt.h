#pragma once

#include <QDate>
#include <QPair>
#include <QString>
#include <QStringList>
#include <QVector>

#include <functional>

class QIODevice;
class QPagedPaintDevice;
class QPainter;
class QRectF;

// Everything the printed sheet ("Berechnungsblatt") shows, taken from the
// window as it stands; the sheet never calculates.
struct TBerechnungsblattInhalt {
  QString Titel;  // the file name, or "Neue Berechnung"
  QDate Datum;
  QVector<QPair<QString, QString>> Eingaben;  // label and value, as the controls show them
  QVector<QStringList> Eingabetabelle;        // input grid rows 0..number of lines, 4 cells each
  QStringList Berichtszeilen;                 // the report list, in order
  QVector<QStringList> Ausgabetabelle;        // output grid rows 0..number of lines, 5 cells each
  QString Fehlermeldung;                      // no run yet or a failed one: the message, else empty
  bool EingabenGeaendert = false;             // inputs changed after the last calculation
  QString RechenwegHtml;                      // the worked solution as rich text, empty when none
  std::function<void(QPainter&, const QRectF&)> Leitungsbild;  // draws the user's line; may be empty
  QString Fusszeile;                                           // the window's disclaimer line
};

// With a Fehlermeldung the sheet leaves out the output table, which may
// still hold an older result.
//
// Lays the sheet out on the device's pages. The device is set to A4 portrait
// (also a printer whose dialog chose another paper). Returns the number of
// pages printed, 0 when painting on the device could not start.
int BlattDrucken(QPagedPaintDevice& Geraet, const TBerechnungsblattInhalt& Inhalt);

// Writes the sheet as a PDF document (vector text, fonts embedded) to Ziel
// in one checked write. Returns false when the device did not take all of
// it; a buffered file must still be flushed (QSaveFile: flush, then commit).
bool BlattAlsPdf(QIODevice& Ziel, const TBerechnungsblattInhalt& Inhalt);
