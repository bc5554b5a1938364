/*
 * Draws a feed point and a row of loads along one horizontal cable, scaled into a target rect.
 * LeitungsbildGroesse adds the margins, the room the feed text needs and one fixed-width section
 * per load. LeitungsbildZeichnen scales that size into the target, then walks x to the right: the
 * feed first, then for each load a section from x to x + AbschnittBreite with the load hanging at
 * the section's right end. Every helper draws in the unscaled units of the constants below and the
 * painter's transform does the scaling. The helpers change font and brush as they go; save/restore
 * keeps those changes from reaching the caller.
 */
#include "ui/rechenweg/leitungsbild.h"

#include <QFont>
#include <QFontMetricsF>
#include <QPainter>

#include <algorithm>

namespace {

// Units of the drawing, about pixels at scale 1.
constexpr qreal Rand = 12;
// The least room left of the feed point; EinspeisungRaum widens it when the feed text is longer.
constexpr qreal EinspeisungBreite = 70;
constexpr qreal AbschnittBreite = 130;
constexpr qreal Hoehe = 212;
constexpr qreal MassY = 28;     // dimension line
constexpr qreal KabelY = 60;    // the cable
// The motor circle's centre lies MotorRadius below this, so the circle touches the branch's end.
constexpr qreal AstEnde = 128;  // lower end of each branch
constexpr qreal MotorRadius = 20;
constexpr qreal Schrift = 11;

// Record texts are UTF-8 byte strings; decoding them as UTF-8 keeps symbols such as φ and ²
// intact.
QString Text(const std::string& Utf8) { return QString::fromStdString(Utf8); }

QFont Schriftart(qreal Groesse, bool Fett = false) {
  QFont Font(QStringLiteral("Sans Serif"));
  Font.setStyleHint(QFont::SansSerif);
  // The pixel size is an int, so fractional sizes are rounded; the painter's scale enlarges the
  // glyphs afterwards.
  Font.setPixelSize(qRound(Groesse));
  Font.setBold(Fett);
  return Font;
}

// Text centred on x with its baseline at y.
void Mittig(QPainter& Maler, qreal x, qreal y, const QString& Inhalt) {
  // Uses the advance width, side bearings included, so the centring follows the text's run rather
  // than its ink.
  const qreal Breite = QFontMetricsF(Maler.font()).horizontalAdvance(Inhalt);
  Maler.drawText(QPointF(x - Breite / 2, y), Inhalt);
}

void Rechtsbuendig(QPainter& Maler, qreal x, qreal y, const QString& Inhalt) {
  const qreal Breite = QFontMetricsF(Maler.font()).horizontalAdvance(Inhalt);
  Maler.drawText(QPointF(x - Breite, y), Inhalt);
}

void Einspeisung(QPainter& Maler, qreal x, const std::string& Spannung) {
  // The feed point: a filled dot on the cable with its voltage beside it.
  Maler.setBrush(Qt::black);
  // KabelY + 1 centres the dot on the cable, which is 2 units thick starting at KabelY.
  Maler.drawEllipse(QPointF(x, KabelY + 1), 4, 4);
  Maler.setBrush(Qt::NoBrush);
  Maler.setFont(Schriftart(Schrift));
  // Both feed texts end 8 units left of the dot: the label with its baseline above the cable, the
  // voltage below it.
  Rechtsbuendig(Maler, x - 8, KabelY - 6, QStringLiteral("Einspeisung"));
  Maler.setFont(Schriftart(Schrift, true));
  Rechtsbuendig(Maler, x - 8, KabelY + 14, "U = " + Text(Spannung));
}

void Abschnitt(QPainter& Maler, qreal Links, qreal Rechts, const TLeitungsbildLast& Last) {
  // Each section draws its piece of cable and of the dimension line, plus a tick at its right end
  // running from 4 units above the dimension line down to the cable. The feed draws the tick that
  // closes the first section's left end. x - 0.5 with width 1 centres the tick on Rechts.
  Maler.fillRect(QRectF(Links, KabelY, Rechts - Links, 2), Qt::black);
  Maler.fillRect(QRectF(Links, MassY, Rechts - Links, 1), Qt::black);
  Maler.fillRect(QRectF(Rechts - 0.5, MassY - 4, 1, KabelY - MassY + 4), Qt::black);
  Maler.setFont(Schriftart(Schrift));
  Mittig(Maler, (Links + Rechts) / 2, MassY - 6, Text(Last.Laenge));
  // An exercise's drawing has no section currents yet.
  if (!Last.Abschnittsstrom.empty())
    Mittig(Maler, (Links + Rechts) / 2, KabelY + 16, "I = " + Text(Last.Abschnittsstrom));
}

void Verbraucher(QPainter& Maler, qreal x, const TLeitungsbildLast& Last) {
  // The branch is 2 units wide, centred on x, and runs from the cable down to AstEnde.
  Maler.fillRect(QRectF(x - 1, KabelY, 2, AstEnde - KabelY), Qt::black);
  const QPointF Mitte(x, AstEnde + MotorRadius);
  Maler.drawEllipse(Mitte, MotorRadius, MotorRadius);
  Maler.setFont(Schriftart(13));
  // A baseline 5 units below the circle's centre puts the 13-unit capital roughly in the middle of
  // the circle.
  Mittig(Maler, x, Mitte.y() + 5, QStringLiteral("M"));
  Maler.setFont(Schriftart(Schrift));
  Rechtsbuendig(Maler, x - 6, AstEnde - 30, "I=" + Text(Last.Strom));
  Rechtsbuendig(Maler, x - 6, AstEnde - 16, "cos φ " + Text(Last.CosPhi));
  // Voltage and ΔU are both drawn only when the load has a voltage; ΔU is not checked on its own.
  if (!Last.Spannung.empty()) {
    Maler.setFont(Schriftart(Schrift, true));
    Mittig(Maler, x, Hoehe - 22, "U = " + Text(Last.Spannung));
    Maler.setFont(Schriftart(Schrift));
    Mittig(Maler, x, Hoehe - 6, "ΔU = " + Text(Last.Fall));
  }
}

// Room left of the feed point: wider where the feed text is long, as an
// exercise's "U = 230 V Wechselstrom".
qreal EinspeisungRaum(const std::string& Spannung) {
  // Measured in the bold font Einspeisung uses; the 8 matches its x - 8 gap. A text 100 units wide
  // needs 108 units of room; any text up to 62 wide keeps 70.
  const qreal Breite = QFontMetricsF(Schriftart(Schrift, true)).horizontalAdvance("U = " + Text(Spannung));
  return std::max(EinspeisungBreite, 8 + Breite);
}

}  // namespace

QSizeF LeitungsbildGroesse(const TLeitungsbildDaten& Daten) {
  // A record without loads is still sized as one section. Three loads with 70 units of feed room
  // give 12 + 70 + 3·130 + 12 = 484 by 212.
  const int Lasten = std::max(static_cast<int>(Daten.Lasten.size()), 1);
  return {Rand + EinspeisungRaum(Daten.Einspeisung) + Lasten * AbschnittBreite + Rand, Hoehe};
}

void LeitungsbildZeichnen(QPainter& Maler, const QRectF& Ziel, const TLeitungsbildDaten& Daten) {
  // Without loads or with an empty target nothing is painted, not even the white background.
  if (Daten.Lasten.empty() || Ziel.isEmpty()) return;
  const QSizeF Groesse = LeitungsbildGroesse(Daten);
  // The smaller ratio keeps the aspect. A 968 × 212 target for a 484 × 212 drawing gives min(2, 1)
  // = 1, so the drawing fills the left half.
  const qreal Massstab = std::min(Ziel.width() / Groesse.width(), Ziel.height() / Groesse.height());
  Maler.save();
  Maler.setRenderHint(QPainter::Antialiasing, true);
  Maler.setRenderHint(QPainter::TextAntialiasing, true);
  // The whole target turns white, including any part the scaled drawing leaves empty.
  Maler.fillRect(Ziel, Qt::white);
  Maler.translate(Ziel.topLeft());
  Maler.scale(Massstab, Massstab);
  // The pen width is in drawing units and scales with the drawing; it draws the circle outlines.
  Maler.setPen(QPen(Qt::black, 1.5));
  qreal x = Rand + EinspeisungRaum(Daten.Einspeisung);
  Einspeisung(Maler, x, Daten.Einspeisung);
  Maler.fillRect(QRectF(x - 0.5, MassY - 4, 1, KabelY - MassY + 4), Qt::black);
  for (const TLeitungsbildLast& Last : Daten.Lasten) {
    // x moves on after the section, so each load hangs at its section's right end.
    Abschnitt(Maler, x, x + AbschnittBreite, Last);
    x += AbschnittBreite;
    Verbraucher(Maler, x, Last);
  }
  // Undoes the transform, render hints, pen, brush and font set above.
  Maler.restore();
}
