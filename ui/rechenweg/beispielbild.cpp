#include "ui/rechenweg/beispielbild.h"

#include <QFont>
#include <QFontMetrics>
#include <QPainter>

#include <array>

namespace {

// Picture coordinates in pixels, origin top left; ranges are inclusive.
constexpr int CableLeft = 16;
constexpr int CableRight = 327;
constexpr int CableTop = 60;
constexpr int CableThickness = 2;

constexpr int DimensionLineY = 28;
constexpr int TickTop = 24;
constexpr std::array TickX{16, 127, 216, 327};

constexpr int BranchThickness = 2;
constexpr int BranchBottom = 148;
constexpr int MotorRadius = 22;

constexpr int LabelHeight = 10;
constexpr int SegmentLabelTop = 7;
constexpr int CurrentLabelTop = 121;
constexpr int MotorLetterHeight = 13;

struct Label {
  const char* text;
  int left;
  int right;
};

// Above the three segments of the dimension line.
constexpr std::array SegmentLabels{Label{"12m", 55, 73}, Label{"8m", 162, 174}, Label{"10m", 261, 279}};

struct Branch {
  int left;  // the branch covers left .. left + BranchThickness - 1
  Label current;
};

constexpr std::array Branches{Branch{126, {"I=10A", 87, 113}}, Branch{215, {"I=8A", 178, 198}},
                              Branch{326, {"I=6A", 286, 306}}};

void fillPixels(QPainter& painter, int left, int top, int right, int bottom) {
  painter.fillRect(QRect(QPoint(left, top), QPoint(right, bottom)), Qt::black);
}

QFont labelFont(int capHeight) {
  QFont font(QStringLiteral("Sans Serif"));
  font.setStyleHint(QFont::SansSerif);
  // Cap height is about 0.72 of the pixel size in common sans-serif faces.
  font.setPixelSize(capHeight * 100 / 72);
  // Pure black and white: no grey edge pixels.
  font.setStyleStrategy(QFont::NoAntialias);
  return font;
}

// Draws text with its capitals from top to top + height - 1 and its glyphs
// starting at left; narrowed when wider than left..right.
void drawLabel(QPainter& painter, const Label& label, int top, int height) {
  QFont font = labelFont(height);
  const QString text = QString::fromLatin1(label.text);
  const int wanted = label.right - label.left + 1;
  const int natural = QFontMetrics(font).tightBoundingRect(text).width();
  if (natural > wanted) font.setStretch(100 * wanted / natural);
  painter.setFont(font);
  const QRect ink = QFontMetrics(font).tightBoundingRect(text);
  const int baseline = top + height;
  painter.drawText(label.left - ink.left(), baseline, text);
}

void drawCentredLetter(QPainter& painter, QPoint centre, const QString& letter, int height) {
  painter.setFont(labelFont(height));
  const QRect ink = QFontMetrics(painter.font()).tightBoundingRect(letter);
  painter.drawText(centre.x() - ink.center().x(), centre.y() - ink.center().y(), letter);
}

void drawCable(QPainter& painter) {
  fillPixels(painter, CableLeft, CableTop, CableRight, CableTop + CableThickness - 1);
}

void drawDimensionLine(QPainter& painter) {
  fillPixels(painter, CableLeft, DimensionLineY, CableRight, DimensionLineY);
  for (int x : TickX) fillPixels(painter, x, TickTop, x, CableTop - 1);
  for (const Label& label : SegmentLabels) drawLabel(painter, label, SegmentLabelTop, LabelHeight);
}

void drawBranch(QPainter& painter, const Branch& branch) {
  const int right = branch.left + BranchThickness - 1;
  fillPixels(painter, branch.left, CableTop, right, BranchBottom);
  // The motor hangs from the end of the branch; its circle touches it.
  const QPoint centre(right, BranchBottom + MotorRadius);
  painter.setPen(Qt::black);
  painter.setBrush(Qt::NoBrush);
  painter.drawEllipse(centre, MotorRadius, MotorRadius);
  drawCentredLetter(painter, centre, QStringLiteral("M"), MotorLetterHeight);
  drawLabel(painter, branch.current, CurrentLabelTop, LabelHeight);
}

}  // namespace

Beispielbild::Beispielbild(QWidget* parent) : QWidget(parent) {}

QSize Beispielbild::sizeHint() const { return NaturalSize; }

void Beispielbild::paintEvent(QPaintEvent*) {
  // Only the natural area is painted; the rest of the widget stays empty.
  QPainter painter(this);
  draw(painter);
}

QImage Beispielbild::render() const {
  QImage image(NaturalSize, QImage::Format_RGB32);
  QPainter painter(&image);
  draw(painter);
  return image;
}

void Beispielbild::draw(QPainter& painter) {
  painter.setRenderHint(QPainter::Antialiasing, false);
  painter.setRenderHint(QPainter::TextAntialiasing, false);
  painter.fillRect(QRect(QPoint(0, 0), NaturalSize), Qt::white);
  painter.setPen(Qt::black);
  drawCable(painter);
  drawDimensionLine(painter);
  for (const Branch& branch : Branches) drawBranch(painter, branch);
}
