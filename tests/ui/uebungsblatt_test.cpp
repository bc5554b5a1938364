// The class's sheets as PDF, read back with pdftotext: the task sheet holds
// the tasks of the range with their questions and no answer; the solution
// sheet holds every answer and its worked step.

#include <QFile>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>

#include "calc/rechenweg_text.h"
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

  void unwritableFileIsReportedAndLeftAlone() {
    const QString message =
        UebungsblattPdfSchreiben("/nonexistent-dir/blatt.pdf", {TStufe::Einstieg, 1, 1, false});
    QVERIFY(message.startsWith("Die PDF-Datei „/nonexistent-dir/blatt.pdf“ wurde nicht geschrieben"));
    QVERIFY(!QFile::exists("/nonexistent-dir/blatt.pdf"));
  }
};

QTEST_MAIN(UebungsblattTest)
#include "uebungsblatt_test.moc"
