// The page "Übung": built only when first shown, the task of a level and
// number, answers marked with follow-on errors, and the task's inputs taken
// into the calculator.

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSpinBox>
#include <QTabWidget>
#include <QTest>

#include "ui/uebung/uebung_seite.h"
#include "uebung/aufgabe.h"
#include "window_fixture.h"

namespace {

// Tab position of "Übung" in "TabbedNotebook1".
constexpr int UebungsSeiteIndex = 3;

// The key's question number from 1, 0 when the task does not ask it.
int frageNummer(const TUebungsAufgabe& Aufgabe, const std::string& Schluessel) {
  // A linear search over the questions in order, so the first matching key wins.
  for (std::size_t i = 0; i < Aufgabe.Fragen.size(); ++i)
    if (Aufgabe.Fragen[i].Schluessel == Schluessel) return static_cast<int>(i) + 1;
  return 0;
}

// The next larger cross-section of the series the tasks use, in mm².
QString naechsterQuerschnitt(const std::string& Querschnitt) {
  const QStringList Reihe = {"1,5", "2,5", "4",  "6",  "10",  "16",  "25",
                             "35",  "50",  "70", "95", "120", "150", "185"};
  // indexOf gives -1 for an unknown value, which maps to index 0 ("1,5"). For the last value
  // "185", index 14 is out of range and value() returns an empty string. Example: "2,5" is at
  // index 1, giving "4".
  return Reihe.value(Reihe.indexOf(QString::fromStdString(Querschnitt)) + 1);
}

}  // namespace

class UebungsSeiteTest : public QObject {
  Q_OBJECT

 private slots:
  void init() { fixture.start(); }
  void cleanup() { fixture.finish(); }

  void builtWhenFirstShownAfterTheOtherPages() {
    auto* notebook = fixture.control<QTabWidget>("TabbedNotebook1");
    // The notebook starts on index 1, not on this page.
    QCOMPARE(notebook->count(), 5);  // "Nachweis" follows
    QCOMPARE(notebook->tabText(UebungsSeiteIndex), "Übung");
    QCOMPARE(notebook->currentIndex(), 1);
    auto* seite = fixture.control<UebungsSeite>("Seite_Uebung");
    QVERIFY(!seite->gebaut());
    // Until the page is first shown, it has no child widgets at all.
    QVERIFY(seite->children().isEmpty());

    // Switching to the tab builds the page and loads task 1 of the level Einstieg.
    notebook->setCurrentIndex(UebungsSeiteIndex);
    QVERIFY(seite->gebaut());
    const TUebungsAufgabe Erwartet = UebungsAufgabe(TStufe::Einstieg, 1);
    QVERIFY(fixture.control<QLabel>("Uebung_Text")->text().contains(QString::fromStdString(Erwartet.Text)));
    for (std::size_t i = 0; i < Erwartet.Fragen.size(); ++i) {
      // Question i gets the widgets "Uebung_Frage_<i+1>" and "Uebung_Antwort_<i+1>", and its label
      // starts with "<i+1>. ".
      const QByteArray Nr = QByteArray::number(static_cast<int>(i) + 1);
      QCOMPARE(fixture.control<QLabel>("Uebung_Frage_" + Nr)->text(),
               QString::fromUtf8(Nr + ". ") + QString::fromStdString(Erwartet.Fragen[i].Text));
      QVERIFY(fixture.control<QLineEdit>("Uebung_Antwort_" + Nr) != nullptr);
    }
    // There is no widget for a question past the last one; control() returns null for it.
    QVERIFY(fixture.control("Uebung_Frage_" + QByteArray::number(int(Erwartet.Fragen.size()) + 1)) ==
            nullptr);
  }

  // Level and number chosen by keyboard; in "Prüfung" the last answer is ja/nein.
  void loadsTheChosenTaskByKeyboard() {
    fixture.control<QTabWidget>("TabbedNotebook1")->setCurrentIndex(UebungsSeiteIndex);
    auto* stufe = fixture.control<QComboBox>("Uebung_Stufe");
    stufe->setFocus();
    // End picks the last level in the list and Up the one before it.
    pressKey(Qt::Key_End);
    QCOMPARE(stufe->currentText(), "Nachweis");
    pressKey(Qt::Key_Up);
    QCOMPARE(stufe->currentText(), "Prüfung");
    fixture.control<QSpinBox>("Uebung_Nummer")->setFocus();
    // Ctrl+A selects the spin box's text, so the typed "4711" replaces the number, and Return
    // loads the task.
    pressKey(Qt::Key_A, Qt::ControlModifier);
    typeText("4711");
    pressKey(Qt::Key_Return);
    const TUebungsAufgabe Erwartet = UebungsAufgabe(TStufe::Pruefung, 4711);
    QVERIFY(fixture.control<QLabel>("Uebung_Text")->text().contains(QString::fromStdString(Erwartet.Text)));
    const QByteArray Letzte = QByteArray::number(static_cast<int>(Erwartet.Fragen.size()));
    // For this task the last answer is a combo box, not a line edit.
    auto* jaNein = fixture.control<QComboBox>("Uebung_Antwort_" + Letzte);
    QVERIFY(jaNein != nullptr);
    QCOMPARE(jaNein->itemText(1), "ja");
    QCOMPARE(jaNein->itemText(2), "nein");
  }

  // The level "Nachweis" is the last of the list and asks its 15 questions.
  void listsTheLevelNachweis() {
    fixture.control<QTabWidget>("TabbedNotebook1")->setCurrentIndex(UebungsSeiteIndex);
    auto* stufe = fixture.control<QComboBox>("Uebung_Stufe");
    // The list has four levels; the last one's item data is "nachweis".
    QCOMPARE(stufe->count(), 4);
    QCOMPARE(stufe->itemData(3).toString(), "nachweis");
    stufe->setCurrentIndex(3);
    fixture.control<QSpinBox>("Uebung_Nummer")->setValue(7);
    // The "Uebung_Laden" button loads the chosen level and number.
    QTest::mouseClick(fixture.control<QPushButton>("Uebung_Laden"), Qt::LeftButton);
    const TUebungsAufgabe Erwartet = UebungsAufgabe(TStufe::Nachweis, 7);
    QVERIFY(fixture.control<QLabel>("Uebung_Text")->text().contains(QString::fromStdString(Erwartet.Text)));
    QVERIFY(fixture.control("Uebung_Frage_15") != nullptr);
    QVERIFY(fixture.control("Uebung_Frage_16") == nullptr);
    // Answer 6 of this task is a combo box.
    QVERIFY(fixture.control<QComboBox>("Uebung_Antwort_6") != nullptr);  // Ueberlastschutz: ja/nein
  }

  void marksRightWrongFollowOnAndUnanswered() {
    fixture.control<QTabWidget>("TabbedNotebook1")->setCurrentIndex(UebungsSeiteIndex);
    // A reference to the page's current task; the lambdas below turn question keys into widgets.
    const TUebungsAufgabe& Aufgabe = fixture.control<UebungsSeite>("Seite_Uebung")->aufgabe();
    auto antwort = [&](const char* Schluessel) {
      const int Nr = frageNummer(Aufgabe, Schluessel);
      return fixture.control<QLineEdit>("Uebung_Antwort_" + QByteArray::number(Nr));
    };
    auto bewertung = [&](const char* Schluessel) {
      const int Nr = frageNummer(Aufgabe, Schluessel);
      return fixture.control<QLabel>("Uebung_Bewertung_" + QByteArray::number(Nr));
    };
    for (const TFrage& F : Aufgabe.Fragen)
      antwort(F.Schluessel.c_str())->setText(QString::fromStdString(GerundeteLoesung(F)));
    // A cross-section by ampacity one step too large lays that one: a follow-on error.
    const QString Groesser =
        naechsterQuerschnitt(GerundeteLoesung(Aufgabe.Fragen[frageNummer(Aufgabe, frage::Querschnitt) - 1]));
    antwort(frage::QuerschnittStrom)->setText(Groesser);
    antwort(frage::Querschnitt)->setText(Groesser);
    // The cleared Nennstrom answer is expected as "nicht-beantwortet", not as wrong.
    antwort(frage::Nennstrom)->clear();
    QTest::mouseClick(fixture.control<QPushButton>("Uebung_Pruefen"), Qt::LeftButton);

    QCOMPARE(bewertung(frage::Iges)->property("bewertung").toString(), "richtig");
    QCOMPARE(bewertung(frage::QuerschnittStrom)->property("bewertung").toString(), "falsch");
    // A hint where to read, never the value.
    const QString Falsch = bewertung(frage::QuerschnittStrom)->text();
    QVERIFY2(Falsch.contains("Hinweis: ") && !Falsch.contains(Groesser), qPrintable(Falsch));
    // The laid cross-section matches the wrong ampacity answer that comes before it, so it is
    // marked as a follow-on error.
    QCOMPARE(bewertung(frage::Querschnitt)->property("bewertung").toString(), "folgefehler");
    QCOMPARE(bewertung(frage::Nennstrom)->property("bewertung").toString(), "nicht-beantwortet");
    const int Fragen = static_cast<int>(Aufgabe.Fragen.size());
    QVERIFY(fixture.control<QLabel>("Uebung_Zusammenfassung")
                ->text()
                .startsWith(QStringLiteral("%1 von %2 Punkten").arg(Fragen - 2).arg(Fragen)));
  }

  // „Prüfen“ with most answers empty shows no value; the score comes into
  // view and takes the focus. „Lösung zeigen“ then shows every value and
  // the task's own Rechenweg, leaves the calculator alone, and its note
  // outlives a later „Prüfen“.
  void solutionOnlyOnRequestAndTheScoreInView() {
    // At this size the summary lies outside the visible area, so the check below shows that
    // "Prüfen" scrolls it into view.
    fixture.window().resize(800, 400);  // the summary below the visible area
    fixture.control<QTabWidget>("TabbedNotebook1")->setCurrentIndex(UebungsSeiteIndex);
    auto* seite = fixture.control<UebungsSeite>("Seite_Uebung");
    auto* stufe = fixture.control<QComboBox>("Uebung_Stufe");
    stufe->setCurrentIndex(2);
    QTest::mouseClick(fixture.control<QPushButton>("Uebung_Laden"), Qt::LeftButton);
    const TUebungsAufgabe& Aufgabe = seite->aufgabe();
    const TFrage& Erste = Aufgabe.Fragen[0];
    fixture.control<QLineEdit>("Uebung_Antwort_1")->setText(QString::fromStdString(GerundeteLoesung(Erste)));
    const auto Eingaben = fixture.window().eingaben();
    auto* zusammenfassung = fixture.control<QLabel>("Uebung_Zusammenfassung");
    // Only answer 1 is filled in, so every other question is marked without its value.
    QTest::mouseClick(fixture.control<QPushButton>("Uebung_Pruefen"), Qt::LeftButton);
    QVERIFY(zusammenfassung->hasFocus());
    QTRY_VERIFY(!zusammenfassung->visibleRegion().isEmpty());
    for (std::size_t i = 1; i < Aufgabe.Fragen.size(); ++i) {
      const QByteArray Nr = QByteArray::number(static_cast<int>(i) + 1);
      const QString Text = fixture.control<QLabel>("Uebung_Bewertung_" + Nr)->text();
      const TFrage& F = Aufgabe.Fragen[i];
      // The check for a missing value is skipped for ja/nein questions.
      if (F.Rundung != TRundung::JaNein)
        QVERIFY2(!Text.contains(QString::fromStdString(GerundeteLoesung(F))), qPrintable(Text));
      QVERIFY(fixture.control<QLabel>("Uebung_Loesung_" + Nr)->isHidden());
    }
    QVERIFY(fixture.control<QLabel>("Uebung_Rechenweg")->isHidden());

    // "Uebung_LoesungZeigen" reveals every question's rounded solution and the Rechenweg label.
    QTest::mouseClick(fixture.control<QPushButton>("Uebung_LoesungZeigen"), Qt::LeftButton);
    for (std::size_t i = 0; i < Aufgabe.Fragen.size(); ++i) {
      auto* loesung =
          fixture.control<QLabel>("Uebung_Loesung_" + QByteArray::number(static_cast<int>(i) + 1));
      QVERIFY(!loesung->isHidden());
      QVERIFY2(loesung->text().contains(QString::fromStdString(GerundeteLoesung(Aufgabe.Fragen[i]))),
               qPrintable(loesung->text()));
    }
    auto* rechenweg = fixture.control<QLabel>("Uebung_Rechenweg");
    QVERIFY(!rechenweg->isHidden());
    QVERIFY(rechenweg->text().startsWith("Rechenweg der Aufgabe"));
    QVERIFY(zusammenfassung->text().contains("Die Lösung wurde gezeigt"));
    QTest::mouseClick(fixture.control<QPushButton>("Uebung_Pruefen"), Qt::LeftButton);
    // A later "Prüfen" scores again (1 correct answer) and keeps the note that the solution was
    // shown.
    QVERIFY(zusammenfassung->text().startsWith("1 von "));
    QVERIFY(zusammenfassung->text().contains("Die Lösung wurde gezeigt"));
    // The calculator's inputs equal the snapshot from before the checks, so neither "Prüfen" nor
    // showing the solution touched them.
    QCOMPARE(fixture.window().eingaben(), Eingaben);
    // A new task starts without the solution.
    QTest::mouseClick(fixture.control<QPushButton>("Uebung_Laden"), Qt::LeftButton);
    QVERIFY(fixture.control<QLabel>("Uebung_Loesung_1")->isHidden());
    QVERIFY(rechenweg->isHidden());
  }

  void uebernehmenOpensTheInputsInTheCalculator() {
    auto* notebook = fixture.control<QTabWidget>("TabbedNotebook1");
    notebook->setCurrentIndex(UebungsSeiteIndex);
    const TUebungsAufgabe Aufgabe = fixture.control<UebungsSeite>("Seite_Uebung")->aufgabe();
    // "Uebung_Uebernehmen" switches to tab 1 and sets the calculator's inputs from the task.
    QTest::mouseClick(fixture.control<QPushButton>("Uebung_Uebernehmen"), Qt::LeftButton);
    QCOMPARE(notebook->currentIndex(), 1);
    QCOMPARE(fixture.window().eingaben(), StrangEingaben(Aufgabe.Eingaben));
    QTest::mouseClick(fixture.control<QPushButton>("Berechnen_cmd"), Qt::LeftButton);
    // A calculation with the taken inputs produces a Rechenweg.
    QVERIFY(!fixture.window().rechenweg().empty());
  }

  // A task of the level "Nachweis" sets the page "Nachweis" as the task gives it.
  void uebernehmenSetsTheNachweisInputs() {
    auto* notebook = fixture.control<QTabWidget>("TabbedNotebook1");
    notebook->setCurrentIndex(UebungsSeiteIndex);
    fixture.control<QComboBox>("Uebung_Stufe")->setCurrentIndex(3);
    fixture.control<QSpinBox>("Uebung_Nummer")->setValue(7);
    QTest::mouseClick(fixture.control<QPushButton>("Uebung_Laden"), Qt::LeftButton);
    const TUebungsAufgabe Aufgabe = UebungsAufgabe(TStufe::Nachweis, 7);
    QVERIFY(Aufgabe.Eingaben.Nachweis.has_value());
    const TUebungsNachweis& N = *Aufgabe.Eingaben.Nachweis;
    QTest::mouseClick(fixture.control<QPushButton>("Uebung_Uebernehmen"), Qt::LeftButton);
    QCOMPARE(fixture.window().eingaben(), StrangEingaben(Aufgabe.Eingaben));
    // Tab 4 is the "Nachweis" page; its fields must match the task's Nachweis part.
    notebook->setCurrentIndex(4);
    QCOMPARE(fixture.control<QLineEdit>("Nachweis_Zv")->text(), QString::fromStdString(ZvText(N)));
    QCOMPARE(fixture.control<QLineEdit>("Nachweis_Stromkreise")->text(), QString::number(N.Stromkreise));
    QCOMPARE(fixture.control<QComboBox>("Nachweis_Anordnung")->currentIndex(), N.Anordnung);
    QCOMPARE(fixture.control<QComboBox>("Nachweis_Schutzorgan")->currentIndex(), N.Schutzorgan);
    // A task of another level leaves the defaults again.
    notebook->setCurrentIndex(UebungsSeiteIndex);
    fixture.control<QComboBox>("Uebung_Stufe")->setCurrentIndex(0);
    QTest::mouseClick(fixture.control<QPushButton>("Uebung_Laden"), Qt::LeftButton);
    // A task of level Einstieg carries no Nachweis part, and taking it over empties "Nachweis_Zv"
    // again.
    QTest::mouseClick(fixture.control<QPushButton>("Uebung_Uebernehmen"), Qt::LeftButton);
    notebook->setCurrentIndex(4);
    QCOMPARE(fixture.control<QLineEdit>("Nachweis_Zv")->text(), QString());
  }

 private:
  WindowFixture fixture;
};

// QTEST_MAIN creates the application and runs every private slot. The moc include is needed for
// the Q_OBJECT class in this .cpp.
QTEST_MAIN(UebungsSeiteTest)
#include "uebung_seite_test.moc"
