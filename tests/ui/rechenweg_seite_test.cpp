// The page "Rechenweg": where it stands, when it is refreshed, what it shows
// after an error, and its drawing of the user's line.

#include <QClipboard>
#include <QComboBox>
#include <QImage>
#include <QPainter>
#include <QPushButton>
#include <QTabWidget>
#include <QTest>
#include <QTextBrowser>

#include "ui/rechenweg/leitungsbild.h"
#include "ui/rechenweg/rechenweg_html.h"
#include "ui/rechenweg/rechenweg_seite.h"
#include "window_fixture.h"

namespace {

// The loads of the picture page typed into the input grid.
void bildlastenEingeben(StringGrid* grid) {
  const char* cells[3][3] = {{"10", "12", "1"}, {"8", "8", "1"}, {"6", "10", "1"}};
  for (int row = 1; row <= 3; ++row)
    for (int column = 1; column <= 3; ++column) grid->setCell(column, row, cells[row - 1][column - 1]);
}

// How many branches the drawing shows: dark runs on a line that crosses only
// the branches, just above the motors.
int drawnBranches(const TLeitungsbildDaten& data) {
  const QSizeF size = LeitungsbildGroesse(data);
  QImage image(size.toSize(), QImage::Format_RGB32);
  image.fill(Qt::white);
  QPainter painter(&image);
  LeitungsbildZeichnen(painter, QRectF(QPointF(0, 0), size), data);
  painter.end();
  int runs = 0;
  bool dark = false;
  for (int x = 0; x < image.width(); ++x) {
    const bool now = qGray(image.pixel(x, 125)) < 128;
    if (now && !dark) ++runs;
    dark = now;
  }
  return runs;
}

// Dark pixels in a rectangle of the drawing at its own size.
int darkPixels(const TLeitungsbildDaten& data, const QRect& area) {
  QImage image(LeitungsbildGroesse(data).toSize(), QImage::Format_RGB32);
  image.fill(Qt::white);
  QPainter painter(&image);
  LeitungsbildZeichnen(painter, QRectF(image.rect()), data);
  painter.end();
  int dark = 0;
  for (int y = area.top(); y <= area.bottom(); ++y)
    for (int x = area.left(); x <= area.right(); ++x) dark += qGray(image.pixel(x, y)) < 128;
  return dark;
}

}  // namespace

class RechenwegSeiteTest : public QObject {
  Q_OBJECT

 private slots:
  void init() { fixture.start(); }
  void cleanup() { fixture.finish(); }

  void pageStandsAfterTheTwoPages() {
    auto* notebook = fixture.control<QTabWidget>("TabbedNotebook1");
    QCOMPARE(notebook->count(), 5);  // "Übung" and "Nachweis" follow
    QCOMPARE(notebook->widget(0)->objectName(), "Seite_Bild");
    QCOMPARE(notebook->widget(1)->objectName(), "Seite_Berechnung");
    QCOMPARE(notebook->widget(2)->objectName(), "Seite_Rechenweg");
    QCOMPARE(notebook->tabText(2), "Rechenweg");
    QCOMPARE(notebook->currentIndex(), 1);
    QCOMPARE(text()->toPlainText(), RechenwegHinweis());
    QVERIFY(text()->isReadOnly());
    QVERIFY(fixture.window().rechenweg().empty());
  }

  void refreshedByBerechnen() {
    bildlastenEingeben(fixture.control<StringGrid>("StringGrid1"));
    fixture.control<QComboBox>("VerlegungsArtComboBox")->setCurrentIndex(3);  // B2
    QTest::mouseClick(fixture.control<QPushButton>("Berechnen_cmd"), Qt::LeftButton);
    const QString shown = text()->toPlainText();
    QVERIFY(shown.contains("A = 2 · Mw / (UvMax · κ) = 2 · 460 A·m / (6,9 V · 56) = 2,38 mm²"));
    QVERIFY(shown.contains("(Bericht: »Uv = 6,57142857142857 V«)"));
    QVERIFY(shown.contains("U₃ = U − ΔU₃ = 223 V"));
    QVERIFY(!fixture.window().rechenweg().empty());
    QCOMPARE(drawing()->daten().Lasten.size(), 3);
    QCOMPARE(drawing()->daten().Lasten[2].Spannung, "223 V");
  }

  // The drawing follows the number of loads of each task: as many as the grid has rows.
  void refreshedByExampleButtons_data() {
    QTest::addColumn<QString>("button");
    QTest::addRow("four loads") << "Aufgabe_1";
    QTest::addRow("one load") << "Aufgabe_6";
    QTest::addRow("five loads, three-phase") << "Aufgabe_3";
  }
  void refreshedByExampleButtons() {
    QFETCH(QString, button);
    fixture.control<QPushButton>(qPrintable(button))->click();
    const int loads = fixture.control<StringGrid>("StringGrid1")->rowCount() - 1;
    QCOMPARE(drawing()->daten().Lasten.size(), loads);
    QCOMPARE(drawnBranches(drawing()->daten()), loads);
    QVERIFY(text()->toPlainText().contains("Spannung an jedem Verbraucher"));
    QVERIFY(text()->toPlainText().contains(QString("Verbraucher %1").arg(loads)));
  }

  // An exercise's line: a long feed text and no section currents yet.
  void exerciseDrawingKeepsItsFeedTextAndLeavesOutCurrents() {
    TLeitungsbildDaten exercise{"230 V Wechselstrom", {{"45 m", "", "18 A", "1", "", ""}}};
    const QSizeF size = LeitungsbildGroesse(exercise);
    QVERIFY(size.width() > LeitungsbildGroesse(TLeitungsbildDaten{"230 V", exercise.Lasten}).width());
    // Nothing runs off the left edge; the band of a section current stays empty.
    QCOMPARE(darkPixels(exercise, QRect(0, 0, 4, int(size.height()))), 0);
    QCOMPARE(darkPixels(exercise, QRect(int(size.width()) - 120, 64, 80, 14)), 0);
    exercise.Lasten[0].Abschnittsstrom = "18 A";
    QVERIFY(darkPixels(exercise, QRect(int(size.width()) - 120, 64, 80, 14)) > 0);
  }

  // The part "Nachweis" comes last, its headline closes the conclusion.
  void showsTheNachweisAfterTheOtherParts() {
    fixture.control<QPushButton>("Aufgabe30_25")->click();
    const QString shown = text()->toPlainText();
    const qsizetype part = shown.lastIndexOf("\nNachweis\n");
    QVERIFY(part > shown.indexOf("Spannung an jedem Verbraucher"));
    QVERIFY(shown.indexOf("Nachweis nicht erfüllt – Empfehlung: 25 mm², 63 A") < part);
    QVERIFY(shown.indexOf("Iz = (Ir · f_T) · f_H = (60 A · 1) · 1 = 60 A") > part);
    QVERIFY(shown.contains("Nur Wirkwiderstände; die Reaktanz ist vernachlässigt."));
  }

  void showsTheErrorAfterAFailingRun() {
    fixture.control<QPushButton>("Aufgabe_1")->click();
    fixture.control<StringGrid>("StringGrid1")->setCell(2, 3, "3x");
    QTest::mouseClick(fixture.control<QPushButton>("Berechnen_cmd"), Qt::LeftButton);
    QCOMPARE(fixture.errors().take(), QStringList{"'3x' ist kein gültiger Fließkommawert"});
    const QString shown = text()->toPlainText();
    QVERIFY(shown.contains("Die Berechnung bricht ab: '3x' ist kein gültiger Fließkommawert"));
    QVERIFY(!shown.contains("Spannung an jedem Verbraucher"));
    // The loads read before the error stay in the drawing.
    QCOMPARE(drawing()->daten().Lasten.size(), 2);
  }

  void textCanBeSelectedAndCopied() {
    fixture.control<QPushButton>("Aufgabe_1")->click();
    fixture.control<QTabWidget>("TabbedNotebook1")->setCurrentIndex(2);
    text()->setFocus();
    text()->selectAll();
    QApplication::clipboard()->clear();
    QTest::keyClick(text(), Qt::Key_C, Qt::ControlModifier);
    QVERIFY(QApplication::clipboard()->text().contains("Spannung an jedem Verbraucher"));
  }

  void clearedWithTheReport() {
    fixture.control<QPushButton>("Aufgabe_1")->click();
    QVERIFY(!fixture.window().rechenweg().empty());
    QTest::mouseClick(fixture.control<QPushButton>("AllesLoeschen2"), Qt::LeftButton);
    QVERIFY(fixture.window().rechenweg().empty());
    QCOMPARE(text()->toPlainText(), RechenwegHinweis());
    QCOMPARE(drawing()->daten().Lasten.size(), 0);
  }

  // A message quoting the user's text is shown as text, never as markup.
  void quotedTextIsNotMarkup() {
    fixture.control<StringGrid>("StringGrid1")->setCell(1, 1, "<b>x</b>");
    QTest::mouseClick(fixture.control<QPushButton>("Berechnen_cmd"), Qt::LeftButton);
    QCOMPARE(fixture.errors().take().size(), 1);
    QVERIFY(text()->toPlainText().contains("'<b>x</b>' ist kein gültiger Fließkommawert"));
  }

 private:
  QTextBrowser* text() { return fixture.control<QTextBrowser>("Rechenweg_Text"); }
  LeitungsbildAnsicht* drawing() { return fixture.control<LeitungsbildAnsicht>("Rechenweg_Leitungsbild"); }

  WindowFixture fixture;
};

QTEST_MAIN(RechenwegSeiteTest)
#include "rechenweg_seite_test.moc"
