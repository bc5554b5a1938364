#pragma once

#include <QStringList>
#include <QVector>

class QPainter;
class QRectF;

// The user's line drawn as on page "Bild": the cable from the feed point,
// above it each section's length, and at the end of each section a branch
// to its load (a circle) with the load's current and cos phi. Eingabetabelle
// holds the input grid's shown rows, row 0 the headers; texts are shown as
// typed.
void LeitungsskizzeZeichnen(QPainter& Maler, const QRectF& Flaeche,
                            const QVector<QStringList>& Eingabetabelle);
