/*
 * Draws the input grid's rows as a line sketch, with every position taken as a share of the target
 * area. Heights are counted in hundredths of the area's height: the measuring line sits at 14, the
 * cable at 30, and each branch runs down to 62, where its load's circle hangs. Across the area, 4
 * % is left free on each side and the remaining 92 % is split equally among the loads. The feed
 * point stands at the left margin and load n stands n steps to the right of it, so the last load
 * ends at 96 % of the width.
 */
#include "ui/leitungsskizze.h"

#include <QFont>
#include <QPainter>
#include <QRectF>

#include <algorithm>

namespace {

// The row index needs no check, because callers pass only 1 to Lasten. A row shorter than the
// column asked for gives an empty text instead of failing.
QString zelle(const QVector<QStringList>& Tabelle, int Zeile, int Spalte) {
  return Spalte < Tabelle[Zeile].size() ? Tabelle[Zeile][Spalte] : QString();
}

}  // namespace

void LeitungsskizzeZeichnen(QPainter& Maler, const QRectF& Flaeche,
                            const QVector<QStringList>& Eingabetabelle) {
  // Row 0 holds the headers, so a table with only headers, or with no rows at all, gives 0 loads
  // and draws nothing.
  const int Lasten = std::max<int>(0, static_cast<int>(Eingabetabelle.size()) - 1);
  if (Lasten == 0) return;
  // Saves the pen, font and render hint so the caller's painter comes back unchanged at restore.
  Maler.save();
  const qreal Einheit = Flaeche.height() / 100;  // drawing in hundredths of the height
  const qreal Links = Flaeche.left() + Flaeche.width() * 0.04;
  // Example: a width of 500 with 2 loads gives Links 20 and Schritt 230, which puts the loads at x
  // 250 and x 480.
  const qreal Schritt = Flaeche.width() * 0.92 / Lasten;
  const qreal Mass = Flaeche.top() + 14 * Einheit;
  const qreal Kabel = Flaeche.top() + 30 * Einheit;
  const qreal Abzweig = Flaeche.top() + 62 * Einheit;
  // The circle shrinks to a quarter step when the loads stand close, so neighbouring circles never
  // touch.
  const qreal Radius = std::min(12 * Einheit, Schritt / 4);

  QFont Schrift(QStringLiteral("Liberation Sans"));
  // Keeps the pixel size at 1 or more, so a very flat area still gets a valid font.
  Schrift.setPixelSize(std::max(1, static_cast<int>(9 * Einheit)));
  Maler.setFont(Schrift);
  Maler.setRenderHint(QPainter::Antialiasing);

  Maler.setPen(QPen(Qt::black, Einheit / 2));
  Maler.drawLine(QPointF(Links, Mass), QPointF(Links + Schritt * Lasten, Mass));
  Maler.drawLine(QPointF(Links, Mass - 3 * Einheit), QPointF(Links, Kabel));
  Maler.setPen(QPen(Qt::black, Einheit * 1.2));
  Maler.drawLine(QPointF(Links, Kabel), QPointF(Links + Schritt * Lasten, Kabel));

  for (int Last = 1; Last <= Lasten; ++Last) {
    const qreal x = Links + Schritt * Last;
    Maler.setPen(QPen(Qt::black, Einheit / 2));
    Maler.drawLine(QPointF(x, Mass - 3 * Einheit), QPointF(x, Kabel));
    // The length spans the step from the previous load to this one, so it stands centred over the
    // section that leads to the load, just above the measuring line.
    Maler.drawText(QRectF(x - Schritt, Flaeche.top(), Schritt, Mass - Flaeche.top() - Einheit),
                   Qt::AlignHCenter | Qt::AlignBottom, zelle(Eingabetabelle, Last, 2) + QStringLiteral(" m"));
    Maler.setPen(QPen(Qt::black, Einheit * 1.2));
    Maler.drawLine(QPointF(x, Kabel), QPointF(x, Abzweig));
    const QRectF Kreis(x - Radius, Abzweig, 2 * Radius, 2 * Radius);
    Maler.setPen(QPen(Qt::black, Einheit / 2));
    Maler.drawEllipse(Kreis);
    Maler.drawText(Kreis, Qt::AlignCenter, QString::number(Last));
    // Runs from one unit past the previous branch to one unit short of the circle's left edge, so
    // the right-aligned current and cos φ sit left of the branch.
    const QRectF Werte(x - Schritt + Einheit, Kabel + Einheit, Schritt - Radius - 2 * Einheit,
                       Abzweig - Kabel);
    Maler.drawText(Werte, Qt::AlignRight | Qt::AlignVCenter,
                   QStringLiteral("I=%1 A\ncos φ=%2")
                       .arg(zelle(Eingabetabelle, Last, 1), zelle(Eingabetabelle, Last, 3)));
  }
  Maler.restore();
}
