// The class's sheets as PDF, read back with pdftotext: the task sheet holds
// the head's fields and the tasks of the range with their questions and no
// answer, several a page and none split; the solution sheet holds every
// answer and its worked step. The page layout keeps a block together.

#include <QFile>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>

#include <algorithm>

#include "calc/rechenweg_text.h"
#include "ui/blatt/bloecke_setzen.h"
#include "ui/uebung/uebung_bewertung_text.h"
#include "ui/uebung/uebungsblatt.h"
#include "uebung/aufgabe.h"

namespace {

// The sheet's words, blanks and line breaks folded into single blanks.
QString pdfText(const QString& pdf) {
  QProcess tool;
  tool.start("pdftotext", {"-enc", "UTF-8", pdf, "-"});
  if (!tool.waitForFinished(30000)) return {};
  return QString::fromUtf8(tool.readAllStandardOutput()).simplified();
}

QString folded(const std::string& text) { return QString::fromStdString(text).simplified(); }

// The sheet's pages, each folded as above.
QStringList pdfPages(const QString& pdf) {
  QProcess tool;
  tool.start("pdftotext", {"-enc", "UTF-8", pdf, "-"});
  if (!tool.waitForFinished(30000)) return {};
  QStringList pages;
  for (const QString& page : QString::fromUtf8(tool.readAllStandardOutput()).split('\f'))
    if (!page.simplified().isEmpty()) pages.append(page.simplified());
  return pages;
}

TDruckBlock block(std::vector<double> heights, double gap = 0) {
  TDruckBlock b{{}, gap};
  for (double h : heights) b.Stuecke.push_back({h, {}});
  return b;
}

}  // namespace

class UebungsblattTest : public QObject {
  Q_OBJECT

 private slots:
  void initTestCase() {
    if (QStandardPaths::findExecutable("pdftotext").isEmpty()) QSKIP("pdftotext is not installed");
  }

  void taskSheetHoldsTheRangeWithoutAnswers() {
    QTemporaryDir dir;
    const QString path = dir.filePath("aufgaben.pdf");
    QCOMPARE(UebungsblattPdfSchreiben(path, {TStufe::Uebung, 17, 3, false}), QString());
    const QString text = pdfText(path);
    QVERIFY2(text.startsWith("Aufgabenblatt Übung 17–19"), qPrintable(text.left(80)));
    for (int nummer : {17, 18, 19}) {
      const TUebungsAufgabe A = UebungsAufgabe(TStufe::Uebung, nummer);
      QVERIFY(text.contains(folded(A.Titel)));
      // The first words of the text, before pdftotext's line breaks could split a word.
      QVERIFY(text.contains(folded(A.Text).left(40)));
      QVERIFY(text.contains(folded(A.Fragen.back().Text).left(30)));
    }
    QVERIFY(!text.contains(folded(UebungsAufgabe(TStufe::Uebung, 20).Titel) + " "));
    QVERIFY(!text.contains("Rechenweg"));
  }

  void solutionSheetHoldsEveryAnswerAndItsStep() {
    QTemporaryDir dir;
    const QString path = dir.filePath("loesungen.pdf");
    QCOMPARE(UebungsblattPdfSchreiben(path, {TStufe::Pruefung, 999999, 5, true}), QString());
    const QString text = pdfText(path);
    // The range ends at the last task.
    QVERIFY2(text.startsWith("Lösungsblatt Prüfung 999999 "), qPrintable(text.left(80)));
    const TUebungsAufgabe A = UebungsAufgabe(TStufe::Pruefung, 999999);
    for (const TFrage& F : A.Fragen)
      QVERIFY2(text.contains(folded(GerundeteLoesung(F) + " " + F.Einheit)), F.Schluessel.c_str());
    const TRechenSchritt* schritt = FragenSchritt(A, A.Fragen.front());
    QVERIFY(schritt != nullptr);
    QVERIFY(text.contains(SchrittZeile(SchrittText(*schritt)).simplified().left(30)));
  }

  void taskSheetHasTheHeadAndWholeTasksSeveralAPage() {
    QTemporaryDir dir;
    const QString path = dir.filePath("aufgaben.pdf");
    QCOMPARE(UebungsblattPdfSchreiben(path, {TStufe::Einstieg, 1, 8, false}), QString());
    const QStringList pages = pdfPages(path);
    QVERIFY(pages.size() >= 2);
    QVERIFY2(pages[0].startsWith("Aufgabenblatt Einstieg 1–8 Name: Klasse: Datum:"),
             qPrintable(pages[0].left(80)));
    QVERIFY(!pages[1].contains("Name:"));
    int most = 0;
    QList<int> pageOf;
    for (int nummer = 1; nummer <= 8; ++nummer) {
      const TUebungsAufgabe A = UebungsAufgabe(TStufe::Einstieg, nummer);
      // Its text, the drawing's feed text and its last question on one page.
      int found = -1;
      for (int p = 0; p < pages.size(); ++p)
        if (pages[p].contains(folded(A.Text).left(40))) found = p;
      QVERIFY2(found >= 0, qPrintable(QString::number(nummer)));
      QVERIFY(pages[found].contains(folded(A.Fragen.back().Text).left(30)));
      QVERIFY(pages[found].contains("Einspeisung U = " + folded(A.Bild.Einspeisung)));
      pageOf.append(found);
      most = std::max(most, static_cast<int>(pageOf.count(found)));
    }
    QVERIFY2(most >= 2, "one task a page");
    QVERIFY(std::is_sorted(pageOf.begin(), pageOf.end()));
    // The footer names the sheet and counts its pages.
    QVERIFY(pages.back().contains(QStringLiteral("Seite %1 von %1").arg(pages.size())));
    QVERIFY(pages.back().contains("Aufgabenblatt Einstieg 1–8"));
  }

  void yesNoQuestionOffersBothToCircle() {
    QTemporaryDir dir;
    const QString path = dir.filePath("aufgaben.pdf");
    QCOMPARE(UebungsblattPdfSchreiben(path, {TStufe::Pruefung, 1, 1, false}), QString());
    const TUebungsAufgabe A = UebungsAufgabe(TStufe::Pruefung, 1);
    QCOMPARE(A.Fragen.back().Rundung, TRundung::JaNein);
    const QString text = pdfText(path);
    // pdftotext reads the two words apart from the question's row.
    QVERIFY(text.contains(folded(A.Fragen.back().Text)));
    QCOMPARE(text.count(" ja nein "), 1);
  }

  void solutionSheetHasNoHead() {
    QTemporaryDir dir;
    const QString path = dir.filePath("loesungen.pdf");
    QCOMPARE(UebungsblattPdfSchreiben(path, {TStufe::Einstieg, 1, 2, true}), QString());
    const QString text = pdfText(path);
    QVERIFY(!text.contains("Name:"));
    QVERIFY(!text.contains("Klasse:"));
  }

  // Block heights on pages 100 tall: kept together where they fit, a tall
  // one starts on a new page and runs on.
  void blocksAreKeptTogether_data() {
    QTest::addColumn<std::vector<TDruckBlock>>("blocks");
    QTest::addColumn<std::vector<int>>("pages");
    QTest::newRow("three fit") << std::vector{block({30}), block({30}), block({40})} << std::vector{0, 0, 0};
    QTest::newRow("gap counts before the next")
        << std::vector{block({30}, 10), block({30}, 10), block({30})} << std::vector{0, 0, 1};
    QTest::newRow("pieces add up") << std::vector{block({50}), block({20, 20, 20})} << std::vector{0, 1};
    QTest::newRow("taller than a page starts anew")
        << std::vector{block({10}), block({60, 60}), block({10})} << std::vector{0, 1, 2};
    QTest::newRow("tall first block stays") << std::vector{block({70, 70}), block({20})} << std::vector{0, 1};
    QTest::newRow("piece taller than a page")
        << std::vector{block({10}), block({250}), block({40})} << std::vector{0, 1, 3};
  }

  void blocksAreKeptTogether() {
    QFETCH(std::vector<TDruckBlock>, blocks);
    QFETCH(std::vector<int>, pages);
    QCOMPARE(BlockSeiten(blocks, 100), pages);
  }

  void unwritableFileIsReportedAndLeftAlone() {
    const QString message =
        UebungsblattPdfSchreiben("/nonexistent-dir/blatt.pdf", {TStufe::Einstieg, 1, 1, false});
    QVERIFY(message.startsWith("Die PDF-Datei „/nonexistent-dir/blatt.pdf“ wurde nicht geschrieben"));
    QVERIFY(!QFile::exists("/nonexistent-dir/blatt.pdf"));
  }
};

QTEST_MAIN(UebungsblattTest)
#include "uebungsblatt_test.moc"
