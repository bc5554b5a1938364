// The input handlers as a user drives them: the number of lines, the
// character filter, the loss text, the current type, the temperature, the
// simultaneity factor and the clear buttons.

#include <QComboBox>
#include <QInputMethodEvent>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QTabBar>
#include <QTabWidget>
#include <QTest>

#include "ui/toolkit/radio_group.h"
#include "ui/grids/string_grid.h"
#include "ui/toolkit/up_down.h"
#include "window_fixture.h"

// Qt Test calls init before and cleanup after each test function and each data row, so every slot
// and row drives the window that fixture.start() has just set up and finishes with
// fixture.finish().
class FrmStrangwerkEingabenTest : public QObject {
  Q_OBJECT

 private slots:
  void init() { fixture.start(); }
  void cleanup() { fixture.finish(); }

  // item is the index of the radio button clicked, rows the row count both grids must then have
  // (one header row plus one row per line), and labels how many of rows 1 to 6 carry "n. Leitung"
  // in column 0; index 2 is clicked while it is already checked, so the grids keep 4 rows and no
  // label is written.
  void numberOfLines_data() {
    QTest::addColumn<int>("item");
    QTest::addColumn<int>("rows");
    QTest::addColumn<int>("labels");
    QTest::newRow("1 Leitung") << 0 << 2 << 1;
    QTest::newRow("3 Leitungen again: no handler") << 2 << 4 << 0;
    QTest::newRow("4 Leitungen") << 3 << 5 << 4;
    QTest::newRow("6 Leitungen") << 5 << 7 << 6;
  }

  void numberOfLines() {
    QFETCH(int, item);
    QFETCH(int, rows);
    QFETCH(int, labels);
    QTest::mouseClick(fixture.control<RadioGroup>("AnzahlLeitungenRadio")->button(item), Qt::LeftButton);
    // The input grid and the output grid must react alike to the same click.
    for (const char* name : {"StringGrid1", "StringGrid2"}) {
      auto* grid = fixture.control<StringGrid>(name);
      QCOMPARE(grid->rowCount(), rows);
      // All six rows are read even when rowCount is smaller, and every row past labels must read
      // as an empty string, e.g. for item 0 only row 1 reads "1. Leitung".
      for (int row = 1; row <= 6; ++row)
        QCOMPARE(grid->cell(0, row), row <= labels ? QString::number(row) + ". Leitung" : QString());
    }
  }

  // The same filter serves the grid cell and the simultaneity field: a point turns into a comma,
  // letters, '_' and the characters '[' through '`' vanish, and blanks, signs, braces and
  // characters beyond ASCII pass, so "2xE_3" shows as "23".
  void characterFilter_data() {
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("shown");
    QTest::newRow("point becomes comma") << "1.5"
                                         << "1,5";
    QTest::newRow("letters and '_' dropped") << "2xE_3"
                                             << "23";
    QTest::newRow("'[' to '`' dropped") << "4[\\]^`"
                                        << "4";
    QTest::newRow("passes blank, signs, braces") << " -+{~"
                                                 << " -+{~";
    QTest::newRow("passes beyond ASCII") << "7ä²µ"
                                         << "7ä²µ";
  }

  void characterFilter() {
    QFETCH(QString, typed);
    QFETCH(QString, shown);

    auto* grid = fixture.control<StringGrid>("StringGrid1");
    // The click goes to the viewport, so the centre of cell (1, 1), given in grid coordinates, is
    // mapped into the viewport's coordinates first.
    QTest::mouseClick(grid->viewport(), Qt::LeftButton, {},
                      grid->viewport()->mapFrom(grid, grid->cellRect(1, 1).center()));
    typeText(typed);
    // Return ends the cell edit, and processEvents runs what is still pending, so the cell is read
    // only after the edit has reached the grid.
    pressKey(Qt::Key_Return);
    QCoreApplication::processEvents();
    QCOMPARE(grid->cell(1, 1), shown);

    auto* field = fixture.control<QLineEdit>("GleichzeitigkeitsFaktor_txt");
    // Clearing first keeps the field's start text out of the result, so only the filtered input is
    // compared.
    field->clear();
    field->setFocus();
    typeText(typed);
    QCOMPARE(field->text(), shown);
  }

  // A character composed by an input method (dead key, compose) is typed too.
  void characterFilterOnComposedText() {
    auto* field = fixture.control<QLineEdit>("GleichzeitigkeitsFaktor_txt");
    field->clear();
    field->setFocus();
    // Each string arrives as one committed input method event: "é" passes as non-ASCII, "a" is
    // dropped, "." turns into ",", and "x5" keeps only "5", which gives "é,5".
    for (const QString composed : {"é", "a", ".", "x5"}) {
      QInputMethodEvent input;
      input.setCommitString(composed);
      QCoreApplication::sendEvent(field, &input);
    }
    QCOMPARE(field->text(), "é,5");
  }

  // Each change of the loss text converts it; an empty text is skipped.
  void lossText() {
    auto* edit = fixture.control<QLineEdit>("Edit_Verluste");
    const TBerechnungsZustand& zustand = fixture.window().zustand();
    edit->setFocus();
    // Ctrl+A selects the start text, so the typed characters replace it instead of being appended.
    pressKey(Qt::Key_A, Qt::ControlModifier);
    typeText("3,");  // "3" and "3," are both numbers: no box
    // The value follows each keystroke, so it is already 3 after "3,".
    QCOMPARE(zustand.VerlustProzent, 3.0L);
    pressKey(Qt::Key_A, Qt::ControlModifier);
    // Deleting everything leaves an empty text, which is skipped, so VerlustProzent keeps 3 and no
    // message is collected.
    pressKey(Qt::Key_Delete);
    QCOMPARE(edit->text(), "");
    QCOMPARE(zustand.VerlustProzent, 3.0L);

    typeText("2,");
    QCOMPARE(zustand.VerlustProzent, 2.0L);
    // "2,x" cannot be converted: exactly one message is collected, the text stays as typed and the
    // value stays at the last good 2.
    typeText("x");
    QCOMPARE(fixture.errors().take(), QStringList{"'2,x' ist kein gültiger Fließkommawert"});
    QCOMPARE(edit->text(), "2,x");
    QCOMPARE(zustand.VerlustProzent, 2.0L);
  }

  void currentTypePick() {
    auto* list = fixture.control<QComboBox>("StromArt_ComboBox");
    auto* voltage = fixture.control<QLineEdit>("Edit_U");
    voltage->setFocus();
    pressKey(Qt::Key_A, Qt::ControlModifier);
    // 380 is typed first so the test shows that picking a current type overwrites whatever voltage
    // is in the field.
    typeText("380");
    list->setFocus();
    // Down selects index 1, which sets the voltage to 400 and Stromart to 1; Up goes back to index
    // 0, with 230 and Stromart 0.
    pressKey(Qt::Key_Down);
    QCOMPARE(voltage->text(), "400");
    QCOMPARE(fixture.window().zustand().Stromart, 1);
    pressKey(Qt::Key_Up);
    QCOMPARE(voltage->text(), "230");
    QCOMPARE(fixture.window().zustand().Stromart, 0);
  }

  // Every row starts at 25 degrees: one click up gives 30, three clicks down give 10, and nine
  // clicks in one direction stop at 60 or at 10. The factor is checked both as the comma text in
  // the field and as the stored value.
  void temperature_data() {
    QTest::addColumn<int>("upClicks");
    QTest::addColumn<int>("downClicks");
    QTest::addColumn<QString>("temperature");
    QTest::addColumn<QString>("factor");
    QTest::addColumn<long double>("tempFaktor");
    QTest::newRow("up once") << 1 << 0 << "30"
                             << "0,94" << 0.94L;
    QTest::newRow("down to 10") << 0 << 3 << "10"
                                << "1,15" << 1.15L;
    QTest::newRow("beyond 60: no change") << 9 << 0 << "60"
                                          << "0,47" << 0.47L;
    QTest::newRow("below 10: no change") << 0 << 9 << "10"
                                         << "1,15" << 1.15L;
    QTest::newRow("back to 25") << 1 << 1 << "25"
                                << "1" << 1.0L;
  }

  void temperature() {
    QFETCH(int, upClicks);
    QFETCH(int, downClicks);
    QFETCH(QString, temperature);
    QFETCH(QString, factor);
    QFETCH(long double, tempFaktor);
    auto* upDown = fixture.control<UpDown>("TemperaturUpDown");
    for (int i = 0; i < upClicks; ++i) QTest::mouseClick(upDown->upButton(), Qt::LeftButton);
    for (int i = 0; i < downClicks; ++i) QTest::mouseClick(upDown->downButton(), Qt::LeftButton);
    QCOMPARE(fixture.control<QLineEdit>("Temperatur_txt")->text(), temperature);
    QCOMPARE(fixture.control<QLineEdit>("TempFaktor_txt")->text(), factor);
    // Both sides are cast to double, so a stored long double that rounds to the same double as the
    // expected literal passes.
    QCOMPARE(static_cast<double>(fixture.window().zustand().TempFaktor), static_cast<double>(tempFaktor));
  }

  // The field is checked when the focus leaves it; no message in any case.
  void simultaneityFactor_data() {
    // The value is a percentage kept between 1 and 100: anything above 100, an empty text or one
    // that does not convert ("1,2,3") becomes "100,0", anything below 1 becomes "1,0", and a value
    // in range such as "55,5" stays exactly as typed.
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("shown");
    QTest::addColumn<long double>("gleichzeitigkeit");
    QTest::newRow("empty") << ""
                           << "100,0" << 100.0L;
    QTest::newRow("150") << "150"
                         << "100,0" << 100.0L;
    QTest::newRow("100") << "100"
                         << "100" << 100.0L;
    QTest::newRow("1") << "1"
                       << "1" << 1.0L;
    QTest::newRow("0,5") << "0,5"
                         << "1,0" << 1.0L;
    QTest::newRow("0") << "0"
                       << "1,0" << 1.0L;
    QTest::newRow("-20") << "-20"
                         << "1,0" << 1.0L;
    QTest::newRow("55,5") << "55,5"
                          << "55,5" << 55.5L;
    QTest::newRow("1,2,3") << "1,2,3"
                           << "100,0" << 100.0L;
  }

  void simultaneityFactor() {
    QFETCH(QString, typed);
    QFETCH(QString, shown);
    QFETCH(long double, gleichzeitigkeit);
    auto* field = fixture.control<QLineEdit>("GleichzeitigkeitsFaktor_txt");
    field->setFocus();
    pressKey(Qt::Key_A, Qt::ControlModifier);
    pressKey(Qt::Key_Delete);
    typeText(typed);
    // While the field still has the focus, the stored value keeps its start value of 100 whatever
    // has been typed.
    QCOMPARE(fixture.window().zustand().Gleichzeitigkeit, 100.0L);  // not before leaving
    pressKey(Qt::Key_Tab);
    // This check makes sure Tab really left the field, so the comparisons below test the check
    // that runs on leaving.
    QVERIFY(!field->hasFocus());
    QCOMPARE(field->text(), shown);
    QCOMPARE(fixture.window().zustand().Gleichzeitigkeit, gleichzeitigkeit);
  }

  // The check runs when a click moves the focus to another control, and not
  // for a click on the temperature arrows, which take no focus.
  void simultaneityFactorLeftByClick_data() {
    // 150 is above the range, so "100,0" shows that the check ran; the arrow keeps "150" because
    // the focus never left the field.
    QTest::addColumn<QString>("target");
    QTest::addColumn<QString>("shown");
    QTest::newRow("tab of the page shown") << "TabbedNotebook1"
                                           << "100,0";
    QTest::newRow("input grid") << "StringGrid1"
                                << "100,0";
    QTest::newRow("report list") << "ListBox1"
                                 << "100,0";
    QTest::newRow("voltage edit") << "Edit_U"
                                  << "100,0";
    QTest::newRow("temperature arrow") << "TemperaturUpDown"
                                       << "150";
  }

  void simultaneityFactorLeftByClick() {
    QFETCH(QString, target);
    QFETCH(QString, shown);
    auto* field = fixture.control<QLineEdit>("GleichzeitigkeitsFaktor_txt");
    // A mouse click, not setFocus, gives the field its focus, as a user would.
    QTest::mouseClick(field, Qt::LeftButton);
    pressKey(Qt::Key_A, Qt::ControlModifier);
    typeText("150");

    QWidget* control = fixture.control(qPrintable(target));
    QPoint point = control->rect().center();
    // A click on the tab of the page already shown moves the focus without changing the page.
    if (auto* notebook = qobject_cast<QTabWidget*>(control)) {
      control = notebook->tabBar();
      point = notebook->tabBar()->tabRect(notebook->currentIndex()).center();
    } else if (auto* grid = qobject_cast<StringGrid*>(control)) {
      control = grid->viewport();
      point = grid->viewport()->mapFrom(grid, grid->cellRect(1, 1).center());
    } else if (auto* upDown = qobject_cast<UpDown*>(control)) {
      // Only the up arrow is clicked; it takes no focus, so the temperature changes but the field
      // keeps the focus.
      control = upDown->upButton();
      point = control->rect().center();
    }
    QTest::mouseClick(control, Qt::LeftButton, {}, point);
    QCOMPARE(field->text(), shown);
  }

  // Clicking "Berechnen" moves the focus first, so the calculation sees the
  // corrected factor: 50 % halves the currents.
  void simultaneityFactorBeforeCalculation() {
    auto* input = fixture.control<StringGrid>("StringGrid1");
    for (int row = 1; row <= 3; ++row)
      for (int column = 1; column <= 3; ++column) input->setCell(column, row, column < 3 ? "4" : "1");
    auto* field = fixture.control<QLineEdit>("GleichzeitigkeitsFaktor_txt");
    field->setFocus();
    pressKey(Qt::Key_A, Qt::ControlModifier);
    // 50 is typed and the field is left only by the click on Berechnen, so the check must run
    // before the calculation reads the factor: the 4 in row 1 then comes out as "2 A".
    typeText("50");
    QTest::mouseClick(fixture.control<QPushButton>("Berechnen_cmd"), Qt::LeftButton);
    QCOMPARE(fixture.control<StringGrid>("StringGrid2")->cell(1, 1), "2 A");
  }

  // Six lines calculated, then two shown and cleared, then six again: the
  // input table is empty in all six rows, the output keeps the rows that
  // were hidden, and its headers.
  void clearing_data() {
    QTest::addColumn<QString>("button");
    QTest::newRow("AllesLoeschen1") << "AllesLoeschen1";
    QTest::newRow("AllesLoeschen2") << "AllesLoeschen2";
  }

  void clearing() {
    QFETCH(QString, button);
    auto* lines = fixture.control<RadioGroup>("AnzahlLeitungenRadio");
    auto* input = fixture.control<StringGrid>("StringGrid1");
    auto* output = fixture.control<StringGrid>("StringGrid2");
    // Button 5 selects six lines so that every row of both grids holds a value.
    QTest::mouseClick(lines->button(5), Qt::LeftButton);
    for (int row = 1; row <= 6; ++row)
      for (int column = 1; column <= 3; ++column) input->setCell(column, row, "1");
    QTest::mouseClick(fixture.control<QPushButton>("Berechnen_cmd"), Qt::LeftButton);
    // A report that is not empty shows the calculation ran, so there is something for the clear
    // button to remove.
    QVERIFY(fixture.control<QListWidget>("ListBox1")->count() > 0);

    // Button 1 shows two lines, so the clear button runs while rows 3 to 6 are hidden.
    QTest::mouseClick(lines->button(1), Qt::LeftButton);
    QTest::mouseClick(fixture.control<QPushButton>(qPrintable(button)), Qt::LeftButton);
    QTest::mouseClick(lines->button(5), Qt::LeftButton);

    QCOMPARE(fixture.control<QListWidget>("ListBox1")->count(), 0);
    for (int row = 1; row <= 6; ++row) {
      QCOMPARE(input->cell(0, row), QString::number(row) + ". Leitung");
      for (int column = 1; column <= 3; ++column) QCOMPARE(input->cell(column, row), "");
      // isEmpty must equal row <= 2: rows 1 and 2 of the output were cleared, while rows 3 to 6
      // keep their results from before.
      for (int column = 1; column <= 4; ++column) QCOMPARE(output->cell(column, row).isEmpty(), row <= 2);
    }
    // The header row, row 0, of both grids keeps its text after clearing.
    QCOMPARE(output->cell(3, 0), "Iges     A");
    QCOMPARE(input->cell(1, 0), "Ampere");
    // Only the tables and the report are cleared.
    QCOMPARE(fixture.control<QLineEdit>("Edit_U")->text(), "230");
    QCOMPARE(fixture.control<QLineEdit>("Edit_Verluste")->text(), "3,0");
    QCOMPARE(fixture.control<QLineEdit>("GleichzeitigkeitsFaktor_txt")->text(), "100");
    QCOMPARE(fixture.control<QLineEdit>("Temperatur_txt")->text(), "25");
    const TBerechnungsZustand& zustand = fixture.window().zustand();
    // The stored values keep their start values, matching the fields above.
    QCOMPARE(zustand.VerlustProzent, 3.0L);
    QCOMPARE(zustand.TempFaktor, 1.0L);
    QCOMPARE(zustand.Gleichzeitigkeit, 100.0L);
  }

 private:
  // One fixture serves every slot; init and cleanup start and finish it around each one.
  WindowFixture fixture;
};

// QTEST_MAIN supplies main, which creates the application object and runs every private slot of
// the test class.
QTEST_MAIN(FrmStrangwerkEingabenTest)
#include "frm_strangwerk_eingaben_test.moc"
