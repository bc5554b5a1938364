#pragma once

#include <QRectF>

#include "formular/leitungsbild_daten.h"

class QPainter;

// The user's own line (the form model's record) drawn in the style of the
// picture page: the feed point, each section with its length and current,
// each load as a motor with its current, cos φ and the voltage left at it.
// The window and the printed sheet draw the same from the same record.

// The drawing's own size in its units for this record (its loads and its
// feed text); it is scaled into any rect with this aspect ratio.
QSizeF LeitungsbildGroesse(const TLeitungsbildDaten& Daten);

// Draws the line black on white, scaled to fit Ziel (aspect kept, top left).
// Draws nothing for a record without loads.
void LeitungsbildZeichnen(QPainter& Maler, const QRectF& Ziel, const TLeitungsbildDaten& Daten);
