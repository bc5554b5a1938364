// The fourteen example buttons as a user clicks them: each task's report,
// and which input handlers a task runs (only for controls it really changes).

#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollArea>
#include <QSignalSpy>
#include <QTest>

#include "ui/radio_group.h"
#include "ui/string_grid.h"
#include "ui/up_down.h"
#include "window_fixture.h"

namespace {

// One task's report as the worked results list it. limits holds the first
// line, or for the power-loss tasks the first two separated by '|'.
struct Expected {
  const char* button;
  const char* limits;
  const char* group;  // installation method
  const char* iges;
  const char* cosPhiGes;
  const char* loss;   // mm², from the permitted loss
  const char* table;  // mm², from the ampacity table
  const char* laid;   // mm²
  bool wegenVde;
  const char* fuse;
  const char* uv;
  const char* pv;
  bool fuseBelowIges;
};

const Expected Results[] = {
    {"Aufgabe_1", "Uv_Max= 6,9V", "B2", "20", "1", "1,18530020703934", "2,5", "2,5", true, "20",
     "3,27142857142857", "52,0428571428571", false},
    {"Aufgabe_2", "Uv_Max= 6,9V", "B1", "19", "1", "1,6796066252588", "2,5", "2,5", true, "20",
     "4,63571428571429", "69,4892857142857", false},
    {"Aufgabe_3", "Uv_Max= 6,9V", "B2", "22,9386486548938", "0,686614117376955", "2,32142857142857", "4",
     "4", true, "25", "4,00446428571429", "98,0122957224743", false},
    {"Aufgabe_4", "Uv_Max= 6,9V", "B2", "23,4", "0,7", "3,05217391304348", "4", "4", true, "25", "5,265",
     "154,272857142857", false},
    {"Aufgabe_5", "Uv_Max= 6,9V", "A2", "20,2851266328117", "0,764106642298618", "0,986024844720497", "4",
     "4", true, "25", "1,70089285714286", "31,1109983263038", false},
    {"Aufgabe_6", "Uv_Max= 12V", "B1", "19,94", "0,8", "2,7958599178557", "2,5", "4", false, "20",
     "8,38757975356711", "362,103278571429", false},
    {"Aufgabe_7", "Uv_Max= 12V", "B1", "32,2501509424697", "0,791599395783944", "1,0296340982813", "6", "6",
     true, "35", "2,05926819656259", "127,689728590264", false},
    {"Aufgabe_8", "Uv_Max= 12V", "B2", "35,8373408911323", "0,831331210942942", "0,659046105516925", "10",
     "10", true, "40", "0,790855326620311", "46,3172115210473", false},
    {"Aufgabe30_23", "Pv_Max= 128,8W|Pges= 6440W", "A2", "28", "1", "5,42369121561668", "6", "6", true, "32",
     "5,07142857142857", "116,428571428571", false},
    {"Aufgabe30_24", "Uv_Max= 6,9V", "A2", "36,2363202116734", "0,834245856737449", "5,29316770186335", "10",
     "10", true, "40", "3,65228571428571", "127,962978748781", false},
    {"Aufgabe30_25", "Pv_Max= 265,098W|Pges= 8836,6W", "A2", "52,6063623042157", "0,730329912907154",
     "10,8186590628037", "16", "16", true, "50", "2,92276785714286", "179,250305014447", true},
    {"Aufgabe30_34", "Uv_Max= 12V", "B2", "27,33", "1", "3,66390604758231", "4", "4", true, "25",
     "10,9917181427469", "409,198467857143", true},
    {"Aufgabe30_35", "Uv_Max= 12V", "C", "39,6027604294255", "0,92498602629684", "5,935057669007", "6", "6",
     true, "40", "11,870115338014", "655,587659292515", false},
    {"Aufgabe30_36", "Pv_Max= 1364,21864166709W|Pges= 45473,9547222363W", "A2", "83,2429110238881",
     "0,788487562396329", "16,9551073560835", "35", "35", true, "80", "4,47091800599458", "660,870672189598",
     true},
};

bool isPowerLossTask(const Expected& r) { return QString(r.limits).startsWith("Pv"); }

QStringList reportOf(const Expected& r) {
  const QString mode = isPowerLossTask(r) ? "Pv" : "Uv";
  QStringList lines = QString(r.limits).split('|');
  lines << "Querschnitt unter Brücksichtigung von " + mode + ":  A=" + r.loss + "mm²"
        << QString("Iges=%1A  cosPhiGes= %2").arg(r.iges, r.cosPhiGes)
        << QString("Nach VDE0100 Teil 430  Gruppe %1:   A=%2mm²").arg(r.group, r.table) << ""
        << (r.wegenVde ? "Zu Verlegender Querschnitt wegen VDE:  A=" : "Zu Verlegender Querschnitt:  A=") +
               QString(r.laid) + "mm²"
        << QString("Nennstrom der Sicherung In =%1 A").arg(r.fuse) << QString("Uv = %1 V").arg(r.uv)
        << QString("Pv = %1 W").arg(r.pv);
  if (r.fuseBelowIges) lines << "Achtung: Nennstrom der Sicherung liegt unter Iges";
  return lines;
}

QStringList linesOf(const QListWidget* list) {
  QStringList lines;
  for (int i = 0; i < list->count(); ++i) lines << list->item(i)->text();
  return lines;
}

QStringList cellsOf(const StringGrid* grid, int row, int firstColumn = 0) {
  QStringList cells;
  for (int column = firstColumn; column < grid->columnCount(); ++column) cells << grid->cell(column, row);
  return cells;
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
    for (int i = 0; i < std::ssize(Results); ++i) QTest::newRow(Results[i].button) << i;
  }

  void everyTaskReportsItsWorkedResults() {
    QFETCH(int, task);
    const Expected& expected = Results[task];
    clickTask(expected.button);
    QCOMPARE(linesOf(fixture.control<QListWidget>("ListBox1")), reportOf(expected));
    // The loss mode handler ran where the task switched to "Pv in %".
    QCOMPARE(fixture.window().zustand().VerlustNachPv, isPowerLossTask(expected) ? 1 : 0);
    // Tasks 1 to 8 are worked at 30 °C, the others at 25 °C.
    const bool at30 = QString(expected.button).startsWith("Aufgabe_");
    QCOMPARE(fixture.control<QLineEdit>("Temperatur_txt")->text(), at30 ? "30" : "25");
    QCOMPARE(fixture.control<QLineEdit>("TempFaktor_txt")->text(), at30 ? "0,94" : "1");
  }

  void aufgabe1InFull() {
    clickTask("Aufgabe_1");
    QCOMPARE(linesOf(fixture.control<QListWidget>("ListBox1")),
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
    clickTask(qPrintable(button));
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
    clickTask("Aufgabe_3");
    clickTask("Aufgabe_6");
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
    clickTask("Aufgabe_1");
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

    clickTask("Aufgabe30_23");
    QCOMPARE(zustand.VerlustNachPv, 1);
    QCOMPARE(zustand.VerlustProzent, 2.0L);
    QCOMPARE(fixture.control<QLineEdit>("Edit_Verluste")->text(), "2,0");
    clickTask("Aufgabe30_24");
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
    QTest::newRow("Aufgabe:8, Drehstrom, four loads") << "Aufgabe_8" << "400,0";
    QTest::newRow("Aufgabe: 30.23, Pv in %, 2,0 %") << "Aufgabe30_23" << "230,0";
  }

  void sameTaskTwiceRunsNoInputHandler() {
    QFETCH(QString, button);
    QFETCH(QString, voltage);
    clickTask(qPrintable(button));
    auto* list = fixture.control<QListWidget>("ListBox1");
    auto* output = fixture.control<StringGrid>("StringGrid2");
    const QStringList report = linesOf(list);
    const QStringList firstRow = cellsOf(output, 1, 1);
    auto* input = fixture.control<StringGrid>("StringGrid1");
    input->setCell(0, 1, "");
    QSignalSpy lossMode(fixture.control<RadioGroup>("VerlusteRadio"), &RadioGroup::selectionChanged);
    QSignalSpy lines(fixture.control<RadioGroup>("AnzahlLeitungenRadio"), &RadioGroup::selectionChanged);
    QSignalSpy lossText(fixture.control<QLineEdit>("Edit_Verluste"), &QLineEdit::textChanged);

    clickTask(qPrintable(button));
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
    clickTask("Aufgabe_1");
    QTest::mouseClick(fixture.control<UpDown>("TemperaturUpDown")->upButton(), Qt::LeftButton);
    QCOMPARE(fixture.control<QLineEdit>("Temperatur_txt")->text(), "35");
    QCOMPARE(fixture.control<QLineEdit>("TempFaktor_txt")->text(), "0,89");
  }

 private:
  // Scrolls the button into view, as a user would, and clicks it.
  void clickTask(const char* button) {
    auto* control = fixture.control<QPushButton>(button);
    QVERIFY2(control != nullptr, button);
    fixture.control<QScrollArea>("ScrollBox1")->ensureWidgetVisible(control);
    QTest::mouseClick(control, Qt::LeftButton);
  }

  WindowFixture fixture;
};

QTEST_MAIN(FrmStrangwerkAufgabenTest)
#include "frm_strangwerk_aufgaben_test.moc"
