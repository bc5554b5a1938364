// Copy and paste as a user does it: the parser of pasted blocks, Ctrl+C in
// the grids and the report list, Ctrl+V of a block into the input grid and
// Ctrl+Z, all through the real clipboard and real key events.

#include <QAction>
#include <QClipboard>
#include <QGuiApplication>
#include <QItemSelectionModel>
#include <QListWidget>
#include <QMimeData>
#include <QPushButton>
#include <QScrollArea>
#include <QSignalSpy>
#include <QStatusBar>
#include <QTest>

#include <memory>

#include "ui/blatt/berechnungsblatt.h"
#include "ui/grids/pasted_block.h"
#include "ui/grids/string_grid.h"
#include "ui/clipboard/kopieren.h"
#include "window_fixture.h"

using Rows = QList<QStringList>;

class KopierenTest : public QObject {
  Q_OBJECT

 private slots:
  // Runs before each test slot, and cleanup runs after it, so every test begins with a newly
  // started window and starts from its defaults.
  void init() { fixture.start(); }
  void cleanup() { fixture.finish(); }

  // Each row pairs a clipboard text with the rows parsePastedBlock must return. A tab anywhere in
  // the text makes tab the separator, so "a\tb;c" keeps "b;c" whole. Without a tab, semicolons
  // split the cells, as in "1;2".
  void parsesBlocksAsSpreadsheetsCopyThem_data() {
    QTest::addColumn<QString>("text");
    QTest::addColumn<Rows>("rows");
    QTest::newRow("single value") << "1,5" << Rows{{"1,5"}};
    QTest::newRow("tabs") << "1\t2\t3" << Rows{{"1", "2", "3"}};
    QTest::newRow("CRLF and final break") << "1\t2\r\n3\t4\r\n" << Rows{{"1", "2"}, {"3", "4"}};
    QTest::newRow("LF, no final break") << "1\t2\n3\t4" << Rows{{"1", "2"}, {"3", "4"}};
    // A lone CR ends a line just as CRLF and LF do, and the last break adds no empty row.
    QTest::newRow("CR alone") << "1\r2\r" << Rows{{"1"}, {"2"}};
    QTest::newRow("semicolons") << "1;2\n3;4\n" << Rows{{"1", "2"}, {"3", "4"}};
    QTest::newRow("tab wins over semicolon") << "a\tb;c" << Rows{{"a", "b;c"}};
    QTest::newRow("empty cells") << "1\t\t3\n\t\t\n" << Rows{{"1", "", "3"}, {"", "", ""}};
    QTest::newRow("empty line inside") << "1\n\n2" << Rows{{"1"}, {""}, {"2"}};
    // Quotes at the start of a cell enclose tabs and line breaks, which then stay inside the cell.
    // Inside the quotes a doubled quote stands for one quote. A quote in the middle of a cell is
    // plain text.
    QTest::newRow("quoted separators") << "\"1\t2\"\t3\n\"a\nb\"\tc" << Rows{{"1\t2", "3"}, {"a\nb", "c"}};
    QTest::newRow("doubled quote") << "\"x\"\"y\"\tz" << Rows{{"x\"y", "z"}};
    QTest::newRow("quote inside a cell is text") << "5\"\t6" << Rows{{"5\"", "6"}};
    // Empty text gives no rows at all, while a single "\n" gives one row with one empty cell.
    QTest::newRow("empty text") << "" << Rows{};
    QTest::newRow("line break alone") << "\n" << Rows{{""}};
    QTest::newRow("blanks kept") << " 1 \t2 " << Rows{{" 1 ", "2 "}};
  }

  void parsesBlocksAsSpreadsheetsCopyThem() {
    QFETCH(QString, text);
    QFETCH(Rows, rows);
    const PastedBlock block = parsePastedBlock(text);
    QCOMPARE(block.error, QString());
    QCOMPARE(block.rows, rows);
  }

  // The two limits cut the 3 x 3 block to its top-left 2 x 2. The empty cell in row 2 stays inside
  // the kept area as "".
  void keepsOnlyTheTargetAreaAndCountsTheRest() {
    const PastedBlock block = parsePastedBlock("1\t2\t3\n4\t\t6\n7\t8\t9\n\n", 2, 2);
    QCOMPARE(block.error, QString());
    QCOMPARE(block.rows, (Rows{{"1", "2"}, {"4", ""}}));
    QCOMPARE(block.dropped, 5);  // 3, 6, 7, 8, 9; the empty cells are no values
  }

  void refusesUnclosedQuotesAndHugeTexts() {
    const PastedBlock unclosed = parsePastedBlock("1\t\"2\t3\n4");
    QVERIFY(unclosed.rows.isEmpty());
    QVERIFY(unclosed.error.contains("Anführungszeichen"));
    const PastedBlock huge = parsePastedBlock(QString((1 << 20) + 1, u'1'));
    QVERIFY(huge.rows.isEmpty());
    QVERIFY(huge.error.contains("zu lang"));
    // At the limit a block of a million empty cells is still read.
    const PastedBlock full = parsePastedBlock(QString((1 << 20) - 1, u'\t'));
    QCOMPARE(full.error, QString());
    QCOMPARE(full.rows.size(), 1);
    QCOMPARE(full.rows[0].size(), 1 << 20);
  }

  // Pasting at column 2, row 1 fills columns 2 and 3 only, so each row's third value has no
  // column. "12.5" arrives as "12,5". In "6;7\t" the tab makes ";" plain text, and the empty cell
  // after it overwrites "alt". Column 1 is never written, so row 4 keeps "versteckt".
  void blockPasteFillsFromTheCurrentCellAndUndoesInOneStep() {
    StringGrid* grid = inputGrid();
    grid->setCell(3, 3, "alt");
    grid->setCell(1, 4, "versteckt");  // row 4 is hidden with three lines
    // The spy records the column and the row that travel with pasteRequested. Below, these are
    // checked as 2 and 1.
    QSignalSpy pasted(grid, &StringGrid::pasteRequested);
    setCurrent(grid, 2, 1);
    QGuiApplication::clipboard()->setText("12.5\t1\t9\r\n8\t0.8\r\n6;7\t\r\n5\t5\r\n");
    pressKey(Qt::Key_V, Qt::ControlModifier);

    QCOMPARE(cellsOf(grid, 1, 1), (QStringList{"", "12,5", "1"}));
    QCOMPARE(cellsOf(grid, 2, 1), (QStringList{"", "8", "0,8"}));
    QCOMPARE(cellsOf(grid, 3, 1), (QStringList{"", "6;7", ""}));
    // The fourth row chose four lines, as the radio group would.
    QCOMPARE(grid->rowCount(), 5);
    QCOMPARE(cellsOf(grid, 4, 1), (QStringList{"versteckt", "5", "5"}));
    // The grid asks the form to paste at the current cell.
    QCOMPARE(pasted.size(), 1);
    QCOMPARE(pasted[0][0].toInt(), 2);
    QCOMPARE(pasted[0][1].toInt(), 1);
    // "9" beyond the last column.
    QCOMPARE(statusMessage(), "1 Wert passte nicht in die Tabelle und wurde verworfen.");
    QCOMPARE(undo(), "ja");

    // One Ctrl+Z takes back the whole paste: all three rows, the added fourth row and the row
    // count. After it nothing is left to undo.
    pressKey(Qt::Key_Z, Qt::ControlModifier);
    for (int row = 1; row <= 2; ++row) QCOMPARE(cellsOf(grid, row, 1), (QStringList{"", "", ""}));
    QCOMPARE(cellsOf(grid, 3, 1), (QStringList{"", "", "alt"}));
    QCOMPARE(grid->rowCount(), 4);
    QCOMPARE(grid->cell(1, 4), "versteckt");
    QCOMPARE(undo(), "nein");
    QVERIFY(fixture.errors().take().isEmpty());
  }

  // The paste can be undone until the user types into a cell. Typing "7" and pressing Enter clears
  // the history. Ctrl+Z then changes nothing, and row 1 keeps 1, 2 and 3.
  void anotherChangeEndsTheUndoHistory() {
    StringGrid* grid = inputGrid();
    setCurrent(grid, 1, 1);
    QGuiApplication::clipboard()->setText("1\t2\t3\n");
    pressKey(Qt::Key_V, Qt::ControlModifier);
    QCOMPARE(undo(), "ja");
    QCOMPARE(statusMessage(), "");  // every value found a cell
    setCurrent(grid, 1, 2);
    typeText("7");
    pressKey(Qt::Key_Return);
    QCOMPARE(grid->cell(1, 2), "7");
    QCOMPARE(undo(), "nein");
    pressKey(Qt::Key_Z, Qt::ControlModifier);
    QCOMPARE(cellsOf(grid, 1, 1), (QStringList{"1", "2", "3"}));
  }

  // A text the parser refuses shows its error in the status bar. It changes no cell and leaves no
  // undo step.
  void refusedTextChangesNothing() {
    StringGrid* grid = inputGrid();
    setCurrent(grid, 1, 1);
    QGuiApplication::clipboard()->setText("1\t\"2\n3");
    pressKey(Qt::Key_V, Qt::ControlModifier);
    QVERIFY(statusMessage().contains("Anführungszeichen"));
    QCOMPARE(cellsOf(grid, 1, 1), (QStringList{"", "", ""}));
    QCOMPARE(undo(), "nein");
  }

  // Typing "4" opens the cell editor, so Ctrl+V goes into the editor's text rather than the grid.
  // The pasted text follows the "4", the next cell stays empty and no undo step is added.
  void openEditorTakesThePasteAsQtDoes() {
    StringGrid* grid = inputGrid();
    setCurrent(grid, 1, 1);
    typeText("4");
    QVERIFY(grid->isEditing());
    QGuiApplication::clipboard()->setText("2\t3");
    pressKey(Qt::Key_V, Qt::ControlModifier);
    QVERIFY(grid->cell(1, 1).startsWith("42"));
    QCOMPARE(grid->cell(2, 1), "");
    QCOMPARE(undo(), "nein");
  }

  // Running Aufgabe_1 fills the output grid. The selection spans model rows 1–2 and columns 2–3.
  // Ctrl+C copies it with tabs between cells and "\n" between rows, with no break at the end.
  void ctrlCCopiesTheSelectedRangeOfAGrid() {
    fixture.clickTask("Aufgabe_1");
    auto* output = fixture.control<StringGrid>("StringGrid2");
    output->setFocus();
    QItemSelectionModel* selection = output->selectionModel();
    selection->setCurrentIndex(output->model()->index(1, 2), QItemSelectionModel::ClearAndSelect);
    selection->select(QItemSelection(output->model()->index(1, 2), output->model()->index(2, 3)),
                      QItemSelectionModel::ClearAndSelect);
    pressKey(Qt::Key_C, Qt::ControlModifier);
    QCOMPARE(QGuiApplication::clipboard()->text(), "16A\t64 A*m\n11A\t33 A*m");
  }

  // With no row selected, Ctrl+C copies every report line joined by "\n". With row 2 current, it
  // copies only that line.
  void ctrlCInTheReportCopiesTheSelectedLineOrAll() {
    fixture.clickTask("Aufgabe_1");
    auto* list = fixture.control<QListWidget>("ListBox1");
    list->setFocus();
    list->clearSelection();
    pressKey(Qt::Key_C, Qt::ControlModifier);
    QCOMPARE(QGuiApplication::clipboard()->text(), linesOf(list).join('\n'));
    list->setCurrentRow(2);
    pressKey(Qt::Key_C, Qt::ControlModifier);
    QCOMPARE(QGuiApplication::clipboard()->text(), "Iges=20A  cosPhiGes= 1");
  }

  // The table copy carries both plain text and HTML. The text's header line starts with an empty
  // cell for the row labels. The HTML keeps runs of spaces through white-space:pre. In
  // AllesAlsMime, inputs become "name\tvalue" lines and report lines are escaped in the HTML. The
  // out-of-date note appears only once Veraltet is set.
  void menuCopiesCarryTextAndTables() {
    fixture.clickTask("Aufgabe_1");
    AusgabetabelleKopieren(*fixture.control<StringGrid>("StringGrid2"));
    const QMimeData* table = QGuiApplication::clipboard()->mimeData();
    QVERIFY(table->hasHtml());
    QCOMPARE(table->text().split('\n').first(), "\tIw in A\tIbl in A\tIges     A\tIges*m  A*m");
    QCOMPARE(table->text().split('\n').last(), "4. Leitung\t8 A\t0 A\t8A\t32 A*m");
    QVERIFY(table->html().contains("<td style=\"white-space:pre\">100 A*m</td>"));

    BerichtKopieren(*fixture.control<QListWidget>("ListBox1"));
    QCOMPARE(QGuiApplication::clipboard()->text().split('\n'),
             linesOf(fixture.control<QListWidget>("ListBox1")));

    TBerechnungsblattInhalt inhalt;
    inhalt.Blatt.Titel = "Neue Berechnung";
    inhalt.Blatt.Eingaben = {{"Spannung", "230,0 V"}};
    inhalt.Blatt.Bericht = {{"Uv_Max= 6,9V"}, {"<b>"}};
    inhalt.Blatt.Ausgabetabelle = {{"", "Iw in A"}, {"1. Leitung", "4 A"}};
    // The test deletes the returned object itself, because here it is never handed to the
    // clipboard.
    std::unique_ptr<QMimeData> all(AllesAlsMime(inhalt));
    QVERIFY(all->text().contains("Spannung\t230,0 V"));
    QVERIFY(all->text().contains("Uv_Max= 6,9V\n<b>"));
    QVERIFY(all->html().contains("&lt;b&gt;"));
    QVERIFY(all->text().contains("1. Leitung\t4 A"));
    QVERIFY(!all->text().contains("Eingaben nach der Berechnung geändert"));
    inhalt.Blatt.Veraltet = EingabenVeraltetHinweis;
    all.reset(AllesAlsMime(inhalt));
    QVERIFY(all->text().contains("Eingaben nach der Berechnung geändert"));
    QVERIFY(all->html().contains("Eingaben nach der Berechnung geändert"));
  }

  // For Aufgabe30_25 the full copy ends with a Nachweis section after the Ausgabetabelle, with one
  // tab-separated line per check. After an invalid Zv of "-1", the section carries the field's
  // message instead of the check table.
  void allesKopierenCarriesTheNachweis() {
    fixture.clickTask("Aufgabe30_25");
    std::unique_ptr<QMimeData> all(AllesAlsMime(fixture.window().blattInhalt()));
    const QString text = all->text();
    QVERIFY(text.contains("\nNachweis\nHäufung: Anordnung\t"));
    QVERIFY(text.contains("Prüfung\tWert\tGrenze\tErgebnis\nBelastbarkeit\tIb = 52,6 A\tIz = 60 A\terfüllt"));
    QVERIFY(text.contains("Abschaltbedingung\tIk = –\tIa = 250 A\tnicht geprüft: Zv fehlt"));
    QVERIFY(text.contains("Nachweis nicht erfüllt – Empfehlung: 25 mm², 63 A"));
    QVERIFY(text.contains("Annahmen: TN-System."));
    QVERIFY(text.indexOf("Ausgabetabelle") < text.indexOf("Nachweis"));
    QVERIFY(all->html().contains("<th style=\"white-space:pre\">Prüfung</th>"));

    fixture.window().formular().NachweisZvEingeben("-1");
    all.reset(AllesAlsMime(fixture.window().blattInhalt()));
    QVERIFY(all->text().contains("Die Schleifenimpedanz Zv darf nicht negativ sein."));
    QVERIFY(!all->text().contains("Prüfung\tWert"));
  }

 private:
  // Paste reports go to the status bar, and an empty string means nothing was reported.
  QString statusMessage() { return fixture.window().statusBar()->currentMessage(); }

  // Whether the form can take a step back, and the menu entry "Rückgängig"
  // offers it: "ja", "nein", or "uneinig" when the two differ.
  QString undo() {
    const bool menu = fixture.window().menus().Rueckgaengig->isEnabled();
    // "uneinig" matches neither "ja" nor "nein", so any test comparing against either fails when
    // the menu and the form disagree.
    if (menu != fixture.window().formular().KannRueckgaengig()) return "uneinig";
    return menu ? "ja" : "nein";
  }

  // Gives the input grid keyboard focus before a test presses keys.
  StringGrid* inputGrid() {
    auto* grid = fixture.control<StringGrid>("StringGrid1");
    grid->setFocus();
    return grid;
  }

  // Column and row are grid coordinates, and the model index is one less in each. For example,
  // setCurrent(grid, 2, 1) selects model row 0, column 1.
  static void setCurrent(StringGrid* grid, int column, int row) {
    grid->setCurrentIndex(grid->model()->index(row - 1, column - 1));
  }

  WindowFixture fixture;
};

// QTEST_MAIN creates the application and runs each private slot in turn. The .moc include is
// needed because the Q_OBJECT class is declared in this .cpp file.
QTEST_MAIN(KopierenTest)
#include "kopieren_test.moc"
