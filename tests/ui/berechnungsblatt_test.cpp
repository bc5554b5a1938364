// The printed sheet as a reader sees it: exported to PDF from a real window
// after a calculation, then read back with the poppler tools (text, page
// count, fonts) and rendered to an image.

#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPainter>
#include <QPrinter>
#include <QProcess>
#include <QPushButton>
#include <QRegularExpression>
#include <QScrollArea>
#include <QStandardPaths>
#include <QTest>

#include "ui/blatt/berechnungsblatt.h"
#include "ui/toolkit/radio_group.h"
#include "ui/grids/string_grid.h"
#include "ui/clipboard/kopieren.h"
#include "window_fixture.h"

namespace {

// Turns every run of whitespace into one space and trims the ends. This lets text that pdftotext
// split across lines match the sheet's one-line strings.
QString collapsed(QString text) { return text.replace(QRegularExpression("\\s+"), " ").trimmed(); }

// pdftotext joins a word wrapped after a hyphen and drops the hyphen, as in
// the long installation method texts.
QString withoutHyphens(QString text) { return text.remove('-'); }

// A plain sketch of the user's line: the cable, one branch per load with its
// section length and current. Stands in for the program's own drawing.
void sketch(QPainter& painter, const QRectF& area, const QVector<QStringList>& inputs) {
  // The pen width scales with the area: 120 px of height gives a 1 px pen.
  painter.setPen(QPen(Qt::black, area.height() / 120));
  painter.drawRect(area.adjusted(1, 1, -1, -1));
  // Row 0 is skipped, so loads counts the rows after it. std::max(1, loads) keeps step finite for
  // a grid with no loads.
  const int loads = static_cast<int>(inputs.size()) - 1;
  const qreal left = area.left() + area.width() * 0.05;
  // For example, a 900 px wide area with 6 loads gives left = 45 and step = 135, so the branches
  // stand at x 180, 315, …, 855.
  const qreal step = area.width() * 0.9 / std::max(1, loads);
  const qreal cable = area.top() + area.height() * 0.35;
  painter.drawLine(QPointF(left, cable), QPointF(left + step * loads, cable));
  QFont font("Liberation Sans");
  font.setPointSizeF(8);
  painter.setFont(font);
  for (int load = 1; load <= loads; ++load) {
    const qreal x = left + step * load;
    painter.drawLine(QPointF(x, cable), QPointF(x, area.top() + area.height() * 0.7));
    // Column 2 of a row is printed above the cable, centred in the span from the previous branch
    // to this one. Column 1 is printed under the branch end at 70 % of the height.
    painter.drawText(QRectF(x - step, area.top(), step, cable - area.top()), Qt::AlignCenter,
                     inputs[load][2] + " m");
    painter.drawText(QRectF(x - step / 2, area.top() + area.height() * 0.7, step, area.height() * 0.3),
                     Qt::AlignCenter, inputs[load][1] + " A");
  }
}

// Returns an empty string when the process fails to finish within 60 s or exits non-zero. Callers
// therefore read an empty result as failure, except pdftoppm, whose normal stdout is empty.
QString run(const QString& program, const QStringList& arguments) {
  QProcess process;
  process.start(program, arguments);
  if (!process.waitForFinished(60000) || process.exitCode() != 0) return {};
  return QString::fromUtf8(process.readAllStandardOutput());
}

}  // namespace

class BerechnungsblattTest : public QObject {
  Q_OBJECT

 private slots:
  void initTestCase() {
    // Every test reads the PDF back with these four tools, so the whole case is skipped if any one
    // is absent.
    for (const char* tool : {"pdftotext", "pdfinfo", "pdffonts", "pdftoppm"})
      if (QStandardPaths::findExecutable(tool).isEmpty()) QSKIP("poppler-utils are not installed");
  }
  // Each slot starts a fresh window and closes it afterwards, so no input carries over between
  // tests.
  void init() { fixture.start(); }
  void cleanup() { fixture.finish(); }

  void aufgabe1OnOnePageWithEveryLine() {
    fixture.clickTask("Aufgabe_1");
    const TBerechnungsblattInhalt inhalt = sheetOfWindow();
    const QString pdf = exportSheet(inhalt, "aufgabe1");
    QCOMPARE(pagesOf(pdf), 1);
    const QString text = collapsed(textOf(pdf));
    expectEverything(inhalt, text);
    QVERIFY(text.contains("Seite 1 von 1"));
    QVERIFY(!text.contains("Eingaben nach der Berechnung geändert"));
    expectEmbeddedFonts(pdf);
    renderFirstPage(pdf, "aufgabe1");
  }

  void sixThreePhaseLoadsOnOnePage() {
    // Selects item 5 of the radio group and the second current type. The paste then fills six rows
    // of three tab-separated columns from cell (0, 0), with decimal commas.
    fixture.control<RadioGroup>("AnzahlLeitungenRadio")->setItemIndex(5);
    fixture.control<QComboBox>("StromArt_ComboBox")->setCurrentIndex(1);
    fixture.control<QLineEdit>("Edit_U")->setText("400");
    auto* grid = fixture.control<StringGrid>("StringGrid1");
    grid->setCurrentIndex(grid->model()->index(0, 0));
    grid->pasteBlock("16\t20\t0,85\n12,5\t15\t0,9\n10\t25\t0,8\n8\t12\t1\n6,3\t30\t0,75\n4\t18\t0,95\n");
    QTest::mouseClick(fixture.control<QPushButton>("Berechnen_cmd"), Qt::LeftButton);
    // Fuse below the total current: the report ends with a warning line.
    QVERIFY(linesOf(fixture.control<QListWidget>("ListBox1")).last().startsWith("Achtung"));

    TBerechnungsblattInhalt inhalt = sheetOfWindow();
    inhalt.Blatt.Titel = "Werkstatt Halle 2.strang";
    // Veraltet is set by hand, so the sheet must print the hint that the inputs changed after the
    // calculation.
    inhalt.Blatt.Veraltet = EingabenVeraltetHinweis;
    const QString pdf = exportSheet(inhalt, "sechs");
    QCOMPARE(pagesOf(pdf), 1);
    const QString text = collapsed(textOf(pdf));
    expectEverything(inhalt, text);
    QVERIFY(text.contains("Werkstatt Halle 2.strang"));
    QVERIFY(text.contains("Eingaben nach der Berechnung geändert"));
    renderFirstPage(pdf, "sechs");
  }

  void rechenwegContinuesOnASecondPage() {
    fixture.clickTask("Aufgabe_1");
    TBerechnungsblattInhalt inhalt = sheetOfWindow();
    TRechenwegGruppe steps{"Schritte", {}};
    // Forty one-line steps push the worked solution past the first page, and exactly two pages are
    // expected.
    for (int i = 1; i <= 40; ++i)
      steps.Zeilen.push_back(
          {"Schritt " + std::to_string(i) + ":", {"Iw = I · cos φ"}, "", false, {}, "", false});
    inhalt.Blatt.Rechenweg.Gruppen.push_back(steps);
    const QString pdf = exportSheet(inhalt, "rechenweg");
    QCOMPARE(pagesOf(pdf), 2);
    const QString text = collapsed(textOf(pdf));
    expectEverything(inhalt, text);
    QVERIFY(text.contains("Schritt 40: Iw = I · cos φ"));
    QVERIFY(text.contains("Seite 1 von 2"));
    QVERIFY(text.contains("Seite 2 von 2"));
  }

  void beforeAnyCalculationShowsInputsAndTheMessage() {
    // No task is clicked, so the sheet carries the message for a missing calculation. Without a
    // drawing (a null Leitungsbild), it must still print the inputs and the message, with no
    // result and no output table.
    TBerechnungsblattInhalt inhalt = sheetOfWindow();
    inhalt.Leitungsbild = nullptr;
    QCOMPARE(QString::fromStdString(inhalt.Blatt.Fehler), "Noch nicht berechnet.");
    inhalt.Blatt.Fehler = "'' ist kein gültiger Fließkommawert.";
    const QString pdf = exportSheet(inhalt, "fehler");
    QCOMPARE(pagesOf(pdf), 1);
    const QString text = collapsed(textOf(pdf));
    QVERIFY(text.contains(QString::fromStdString(inhalt.Blatt.Fehler)));
    QVERIFY(text.contains("Neue Berechnung"));
    QVERIFY(text.contains("230"));
    QVERIFY(text.contains("Länge in m"));
    QVERIFY(!text.contains("Ergebnis"));
    QVERIFY(!text.contains("Ausgabetabelle"));
  }

  void printsThroughAPrinterAsOnA4() {
    fixture.clickTask("Aufgabe_1");
    const QString path =
        QDir(QCoreApplication::applicationDirPath()).filePath("berechnungsblatt_drucker.pdf");
    QPrinter printer(QPrinter::HighResolution);
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(path);
    // The printer is given Letter landscape. The test still expects one page and A4 portrait
    // dimensions from pdfinfo, so BlattDrucken must set the page layout itself.
    printer.setPageSize(QPageSize(QPageSize::Letter));
    printer.setPageOrientation(QPageLayout::Landscape);
    QCOMPARE(BlattDrucken(printer, sheetOfWindow()), 1);
    QVERIFY(run("pdfinfo", {path}).contains("595 x 842 pts (A4)"));
    expectEverything(sheetOfWindow(), collapsed(textOf(path)));
  }

  // The Nachweis opens a page of its own: the first page stays the sheet of
  // the calculation, and the worked solution follows the Nachweis.
  void nachweisOnAPageOfItsOwnBeforeTheRechenweg() {
    fixture.clickTask("Aufgabe30_25");
    // This task with Zv 0,3 produces a Nachweis whose checked values are listed below.
    fixture.window().formular().NachweisZvEingeben("0,3");
    const TBerechnungsblattInhalt inhalt = fullSheetOfWindow();
    QVERIFY(inhalt.Blatt.Nachweis.has_value());
    const QString pdf = exportSheet(inhalt, "nachweis");
    QVERIFY(pagesOf(pdf) >= 2);
    const QString first = collapsed(textOfPage(pdf, 1));
    expectEverything(sheetOfWindow(), first);
    // Only the summary's headline names the Nachweis on the first page.
    QCOMPARE(first.count("Nachweis"), 1);
    QVERIFY(!first.contains("Annahmen"));

    const QString second = collapsed(textOfPage(pdf, 2));
    const auto q = [](const std::string& utf8) { return collapsed(QString::fromStdString(utf8)); };
    const TBlattNachweis& nachweis = *inhalt.Blatt.Nachweis;
    QVERIFY(second.startsWith("Nachweis"));
    for (const auto& [label, value] : nachweis.Eingaben) {
      QVERIFY2(second.contains(q(label)), label.c_str());
      QVERIFY2(second.contains(q(value)), value.c_str());
    }
    for (const char* cell : {"Belastbarkeit", "Ib = 52,6 A", "Iz = 60 A", "Überlastschutz", "In = 50 A",
                             "nicht erfüllt", "Abschaltbedingung", "Ik = 525 A", "Ia = 250 A", "erfüllt"})
      QVERIFY2(second.contains(cell), cell);
    QVERIFY(second.contains("Nachweis nicht erfüllt – Empfehlung: 25 mm², 63 A"));
    for (const std::string& annahme : nachweis.Annahmen)
      QVERIFY2(second.contains(q(annahme)), annahme.c_str());
    QVERIFY(second.contains("TN-System"));
    QVERIFY(second.contains("κ = 56"));
    QVERIFY(collapsed(textOf(pdf)).contains("Rechenweg"));
    QVERIFY(second.indexOf("Annahmen") < second.indexOf("Rechenweg"));
    renderPage(pdf, "nachweis", 2);
  }

  void aBadNachweisInputIsItsMessageOnTheSheet() {
    fixture.window().formular().NachweisIaEingeben("x");
    // An unreadable Ia gives a Nachweis without checks, even before a calculation. Its second page
    // carries only the field's message.
    TBerechnungsblattInhalt inhalt = fullSheetOfWindow();
    QVERIFY(inhalt.Blatt.Nachweis.has_value());  // also before a calculation
    QVERIFY(inhalt.Blatt.Nachweis->Pruefungen.empty());
    const QString pdf = exportSheet(inhalt, "nachweis_meldung");
    QCOMPARE(pagesOf(pdf), 2);
    const QString second = collapsed(textOfPage(pdf, 2));
    QVERIFY(second.contains("Ia: 'x' ist kein gültiger Fließkommawert."));
    QVERIFY(!second.contains("Belastbarkeit"));

    // Once Ia is empty again, no Nachweis is expected.
    fixture.window().formular().NachweisIaEingeben("");
    QVERIFY(!fullSheetOfWindow().Blatt.Nachweis.has_value());  // no run, nothing to prove
  }

  void failedWritesGiveFalse() {
    QFile closed(QDir(QCoreApplication::applicationDirPath()).filePath("berechnungsblatt_nie.pdf"));
    // The file was never opened, so writing the PDF must fail and return false.
    QVERIFY(!BlattAlsPdf(closed, sheetOfWindow()));
    QFile full("/dev/full");
    if (!full.open(QIODevice::WriteOnly | QIODevice::Unbuffered)) QSKIP("no /dev/full");
    // Writes to this device fail because it is full. The check is skipped where the device cannot
    // be opened.
    QVERIFY(!BlattAlsPdf(full, sheetOfWindow()));
  }

 private:
  // The window's sheet, with a fixed date and a stand-in for the drawing;
  // without the worked solution and the Nachweis, whose pages the tests of
  // them add themselves.
  TBerechnungsblattInhalt sheetOfWindow() {
    // Strips the worked solution and the Nachweis, so page counts depend only on the calculation
    // sheet.
    TBerechnungsblattInhalt inhalt = fullSheetOfWindow();
    inhalt.Blatt.Rechenweg = {};
    inhalt.Blatt.Nachweis.reset();
    return inhalt;
  }

  TBerechnungsblattInhalt fullSheetOfWindow() {
    TBerechnungsblattInhalt inhalt = fixture.window().blattInhalt();
    // A fixed date keeps the footer the same on every run.
    inhalt.Datum = QDate(2026, 12, 15);
    const QVector<QStringList> rows = GitterZeilen(*fixture.control<StringGrid>("StringGrid1"));
    // The lambda captures the grid rows by value, so the drawing shows the grid as it was at this
    // call.
    inhalt.Leitungsbild = [rows](QPainter& painter, const QRectF& area) { sketch(painter, area, rows); };
    return inhalt;
  }

  QString exportSheet(const TBerechnungsblattInhalt& inhalt, const QString& name) {
    // Beside the test, so a failing sheet can be looked at.
    const QString path =
        QDir(QCoreApplication::applicationDirPath()).filePath("berechnungsblatt_" + name + ".pdf");
    QFile file(path);
    // Returns an empty path on an open or write failure. pdftotext and pdfinfo then fail, and
    // pagesOf gives -1.
    if (!file.open(QIODevice::WriteOnly)) return {};
    const bool written = BlattAlsPdf(file, inhalt);
    file.close();
    return written ? path : QString();
  }

  static QString textOf(const QString& pdf) { return run("pdftotext", {"-enc", "UTF-8", pdf, "-"}); }
  static QString textOfPage(const QString& pdf, int page) {
    const QString number = QString::number(page);
    // -f and -l both set to the page number restrict the output to that one page. "-" sends the
    // text to stdout.
    return run("pdftotext", {"-enc", "UTF-8", "-f", number, "-l", number, pdf, "-"});
  }

  static int pagesOf(const QString& pdf) {
    const QRegularExpressionMatch match =
        QRegularExpression("^Pages:\\s+(\\d+)", QRegularExpression::MultilineOption)
            .match(run("pdfinfo", {pdf}));
    // -1 when pdfinfo fails or prints no Pages line, so any page-count comparison fails.
    return match.hasMatch() ? match.captured(1).toInt() : -1;
  }

  // Each report line, label, value, table cell and the footer must appear in the collapsed PDF
  // text. Values are also compared with hyphens removed on both sides, to match words that
  // pdftotext joined.
  static void expectEverything(const TBerechnungsblattInhalt& inhalt, const QString& text) {
    const auto q = [](const std::string& utf8) { return QString::fromStdString(utf8); };
    QVERIFY(!text.isEmpty());
    for (const TBlattBerichtszeile& line : inhalt.Blatt.Bericht)
      QVERIFY2(text.contains(collapsed(q(line.Text))), line.Text.c_str());
    for (const auto& [label, value] : inhalt.Blatt.Eingaben) {
      QVERIFY2(text.contains(collapsed(q(label))), label.c_str());
      QVERIFY2(withoutHyphens(text).contains(withoutHyphens(collapsed(q(value)))), value.c_str());
    }
    for (const auto* table : {&inhalt.Blatt.Eingabetabelle, &inhalt.Blatt.Ausgabetabelle})
      for (const std::vector<std::string>& row : *table)
        for (const std::string& cell : row) QVERIFY2(text.contains(collapsed(q(cell))), cell.c_str());
    QVERIFY(text.contains(collapsed(inhalt.Fusszeile)));
  }

  static void expectEmbeddedFonts(const QString& pdf) {
    const QStringList lines = run("pdffonts", {pdf}).split('\n', Qt::SkipEmptyParts);
    QVERIFY(lines.size() > 2);  // two heading lines, then one per font
    for (const QString& line : lines.mid(2)) {
      const QStringList columns = line.split(' ', Qt::SkipEmptyParts);
      // name type encoding emb sub uni object ID: "emb" is the fourth from the end.
      QVERIFY2(columns.size() >= 7 && columns[columns.size() - 5] == "yes", qPrintable(line));
    }
  }

  void renderPage(const QString& pdf, const QString& name, int page) {
    const QString prefix = QDir(QCoreApplication::applicationDirPath()).filePath("berechnungsblatt_" + name);
    const QString number = QString::number(page);
    // -singlefile writes prefix.png without a page suffix, at 80 dpi. Because run gives an empty
    // string on failure too, the file check that follows shows the render happened.
    QVERIFY(run("pdftoppm", {"-png", "-r", "80", "-f", number, "-l", number, "-singlefile", pdf, prefix})
                .isEmpty());
    QVERIFY(QFile::exists(prefix + ".png"));
  }

  void renderFirstPage(const QString& pdf, const QString& name) {
    const QString prefix = QDir(QCoreApplication::applicationDirPath()).filePath("berechnungsblatt_" + name);
    QVERIFY(
        run("pdftoppm", {"-png", "-r", "80", "-f", "1", "-l", "1", "-singlefile", pdf, prefix}).isEmpty());
    QVERIFY(QFile::exists(prefix + ".png"));
  }

  WindowFixture fixture;
};

QTEST_MAIN(BerechnungsblattTest)
#include "berechnungsblatt_test.moc"
