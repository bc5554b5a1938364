/*
 * Tests a six-item RadioGroup shown as a real window. It starts with nothing checked. setItemIndex
 * and clicks on the indicator emit selectionChanged only when the index changes. Its items are
 * spaced evenly within its height. init builds and exposes a fresh group before each test and
 * cleanup destroys it, so no selection carries over.
 */
#include "ui/toolkit/radio_group.h"

#include <QRadioButton>
#include <QSignalSpy>
#include <QTest>

#include <memory>

class RadioGroupTest : public QObject {
  Q_OBJECT

 private slots:
  void init();
  void cleanup();

  void startsWithoutSelectionAndSilently();
  void programChangeEmitsOnlyForAnotherIndex();
  void userClickEmitsOnlyForAnotherItem();
  void itemsShareTheHeightEvenly();

 private:
  void clickItem(int index);

  std::unique_ptr<RadioGroup> group_;
};

void RadioGroupTest::init() {
  group_ = std::make_unique<RadioGroup>(
      QStringLiteral("Anzahl der Leitungen"),
      QStringList{"1 Leitung", "2 Leitungen", "3 Leitungen", "4 Leitungen", "5 Leitungen", "6 Leitungen"});
  // A fixed size gives the spacing test a known height to share out.
  group_->resize(113, 153);
  group_->show();
  // Mouse clicks in clickItem need a window that is mapped on screen.
  QVERIFY(QTest::qWaitForWindowExposed(group_.get()));
}

void RadioGroupTest::cleanup() { group_.reset(); }

void RadioGroupTest::clickItem(int index) {
  // On the indicator at the left, where a user aims.
  QRadioButton* button = group_->button(index);
  QTest::mouseClick(button, Qt::LeftButton, {}, QPoint(6, button->height() / 2));
}

void RadioGroupTest::startsWithoutSelectionAndSilently() {
  QCOMPARE(group_->count(), 6);
  QCOMPARE(group_->itemIndex(), -1);
  QCOMPARE(group_->button(5)->text(), QStringLiteral("6 Leitungen"));
  // With six items, index 6 is one past the last, so button returns nullptr.
  QCOMPARE(group_->button(6), nullptr);
}

void RadioGroupTest::programChangeEmitsOnlyForAnotherIndex() {
  group_->setItemIndex(2);  // the owner's start index, set before listening
  QSignalSpy changes(group_.get(), &RadioGroup::selectionChanged);

  // Repeating the current index (2, then 4 again) emits nothing, so only 4 and 0 are recorded.
  group_->setItemIndex(2);
  group_->setItemIndex(4);
  group_->setItemIndex(4);
  group_->setItemIndex(0);

  QCOMPARE(group_->itemIndex(), 0);
  QCOMPARE(changes.size(), 2);
  QCOMPARE(changes[0][0].toInt(), 4);
  QCOMPARE(changes[1][0].toInt(), 0);
  QVERIFY(!group_->button(4)->isChecked());
}

void RadioGroupTest::userClickEmitsOnlyForAnotherItem() {
  group_->setItemIndex(2);
  QSignalSpy changes(group_.get(), &RadioGroup::selectionChanged);

  // Clicking the already checked item 2, or 0 a second time, leaves the spy untouched.
  clickItem(2);
  clickItem(0);
  clickItem(0);
  clickItem(5);

  QCOMPARE(group_->itemIndex(), 5);
  QCOMPARE(changes.size(), 2);
  QCOMPARE(changes[0][0].toInt(), 0);
  QCOMPARE(changes[1][0].toInt(), 5);
}

void RadioGroupTest::itemsShareTheHeightEvenly() {
  const int first = group_->button(0)->geometry().center().y();
  const int spacing = group_->button(1)->geometry().center().y() - first;
  QVERIFY(spacing > 0);
  for (int index = 2; index < group_->count(); ++index) {
    const int offset = group_->button(index)->geometry().center().y() - first;
    // Tolerance grows one pixel per item for rounding: with spacing 20, item 5 must sit 95 to 105
    // below the first.
    QVERIFY2(qAbs(offset - index * spacing) <= index, qPrintable(QString::number(index)));
  }
  QVERIFY(group_->button(5)->geometry().bottom() < group_->height());
}

QTEST_MAIN(RadioGroupTest)
#include "radio_group_test.moc"
