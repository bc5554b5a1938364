/*
 * Qt Test cases for StringGrid, the string grid whose row 0 and column 0 are fixed header cells.
 * Each test gets a fresh window from init(): a 4×4 grid with the focus, and a line edit below it.
 * The tests drive the grid with real key, mouse and input-method events through the helpers, then
 * check two things: what cell(column, row) stores, and what the view's model shows. In the model
 * both coordinates are one lower, so model index (2, 1) is grid cell (column 2, row 3). Key events
 * go to QApplication::focusWidget(), so which widget they reach depends on whether the grid or its
 * line-edit editor has the focus.
 */
#include "ui/grids/string_grid.h"

#include <QApplication>
#include <QClipboard>
#include <QHeaderView>
#include <QInputMethodEvent>
#include <QLineEdit>
#include <QScrollBar>
#include <QTest>
#include <QVBoxLayout>

#include <memory>

namespace {

// Sends each character as a real key press to whichever widget has the focus,
// as typing does. Characters beyond ASCII go through sendKeyEvent, which
// carries the text as it is.
void typeText(const QString& text) {
  for (QChar character : text) {
    // Characters below 0x100 use their upper-case code as the key, so 'a' sends Qt::Key_A and '1'
    // sends Qt::Key_1. Any other character is sent as Qt::Key_unknown and relies on the event text
    // alone.
    const auto key = character.unicode() < 0x100 ? Qt::Key(character.toUpper().unicode()) : Qt::Key_unknown;
    QTest::sendKeyEvent(QTest::Click, QApplication::focusWidget(), key, QString(character), Qt::NoModifier);
  }
}

void pressKey(Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
  // Goes to the focused widget, which is the grid or, while editing, its QLineEdit, so the same
  // call covers both states.
  QTest::keyClick(QApplication::focusWidget(), key, modifiers);
}

// The filter of the input table: '.' becomes ',', "A".."z" are dropped.
void decimalCommaFilter(QChar& key) {
  // The codes 65 to 122 also include '[', '\\', ']', '^', '_' and '`'. A dropped key becomes
  // QChar(0). For example, "x1E_[`2" leaves only "12".
  if (key == u'.')
    key = u',';
  else if (key.unicode() >= 65 && key.unicode() <= 122)
    key = QChar(0);
}

}  // namespace

// Each slot runs between init() and cleanup(), so every test starts from a new window with nothing
// typed and no filter set.
class StringGridTest : public QObject {
  Q_OBJECT

 private slots:
  void init();
  void cleanup();

  void hiddenRowsKeepTheirTexts();
  void typingOpensTheEditorAndWritesEachChange();
  void keyFilterAppliesToEveryTypedCharacter_data();
  void keyFilterAppliesToEveryTypedCharacter();
  void keyFilterRunsOncePerCharacter();
  void composedCharactersPassTheFilter_data();
  void composedCharactersPassTheFilter();
  void pastedTextIsNotFiltered();
  void enterOpensAndClosesTheEditor();
  void tabMovesThroughDataCellsAndWraps_data();
  void tabMovesThroughDataCellsAndWraps();
  void fixedCellsAreNeitherSelectableNorEditable();
  void fixedRowStaysInPlaceWhenScrolling();

 private:
  void clickCell(int column, int row);
  QLineEdit* openEditor() const;

  // Owns the whole widget tree; grid_ and otherControl_ are its children and die with it in
  // cleanup().
  std::unique_ptr<QWidget> window_;
  StringGrid* grid_ = nullptr;
  // A second focusable widget in the same window, next to the grid.
  QLineEdit* otherControl_ = nullptr;
};

void StringGridTest::init() {
  window_ = std::make_unique<QWidget>();
  auto* layout = new QVBoxLayout(window_.get());
  grid_ = new StringGrid(4, 4, window_.get());
  grid_->setColumnWidths({64, 65, 64, 64});
  // The fixed size is small enough that the 11 rows in fixedRowStaysInPlaceWhenScrolling need a
  // vertical scroll bar, while the four columns (257 px together) fit without a horizontal one.
  grid_->setFixedSize(281, 177);
  otherControl_ = new QLineEdit(window_.get());
  layout->addWidget(grid_);
  layout->addWidget(otherControl_);
  window_->show();
  // Key events only reach focusWidget() in an active window, so init() fails the test if
  // activation or the grid's focus is not in place.
  QApplication::setActiveWindow(window_.get());
  QVERIFY(QTest::qWaitForWindowActive(window_.get()));
  grid_->setFocus();
  QCOMPARE(QApplication::focusWidget(), grid_);
}

void StringGridTest::cleanup() { window_.reset(); }

void StringGridTest::clickCell(int column, int row) {
  // cellRect is in grid coordinates. The mouse event must go to the viewport, so the point is
  // mapped into the viewport's coordinates first.
  const QPoint centre = grid_->cellRect(column, row).center();
  QTest::mouseClick(grid_->viewport(), Qt::LeftButton, {}, grid_->viewport()->mapFrom(grid_, centre));
}

QLineEdit* StringGridTest::openEditor() const {
  // Returns null when the grid is not editing, even if a line edit (such as otherControl_) has the
  // focus.
  return grid_->isEditing() ? qobject_cast<QLineEdit*>(QApplication::focusWidget()) : nullptr;
}

void StringGridTest::hiddenRowsKeepTheirTexts() {
  // The texts go into column 2, rows 1 to 3. The next line shrinks the grid to two rows, which
  // leaves one data row, so the model has a single row.
  for (int row = 1; row <= 3; ++row) grid_->setCell(2, row, QStringLiteral("L%1").arg(row));
  grid_->setRowCount(2);
  // Cells beyond the current row count can still be written, and cell() returns them.
  grid_->setCell(1, 6, QStringLiteral("hidden"));
  grid_->setCell(3, 10, QStringLiteral("row 10"));

  QCOMPARE(grid_->rowCount(), 2);
  QCOMPARE(grid_->model()->rowCount(), 1);
  QCOMPARE(grid_->cell(2, 3), QStringLiteral("L3"));

  // Seven rows make six model rows. Model row 2 is grid row 3 and model row 5 is grid row 6, so
  // the texts written while hidden now show in the view.
  grid_->setRowCount(7);
  QCOMPARE(grid_->model()->rowCount(), 6);
  // What the view shows, not just what the grid stores.
  QCOMPARE(grid_->model()->index(2, 1).data().toString(), QStringLiteral("L3"));
  QCOMPARE(grid_->model()->index(5, 0).data().toString(), QStringLiteral("hidden"));
  // Row 10 is still beyond the seven rows and is read back from storage only.
  QCOMPARE(grid_->cell(3, 10), QStringLiteral("row 10"));
}

void StringGridTest::typingOpensTheEditorAndWritesEachChange() {
  grid_->setCell(2, 1, QStringLiteral("old"));
  clickCell(2, 1);
  // The first printable key on a selected cell opens the editor.
  typeText(QStringLiteral("1"));

  QLineEdit* editor = openEditor();
  QVERIFY(editor);
  QCOMPARE(editor->text(), QStringLiteral("1"));  // replaces, not appends
  QCOMPARE(grid_->cell(2, 1), QStringLiteral("1"));

  // Trace: "1" becomes "123" with the cursor at 3. Left moves it to 2, Backspace removes '2'
  // giving "13" with the cursor at 1, and '9' gives "193" with the cursor at 2.
  typeText(QStringLiteral("23"));
  pressKey(Qt::Key_Left);
  pressKey(Qt::Key_Backspace);
  typeText(QStringLiteral("9"));
  // Written through while the editor is still open, cursor kept in place.
  QCOMPARE(grid_->cell(2, 1), QStringLiteral("193"));
  QCOMPARE(editor->cursorPosition(), 2);
}

void StringGridTest::keyFilterAppliesToEveryTypedCharacter_data() {
  QTest::addColumn<QString>("typed");
  QTest::addColumn<QString>("cellText");
  QTest::addColumn<bool>("editorOpen");

  QTest::newRow("point becomes comma") << "1.5"
                                       << "1,5" << true;
  QTest::newRow("first character replaced") << ".5"
                                            << ",5" << true;
  QTest::newRow("letters and A..z dropped") << "x1E_[`2"
                                            << "12" << true;
  // 'a' is filtered to QChar(0), so the keypress counts as nothing: no editor opens and the cell
  // stays empty.
  QTest::newRow("dropped first key opens nothing") << "a"
                                                   << "" << false;
  // '-', ' ', '{' (123), '~' (126), 'ä' and 'µ' all lie outside 65..122, so the filter leaves them
  // alone.
  QTest::newRow("others pass") << QString::fromUtf8("-ä 2{~µ") << QString::fromUtf8("-ä 2{~µ") << true;
}

void StringGridTest::keyFilterAppliesToEveryTypedCharacter() {
  QFETCH(QString, typed);
  QFETCH(QString, cellText);
  QFETCH(bool, editorOpen);
  // Set before the click, so the very first character, which opens the editor, is filtered too.
  grid_->setKeyFilter(decimalCommaFilter);
  clickCell(1, 2);

  typeText(typed);

  QCOMPARE(grid_->cell(1, 2), cellText);
  QCOMPARE(openEditor() != nullptr, editorOpen);
}

void StringGridTest::keyFilterRunsOncePerCharacter() {
  QString seen;
  // A recording filter that leaves each key unchanged.
  grid_->setKeyFilter([&seen](QChar& key) { seen.append(key); });
  clickCell(1, 1);

  typeText(QStringLiteral("4.2"));
  pressKey(Qt::Key_Backspace);

  // Backspace also reaches the filter, as '\b'. Since the recording filter passes it through, it
  // still deletes, leaving "4." from "4.2".
  QCOMPARE(seen, QStringLiteral("4.2\b"));
  QCOMPARE(grid_->cell(1, 1), QStringLiteral("4."));
}

void StringGridTest::composedCharactersPassTheFilter_data() {
  QTest::addColumn<QString>("typedFirst");
  QTest::addColumn<QString>("composed");
  QTest::addColumn<QString>("cellText");

  // With typedFirst empty, the commit goes to the grid itself; with "1", the editor is already
  // open and gets it.
  QTest::newRow("into the grid") << ""
                                 << "."
                                 << ",";
  // '^' (94) and '`' (96) lie inside 65..122, so the decimal-comma filter drops them like letters.
  QTest::newRow("dropped in the grid") << ""
                                       << "^"
                                       << "";
  QTest::newRow("into the editor") << "1"
                                   << "."
                                   << "1,";
  QTest::newRow("dropped in the editor") << "1"
                                         << "`"
                                         << "1";
  QTest::newRow("accented letter passes") << "1" << QString::fromUtf8("é") << QString::fromUtf8("1é");
}

// What a dead key or compose sequence delivers: a commit from the input method.
void StringGridTest::composedCharactersPassTheFilter() {
  QFETCH(QString, typedFirst);
  QFETCH(QString, composed);
  QFETCH(QString, cellText);
  grid_->setKeyFilter(decimalCommaFilter);
  clickCell(2, 2);
  typeText(typedFirst);

  QInputMethodEvent commit;
  commit.setCommitString(composed);
  // Sent to whichever widget has the focus: the grid in the first two rows, the editor in the
  // others.
  QApplication::sendEvent(QApplication::focusWidget(), &commit);

  QCOMPARE(grid_->cell(2, 2), cellText);
}

void StringGridTest::pastedTextIsNotFiltered() {
  grid_->setKeyFilter(decimalCommaFilter);
  clickCell(3, 3);
  typeText(QStringLiteral("7"));
  QVERIFY(openEditor());
  // The '.' and the letters would be changed or dropped if pasting went through the key filter;
  // the expected "7a.b" shows they do not.
  QApplication::clipboard()->setText(QStringLiteral("a.b"));

  pressKey(Qt::Key_V, Qt::ControlModifier);

  QCOMPARE(grid_->cell(3, 3), QStringLiteral("7a.b"));
}

void StringGridTest::enterOpensAndClosesTheEditor() {
  grid_->setCell(1, 1, QStringLiteral("12"));
  clickCell(1, 1);

  // Return on a selected cell opens the editor with the cell's current text, unlike a typed
  // character, which replaces it.
  pressKey(Qt::Key_Return);
  QLineEdit* editor = openEditor();
  QVERIFY(editor);
  QCOMPARE(editor->text(), QStringLiteral("12"));

  // Places the cursor after "12", so the typed '3' appends and gives "123".
  editor->setCursorPosition(2);
  typeText(QStringLiteral("3"));
  pressKey(Qt::Key_Return);
  // Polls until the grid reports that editing has ended, then checks that the text was stored and
  // the focus went back to the grid.
  QTRY_VERIFY(!grid_->isEditing());
  QCOMPARE(grid_->cell(1, 1), QStringLiteral("123"));
  QCOMPARE(QApplication::focusWidget(), grid_);

  // F2 is a second way to open the editor.
  pressKey(Qt::Key_F2);
  QVERIFY(openEditor());
}

void StringGridTest::tabMovesThroughDataCellsAndWraps_data() {
  // Points are (column, row) in grid coordinates. The data cells are columns 1..3 and rows 1..3,
  // so Tab never lands on row 0 or column 0.
  QTest::addColumn<QPoint>("start");  // (column, row)
  QTest::addColumn<bool>("backward");
  QTest::addColumn<bool>("editing");
  QTest::addColumn<QPoint>("end");

  QTest::newRow("next in row") << QPoint(1, 1) << false << false << QPoint(2, 1);
  QTest::newRow("row end to next row") << QPoint(3, 1) << false << false << QPoint(1, 2);
  // After the last data cell (3, 3), Tab goes forward to (1, 1) and skips the fixed cells.
  // Shift+Tab from (1, 1) goes back to (3, 3).
  QTest::newRow("last wraps to first") << QPoint(3, 3) << false << false << QPoint(1, 1);
  QTest::newRow("shift: first wraps to last") << QPoint(1, 1) << true << false << QPoint(3, 3);
  QTest::newRow("shift: row start to previous row") << QPoint(1, 2) << true << false << QPoint(3, 1);
  // With the editor open, Tab first stores the text, then moves and leaves the editor closed.
  QTest::newRow("from the editor, wrapping") << QPoint(3, 3) << false << true << QPoint(1, 1);
  QTest::newRow("shift from the editor") << QPoint(2, 2) << true << true << QPoint(1, 2);
}

void StringGridTest::tabMovesThroughDataCellsAndWraps() {
  QFETCH(QPoint, start);
  QFETCH(bool, backward);
  QFETCH(bool, editing);
  QFETCH(QPoint, end);
  clickCell(start.x(), start.y());
  if (editing) typeText(QStringLiteral("5"));

  pressKey(Qt::Key_Tab, backward ? Qt::ShiftModifier : Qt::NoModifier);

  const QModelIndex current = grid_->currentIndex();
  // currentIndex() is a model index; adding one to each coordinate gives the grid cell.
  QCOMPARE(QPoint(current.column() + 1, current.row() + 1), end);
  QCOMPARE(QApplication::focusWidget(), grid_);
  QVERIFY(!grid_->isEditing());
  // After the move, only the new current cell is selected.
  QCOMPARE(grid_->selectionModel()->selectedIndexes(), QModelIndexList{current});
  if (editing) QCOMPARE(grid_->cell(start.x(), start.y()), QStringLiteral("5"));
}

// Clicks and double-clicks on a column header, a row header and the corner must change neither the
// selection nor a text.
void StringGridTest::fixedCellsAreNeitherSelectableNorEditable() {
  grid_->setCell(1, 0, QStringLiteral("Ampere"));
  grid_->setCell(0, 2, QStringLiteral("2. Leitung"));
  clickCell(2, 3);

  for (const QPoint fixed : {QPoint(1, 0), QPoint(0, 2), QPoint(0, 0)}) {
    const QRect header = grid_->cellRect(fixed.x(), fixed.y());
    // Fixed cells are drawn by the header widgets, not the viewport, so the widget under the point
    // receives the clicks.
    QWidget* target = grid_->childAt(header.center());
    QVERIFY(target);
    const QPoint point = target->mapFrom(grid_, header.center());
    QTest::mouseClick(target, Qt::LeftButton, {}, point);
    QTest::mouseDClick(target, Qt::LeftButton, {}, point);
  }
  // The cell (2, 3), selected before the header clicks, is still the one that takes the typed '8'.
  typeText(QStringLiteral("8"));

  QCOMPARE(grid_->cell(1, 0), QStringLiteral("Ampere"));
  QCOMPARE(grid_->cell(0, 2), QStringLiteral("2. Leitung"));
  QCOMPARE(grid_->cell(2, 3), QStringLiteral("8"));
  QCOMPARE(grid_->selectionModel()->selectedIndexes().size(), 1);
}

void StringGridTest::fixedRowStaysInPlaceWhenScrolling() {
  // Eleven rows give ten data rows, more than fit in the 177 px height. QTRY_VERIFY waits until
  // the scroll bar has appeared.
  grid_->setRowCount(11);
  grid_->setCell(0, 10, QStringLiteral("10. Leitung"));
  const QRect headerBefore = grid_->cellRect(1, 0);
  QTRY_VERIFY(grid_->verticalScrollBar()->isVisible());
  QVERIFY(!grid_->horizontalScrollBar()->isVisible());

  clickCell(1, 3);
  // Seven Down presses move from row 3 to row 10, which makes the view scroll.
  for (int step = 0; step < 7; ++step) pressKey(Qt::Key_Down);

  QVERIFY(grid_->verticalScrollBar()->value() > 0);
  // The column header keeps its rectangle even though the view has scrolled.
  QCOMPARE(grid_->cellRect(1, 0), headerBefore);
  QVERIFY(grid_->rect().contains(grid_->cellRect(0, 10)));
  // Model header row 9 is grid row 10; its label is the text stored in column 0 of that row.
  QCOMPARE(grid_->verticalHeader()->model()->headerData(9, Qt::Vertical).toString(),
           QStringLiteral("10. Leitung"));
}

// Creates the QApplication and runs every private slot. The moc include is needed because a
// Q_OBJECT class is declared in this .cpp.
QTEST_MAIN(StringGridTest)
#include "string_grid_test.moc"
