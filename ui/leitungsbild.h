#pragma once

#include <QRectF>
#include <QString>
#include <QVector>

#include "calc/rechenweg.h"

class QPainter;

// The user's own line as a drawing, in the style of the picture page: the
// feed point, each section with its length and current, each load as a motor
// with its current, cos φ and the voltage left at it. Plain texts, so the
// window and the printed sheet draw the same from the same record.
struct TLeitungsbildLast {
  QString Laenge;           // "12 m", the section that leads to the load
  QString Abschnittsstrom;  // "24 A", the current in that section
  QString Strom;            // "10 A", the load's current
  QString CosPhi;           // "1"
  QString Spannung;         // "226 V", the voltage left at the load; empty when not known
  QString Fall;             // "4,11 V", the drop from the feed point to the load; empty when not known
};

struct TLeitungsbildDaten {
  QString Einspeisung;  // "230 V"
  QVector<TLeitungsbildLast> Lasten;
};

// The record from the steps of one run: one load per load the run read; after
// an error only what was computed before it.
TLeitungsbildDaten LeitungsbildDaten(const TRechenweg& Schritte);

// The drawing's own size in its units for this many loads; it is scaled
// into any rect with this aspect ratio.
QSizeF LeitungsbildGroesse(int Lasten);

// Draws the line black on white, scaled to fit Ziel (aspect kept, top left).
// Draws nothing for a record without loads.
void LeitungsbildZeichnen(QPainter& Maler, const QRectF& Ziel, const TLeitungsbildDaten& Daten);
