// The line file at the window: saving, "Neu", opening, the caption with the
// modified marker, the question before changed inputs are lost, and failures
// that leave the window as it was.

#include <QClipboard>
#include <QComboBox>
#include <QGuiApplication>
#include <QMimeData>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QPushButton>
#include <QScrollArea>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTest>
#include <QUndoStack>

#include "formular/beispiel_aufgaben.h"
#include "ui/blatt/berechnungsblatt.h"
#include "ui/blatt/blatt_aktionen.h"
#include "datei/extended_hex.h"
#include "ui/files/file_handling.h"
#include "ui/toolkit/radio_group.h"
#include "ui/grids/string_grid.h"
#include "ui/toolkit/up_down.h"
#include "window_fixture.h"

namespace {

// The caption of a window without a file; once a file is saved or opened, the tests expect its
// name, the "[*]" placeholder and a dash in front of this text.
const QString Caption = "Strangwerk   EMail:kontakt@strangwerk.example";

// Everything a window holds that "Neu" puts back, as comparable text.
QStringList describe(TFrm_Strangwerk& window) {
  QStringList state;
  // Line edits without an object name are skipped; every other kind of control is listed even when
  // its name is empty.
  QWidget* area = window.clientArea();
  for (auto* edit : area->findChildren<QLineEdit*>())
    if (!edit->objectName().isEmpty()) state << edit->objectName() + "=" + edit->text();
  for (auto* list : area->findChildren<QComboBox*>())
    state << list->objectName() + "=" + QString::number(list->currentIndex());
  for (auto* group : area->findChildren<RadioGroup*>())
    state << group->objectName() + "=" + QString::number(group->itemIndex());
  for (auto* upDown : area->findChildren<UpDown*>())
    state << upDown->objectName() + "=" + QString::number(upDown->position());
  for (auto* grid : area->findChildren<StringGrid*>()) {
    state << grid->objectName() + " rows=" + QString::number(grid->rowCount());
    // Rows 0 to 6 are read whatever rowCount says, so texts kept in rows hidden by a smaller line
    // count are compared too.
    for (int row = 0; row <= 6; ++row) state << grid->objectName() + ": " + cellsOf(grid, row).join("|");
    // The undo count is part of the state, so "Neu" must also empty each grid's undo stack to
    // match a fresh window.
    state << grid->objectName() + " undo=" + QString::number(grid->undoStack()->count());
  }
  for (auto* list : area->findChildren<QListWidget*>())
    state << list->objectName() + ": " + linesOf(list).join("|");
  for (auto* notebook : area->findChildren<QTabWidget*>())
    state << notebook->objectName() + "=" + QString::number(notebook->currentIndex());
  const TBerechnungsZustand& z = window.zustand();
  // The final arg call takes three strings at once and fills %4 to %6 with the three long double
  // fields turned into text by ExtendedHex.
  state << QString("Zustand %1 %2 %3 %4 %5 %6")
               .arg(z.Stromart)
               .arg(z.VerlegungsArt)
               .arg(z.VerlustNachPv)
               .arg(QString::fromStdString(ExtendedHex(z.VerlustProzent)),
                    QString::fromStdString(ExtendedHex(z.TempFaktor)),
                    QString::fromStdString(ExtendedHex(z.Gleichzeitigkeit)));
  // Caption, marker, file path and status note are included, so "Neu" must also drop the file and
  // its note, not only reset the controls.
  state << "title=" + window.windowTitle() << "modified=" + QString::number(window.isWindowModified())
        << "file=" + window.fileHandling().pfad() << "note=" + window.statusNote()->text();
  return state;
}

// What a calculation shows: report and output rows 1..n, cells 1..4.
QStringList results(WindowFixture& fixture) {
  QStringList shown = linesOf(fixture.control<QListWidget>("ListBox1"));
  auto* output = fixture.control<StringGrid>("StringGrid2");
  // Output rows start at 1 because row 0 holds the headers, and cells start at column 1, past the
  // row label.
  for (int row = 1; row < output->rowCount(); ++row) shown << cellsOf(output, row, 1).join("|");
  for (const char* name : {"Temperatur_txt", "TempFaktor_txt"})
    shown << fixture.control<QLineEdit>(name)->text();
  return shown;
}

// Types a simultaneity text and leaves the field, so its value is taken.
void setSimultaneity(WindowFixture& fixture, const QString& text) {
  auto* field = fixture.control<QLineEdit>("GleichzeitigkeitsFaktor_txt");
  field->setFocus();
  field->selectAll();
  typeText(text);
  // Moving the focus to another field is what makes the window take the typed text as a value;
  // simultaneityTextAndValueApart shows the text alone does not change it.
  fixture.control<QLineEdit>("Edit_U")->setFocus();
}

}  // namespace

class DateiFensterTest : public QObject {
  Q_OBJECT

 private slots:
  void init() {
    // The directory is a member of the test object, so every test function and data row shares it,
    // and later rows overwrite files of the same name.
    QVERIFY(directory.isValid());
    fixture.start();
  }
  void cleanup() { fixture.finish(); }

  // Save after the task, "Neu", open: inputs, value and results come back.
  void roundTrip_data() {
    QTest::addColumn<QStringList>("buttons");
    QTest::addColumn<QString>("simultaneity");
    for (const TBeispielAufgabe& task : BeispielAufgaben)
      QTest::newRow(task.Caption) << QStringList{task.Button} << QString();
    // Two rows type a percentage before the task, one with the German decimal comma.
    QTest::newRow("50 % simultaneity") << QStringList{"Aufgabe_1"} << "50";
    QTest::newRow("55,5 % simultaneity") << QStringList{"Aufgabe30_36"} << "55,5";
    // Rows 4 and 5 of "Aufgabe: 3" stay hidden behind three lines.
    QTest::newRow("hidden rows") << QStringList{"Aufgabe_3", "Aufgabe_2"} << QString();
  }

  void roundTrip() {
    QFETCH(QStringList, buttons);
    QFETCH(QString, simultaneity);
    TFrm_Strangwerk& window = fixture.window();
    // The percentage is typed before the task button is clicked, because the click is what leaves
    // the field.
    if (!simultaneity.isEmpty()) setSimultaneity(fixture, simultaneity);
    for (const QString& button : buttons) fixture.clickTask(qPrintable(button));
    const TStrangEingaben inputs = window.eingaben();
    const QStringList shown = results(fixture);
    // More than nine entries makes sure a report and output rows exist, so the later comparison
    // cannot pass on two empty lists.
    QVERIFY(shown.size() > 9);

    const QString file = directory.filePath("aufgabe.strang");
    QVERIFY(window.fileHandling().speichernNach(file));
    // Right after saving, the inputs match the file, so neu() asks nothing and needs no prepared
    // answer.
    QVERIFY(window.fileHandling().neu());
    QVERIFY(window.fileHandling().oeffnenDatei(file));

    QVERIFY(window.eingaben() == inputs);
    // The state's value must match the saved one, not only the field text.
    QCOMPARE(ExtendedHex(window.zustand().Gleichzeitigkeit), ExtendedHex(inputs.Gleichzeitigkeit));
    QCOMPARE(results(fixture), shown);
    // "[*]" is Qt's placeholder for the modified marker, shown only while windowModified is true.
    QCOMPARE(window.windowTitle(), "aufgabe.strang[*] – " + Caption);
    QVERIFY(!window.isWindowModified());
  }

  // The simultaneity text and value are kept apart: a text typed but not
  // yet taken (the focus still in the field) comes back the same way.
  void simultaneityTextAndValueApart() {
    TFrm_Strangwerk& window = fixture.window();
    auto* field = fixture.control<QLineEdit>("GleichzeitigkeitsFaktor_txt");
    field->setFocus();
    field->selectAll();
    typeText("70");
    // Without leaving the field, the value stays at the fresh window's 100.
    QCOMPARE(window.zustand().Gleichzeitigkeit, 100.0L);
    const QString file = directory.filePath("offen.strang");
    QVERIFY(window.fileHandling().speichernNach(file));
    QVERIFY(window.fileHandling().neu());
    // The focus leaves the field before opening, so only the file can put "70" back into it, and
    // no later focus change turns that text into a value.
    fixture.control<QLineEdit>("Edit_U")->setFocus();
    QVERIFY(window.fileHandling().oeffnenDatei(file));
    QCOMPARE(field->text(), "70");
    QCOMPARE(window.zustand().Gleichzeitigkeit, 100.0L);
    // The calculation ran with the empty rows of a fresh window.
    QCOMPARE(fixture.errors().take(), QStringList{"'' ist kein gültiger Fließkommawert"});
  }

  void neuEqualsAFreshWindow() {
    TFrm_Strangwerk& window = fixture.window();
    // A snapshot of the fresh window that every later "Neu" must reproduce.
    const QStringList fresh = describe(window);
    // Change everything a user can: inputs, hidden rows, results, the page,
    // the value of the simultaneity field, a pasted block, a file.
    setSimultaneity(fixture, "40");
    fixture.clickTask("Aufgabe_3");
    fixture.clickTask("Aufgabe30_36");
    fixture.control<RadioGroup>("AnzahlLeitungenRadio")->setItemIndex(5);
    auto* grid = fixture.control<StringGrid>("StringGrid1");
    grid->setCurrentIndex(grid->model()->index(5, 0));
    QCOMPARE(grid->pasteBlock("1\t2\t3"), 0);
    // Saving gives the window a file, so the next "Neu" compares against it and asks the question.
    QVERIFY(window.fileHandling().speichernNach(directory.filePath("neu.strang")));
    // A cell editor left open with a typed text.
    grid->setFocus();
    grid->setCurrentIndex(grid->model()->index(1, 1));
    typeText("9");
    // The typed 9 sits in an open cell editor and is not yet committed to the cell.
    QVERIFY(grid->isEditing());
    QVERIFY(describe(window) != fresh);

    fixture.answerBox("Verwerfen");  // the typed 9 changed the file's inputs
    QVERIFY(window.fileHandling().neu());
    // "Neu" must close the editor instead of leaving its text to be committed later.
    QVERIFY(!grid->isEditing());
    fixture.control<QLineEdit>("Edit_U")->setFocus();
    QCOMPARE(describe(window), fresh);
    // Again without a file, so no question takes the focus from the editor.
    fixture.control<QTabWidget>("TabbedNotebook1")->setCurrentIndex(0);
    fixture.control<QTabWidget>("TabbedNotebook1")->setCurrentIndex(1);
    window.activateWindow();
    // Key presses reach only the focus widget of the active window, so the window is activated and
    // awaited before typing into the grid again.
    QVERIFY(QTest::qWaitForWindowActive(&window));
    grid->setFocus();
    grid->setCurrentIndex(grid->model()->index(2, 2));
    typeText("8");
    QVERIFY(grid->isEditing());
    // With no question to answer, neu() has to close the open editor by itself.
    QVERIFY(window.fileHandling().neu());
    QVERIFY(!grid->isEditing());
    fixture.control<QLineEdit>("Edit_U")->setFocus();
    QCOMPARE(describe(window), fresh);
    // And equal to another window created now.
    TFrm_Strangwerk other;
    // A window built now must describe the same as the window after "Neu".
    QCOMPARE(describe(other), fresh);
  }

  // Without a file: no marker, no question, the caption as always.
  void noFileNoQuestion() {
    TFrm_Strangwerk& window = fixture.window();
    fixture.clickTask("Aufgabe_1");
    fixture.control<QLineEdit>("Edit_U")->setText("231");
    // Without a file, the caption shows neither a name nor "[*]", even though the task changed the
    // inputs.
    QCOMPARE(window.windowTitle(), Caption);
    QVERIFY(!window.isWindowModified());
    QVERIFY(window.close());
    // Closing asks nothing because there is no file to compare against.
    QCOMPARE(fixture.takeBoxes(), QStringList{});
  }

  void modifiedMarkerFollowsTheInputs() {
    TFrm_Strangwerk& window = fixture.window();
    fixture.clickTask("Aufgabe_1");
    QVERIFY(window.fileHandling().speichernNach(directory.filePath("marker.strang")));
    QCOMPARE(window.windowTitle(), "marker.strang[*] – " + Caption);
    QVERIFY(!window.isWindowModified());

    auto* voltage = fixture.control<QLineEdit>("Edit_U");
    voltage->setText("231,0");
    QVERIFY(window.isWindowModified());
    voltage->setText("230,0");
    // The marker compares the inputs with the file, not with change events: going back to the
    // saved "230,0" clears it.
    QVERIFY(!window.isWindowModified());
    fixture.control<StringGrid>("StringGrid1")->setCell(1, 6, "7");  // a hidden row counts too
    QVERIFY(window.isWindowModified());
    fixture.control<StringGrid>("StringGrid1")->setCell(1, 6, "");
    QVERIFY(!window.isWindowModified());
    // The simultaneity value changes when the focus leaves the field.
    auto* field = fixture.control<QLineEdit>("GleichzeitigkeitsFaktor_txt");
    field->setFocus();
    field->setText("100,0");
    // The focus is still in the field, yet "100,0" already sets the marker and "100" clears it, so
    // the field's text is compared, not only its value.
    QVERIFY(window.isWindowModified());
    field->setText("100");
    QVERIFY(!window.isWindowModified());
  }

  // Each answer of the question before "Neu", "Öffnen" and closing.
  void questionBeforeChangedInputsAreLost_data() {
    QTest::addColumn<QString>("action");
    QTest::addColumn<QString>("answer");
    QTest::addColumn<bool>("done");
    QTest::addColumn<bool>("saved");
    // Three actions times three answers give nine rows; done means the action went through, saved
    // means the file received the changed voltage.
    for (const char* action : {"Neu", "Öffnen", "Schließen"}) {
      QTest::addRow("%s, Abbrechen", action) << action << "Abbrechen" << false << false;
      QTest::addRow("%s, Verwerfen", action) << action << "Verwerfen" << true << false;
      QTest::addRow("%s, Speichern", action) << action << "Speichern" << true << true;
    }
  }

  void questionBeforeChangedInputsAreLost() {
    QFETCH(QString, action);
    QFETCH(QString, answer);
    QFETCH(bool, done);
    QFETCH(bool, saved);
    TFrm_Strangwerk& window = fixture.window();
    fixture.clickTask("Aufgabe_2");
    const QString other = directory.filePath("andere.strang");
    // This second file only serves as the target of "Öffnen".
    QVERIFY(window.fileHandling().speichernNach(other));
    fixture.clickTask("Aufgabe_1");
    const QString file = directory.filePath("frage.strang");
    QVERIFY(window.fileHandling().speichernNach(file));
    fixture.control<QLineEdit>("Edit_U")->setText("231,0");
    const TStrangEingaben changed = window.eingaben();

    // The answer is prepared before the action because the question box is modal.
    fixture.answerBox(answer);
    bool result = false;
    if (action == "Neu") result = window.fileHandling().neu();
    if (action == "Öffnen") result = window.fileHandling().oeffnenDatei(other);
    if (action == "Schließen") result = window.close();
    // Each row expects exactly one question, naming the current file, whichever action asked it.
    QCOMPARE(fixture.takeBoxes(),
             QStringList{"Die Eingaben wurden gegenüber „frage.strang“ geändert. Sollen die Änderungen "
                         "gespeichert werden?"});
    QCOMPARE(result, done);
    // Only a close that went through hides the window.
    QCOMPARE(window.isVisible(), !(done && action == "Schließen"));
    // The changed inputs stay after "Abbrechen" and after closing; "Neu" or "Öffnen" that went
    // through replaces them.
    QCOMPARE(window.eingaben() == changed, !done || action == "Schließen");
    QFile stored(file);
    QVERIFY(stored.open(QIODevice::ReadOnly));
    // The saved file held "230,0", so "231,0" in quotes appears only after "Speichern".
    QCOMPARE(stored.readAll().contains("\"231,0\""), saved);
  }

  // A failed save says so, keeps the inputs and the caption; the old file
  // stays. A folder as the name and a missing folder.
  void failedSaveKeepsEverything_data() {
    QTest::addColumn<QString>("name");
    QTest::newRow("folder") << "ordner";
    QTest::newRow("missing folder") << "fehlt/datei.strang";
  }

  void failedSaveKeepsEverything() {
    QFETCH(QString, name);
    // The folder is created for both rows: in the "folder" row the target path is this directory,
    // while "fehlt" is never created.
    QVERIFY(QDir(directory.path()).mkpath("ordner"));
    TFrm_Strangwerk& window = fixture.window();
    fixture.clickTask("Aufgabe_1");
    const QStringList before = describe(window);
    const QString path = directory.filePath(name);
    QVERIFY(!window.fileHandling().speichernNach(path));
    const QStringList errors = fixture.errors().take();
    QCOMPARE(errors.size(), 1);
    QVERIFY2(
        errors[0].startsWith("Die Datei „" + QDir::toNativeSeparators(path) + "“ wurde nicht gespeichert"),
        qPrintable(errors[0]));
    QCOMPARE(describe(window), before);
    // The failed save must leave the existing folder in place.
    QVERIFY(QFileInfo(directory.filePath("ordner")).isDir());
  }

  // A bad file changes nothing: checked whole before any control.
  void badFileChangesNothing() {
    TFrm_Strangwerk& window = fixture.window();
    fixture.clickTask("Aufgabe_5");
    const QStringList before = describe(window);
    const QString path = directory.filePath("kaputt.strang");
    QFile bad(path);
    QVERIFY(bad.open(QIODevice::WriteOnly));
    // The JSON itself is well formed; only "stromart" lies outside its range, so the whole file is
    // checked before any control changes.
    bad.write(R"({"format": "strangwerk-leitung", "version": 1, "stromart": 7})");
    bad.close();
    QVERIFY(!window.fileHandling().oeffnenDatei(path));
    QCOMPARE(
        fixture.errors().take(),
        QStringList{"Die Datei „" + QDir::toNativeSeparators(path) +
                    "“ lässt sich nicht öffnen. Das Feld „stromart“ muss zwischen 0 und 1 liegen, nicht 7."});
    // The title, file and note in the snapshot show that even the file path stayed the same.
    QCOMPARE(describe(window), before);
  }

  void recentFilesOpenAgain() {
    TFrm_Strangwerk& window = fixture.window();
    fixture.clickTask("Aufgabe_6");
    const QString file = directory.filePath("zuletzt.strang");
    QVERIFY(window.fileHandling().speichernNach(file));
    QVERIFY(window.fileHandling().neu());
    const QList<QAction*> entries = window.menus().RecentFiles->actions();
    QVERIFY(!entries.isEmpty());
    // "&1" makes the digit the entry's keyboard mnemonic in a Qt menu.
    QCOMPARE(entries.front()->text(), "&1 zuletzt.strang");
    entries.front()->trigger();
    QCOMPARE(window.fileHandling().pfad(), QFileInfo(file).absoluteFilePath());
    // "400,0" is Aufgabe_6's voltage, so the file was really opened after "Neu".
    QCOMPARE(fixture.control<QLineEdit>("Edit_U")->text(), "400,0");
  }

  // The copy entries and the sheet take the window as it stands.
  void menuEntriesCopyAndPrintTheWindow() {
    TFrm_Strangwerk& window = fixture.window();
    fixture.clickTask("Aufgabe_1");
    QVERIFY(window.fileHandling().speichernNach(directory.filePath("blatt.strang")));
    const QStringList report = linesOf(fixture.control<QListWidget>("ListBox1"));
    QClipboard* clipboard = QGuiApplication::clipboard();

    window.menus().BerichtKopieren->trigger();
    QStringList copied = clipboard->text().split("\n");
    // A trailing newline leaves an empty last piece after the split.
    if (copied.back().isEmpty()) copied.removeLast();
    QCOMPARE(copied, report);
    window.menus().AusgabetabelleKopieren->trigger();
    QVERIFY(clipboard->mimeData()->hasHtml());
    // The output table goes to the clipboard both as HTML and as tab-separated text.
    QVERIFY(clipboard->text().contains("1. Leitung\t4 A\t0 A\t20A\t100 A*m"));

    TBerechnungsblattInhalt sheet = window.blattInhalt();
    QCOMPARE(sheet.Titel, "blatt.strang");
    QCOMPARE(sheet.Berichtszeilen, report);
    // Right after the calculation and the save, the inputs match, so the sheet carries no change
    // note.
    QVERIFY(!sheet.EingabenGeaendert);
    QVERIFY(sheet.Fehlermeldung.isEmpty());
    QVERIFY(sheet.Leitungsbild);
    fixture.control<QLineEdit>("Edit_U")->setText("400");
    // "400" differs from the calculated "230,0", so the sheet now marks the inputs as changed.
    QVERIFY(window.blattInhalt().EingabenGeaendert);
    window.menus().AllesKopieren->trigger();
    QVERIFY(clipboard->text().contains("Eingaben nach der Berechnung geändert"));
    QVERIFY(clipboard->text().contains("Uv_Max= 6,9V"));

    const QString pdf = directory.filePath("blatt.pdf");
    // An empty string means the PDF was written.
    QCOMPARE(BlattPdfSchreiben(pdf, window.blattInhalt()), QString());
    QFile written(pdf);
    QVERIFY(written.open(QIODevice::ReadOnly));
    QVERIFY(written.read(5) == "%PDF-");
    // A directory as the target fails and returns a message instead of an empty string.
    QVERIFY(BlattPdfSchreiben(directory.path(), window.blattInhalt()).startsWith("Die PDF-Datei"));
  }

  // A failed calculation is on the sheet with the error box's text.
  void failedCalculationOnTheSheet() {
    TFrm_Strangwerk& window = fixture.window();
    QCOMPARE(window.blattInhalt().Fehlermeldung, "Noch nicht berechnet.");
    // A fresh window has empty rows, so the calculation fails with the conversion error.
    QTest::mouseClick(fixture.control<QPushButton>("Berechnen_cmd"), Qt::LeftButton);
    QCOMPARE(fixture.errors().take(), QStringList{"'' ist kein gültiger Fließkommawert"});
    // The sheet's message carries the full stop that the error box adds.
    QCOMPARE(window.blattInhalt().Fehlermeldung, "'' ist kein gültiger Fließkommawert.");
    // Without a file, the sheet's title falls back to a fixed text.
    QCOMPARE(window.blattInhalt().Titel, "Neue Berechnung");
  }

 private:
  WindowFixture fixture;
  QTemporaryDir directory;
};

QTEST_MAIN(DateiFensterTest)
#include "datei_fenster_test.moc"
