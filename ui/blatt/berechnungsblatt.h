#pragma once

#include <QDate>
#include <QString>

#include <functional>

#include "formular/berechnungsblatt.h"

class QIODevice;
class QPagedPaintDevice;
class QPainter;
class QRectF;

// The printed sheet ("Berechnungsblatt"): the form's sheet record, with
// what only the window has; the sheet never calculates.
struct TBerechnungsblattInhalt {
  TBerechnungsblatt Blatt;
  QDate Datum;
  std::function<void(QPainter&, const QRectF&)> Leitungsbild;  // draws the user's line; may be empty
  QString Fusszeile;                                           // the window's disclaimer line
};

// Lays the sheet out on the device's pages. The device is set to A4 portrait
// (also a printer whose dialog chose another paper). Returns the number of
// pages printed, 0 when painting on the device could not start.
int BlattDrucken(QPagedPaintDevice& Geraet, const TBerechnungsblattInhalt& Inhalt);

// Writes the sheet as a PDF document (vector text, fonts embedded) to Ziel
// in one checked write. Returns false when the device did not take all of
// it; a buffered file must still be flushed (QSaveFile: flush, then commit).
bool BlattAlsPdf(QIODevice& Ziel, const TBerechnungsblattInhalt& Inhalt);
