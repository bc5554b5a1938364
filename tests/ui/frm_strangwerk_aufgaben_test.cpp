// The fourteen example buttons as a user clicks them: each task's report,
// and which input handlers a task runs (only for controls it really changes).

#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollArea>
#include <QSignalSpy>
#include <QTest>

#include "tests/support/beispiel_ergebnisse.h"
#include "formular/beispiel_aufgaben.h"
#include "ui/toolkit/radio_group.h"
#include "ui/grids/string_grid.h"
#include "ui/toolkit/up_down.h"
#include "window_fixture.h"

namespace {

// A task's report as its worked results give it.
QStringList reportOf(int task) {
  const auto index = static_cast<std::size_t>(task);
  return linesOf(ErwarteterBericht(BeispielAufgaben[index], AufgabenErgebnisse[index]));
}

using Rows = QList<QStringList>;

}  // namespace

class FrmStrangwerkAufgabenTest : public QObject {
  Q_OBJECT

 private slots:
  void init() { fixture.start(); }
  void cleanup() { fixture.finish(); }

  void everyTaskReportsItsWorkedResults_data() {
    QTest::addColumn<int>("task");
    for (int i = 0; i < std::ssize(BeispielAufgaben); ++i)
      QTest::newRow(BeispielAufgaben[static_cast<std::size_t>(i)].Caption) << i;
  }

  void everyTaskReportsItsWorkedResults() {
    QFETCH(int, task);
    const TBeispielAufgabe& aufgabe = BeispielAufgaben[static_cast<std::size_t>(task)];
    auto* button = fixture.control<QPushButton>(aufgabe.Button);
    QVERIFY(button != nullptr);
    QCOMPARE(button->text(), aufgabe.Caption);
    fixture.clickTask(aufgabe.Button);
    QCOMPARE(linesOf(fixture.control<QListWidget>("ListBox1")), reportOf(task));
    // The loss mode handler ran where the task switched to "Pv in %".
    QCOMPARE(fixture.window().zustand().VerlustNachPv, aufgabe.VerlustNachPv);
    // Tasks 1 to 8 are worked at 30 °C, the others at 25 °C.
    const bool at30 = task < 8;
    QCOMPARE(fixture.control<QLineEdit>("Temperatur_txt")->text(), at30 ? "30" : "25");
    QCOMPARE(fixture.control<QLineEdit>("TempFaktor_txt")->text(), at30 ? "0,94" : "1");
  }

  void aufgabe1InFull() {
    fixture.clickTask("Aufgabe_1");
    QCOMPARE(
        linesOf(fixture.control<QListWidget>("ListBox1")),
        (QStringList{"Uv_Max= 6,9V", "Querschnitt unter Brücksichtigung von Uv:  A=1,18530020703934mm²",
                     "Iges=20A  cosPhiGes= 1", "Nach VDE0100 Teil 430  Gruppe B2:   A=2,5mm²", "",
                     "Zu Verlegender Querschnitt wegen VDE:  A=2,5mm²", "Nennstrom der Sicherung In =20 A",
                     "Uv = 3,27142857142857 V", "Pv = 52,0428571428571 W"}));
    auto* output = fixture.control<StringGrid>("StringGrid2");
    QCOMPARE(output->rowCount(), 5);
    QCOMPARE(cellsOf(output, 0, 3), (QStringList{"Iges     A", "Iges*m  A*m"}));
    const Rows cells = {{"4 A", "0 A", "20A", "100 A*m"},
                        {"5 A", "0 A", "16A", "64 A*m"},
                        {"3 A", "0 A", "11A", "33 A*m"},
                        {"8 A", "0 A", "8A", "32 A*m"}};
    for (int row = 1; row <= 4; ++row) QCOMPARE(cellsOf(output, row, 1), cells[row - 1]);

    const Rows inputs = {{"4,0", "5", "1"}, {"5,0", "4", "1"}, {"3,0", "3", "1"}, {"8,0", "4", "1"}};
    auto* input = fixture.control<StringGrid>("StringGrid1");
    for (int row = 1; row <= 4; ++row) QCOMPARE(cellsOf(input, row, 1), inputs[row - 1]);
    QCOMPARE(fixture.control<RadioGroup>("AnzahlLeitungenRadio")->itemIndex(), 3);
    QCOMPARE(fixture.control<QLineEdit>("Edit_U")->text(), "230,0");
    QCOMPARE(fixture.control<QLineEdit>("GleichzeitigkeitsFaktor_txt")->text(), "100");
  }

  // Right after the start three lines are selected: a three-load task
  // leaves the row labels unwritten, a four-load task writes them.
  void firstTaskLabelsRowsOnlyWhenTheNumberChanges_data() {
    QTest::addColumn<QString>("button");
    QTest::addColumn<int>("labels");
    QTest::addColumn<int>("rows");
    QTest::newRow("Aufgabe: 2") << "Aufgabe_2" << 0 << 4;
    QTest::newRow("Aufgabe: 1") << "Aufgabe_1" << 4 << 5;
  }

  void firstTaskLabelsRowsOnlyWhenTheNumberChanges() {
    QFETCH(QString, button);
    QFETCH(int, labels);
    QFETCH(int, rows);
    fixture.clickTask(qPrintable(button));
    for (const char* name : {"StringGrid1", "StringGrid2"}) {
      auto* grid = fixture.control<StringGrid>(name);
      QCOMPARE(grid->rowCount(), rows);
      for (int row = 1; row <= 6; ++row)
        QCOMPARE(grid->cell(0, row), row <= labels ? QString::number(row) + ". Leitung" : QString());
    }
    QVERIFY(fixture.control<StringGrid>("StringGrid2")->cell(1, 1) != "");
  }

  // A one-load task hides the other rows with their texts; five lines show
  // them again.
  void hiddenRowsKeepTheTextsOfAnEarlierTask() {
    fixture.clickTask("Aufgabe_3");
    fixture.clickTask("Aufgabe_6");
    auto* input = fixture.control<StringGrid>("StringGrid1");
    QCOMPARE(input->rowCount(), 2);
    QCOMPARE(fixture.control<StringGrid>("StringGrid2")->rowCount(), 2);

    QTest::mouseClick(fixture.control<RadioGroup>("AnzahlLeitungenRadio")->button(4), Qt::LeftButton);
    QCOMPARE(input->rowCount(), 6);
    const Rows shown = {{"19,94", "68,0", "0,8"},
                        {"3,0", "10,0", "0,6"},
                        {"5,0", "10,0", "0,75"},
                        {"6,0", "10,0", "0,7"},
                        {"3,0", "10,0", "0,6"}};
    for (int row = 1; row <= 5; ++row) QCOMPARE(cellsOf(input, row, 1), shown[row - 1]);
  }

  // Typed into the field, which the click on the task button leaves: the
  // task is computed with half the load currents; the factor stays.
  void simultaneityFactorAppliesToTheTask() {
    auto* field = fixture.control<QLineEdit>("GleichzeitigkeitsFaktor_txt");
    QTest::mouseClick(field, Qt::LeftButton);
    pressKey(Qt::Key_A, Qt::ControlModifier);
    typeText("50");
    fixture.clickTask("Aufgabe_1");
    auto* output = fixture.control<StringGrid>("StringGrid2");
    QCOMPARE((QStringList{output->cell(1, 1), output->cell(1, 2), output->cell(1, 3), output->cell(1, 4)}),
             (QStringList{"2 A", "2,5 A", "1,5 A", "4 A"}));
    QCOMPARE(field->text(), "50");
    QCOMPARE(fixture.window().zustand().Gleichzeitigkeit, 50.0L);
  }

  // "Aufgabe: 30.23" switches to "Pv in %" with 2,0 %, "Aufgabe: 30.24" back
  // to "Uv in %" with 3,0 %: each change runs its handler once.
  void changedControlsRunTheirHandlers() {
    const TBerechnungsZustand& zustand = fixture.window().zustand();
    QSignalSpy lossMode(fixture.control<RadioGroup>("VerlusteRadio"), &RadioGroup::selectionChanged);
    QSignalSpy lossText(fixture.control<QLineEdit>("Edit_Verluste"), &QLineEdit::textChanged);

    fixture.clickTask("Aufgabe30_23");
    QCOMPARE(zustand.VerlustNachPv, 1);
    QCOMPARE(zustand.VerlustProzent, 2.0L);
    QCOMPARE(fixture.control<QLineEdit>("Edit_Verluste")->text(), "2,0");
    fixture.clickTask("Aufgabe30_24");
    QCOMPARE(zustand.VerlustNachPv, 0);
    QCOMPARE(zustand.VerlustProzent, 3.0L);
    QCOMPARE(lossMode.count(), 2);
    QCOMPARE(lossText.count(), 2);
  }

  // The second click changes no control, so no input handler runs: a row
  // label cleared in between stays empty, and the calculation repeats.
  void sameTaskTwiceRunsNoInputHandler_data() {
    QTest::addColumn<QString>("button");
    QTest::addColumn<QString>("voltage");
    QTest::newRow("Aufgabe:8, Drehstrom, four loads") << "Aufgabe_8"
                                                      << "400,0";
    QTest::newRow("Aufgabe: 30.23, Pv in %, 2,0 %") << "Aufgabe30_23"
                                                    << "230,0";
  }

  void sameTaskTwiceRunsNoInputHandler() {
    QFETCH(QString, button);
    QFETCH(QString, voltage);
    fixture.clickTask(qPrintable(button));
    auto* list = fixture.control<QListWidget>("ListBox1");
    auto* output = fixture.control<StringGrid>("StringGrid2");
    const QStringList report = linesOf(list);
    const QStringList firstRow = cellsOf(output, 1, 1);
    auto* input = fixture.control<StringGrid>("StringGrid1");
    input->setCell(0, 1, "");
    QSignalSpy lossMode(fixture.control<RadioGroup>("VerlusteRadio"), &RadioGroup::selectionChanged);
    QSignalSpy lines(fixture.control<RadioGroup>("AnzahlLeitungenRadio"), &RadioGroup::selectionChanged);
    QSignalSpy lossText(fixture.control<QLineEdit>("Edit_Verluste"), &QLineEdit::textChanged);

    fixture.clickTask(qPrintable(button));
    QCOMPARE(input->cell(0, 1), "");
    QCOMPARE(lossMode.count() + lines.count() + lossText.count(), 0);
    // The current type's handler never runs for a task: its "400" or "230"
    // does not replace the task's voltage text.
    QCOMPARE(fixture.control<QLineEdit>("Edit_U")->text(), voltage);
    QCOMPARE(linesOf(list), report);
    QCOMPARE(cellsOf(output, 1, 1), firstRow);
  }

  // The arrows go on from the task's temperature.
  void arrowsGoOnFromTheTaskTemperature() {
    fixture.clickTask("Aufgabe_1");
    QTest::mouseClick(fixture.control<UpDown>("TemperaturUpDown")->upButton(), Qt::LeftButton);
    QCOMPARE(fixture.control<QLineEdit>("Temperatur_txt")->text(), "35");
    QCOMPARE(fixture.control<QLineEdit>("TempFaktor_txt")->text(), "0,89");
  }

 private:
  WindowFixture fixture;
};

QTEST_MAIN(FrmStrangwerkAufgabenTest)
#include "frm_strangwerk_aufgaben_test.moc"
