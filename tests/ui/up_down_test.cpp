/*
 * Checks the UpDown built with limits 10 and 60, step 5 and a start position. A click on an arrow
 * button moves the position by one step, stops at a limit without wrapping, and emits clicked only
 * when the position moved. setPosition clamps to the limits and emits nothing. A click leaves the
 * keyboard focus where it was.
 */
#include "ui/toolkit/up_down.h"

#include <QAbstractButton>
#include <QApplication>
#include <QLineEdit>
#include <QSignalSpy>
#include <QTest>
#include <QVBoxLayout>

class UpDownTest : public QObject {
  Q_OBJECT

 private slots:
  void clicksStepWithinTheLimits_data();
  void clicksStepWithinTheLimits();
  void programPositionIsSilentAndClamped_data();
  void programPositionIsSilentAndClamped();
  void neverTakesTheFocus();
};

void UpDownTest::clicksStepWithinTheLimits_data() {
  QTest::addColumn<int>("start");
  QTest::addColumn<bool>("up");
  QTest::addColumn<int>("clicks");
  QTest::addColumn<int>("end");
  QTest::addColumn<int>("emissions");

  QTest::newRow("one up from 25") << 25 << true << 1 << 30 << 1;
  QTest::newRow("one down from 25") << 25 << false << 1 << 20 << 1;
  // From 50, the first two clicks reach 55 and 60; the last two find it at the maximum, so only
  // two emissions are counted.
  QTest::newRow("up stops at 60") << 50 << true << 4 << 60 << 2;
  QTest::newRow("up at 60") << 60 << true << 1 << 60 << 0;
  QTest::newRow("down at 10") << 10 << false << 1 << 10 << 0;
  // 20 goes to 15 and then 10; the three clicks after that move nothing and emit nothing, and the
  // position never wraps round to 60.
  QTest::newRow("down stops at 10, no wrap") << 20 << false << 5 << 10 << 2;
}

void UpDownTest::clicksStepWithinTheLimits() {
  QFETCH(int, start);
  QFETCH(bool, up);
  QFETCH(int, clicks);
  QFETCH(int, end);
  QFETCH(int, emissions);
  UpDown upDown(10, 60, 5, start);
  upDown.resize(25, 33);
  upDown.show();
  // The widget is shown and exposed so that QTest's mouse clicks reach real arrow buttons.
  QVERIFY(QTest::qWaitForWindowExposed(&upDown));
  QSignalSpy spy(&upDown, &UpDown::clicked);

  QAbstractButton* arrow = up ? upDown.upButton() : upDown.downButton();
  for (int click = 0; click < clicks; ++click) QTest::mouseClick(arrow, Qt::LeftButton);

  QCOMPARE(upDown.position(), end);
  QCOMPARE(spy.size(), emissions);
  // Every emission carries the pressed button as its only argument, and all of them must name the
  // clicked arrow.
  const auto expected = up ? UpDown::Button::Up : UpDown::Button::Down;
  for (const QList<QVariant>& emission : std::as_const(spy))
    QCOMPARE(emission[0].value<UpDown::Button>(), expected);
}

void UpDownTest::programPositionIsSilentAndClamped_data() {
  QTest::addColumn<int>("set");
  QTest::addColumn<int>("position");

  QTest::newRow("inside") << 45 << 45;
  QTest::newRow("above the maximum") << 75 << 60;
  QTest::newRow("below the minimum") << 0 << 10;
}

void UpDownTest::programPositionIsSilentAndClamped() {
  QFETCH(int, set);
  QFETCH(int, position);
  UpDown upDown(10, 60, 5, 25);
  // The widget is never shown here: setting the position needs no window, and the spy proves no
  // click is reported.
  QSignalSpy spy(&upDown, &UpDown::clicked);

  upDown.setPosition(set);

  QCOMPARE(upDown.position(), position);
  QCOMPARE(spy.size(), 0);
}

void UpDownTest::neverTakesTheFocus() {
  QWidget window;
  auto* layout = new QVBoxLayout(&window);
  auto* edit = new QLineEdit(&window);
  auto* upDown = new UpDown(10, 60, 5, 25, &window);
  layout->addWidget(edit);
  layout->addWidget(upDown);
  window.show();
  QApplication::setActiveWindow(&window);
  QVERIFY(QTest::qWaitForWindowActive(&window));
  edit->setFocus();

  QTest::mouseClick(upDown->upButton(), Qt::LeftButton);
  // Tab from the edit would move to the UpDown or its buttons if they accepted focus, so the edit
  // keeping the focus after both the click and the Tab shows that neither takes it.
  QTest::keyClick(edit, Qt::Key_Tab);

  QCOMPARE(upDown->position(), 30);
  QCOMPARE(QApplication::focusWidget(), edit);
}

QTEST_MAIN(UpDownTest)
#include "up_down_test.moc"
