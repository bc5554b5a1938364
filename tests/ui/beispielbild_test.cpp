/*
 * Checks the example drawing pixel by pixel. initTestCase renders Beispielbild once into picture_,
 * and every slot but the last reads that shared image at fixed picture coordinates. The image must
 * be exactly 737 × 456, only black and white, with its marks inside x 16–349, y 7–192.
 * widgetPaintsOnlyTheNaturalArea instead grabs a live widget larger than the picture.
 */
#include "ui/rechenweg/beispielbild.h"

#include <QPalette>
#include <QSet>
#include <QTest>

namespace {

// Marks of the drawing, picture coordinates; ranges inclusive.
constexpr int CableLeft = 16;
// CableLeft and CableRight are the cable's first and last black columns and also the outer ticks'
// columns; CableTop and CableBottom are its two rows.
constexpr int CableRight = 327;
constexpr int CableTop = 60;
constexpr int CableBottom = 61;
// The ticks run from TickTop down to the cable and cross the dimension line at row 28.
constexpr int DimensionLineY = 28;
constexpr int TickTop = 24;
constexpr int BranchBottom = 148;

// An exact RGB match, so a grey edge pixel counts as neither black nor white.
bool isBlack(const QImage& image, int x, int y) { return image.pixel(x, y) == qRgb(0, 0, 0); }

bool isWhite(const QImage& image, int x, int y) { return image.pixel(x, y) == qRgb(255, 255, 255); }

}  // namespace

class BeispielbildTest : public QObject {
  Q_OBJECT

 private slots:
  void initTestCase();

  void blackOnWhiteAtNaturalSize();
  void cableIsTwoPixelsThickFromEndToEnd();
  void dimensionLineAndTicks_data();
  void dimensionLineAndTicks();
  void branchesReachDownToTheMotors_data();
  void branchesReachDownToTheMotors();
  void marksStayInTheUpperLeftPart_data();
  void marksStayInTheUpperLeftPart();
  void widgetPaintsOnlyTheNaturalArea();

 private:
  QImage picture_;
};

void BeispielbildTest::initTestCase() { picture_ = Beispielbild().render(); }

void BeispielbildTest::blackOnWhiteAtNaturalSize() {
  QCOMPARE(picture_.size(), QSize(737, 456));
  QSet<QRgb> colours;
  for (int y = 0; y < picture_.height(); ++y)
    for (int x = 0; x < picture_.width(); ++x) colours.insert(picture_.pixel(x, y));
  // Every pixel value goes into the set, so one antialiased or coloured pixel makes it differ from
  // these two.
  QCOMPARE(colours, (QSet<QRgb>{qRgb(0, 0, 0), qRgb(255, 255, 255)}));
}

void BeispielbildTest::cableIsTwoPixelsThickFromEndToEnd() {
  for (int x = CableLeft; x <= CableRight; ++x) {
    QVERIFY2(isBlack(picture_, x, CableTop) && isBlack(picture_, x, CableBottom),
             qPrintable(QStringLiteral("x %1").arg(x)));
  }
  QVERIFY(isWhite(picture_, CableLeft - 1, CableTop));
  QVERIFY(isWhite(picture_, CableRight + 1, CableBottom));
  // Between the branches nothing touches the cable from below.
  QVERIFY(isWhite(picture_, 70, CableBottom + 1));
  QVERIFY(isWhite(picture_, 170, CableBottom + 1));
}

void BeispielbildTest::dimensionLineAndTicks_data() {
  QTest::addColumn<int>("x");
  QTest::newRow("left end") << 16;
  QTest::newRow("end of 12m") << 127;
  QTest::newRow("end of 8m") << 216;
  QTest::newRow("right end") << 327;
}

void BeispielbildTest::dimensionLineAndTicks() {
  QFETCH(int, x);
  // Each tick is black in every row from 24 to 59, so it meets the cable. Row 23 is white at its
  // top, and column x+1 is white at row 25, so the tick is one pixel wide on that side.
  for (int y = TickTop; y < CableTop; ++y)
    QVERIFY2(isBlack(picture_, x, y), qPrintable(QStringLiteral("y %1").arg(y)));
  QVERIFY(isWhite(picture_, x, TickTop - 1));
  QVERIFY(isWhite(picture_, x + 1, TickTop + 1));
  QVERIFY(isBlack(picture_, x, DimensionLineY));
  // The line runs between the ticks, one pixel thick.
  const int inside = x == CableRight ? x - 1 : x + 1;
  // At the right end the line lies left of the tick, so column 326 is checked; at the other ticks
  // it is column x+1.
  QVERIFY(isBlack(picture_, inside, DimensionLineY));
  QVERIFY(isWhite(picture_, inside, DimensionLineY + 1));
  QVERIFY(isWhite(picture_, inside, DimensionLineY - 1));
}

void BeispielbildTest::branchesReachDownToTheMotors_data() {
  QTest::addColumn<int>("left");
  QTest::newRow("10 A") << 126;
  QTest::newRow("8 A") << 215;
  QTest::newRow("6 A") << 326;
}

void BeispielbildTest::branchesReachDownToTheMotors() {
  QFETCH(int, left);
  // Columns left and left+1 are black from row 62, just under the cable, down to 148. At row 100
  // both neighbours are white, so each branch is two pixels wide.
  for (int y = CableBottom + 1; y <= BranchBottom; ++y) {
    QVERIFY2(isBlack(picture_, left, y) && isBlack(picture_, left + 1, y),
             qPrintable(QStringLiteral("y %1").arg(y)));
  }
  QVERIFY(isWhite(picture_, left - 1, 100));
  QVERIFY(isWhite(picture_, left + 2, 100));
  // The motor's circle: its lowest point about 44 px below the branch end,
  // and inside it, between the branch end and the letter, white.
  QVERIFY(isBlack(picture_, left + 1, BranchBottom + 44));
  // The circle's lowest black pixel is at row 192 = 148 + 44. Row 193 is white, and it is also the
  // first row of the area that marksStayInTheUpperLeftPart checks below the drawing.
  QVERIFY(isWhite(picture_, left + 1, BranchBottom + 45));
  QVERIFY(isWhite(picture_, left + 1, BranchBottom + 5));
}

void BeispielbildTest::marksStayInTheUpperLeftPart_data() {
  QTest::addColumn<QRect>("area");
  // QRect takes a width and a height. This area spans x 0–15, the next rows 0–6, then x 350–736
  // and rows 193–455.
  QTest::newRow("left of the drawing") << QRect(0, 0, 16, 456);
  QTest::newRow("above the drawing") << QRect(0, 0, 737, 7);
  QTest::newRow("right of the drawing") << QRect(350, 0, 387, 456);
  QTest::newRow("below the drawing") << QRect(0, 193, 737, 263);
}

void BeispielbildTest::marksStayInTheUpperLeftPart() {
  QFETCH(QRect, area);
  for (int y = area.top(); y <= area.bottom(); ++y)
    for (int x = area.left(); x <= area.right(); ++x)
      QVERIFY2(isWhite(picture_, x, y), qPrintable(QStringLiteral("%1, %2").arg(x).arg(y)));
}

void BeispielbildTest::widgetPaintsOnlyTheNaturalArea() {
  // The red page background shows wherever the widget leaves its area unpainted. The widget gets
  // 841 × 497 at (16, 16), more than the picture's 737 × 456.
  QWidget page;
  page.setAutoFillBackground(true);
  QPalette palette = page.palette();
  palette.setColor(QPalette::Window, Qt::red);
  page.setPalette(palette);
  Beispielbild diagram(&page);
  diagram.setGeometry(16, 16, 841, 497);

  const QImage shown = page.grab().toImage();

  // The grab is in page coordinates, hence the added 16. (516, 316) is white picture and (186, 76)
  // is on the cable. (816, 496), (753, 116) and (116, 472) lie just past the natural area, so the
  // red page must show there.
  QCOMPARE(shown.pixelColor(16 + 500, 16 + 300), QColor(Qt::white));
  QCOMPARE(shown.pixelColor(16 + 170, 16 + CableTop), QColor(Qt::black));
  QCOMPARE(shown.pixelColor(16 + 800, 16 + 480), QColor(Qt::red));
  QCOMPARE(shown.pixelColor(16 + 737, 16 + 100), QColor(Qt::red));
  QCOMPARE(shown.pixelColor(16 + 100, 16 + 456), QColor(Qt::red));
}

QTEST_MAIN(BeispielbildTest)
#include "beispielbild_test.moc"
