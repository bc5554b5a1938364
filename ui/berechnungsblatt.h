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
struct TBlattInhalt {
  QString Titel;  // the file name, or "Neue Berechnung"
  QDate Datum;
  QVector<QPair<QString, QString>> Eingaben;  // label and value, as the controls show them
  QVector<QStringList> Eingabetabelle;        // input grid rows 0..number of lines, 4 cells each
  QStringList Berichtszeilen;                 // the report list, in order
  QVector<QStringList> Ausgabetabelle;        // output grid rows 0..number of lines, 5 cells each
  QString Fehlermeldung;                      // the message of a failed run, else empty
  bool EingabenGeaendert = false;             // inputs changed after the last calculation
  QString RechenwegHtml;                      // the worked solution as rich text, empty when none
  std::function<void(QPainter&, const QRectF&)> Leitungsbild;  // draws the user's line; may be empty
  QString Fusszeile;                                           // the window's disclaimer line
};

// Lays the sheet out on the device's pages, A4 portrait; returns the number
// of pages printed.
int BlattDrucken(QPagedPaintDevice& Geraet, const TBlattInhalt& Inhalt);

// Writes the sheet as a PDF document (vector text, fonts embedded) to Ziel.
// Returns false when the device could not take it.
bool BlattAlsPdf(QIODevice& Ziel, const TBlattInhalt& Inhalt);
