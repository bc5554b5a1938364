// The window on a screen smaller than itself (run on a 960 x 540 screen,
// what 1920 x 1080 gives at scale 2): it takes the available area, the
// client area scrolls inside it, and every control can be reached.

#include <QApplication>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QTest>

#include "window_fixture.h"

class KleinerBildschirmTest : public QObject {
  Q_OBJECT

 private slots:
  void init() { fixture.start(); }
  void cleanup() { fixture.finish(); }

  void windowFitsTheAvailableArea() {
    const QRect available = fixture.window().screen()->availableGeometry();
    QCOMPARE(available.size(), QSize(960, 540));
    QTRY_VERIFY(available.contains(fixture.window().frameGeometry()));
    QCOMPARE(fixture.control("ClientArea")->size(), QSize(882, 594));
    auto* scroll = fixture.window().findChild<QScrollArea*>("ClientScrollArea");
    QVERIFY(scroll != nullptr);
    QVERIFY(scroll->verticalScrollBar()->isVisible());
    // The width fits, the vertical bar included.
    QVERIFY(!scroll->horizontalScrollBar()->isVisible());
  }

  // Every control of the focus order, reached by Tab, is scrolled into view.
  void everyControlIsReachable() {
    QCOMPARE(scroll()->verticalScrollBar()->value(), 0);
    auto* scroll = fixture.window().findChild<QScrollArea*>("ClientScrollArea");
    QWidget* first = QApplication::focusWidget();
    QVERIFY(first != nullptr);
    QStringList reached;
    for (int step = 0; step < 60; ++step) {
      QWidget* from = QApplication::focusWidget();
      // Tab stays inside a grid; Ctrl+Tab leaves it.
      const bool grid = qobject_cast<StringGrid*>(from) != nullptr;
      QTest::keyClick(from, Qt::Key_Tab, grid ? Qt::ControlModifier : Qt::NoModifier);
      QWidget* focus = QApplication::focusWidget();
      if (focus == first) break;
      reached << focus->objectName();
      // Shown at least in part, through every scroll area around it.
      QVERIFY2(!focus->visibleRegion().isEmpty(), qPrintable(focus->objectName()));
      const QRect shown(focus->mapTo(scroll->viewport(), QPoint(0, 0)), focus->size());
      QVERIFY2(scroll->viewport()->rect().intersects(shown), qPrintable(focus->objectName()));
    }
    for (const char* name :
         {"StringGrid1", "Aufgabe_8", "GleichzeitigkeitsFaktor_txt", "StringGrid2", "Berechnen_cmd"})
      QVERIFY2(reached.contains(name), name);
  }

  void bottomLabelCanBeScrolledTo() {
    auto* scroll = fixture.window().findChild<QScrollArea*>("ClientScrollArea");
    scroll->verticalScrollBar()->setValue(scroll->verticalScrollBar()->maximum());
    QWidget* label = fixture.control("Label3");
    const QRect shown(label->mapTo(scroll->viewport(), QPoint(0, 0)), label->size());
    QVERIFY(scroll->viewport()->rect().contains(shown));
  }

 private:
  QScrollArea* scroll() { return fixture.window().findChild<QScrollArea*>("ClientScrollArea"); }
  WindowFixture fixture;
};

QTEST_MAIN(KleinerBildschirmTest)
#include "kleiner_bildschirm_test.moc"
