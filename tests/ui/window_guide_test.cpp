// How the window guides a user: the read-only output grid, calculating from
// the keyboard, leaving the grids, the place of an input error, out-of-date
// results, tooltips, help and the focus ring, all driven by real key and
// mouse events.

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QFontMetricsF>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QMainWindow>
#include <QMenu>
#include <QRadioButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QStatusBar>
#include <QTabBar>
#include <QTabWidget>
#include <QTest>

#include <functional>

#include "ui/toolkit/focus_ring.h"
#include "ui/toolkit/radio_group.h"
#include "ui/guide/veraltete_ergebnisse.h"
#include "ui/grids/string_grid.h"
#include "ui/toolkit/up_down.h"
#include "ui/guide/verlegearten_hilfe.h"
#include "window_fixture.h"

namespace {

using Action = std::function<void(WindowFixture&)>;

// The grid's cell rectangle is in the grid's own coordinates, but mouse events go to the viewport,
// so its centre is mapped there.
QPoint cellCentre(const StringGrid* grid, int column, int row) {
  return grid->viewport()->mapFrom(grid, grid->cellRect(column, row).center());
}

// Column and row are the grid's cell coordinates, which are one more than the model index's, as
// errorPointsAtItsPlace compares.
void clickCell(StringGrid* grid, int column, int row) {
  QTest::mouseClick(grid->viewport(), Qt::LeftButton, {}, cellCentre(grid, column, row));
}

// The named control or the one whose part holds the focus.
QString focusOwner() {
  // Walks up from the focused widget to the first ancestor with a name of its own, skipping Qt's
  // internal children named qt_..., so a focused grid viewport or editor reports its grid. The
  // result is empty when nothing has focus.
  for (QWidget* widget = QApplication::focusWidget(); widget != nullptr; widget = widget->parentWidget())
    if (!widget->objectName().isEmpty() && !widget->objectName().startsWith("qt_"))
      return widget->objectName();
  return {};
}

// Null when no editor is open on the current cell or it is not a line edit.
QLineEdit* openEditor(StringGrid* grid) {
  return qobject_cast<QLineEdit*>(grid->indexWidget(grid->currentIndex()));
}

// Relative luminance of an sRGB colour: each channel is linearised (up to 0.03928 divided by
// 12.92, above it the 2.4 power curve) and weighted for red, green and blue. Black gives 0 and
// white gives 1.
double relativeLuminance(QColor colour) {
  auto channel = [](double c) { return c <= 0.03928 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4); };
  return 0.2126 * channel(colour.redF()) + 0.7152 * channel(colour.greenF()) +
         0.0722 * channel(colour.blueF());
}

// Ratio of the lighter luminance to the darker, each plus 0.05. Black on white gives 1.05 / 0.05 =
// 21, and two equal colours give 1.
double contrast(QColor a, QColor b) {
  const double la = relativeLuminance(a), lb = relativeLuminance(b);
  return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

}  // namespace

class WindowGuideTest : public QObject {
  Q_OBJECT

 private slots:
  void init() { fixture.start(); }
  // The clipboard is cleared before finish because finish's checks return early on failure, which
  // would skip anything after them.
  void cleanup() {
    QApplication::clipboard()->clear();
    fixture.finish();
  }

  // Typing, Return, F2, a double click and Return followed by typing each have to leave the output
  // grid without an editor and its cell unchanged.
  void outputGridRejectsEveryWayOfEditing() {
    QTest::mouseClick(fixture.control<QPushButton>("Aufgabe_1"), Qt::LeftButton);
    auto* grid = fixture.control<StringGrid>("StringGrid2");
    const QString before = grid->cell(1, 2);
    QCOMPARE(before, "5 A");

    // The click must give the grid the focus, since pressKey and typeText send to whatever has it.
    clickCell(grid, 1, 2);
    QCOMPARE(focusOwner(), "StringGrid2");
    typeText("5");
    pressKey(Qt::Key_Return);
    pressKey(Qt::Key_F2);
    QVERIFY(!grid->isEditing());
    QTest::mouseDClick(grid->viewport(), Qt::LeftButton, {}, cellCentre(grid, 1, 2));
    QVERIFY(!grid->isEditing());
    pressKey(Qt::Key_Return);
    typeText("7");
    QVERIFY(!grid->isEditing());
    QCOMPARE(grid->cell(1, 2), before);

    // Selecting a range and copying it still work.
    QTest::mouseClick(grid->viewport(), Qt::LeftButton, Qt::ShiftModifier, cellCentre(grid, 2, 3));
    pressKey(Qt::Key_C, Qt::ControlModifier);
    // Shift-click extends the selection from cell 1,2 to 2,3, a 2 by 2 block, copied as
    // tab-separated columns and newline-separated rows.
    QCOMPARE(QApplication::clipboard()->text(), "5 A\t0 A\n3 A\t0 A");
  }

  void calculateFromAnywhere_data() {
    QTest::addColumn<QString>("from");
    QTest::addColumn<int>("key");
    QTest::addColumn<int>("modifiers");
    // Ctrl+Enter comes from the keypad, so its event also carries KeypadModifier. The three keys
    // times three starting points give nine rows.
    const std::pair<const char*, std::pair<int, int>> keys[] = {
        {"Ctrl+Return", {Qt::Key_Return, Qt::ControlModifier}},
        {"Ctrl+Enter", {Qt::Key_Enter, Qt::ControlModifier | Qt::KeypadModifier}},
        {"F9", {Qt::Key_F9, Qt::NoModifier}}};
    for (const char* from : {"cell editor", "Edit_U", "AllesLoeschen1"})
      for (const auto& [name, key] : keys)
        QTest::addRow("%s, %s", name, from) << from << key.first << key.second;
  }

  // A changed input is read by the shortcut's calculation exactly as by a
  // click on "Berechnen"; the focused button is not the one clicked.
  void calculateFromAnywhere() {
    QFETCH(QString, from);
    QFETCH(int, key);
    QFETCH(int, modifiers);
    // Loading the example fills the inputs and calculates, giving a report to compare the
    // shortcut's result against.
    QTest::mouseClick(fixture.control<QPushButton>("Aufgabe_1"), Qt::LeftButton);
    auto* list = fixture.control<QListWidget>("ListBox1");
    const QStringList taskReport = linesOf(list);
    auto* grid = fixture.control<StringGrid>("StringGrid1");

    // Three starting points: a cell editor still holding an unconfirmed 9, the voltage edit with
    // 115 typed over its text, or a clear button holding the focus.
    if (from == "cell editor") {
      clickCell(grid, 1, 1);
      typeText("9");
      QVERIFY(grid->isEditing());
    } else if (from == "Edit_U") {
      auto* edit = fixture.control<QLineEdit>("Edit_U");
      edit->setFocus();
      edit->selectAll();
      typeText("115");
    } else {
      // Here the cell is set directly, so only the focus differs; with AllesLoeschen1 focused, the
      // key must calculate rather than press that button.
      grid->setCell(1, 1, "9");
      fixture.control<QWidget>(qPrintable(from))->setFocus();
    }
    pressKey(Qt::Key(key), Qt::KeyboardModifiers(modifiers));
    const QStringList byKey = linesOf(list);
    // A changed report shows that the edited input, even uncommitted editor text, was read.
    QVERIFY(byKey != taskReport);
    QCOMPARE(grid->cell(1, 2), "5,0");  // the clear button did not run
    QVERIFY(!grid->isEditing());
    // The focus goes back to where the user was.
    QCOMPARE(focusOwner(), from == "cell editor" ? QString("StringGrid1") : from);

    // A click on Berechnen with the same inputs must give the same lines, so the shortcut reads
    // the inputs exactly as the button does.
    QTest::mouseClick(fixture.control<QPushButton>("Berechnen_cmd"), Qt::LeftButton);
    QCOMPARE(linesOf(list), byKey);
  }

  // The simultaneity field is left as by a click, so its value counts.
  void calculateKeyLeavesTheSimultaneityField() {
    QTest::mouseClick(fixture.control<QPushButton>("Aufgabe_1"), Qt::LeftButton);
    auto* field = fixture.control<QLineEdit>("GleichzeitigkeitsFaktor_txt");
    field->setFocus();
    field->selectAll();
    // The 50 is typed but the field is not left, so F9 itself has to carry it into the window
    // state before it calculates.
    typeText("50");
    pressKey(Qt::Key_F9);
    QCOMPARE(double(fixture.window().zustand().Gleichzeitigkeit), 50.0);
    QVERIFY(linesOf(fixture.control<QListWidget>("ListBox1")).contains("Iges=10A  cosPhiGes= 1"));
  }

  // StringGrid1 is tried from a cell and from an open editor; StringGrid2 only from a cell,
  // because the output grid never opens one.
  void ctrlTabLeavesEachGrid_data() {
    QTest::addColumn<QString>("grid");
    QTest::addColumn<bool>("editing");
    QTest::addColumn<bool>("forward");
    QTest::addColumn<QString>("reached");
    for (bool editing : {false, true}) {
      const char* how = editing ? "from an editor" : "from a cell";
      QTest::addRow("StringGrid1 forward %s", how)
          << "StringGrid1" << editing << true << "AnzahlLeitungenRadio";
      QTest::addRow("StringGrid1 back %s", how) << "StringGrid1" << editing << false << "TabbedNotebook1";
    }
    QTest::newRow("StringGrid2 forward") << "StringGrid2" << false << true << "ListBox1";
    QTest::newRow("StringGrid2 back") << "StringGrid2" << false << false << "GleichzeitigkeitsFaktor_txt";
  }

  void ctrlTabLeavesEachGrid() {
    QFETCH(QString, grid);
    QFETCH(bool, editing);
    QFETCH(bool, forward);
    QFETCH(QString, reached);
    auto* control = fixture.control<StringGrid>(qPrintable(grid));
    const QString page = fixture.control<QTabWidget>("TabbedNotebook1")->tabText(1);
    clickCell(control, 2, 2);
    if (editing) {
      typeText("1");
      QVERIFY(control->isEditing());
    }
    // Ctrl+Tab and Ctrl+Shift+Tab move the focus out of the grid to the neighbouring control,
    // while plain Tab stays inside the grid, as tabAndEscapeKeepTheirWayInTheGrid shows.
    pressKey(Qt::Key_Tab, forward ? Qt::ControlModifier : Qt::ControlModifier | Qt::ShiftModifier);
    QCOMPARE(focusOwner(), reached);
    QVERIFY(!control->isEditing());
    QCOMPARE(fixture.control<QTabWidget>("TabbedNotebook1")->currentIndex(), 1);  // no page switch
    // Leaving the grid commits the editor's text instead of dropping it.
    if (editing) QCOMPARE(control->cell(2, 2), "1");
  }

  void tabAndEscapeKeepTheirWayInTheGrid() {
    auto* grid = fixture.control<StringGrid>("StringGrid1");
    // From cell 3,3, Tab wraps round inside the grid rather than leaving it.
    clickCell(grid, 3, 3);
    pressKey(Qt::Key_Tab);
    QCOMPARE(focusOwner(), "StringGrid1");
    QCOMPARE(grid->currentIndex().row(), 0);  // wrapped to the first data cell
    typeText("2");
    QVERIFY(grid->isEditing());
    // Escape only closes the editor; the grid keeps the focus.
    pressKey(Qt::Key_Escape);
    QVERIFY(!grid->isEditing());
    QCOMPARE(focusOwner(), "StringGrid1");
  }

  // Each row spoils one input. Column and row are 1-based grid coordinates for a grid and 0 for a
  // line edit; hint is the explanation reported beside the message.
  void errorPointsAtItsPlace_data() {
    QTest::addColumn<Action>("spoil");
    QTest::addColumn<QString>("message");
    QTest::addColumn<QString>("control");
    QTest::addColumn<int>("column");
    QTest::addColumn<int>("row");
    QTest::addColumn<QString>("hint");
    QTest::newRow("cell in row 4") << Action([](WindowFixture& f) {
      QTest::mouseClick(f.control<RadioGroup>("AnzahlLeitungenRadio")->button(5), Qt::LeftButton);
      auto* grid = f.control<StringGrid>("StringGrid1");
      // Rows 1 to 6 are filled with 1 except column 2 of row 4, which stays empty, so reading
      // stops at that cell.
      for (int row = 1; row <= 6; ++row)
        for (int column = 1; column <= 3; ++column)
          grid->setCell(column, row, row == 4 && column == 2 ? "" : "1");
    }) << "'' ist kein gültiger Fließkommawert"
                                   << "StringGrid1" << 2 << 4
                                   << "Im Schritt „Eingaben lesen“ ist „Länge in m“ in Zeile 4 keine Zahl.";
    QTest::newRow("voltage") << Action([](WindowFixture& f) {
      f.control<QLineEdit>("Edit_U")->setText("23O");
    }) << "'23O' ist kein gültiger Fließkommawert"
                             << "Edit_U" << 0 << 0
                             << "Im Schritt „Eingaben lesen“ ist „Spannung“ keine Zahl.";
    // 3.0 is rejected, as the expected message shows, while values such as 1,5 use the decimal
    // comma.
    QTest::newRow("loss text") << Action([](WindowFixture& f) {
      f.control<QLineEdit>("Edit_Verluste")->setText("3.0");
    }) << "'3.0' ist kein gültiger Fließkommawert"
                               << "Edit_Verluste" << 0 << 0
                               << "Im Schritt „Eingaben lesen“ ist „Verluste“ keine Zahl.";
    // The calculation's own errors point at the inputs they came from.
    QTest::newRow("voltage 0")
        << Action([](WindowFixture& f) { f.control<QLineEdit>("Edit_U")->setText("0"); })
        << "Fließkommadivision durch Null"
        << "Edit_U" << 0 << 0
        << "Im Schritt „Querschnitt aus dem Spannungsfall“ wird durch 0 geteilt: „Spannung“ "
           "ist 0, also auch der zulässige Spannungsfall.";
    // A cosPhi of 1,5 makes 1 − cos² φ = 1 − 2.25 negative, so its square root fails and the hint
    // points at row 2, column 3.
    QTest::newRow("cos phi 1,5")
        << Action([](WindowFixture& f) { f.control<StringGrid>("StringGrid1")->setCell(3, 2, "1,5"); })
        << "Fehler bei Fließkommaoperation"
        << "StringGrid1" << 3 << 2
        << "Im Schritt „Blindstrom der Leitung 2“ ist die Wurzel aus 1 − cos² φ ungültig: "
           "„cosPhi“ in Zeile 2 liegt nicht zwischen −1 und 1.";
  }

  // Started by F9 on page "Bild", so the page must come back too.
  void errorPointsAtItsPlace() {
    QFETCH(Action, spoil);
    QFETCH(QString, message);
    QFETCH(QString, control);
    QFETCH(int, column);
    QFETCH(int, row);
    QFETCH(QString, hint);
    QTest::mouseClick(fixture.control<QPushButton>("Aufgabe_2"), Qt::LeftButton);
    spoil(fixture);
    fixture.errors().take();  // the loss text's own handler reports "3.0" once
    // Hints left over from the spoiling step are dropped, so only the calculation's own hint is
    // compared.
    fixture.errors().takeHints();
    auto* notebook = fixture.control<QTabWidget>("TabbedNotebook1");
    // The calculation starts on page 0 with its tab bar focused, so the error has to switch back
    // to page 1 and move the focus to the faulty control itself.
    notebook->setCurrentIndex(0);
    notebook->tabBar()->setFocus();

    pressKey(Qt::Key_F9);
    QCOMPARE(fixture.errors().take(), QStringList{message});
    QCOMPARE(fixture.errors().takeHints(), QStringList{hint});
    QCOMPARE(notebook->currentIndex(), 1);
    QCOMPARE(focusOwner(), control);
    // For a grid the editor must be open on the faulty cell and visible in the viewport, with its
    // whole text selected so that typing 4 replaces it.
    if (auto* grid = fixture.control<StringGrid>(qPrintable(control))) {
      QVERIFY(grid->isEditing());
      // The model index is 0-based, one less than the grid coordinates in the data.
      QCOMPARE(grid->currentIndex().column() + 1, column);
      QCOMPARE(grid->currentIndex().row() + 1, row);
      QVERIFY(grid->viewport()->rect().contains(grid->visualRect(grid->currentIndex())));
      QLineEdit* editor = openEditor(grid);
      QVERIFY(editor != nullptr);
      QCOMPARE(editor->selectedText(), editor->text());
      typeText("4");
      QCOMPARE(grid->cell(column, row), "4");
    } else {
      auto* edit = fixture.control<QLineEdit>(qPrintable(control));
      // For a line edit the whole text must be selected, ready to be typed over.
      QVERIFY(edit->hasSelectedText());
      QCOMPARE(edit->selectedText(), edit->text());
    }
  }

  // Both clear buttons, each undone once through the menu action and once by Ctrl+Z.
  void clearingIsUndoneInOneStep_data() {
    QTest::addColumn<QString>("button");
    QTest::addColumn<bool>("byKey");
    for (const char* button : {"AllesLoeschen1", "AllesLoeschen2"}) {
      QTest::addRow("%s menu", button) << QString(button) << false;
      QTest::addRow("%s Ctrl+Z", button) << QString(button) << true;
    }
  }

  // "Bearbeiten" → "Rückgängig" or Ctrl+Z outside a text field.
  void clearingIsUndoneInOneStep() {
    QFETCH(QString, button);
    QFETCH(bool, byKey);
    QTest::mouseClick(fixture.control<QPushButton>("Aufgabe_2"), Qt::LeftButton);
    auto* grid = fixture.control<StringGrid>("StringGrid1");
    auto* report = fixture.control<QListWidget>("ListBox1");
    const QStringList cells = cellsOf(grid, 1, 1), lines = linesOf(report);
    QAction* undo = fixture.window().menus().Rueckgaengig;
    auto* clear = fixture.control<QPushButton>(qPrintable(button));
    // The page that holds the button is made current first, so the click reaches a visible button.
    clear->window()->activateWindow();
    if (auto* notebook = fixture.control<QTabWidget>("TabbedNotebook1"))
      for (int page = 0; page < notebook->count(); ++page)
        if (notebook->widget(page)->isAncestorOf(clear)) notebook->setCurrentIndex(page);
    QTest::mouseClick(clear, Qt::LeftButton);
    // Clearing empties row 1's three input cells and the report, and it enables Rückgängig.
    QCOMPARE(cellsOf(grid, 1, 1), (QStringList{"", "", ""}));
    QVERIFY(linesOf(report).isEmpty());
    QVERIFY(undo->isEnabled());

    // A text field keeps Ctrl+Z for itself.
    auto* voltage = fixture.control<QLineEdit>("Edit_U");
    // Ctrl+Z inside a line edit goes to the edit's own undo and must leave the cleared grid alone.
    voltage->setFocus();
    pressKey(Qt::Key_Z, Qt::ControlModifier);
    QCOMPARE(cellsOf(grid, 1, 1), (QStringList{"", "", ""}));

    if (byKey) {
      // A button has no text undo, so Ctrl+Z reaches the window's Rückgängig.
      clear->setFocus();
      pressKey(Qt::Key_Z, Qt::ControlModifier);
    } else {
      undo->trigger();
    }
    QCOMPARE(cellsOf(grid, 1, 1), cells);
    QCOMPARE(linesOf(report), lines);
    // A single undo restores both the cells and the report and disables the action, so clearing
    // was recorded as one step.
    QVERIFY(!undo->isEnabled());
    QVERIFY(fixture.errors().take().isEmpty());
  }

  void staleResultsAreMarked_data() {
    QTest::addColumn<Action>("change");
    // Focuses the named control and types into it, as a user would.
    auto type = [](const char* name, const char* text) {
      return Action([name, text](WindowFixture& f) {
        f.control<QWidget>(name)->setFocus();
        typeText(text);
      });
    };
    QTest::newRow("cell") << Action([](WindowFixture& f) {
      clickCell(f.control<StringGrid>("StringGrid1"), 1, 1);
      typeText("5");
    });
    QTest::newRow("voltage") << type("Edit_U", "1");
    QTest::newRow("loss text") << type("Edit_Verluste", "1");
    QTest::newRow("simultaneity") << type("GleichzeitigkeitsFaktor_txt", "1");
    QTest::newRow("loss mode") << Action([](WindowFixture& f) {
      QTest::mouseClick(f.control<RadioGroup>("VerlusteRadio")->button(1), Qt::LeftButton);
    });
    QTest::newRow("number of lines") << Action([](WindowFixture& f) {
      QTest::mouseClick(f.control<RadioGroup>("AnzahlLeitungenRadio")->button(1), Qt::LeftButton);
    });
    QTest::newRow("current type") << Action([](WindowFixture& f) {
      auto* list = f.control<QComboBox>("StromArt_ComboBox");
      list->setFocus();
      // Down on a focused combo box selects the next entry without opening the list.
      QTest::keyClick(list, Qt::Key_Down);
    });
    QTest::newRow("method") << Action([](WindowFixture& f) {
      auto* list = f.control<QComboBox>("VerlegungsArtComboBox");
      list->setFocus();
      QTest::keyClick(list, Qt::Key_Down);
    });
    QTest::newRow("temperature") << Action([](WindowFixture& f) {
      QTest::mouseClick(f.control<UpDown>("TemperaturUpDown")->upButton(), Qt::LeftButton);
    });
  }

  void staleResultsAreMarked() {
    QFETCH(Action, change);
    auto* stale = fixture.window().findChild<VeralteteErgebnisse*>();
    QVERIFY(stale != nullptr);
    auto* list = fixture.control<QListWidget>("ListBox1");
    auto* grid = fixture.control<StringGrid>("StringGrid2");
    // The report's text colour before any calculation, which stale marking must change and
    // recalculation must restore.
    const QColor current = list->palette().color(QPalette::Text);

    change(fixture);  // before any calculation there is nothing to mark
    QVERIFY(!stale->isStale());

    // Each way of producing new results, including a calculation ending in an error and clearing,
    // must end the stale state.
    const std::pair<const char*, Action> recalculations[] = {
        {"Berechnen",
         [](WindowFixture& f) {
           QTest::mouseClick(f.control<QPushButton>("Berechnen_cmd"), Qt::LeftButton);
         }},
        {"Ctrl+Return", [](WindowFixture&) { pressKey(Qt::Key_Return, Qt::ControlModifier); }},
        {"example task",
         [](WindowFixture& f) { QTest::mouseClick(f.control<QPushButton>("Aufgabe_3"), Qt::LeftButton); }},
        {"calculation ending in an error",
         [](WindowFixture& f) {
           f.control<QLineEdit>("Edit_U")->setText("x");
           QTest::mouseClick(f.control<QPushButton>("Berechnen_cmd"), Qt::LeftButton);
           // The expected error is taken here so that finish does not count it as unexpected.
           QCOMPARE(f.errors().take(), QStringList{"'x' ist kein gültiger Fließkommawert"});
         }},
        {"clearing", [](WindowFixture& f) {
           QTest::mouseClick(f.control<QPushButton>("AllesLoeschen2"), Qt::LeftButton);
         }}};
    for (const auto& [name, recalculate] : recalculations) {
      // Each round starts from a freshly calculated example, which leaves nothing stale.
      QTest::mouseClick(fixture.control<QPushButton>("Aufgabe_1"), Qt::LeftButton);
      QVERIFY(!stale->isStale());
      const QStringList report = linesOf(list);
      const QStringList row1 = cellsOf(grid, 1);
      change(fixture);
      fixture.errors().take();  // an intermediate loss text may not be a number
      QVERIFY2(stale->isStale(), name);
      // Stale results are only recoloured in the report and the output grid; their lines and cells
      // stay as they were.
      QVERIFY(list->palette().color(QPalette::Text) != current);
      QVERIFY(grid->palette().color(QPalette::Text) != current);
      QCOMPARE(linesOf(list), report);
      QCOMPARE(cellsOf(grid, 1), row1);

      recalculate(fixture);
      QVERIFY2(!stale->isStale(), name);
      // After the recalculation both colours are the saved one again.
      QCOMPARE(list->palette().color(QPalette::Text), current);
      QCOMPARE(grid->palette().color(QPalette::Text), current);
    }
  }

  // The note stands in the status bar's permanent place, also beside a
  // temporary message, until the next calculation.
  void staleNoteInTheStatusBar() {
    auto* note = fixture.control<QLabel>("StatusNote");
    QVERIFY(note != nullptr);
    QTest::mouseClick(fixture.control<QPushButton>("Aufgabe_1"), Qt::LeftButton);
    QCOMPARE(note->text(), QString());
    fixture.control<QLineEdit>("Edit_U")->setFocus();
    typeText("0");
    QCOMPARE(note->text(), "Eingaben geändert – Berechnen (Strg+Eingabe) rechnet neu");
    // A temporary message must not hide the note, which sits in the status bar's permanent place.
    fixture.window().statusBar()->showMessage("Gespeichert");
    QVERIFY(note->isVisible());
    // The note squeezes nothing: the client area still shows whole.
    QTest::qWait(50);
    auto* scroll = fixture.window().findChild<QScrollArea*>("ClientScrollArea");
    // 882 by 594 is the client area's size in largeScreenChangesNothing, so the note takes no
    // height from it.
    QCOMPARE(scroll->viewport()->size(), QSize(882, 594));
    QVERIFY(!scroll->verticalScrollBar()->isVisible());
    // Ctrl+Return recalculates, which empties the note.
    pressKey(Qt::Key_Return, Qt::ControlModifier);
    QCOMPARE(note->text(), QString());
  }

  void everyInputExplainsItself() {
    for (const char* name :
         {"StringGrid1", "AnzahlLeitungenRadio", "Edit_Verluste", "VerlusteRadio", "StromArt_ComboBox",
          "Edit_U", "VerlegungsArtComboBox", "TemperaturUpDown", "Temperatur_txt", "TempFaktor_txt",
          "GleichzeitigkeitsFaktor_txt", "AllesLoeschen1", "AllesLoeschen2", "Berechnen_cmd", "ScrollBox1"})
      QVERIFY2(!fixture.control(name)->toolTip().isEmpty(), name);
    // The grid's tooltip names its unit and the simultaneity field's tooltip names its range.
    QVERIFY(fixture.control("StringGrid1")->toolTip().contains("in A"));
    QVERIFY(fixture.control("GleichzeitigkeitsFaktor_txt")->toolTip().contains("1 bis 100"));
    auto* methods = fixture.control<QComboBox>("VerlegungsArtComboBox");
    const char* codes[] = {"A1:", "A2:", "B1:", "B2:", "C:", "E:"};
    // The six laying methods' entries each carry a tooltip starting with their code, in this
    // order.
    for (int entry = 0; entry < 6; ++entry)
      QVERIFY(methods->itemData(entry, Qt::ToolTipRole).toString().startsWith(codes[entry]));
  }

  void f1OpensTheHelpBesideTheWindow() {
    fixture.control("Edit_U")->setFocus();
    // F1 from an ordinary edit opens the laying-methods help.
    pressKey(Qt::Key_F1);
    auto* help = fixture.window().findChild<VerlegeartenHilfe*>();
    QVERIFY(help != nullptr);
    QVERIFY(help->isVisible());
    // The help's frame must not overlap the main window's, so it stays readable beside it.
    QVERIFY(!help->frameGeometry().intersects(fixture.window().frameGeometry()));
    for (const char* word :
         {"A1", "A2", "B1", "B2", "C:", "E:", "Umrechnungsfaktor", "Gleichzeitigkeitsfaktor", "Iw in A",
          "cos φ", "Nennstrom", "Achtung", "Der Nachweis"})
      QVERIFY2(VerlegeartenHilfe::html().contains(word), word);
    help->close();
  }

  void helpMenuOpensTheHelp() {
    auto* menu = fixture.window().findChild<QMenu*>("Menue_Hilfe");
    QVERIFY(menu != nullptr);
    QAction* entry = menu->actions().value(0);
    QVERIFY(entry != nullptr);
    // Ampersands are stripped because they only mark the mnemonic.
    QCOMPARE(entry->text().remove('&'), "Verlegearten");
    QCOMPARE(entry->shortcut(), QKeySequence(Qt::Key_F1));
    entry->trigger();
    auto* help = fixture.window().findChild<VerlegeartenHilfe*>();
    QVERIFY(help != nullptr && help->isVisible());
    help->close();
  }

  // A screen large enough: the window keeps its size and shows no scroll bars.
  void largeScreenChangesNothing() {
    auto* client = fixture.control("ClientArea");
    auto* scroll = fixture.window().findChild<QScrollArea*>("ClientScrollArea");
    QVERIFY(scroll != nullptr);
    // The client area, the scroll area's viewport and the window's 882 by 594 size agree, so
    // nothing scrolls.
    QCOMPARE(client->size(), QSize(882, 594));
    QCOMPARE(scroll->viewport()->size(), QSize(882, 594));
    QVERIFY(!scroll->horizontalScrollBar()->isVisible());
    QVERIFY(!scroll->verticalScrollBar()->isVisible());
    // Equal minimum and maximum sizes mean the window cannot be resized.
    QCOMPARE(fixture.window().minimumSize(), fixture.window().maximumSize());
    QCOMPARE(fixture.control("TabbedNotebook1")->mapTo(client, QPoint(0, 0)), QPoint(0, 0));
  }

  // A plain button, an empty list, a line edit and an example button inside the scroll box.
  void focusRingFollowsTheFocus_data() {
    QTest::addColumn<QString>("control");
    QTest::newRow("button") << "Berechnen_cmd";
    QTest::newRow("empty report list") << "ListBox1";
    QTest::newRow("edit") << "Edit_U";
    QTest::newRow("example button") << "Aufgabe_1";
  }

  void focusRingFollowsTheFocus() {
    QFETCH(QString, control);
    QWidget* target = fixture.control(qPrintable(control));
    // Tab focus, as from keyboard navigation.
    target->setFocus(Qt::TabFocusReason);
    auto* ring = fixture.window().findChild<FocusRing*>();
    QVERIFY(ring != nullptr);
    QCOMPARE(ring->target(), target);
    QVERIFY(ring->isVisible());
    // The ring is a sibling of the control with the same geometry, so it lies over the control's
    // edge.
    QCOMPARE(ring->parentWidget(), target->parentWidget());
    QCOMPARE(ring->geometry(), target->geometry());
    // The ring is drawn on top of the control, FocusRingWidth pixels wide.
    const QImage shot = fixture.window().grab().toImage();
    const QPoint topLeft = target->mapTo(&fixture.window(), QPoint(0, 0));
    // From the middle of the control's top edge downwards, each of the first FocusRingWidth pixel
    // rows must be in the ring colour.
    const QPoint middleOfTop = topLeft + QPoint(target->width() / 2, 0);
    for (int inset = 0; inset < FocusRingWidth; ++inset)
      QCOMPARE(shot.pixelColor(middleOfTop + QPoint(0, inset)), focusRingColour());
  }

  // No fixed label cuts its text off at the right, at any scale: the glyphs
  // cover no more than the label's width.
  void labelsShowTheirWholeText() {
    for (QLabel* label : fixture.window().findChildren<QLabel*>()) {
      // Labels inside a layout are sized by it and skipped; only placed labels are measured.
      if (label->text().isEmpty() || label->parentWidget()->layout() != nullptr) continue;
      const QFontMetricsF metrics(label->font());
      const qreal ink =
          std::max(metrics.horizontalAdvance(label->text()), metrics.boundingRect(label->text()).right());
      QVERIFY2(ink <= label->contentsRect().width(), qPrintable(label->objectName()));
    }
    // This one label is also held to an exact place and pixel font size.
    QCOMPARE(fixture.control("Label5")->geometry(), QRect(88, 32, 15, 24));
    QCOMPARE(fixture.control("Label5")->font().pixelSize(), 19);
  }

  void focusRingStandsOut() {
    const QPalette palette = fixture.window().palette();
    // The window, base and button backgrounds and gray 192 must each give the ring a contrast of
    // at least 3.
    for (QColor background : {palette.color(QPalette::Window), palette.color(QPalette::Base),
                              palette.color(QPalette::Button), QColor(192, 192, 192)})
      QVERIFY2(contrast(focusRingColour(), background) >= 3.0, qPrintable(background.name()));
  }

  void gridMarksItsCurrentCell() {
    auto* grid = fixture.control<StringGrid>("StringGrid1");
    clickCell(grid, 2, 2);
    // Only the viewport is grabbed, so the cell's visual rectangle needs no mapping.
    const QImage shot = grid->viewport()->grab().toImage();
    const QRect cell = grid->visualRect(grid->currentIndex());
    // The current cell is marked like the focus ring: FocusRingWidth rows from its top at its
    // centre column.
    for (int inset = 0; inset < FocusRingWidth; ++inset)
      QCOMPARE(shot.pixelColor(cell.center().x(), cell.top() + inset), focusRingColour());
  }

 private:
  // One fixture serves every test; init and cleanup start and finish it around each one.
  WindowFixture fixture;
};

QTEST_MAIN(WindowGuideTest)
#include "window_guide_test.moc"
