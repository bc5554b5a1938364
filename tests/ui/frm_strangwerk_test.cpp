// The window at work: its start state, "Berechnen" on typed input and on
// empty input, and the input handlers as a user drives them.

#include <QComboBox>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>
#include <QTest>

#include "tables/temperatur.h"
#include "tests/support/bildlasten.h"
#include "ui/toolkit/radio_group.h"
#include "ui/grids/string_grid.h"
#include "ui/toolkit/up_down.h"
#include "window_fixture.h"

namespace {

QStringList rowOf(const StringGrid* grid, int row) {
  QStringList cells;
  for (int column = 0; column < grid->columnCount(); ++column) cells << grid->cell(column, row);
  return cells;
}

using Rows = QList<QStringList>;

}  // namespace

class FrmStrangwerkTest : public QObject {
  Q_OBJECT

 private slots:
  void init() { fixture.start(); }
  void cleanup() { fixture.finish(); }

  void startState() {
    QCOMPARE(fixture.control<QTabWidget>("TabbedNotebook1")->currentIndex(), 1);
    auto* input = fixture.control<StringGrid>("StringGrid1");
    auto* output = fixture.control<StringGrid>("StringGrid2");
    QCOMPARE(input->rowCount(), 4);
    QCOMPARE(output->rowCount(), 4);
    QCOMPARE(rowOf(input, 0), (QStringList{"", "Ampere", "Länge in m", "cosPhi"}));
    QCOMPARE(rowOf(output, 0), (QStringList{"", "Iw in A", "Ibl in A", "", ""}));
    // No row labels: the number of lines was set without its handler.
    for (int row = 1; row <= 6; ++row) {
      QCOMPARE(rowOf(input, row), QStringList(4, QString()));
      QCOMPARE(rowOf(output, row), QStringList(5, QString()));
    }
    QCOMPARE(fixture.control<RadioGroup>("AnzahlLeitungenRadio")->itemIndex(), 2);
    QCOMPARE(fixture.control<RadioGroup>("VerlusteRadio")->itemIndex(), 0);
    QCOMPARE(fixture.control<QLineEdit>("Edit_Verluste")->text(), "3,0");
    QCOMPARE(fixture.control<QComboBox>("StromArt_ComboBox")->currentText(), "Wechselstrom");
    QCOMPARE(fixture.control<QLineEdit>("Edit_U")->text(), "230");
    QCOMPARE(fixture.control<QComboBox>("VerlegungsArtComboBox")->currentIndex(), 0);
    QCOMPARE(fixture.control<UpDown>("TemperaturUpDown")->position(), 25);
    QCOMPARE(fixture.control<QLineEdit>("Temperatur_txt")->text(), "25");
    QCOMPARE(fixture.control<QLineEdit>("TempFaktor_txt")->text(), "1.0");
    QCOMPARE(fixture.control<QLineEdit>("GleichzeitigkeitsFaktor_txt")->text(), "100");
    QCOMPARE(fixture.control<QListWidget>("ListBox1")->count(), 0);
  }

  // FormCreate's values; VerlustProzent and TempFaktor stay 0 although the
  // window shows "3,0" and 25 °C, because no handler ran.
  void stateAfterFormCreate() {
    const TBerechnungsZustand& zustand = fixture.window().zustand();
    QCOMPARE(zustand.Stromart, 0);
    QCOMPARE(zustand.VerlegungsArt, 0);
    QCOMPARE(zustand.VerlustNachPv, 0);
    QCOMPARE(zustand.VerlustProzent, 0.0L);
    QCOMPARE(zustand.TempFaktor, 0.0L);
    QCOMPARE(zustand.Gleichzeitigkeit, 100.0L);
  }

  void berechnenRightAfterStart() {
    auto* berechnen = fixture.control<QPushButton>("Berechnen_cmd");
    QTest::mouseClick(berechnen, Qt::LeftButton);
    QCOMPARE(fixture.errors().take(), QStringList{"'' ist kein gültiger Fließkommawert"});
    QCOMPARE(fixture.control<QListWidget>("ListBox1")->count(), 0);
    // The input phase got as far as the first row: its state writes stay.
    QCOMPARE(fixture.window().zustand().TempFaktor, TemperaturFaktor(25));
    QCOMPARE(fixture.window().zustand().VerlustProzent, 3.0L);

    // The window goes on working: the next click runs the handler again.
    QVERIFY(fixture.window().isVisible());
    QTest::mouseClick(berechnen, Qt::LeftButton);
    QCOMPARE(fixture.errors().take(), QStringList{"'' ist kein gültiger Fließkommawert"});
  }

  // The loads of the picture typed into the grid, method B2, 230 V, 3,0 %.
  void pictureLoads_data() {
    QTest::addColumn<int>("verluste");
    QTest::addColumn<int>("stromart");
    QTest::addColumn<QStringList>("report");
    QTest::addColumn<QStringList>("headers");
    QTest::addColumn<Rows>("cells");

    QTest::newRow("Uv in %, Wechselstrom")
        << 0 << 0 << linesOf(BildlastenUvWechselstrom) << QStringList{"Iges     A", "Iges*m  A*m"}
        << Rows{{"10 A", "0 A", "24A", "288 A*m"},
                {"8 A", "0 A", "14A", "112 A*m"},
                {"6 A", "0 A", "6A", "60 A*m"}};
    QTest::newRow("Pv in %, Wechselstrom")
        << 1 << 0 << linesOf(BildlastenPvWechselstrom) << QStringList{"Iges²", "Iges² * m"}
        << Rows{{"10 A", "0 A", "576A²", "6912A²*m"},
                {"8 A", "0 A", "196A²", "1568A²*m"},
                {"6 A", "0 A", "36A²", "360A²*m"}};
    // Picking "Drehstrom" also sets the voltage to 400 V.
    QTest::newRow("Uv in %, Drehstrom")
        << 0 << 1 << linesOf(BildlastenUvDrehstrom) << QStringList{"Iges     A", "Iges*m  A*m"}
        << Rows{{"10 A", "0 A", "24A", "288 A*m"},
                {"8 A", "0 A", "14A", "112 A*m"},
                {"6 A", "0 A", "6A", "60 A*m"}};
  }

  void pictureLoads() {
    QFETCH(int, verluste);
    QFETCH(int, stromart);
    QFETCH(QStringList, report);
    QFETCH(QStringList, headers);
    QFETCH(Rows, cells);

    fixture.control<QComboBox>("VerlegungsArtComboBox")->setCurrentIndex(3);  // B2
    QTest::mouseClick(fixture.control<RadioGroup>("VerlusteRadio")->button(verluste), Qt::LeftButton);
    if (stromart == 1) {
      auto* list = fixture.control<QComboBox>("StromArt_ComboBox");
      list->setFocus();
      QTest::keyClick(list, Qt::Key_Down);
      QCOMPARE(fixture.control<QLineEdit>("Edit_U")->text(), "400");
    }

    const Rows loads = {{"10", "12", "1"}, {"8", "8", "1"}, {"6", "10", "1"}};
    auto* input = fixture.control<StringGrid>("StringGrid1");
    typeIntoGrid(input, loads);
    if (QTest::currentTestFailed()) return;
    for (int row = 1; row <= 3; ++row) QCOMPARE(rowOf(input, row).mid(1), loads[row - 1]);

    QTest::mouseClick(fixture.control<QPushButton>("Berechnen_cmd"), Qt::LeftButton);

    auto* list = fixture.control<QListWidget>("ListBox1");
    QCOMPARE(linesOf(list), report);
    QCOMPARE(list->visualItemRect(list->item(0)).height(), 13);
    auto* output = fixture.control<StringGrid>("StringGrid2");
    QCOMPARE(rowOf(output, 0), (QStringList{"", "Iw in A", "Ibl in A"} + headers));
    for (int row = 1; row <= 3; ++row) QCOMPARE(rowOf(output, row), QStringList{""} + cells[row - 1]);
  }

 private:
  // Clicks the first data cell, then types each text as a user does: the
  // first character opens the editor, Enter closes it, Tab moves on. The
  // closed editor leaves, and the grid takes the keys again, once the event
  // loop has run, as it does between a user's keys.
  static void typeIntoGrid(StringGrid* grid, const Rows& rows) {
    const QPoint firstCell = grid->viewport()->mapFrom(grid, grid->cellRect(1, 1).center());
    QTest::mouseClick(grid->viewport(), Qt::LeftButton, {}, firstCell);
    for (const QStringList& row : rows)
      for (const QString& text : row) {
        typeText(text);
        pressKey(Qt::Key_Return);
        QCoreApplication::processEvents();
        pressKey(Qt::Key_Tab);
      }
  }

  WindowFixture fixture;
};

QTEST_MAIN(FrmStrangwerkTest)
#include "frm_strangwerk_test.moc"
