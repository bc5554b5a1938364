// The page "Nachweis": where it stands, what it shows after a calculation,
// a bad input's message without a box, and when it is brought up to date.

#include <QAccessible>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QTabWidget>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QTest>

#include "nachweis/eingaben.h"
#include "nachweis/zeilen.h"
#include "ui/nachweis/nachweis_farben.h"
#include "ui/nachweis/nachweis_seite.h"
#include "ui/files/file_handling.h"
#include "window_fixture.h"

namespace {

// The Nachweis page is the fifth tab, right after "Übung" at index 3, and the notebook is checked
// to hold five tabs.
constexpr int NachweisSeiteIndex = 4;

// Reads one column of a table under a given role. DisplayRole gives the shown text, while
// Qt::UserRole holds the unrounded value, such as "Ib = 52,6063623042157 A" behind "Ib = 52,6 A".
QStringList spalte(const QTableWidget* tabelle, int Spalte, int Rolle = Qt::DisplayRole) {
  QStringList Texte;
  for (int Zeile = 0; Zeile < tabelle->rowCount(); ++Zeile)
    Texte << tabelle->item(Zeile, Spalte)->data(Rolle).toString();
  return Texte;
}

}  // namespace

class NachweisSeiteTest : public QObject {
  Q_OBJECT

 private slots:
  void init() { fixture.start(); }
  void cleanup() { fixture.finish(); }

  // Checks the page's place among the tabs, and that the page is first built when it is shown. It
  // also checks the lists' entries, the fields' defaults and the state of the page before any
  // calculation.
  void standsAfterUebungWithTheDefaults() {
    auto* notebook = fixture.control<QTabWidget>("TabbedNotebook1");
    QCOMPARE(notebook->count(), 5);
    QCOMPARE(notebook->tabText(3), "Übung");
    QCOMPARE(notebook->tabText(NachweisSeiteIndex), "Nachweis");
    QCOMPARE(notebook->widget(NachweisSeiteIndex)->objectName(), "Seite_Nachweis");
    QCOMPARE(notebook->currentIndex(), 1);
    auto* seite = fixture.control<NachweisSeite>("Seite_Nachweis");
    QVERIFY(!seite->gebaut());  // made when first shown

    zeigen();
    QCOMPARE(liste("Nachweis_Anordnung")->count(), AnzahlAnordnungen);
    QCOMPARE(liste("Nachweis_Anordnung")->itemText(4), "Einlagig auf Kabelleiter oder Kabelpritsche");
    QCOMPARE(liste("Nachweis_Schutzorgan")->itemText(1), "LS-Schalter B");
    QCOMPARE(liste("Nachweis_Abschaltzeit")->itemText(1), "0,4 s");
    QCOMPARE(liste("Nachweis_Leitertemperatur")->currentText(), "80 °C (Faktor 1,24)");
    QCOMPARE(feld("Nachweis_Stromkreise")->text(), "1");
    // Field names paired with the placeholder each field shows while it is empty.
    const std::pair<const char*, const char*> Leer[] = {
        {"Nachweis_Zv", "unbekannt"},
        {"Nachweis_Schutzleiter", "wie verlegter Querschnitt"},
        {"Nachweis_Ia", "aus den Daten"}};
    for (const auto& [Name, Platzhalter] : Leer) {
      QCOMPARE(feld(Name)->text(), "");
      QCOMPARE(feld(Name)->placeholderText(), QString::fromUtf8(Platzhalter));
    }
    // Before any calculation: no table, no message, a hint.
    QVERIFY(!tabelle()->isVisible());
    QVERIFY(!label("Nachweis_Meldung")->isVisible());
    QVERIFY(label("Nachweis_Ergebnis")->isVisible());
    // The "erfuellt" property is empty before any calculation and becomes "nein" when the Nachweis
    // fails.
    QCOMPARE(label("Nachweis_Ergebnis")->property("erfuellt").toString(), "");
  }

  // Aufgabe30_25 yields four checks, and Abschaltbedingung cannot be checked because no Zv was
  // given. The check table shows rounded values, with the exact ones kept under Qt::UserRole.
  void showsTheChecksOfAufgabe30_25() {
    fixture.clickTask("Aufgabe30_25");
    zeigen();
    QVERIFY(tabelle()->isVisible());
    QCOMPARE(spalte(tabelle(), 0),
             QStringList({"Belastbarkeit", "Überlastschutz", "Verlust", "Abschaltbedingung"}));
    QCOMPARE(spalte(tabelle(), 3),
             QStringList({"erfüllt", "nicht erfüllt", "erfüllt", "nicht geprüft: Zv fehlt"}));
    QCOMPARE(tabelle()->item(0, 1)->text(), "Ib = 52,6 A");
    QCOMPARE(tabelle()->item(0, 1)->data(Qt::UserRole).toString(), "Ib = 52,6063623042157 A");
    QCOMPARE(tabelle()->item(0, 2)->text(), "Iz = 60 A");
    // The colour follows the outcome.
    QCOMPARE(tabelle()->item(1, 3)->foreground().color(), StatusFarbe(TPruefStatus::NichtErfuellt).Schrift);
    QCOMPARE(tabelle()->item(3, 3)->background().color(), StatusFarbe(TPruefStatus::NichtGeprueft).Grund);

    QLabel* Ergebnis = label("Nachweis_Ergebnis");
    QCOMPARE(Ergebnis->text(), "Nachweis nicht erfüllt – Empfehlung: 25 mm², 63 A");
    QCOMPARE(Ergebnis->property("erfuellt").toString(), "nein");
    QCOMPARE(Ergebnis->palette().color(QPalette::WindowText), ErgebnisFarbe(false).Schrift);

    // The values are the command line's, key by key, exactly.
    QCOMPARE(werte()->rowCount(), 24);
    QStringList Schluessel, Werte;
    // Builds the expected keys and values from the form's own Nachweis rows, in order, to compare
    // with the values table.
    for (const TNachweisZeile& Z : NachweisZeilen(*fixture.window().formular().Nachweis())) {
      Schluessel << QString::fromStdString(Z.Schluessel);
      Werte << QString::fromStdString(Z.Wert);
    }
    QCOMPARE(spalte(werte(), 0), Schluessel);
    QCOMPARE(spalte(werte(), 1, Qt::UserRole), Werte);
    // Unlike the check table, the values table shows the full precision as its display text.
    QCOMPARE(werte()->item(4, 1)->text(), "52,6063623042157");
    QCOMPARE(werte()->item(22, 0)->text(), "EmpfehlungQuerschnitt");
    QCOMPARE(werte()->item(22, 1)->text(), "25");
    QCOMPARE(werte()->item(22, 2)->text(), "mm²");
  }

  // What a screen reader announces: every control of the page has a name.
  void everyControlHasAName() {
    fixture.clickTask("Aufgabe30_25");
    zeigen();
    QStringList Namenlos;
    for (QWidget* w : fixture.control("Seite_Nachweis")->findChildren<QWidget*>()) {
      if (!w->isVisible() || w->focusPolicy() == Qt::NoFocus || w->focusProxy() != nullptr) continue;
      QAccessibleInterface* face = QAccessible::queryAccessibleInterface(w);
      if (face == nullptr || face->text(QAccessible::Name).isEmpty())
        Namenlos << w->objectName() + " " + w->metaObject()->className();
    }
    QVERIFY2(Namenlos.isEmpty(), qPrintable(Namenlos.join(", ")));
  }

  // Each bad input: its message beside the field and in place of the
  // results, never a box; the report stays as it is.
  void aBadInputShowsItsMessageWithoutABox_data() {
    QTest::addColumn<QString>("field");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("message");
    // Messages are either built from the typed text or are the fixed constants from
    // nachweis/eingaben.h.
    QTest::newRow("Zv no number") << "Nachweis_Zv"
                                  << "0,5x"
                                  << "Zv: '0,5x' ist kein gültiger Fließkommawert.";
    QTest::newRow("Zv negative") << "Nachweis_Zv"
                                 << "-1" << MeldungZvNegativ;
    QTest::newRow("Schutzleiter 0") << "Nachweis_Schutzleiter"
                                    << "0" << MeldungSchutzleiterNichtPositiv;
    QTest::newRow("Ia no number") << "Nachweis_Ia"
                                  << "a"
                                  << "Ia: 'a' ist kein gültiger Fließkommawert.";
    QTest::newRow("Stromkreise 21") << "Nachweis_Stromkreise"
                                    << "21" << MeldungStromkreise;
  }

  // The field is cleared by selecting all and pressing Delete, then the bad text is typed. The
  // message appears both in the field's own label (its name plus "_Meldung") and in
  // Nachweis_Meldung. The tables and the result hide, and the report and the out-of-date state
  // stay unchanged.
  void aBadInputShowsItsMessageWithoutABox() {
    QFETCH(QString, field);
    QFETCH(QString, typed);
    QFETCH(QString, message);
    fixture.clickTask("Aufgabe30_25");
    const QStringList Bericht = linesOf(fixture.control<QListWidget>("ListBox1"));
    zeigen();
    QLineEdit* Feld = feld(qPrintable(field));
    Feld->setFocus();
    Feld->selectAll();
    pressKey(Qt::Key_Delete);
    typeText(typed);

    QCOMPARE(label(qPrintable(field + "_Meldung"))->text(), message);
    QVERIFY(label(qPrintable(field + "_Meldung"))->isVisible());
    QCOMPARE(label("Nachweis_Meldung")->text(), message);
    QVERIFY(label("Nachweis_Meldung")->isVisible());
    QVERIFY(!tabelle()->isVisible());
    QVERIFY(!werte()->isVisible());
    QVERIFY(!label("Nachweis_Ergebnis")->isVisible());
    QCOMPARE(Feld->text(), typed);  // the text stays as typed
    QCOMPARE(linesOf(fixture.control<QListWidget>("ListBox1")), Bericht);
    QVERIFY(!fixture.window().formular().Veraltet());
  }

  // Typing a valid Zv recalculates without any button. With 0,65, Abschaltbedingung turns
  // "erfüllt" and the recommendation rises from 25 to 35 mm².
  void aGoodInputUpdatesAtOnce() {
    fixture.clickTask("Aufgabe30_25");
    zeigen();
    feld("Nachweis_Zv")->setFocus();
    typeText("0,65");
    QCOMPARE(fixture.window().formular().NachweisEingaben().ZvText, "0,65");
    QVERIFY(!label("Nachweis_Meldung")->isVisible());
    QCOMPARE(tabelle()->item(3, 3)->text(), "erfüllt");
    QCOMPARE(label("Nachweis_Ergebnis")->text(), "Nachweis nicht erfüllt – Empfehlung: 35 mm², 63 A");

    // A list picked with the keyboard; an Anordnung for single layers does
    // not fit method A2, and its message stands beside the list.
    liste("Nachweis_Anordnung")->setFocus();
    // Down moves the Anordnung list from entry 0 to entry 1. Up returns it to 0, which clears the
    // message and shows the table again.
    pressKey(Qt::Key_Down);
    QCOMPARE(fixture.window().formular().NachweisEingaben().Anordnung, 1);
    QCOMPARE(label("Nachweis_Anordnung_Meldung")->text(),
             "Die Anordnung „Einlagig auf Wand oder Boden“ gilt nur für die Verlegearten C und E.");
    QVERIFY(!label("Nachweis_Zv_Meldung")->isVisible());
    pressKey(Qt::Key_Up);
    QVERIFY(!label("Nachweis_Anordnung_Meldung")->isVisible());
    QVERIFY(tabelle()->isVisible());
  }

  // A Nachweis input marks the file as modified, not the results as out of
  // date; an opened file's Nachweis stands on the page.
  void anInputMarksTheFileAndAFileUpdatesThePage() {
    QTemporaryDir Ordner;
    const QString Pfad = Ordner.filePath("aufgabe.strang");
    fixture.clickTask("Aufgabe30_25");
    QVERIFY(fixture.window().fileHandling().speichernNach(Pfad));
    zeigen();
    feld("Nachweis_Zv")->setFocus();
    typeText("0,65");
    QVERIFY(fixture.window().isWindowModified());
    QVERIFY(!fixture.window().formular().Veraltet());
    // Four Backspaces remove "0,65" and bring back the saved text, and with it the unmodified
    // state.
    pressKey(Qt::Key_Backspace);
    pressKey(Qt::Key_Backspace);
    pressKey(Qt::Key_Backspace);
    pressKey(Qt::Key_Backspace);
    QVERIFY(!fixture.window().isWindowModified());

    fixture.control<QTabWidget>("TabbedNotebook1")->setCurrentIndex(1);
    fixture.clickTask("Aufgabe_1");
    zeigen();
    QCOMPARE(label("Nachweis_Ergebnis")->text(),
             "Nachweis erfüllt – Abschaltbedingung nicht geprüft: Zv fehlt");
    // The answer is queued before opening, for the question that the example's changed inputs
    // raise.
    fixture.answerBox("Verwerfen");  // the example changed the file's inputs
    QVERIFY(fixture.window().fileHandling().oeffnenDatei(Pfad));
    fixture.takeBoxes();
    QVERIFY(fixture.control<NachweisSeite>("Seite_Nachweis")->veraltet());  // opening went back to page 1
    zeigen();
    QVERIFY(tabelle()->isVisible());
    QCOMPARE(label("Nachweis_Ergebnis")->text(), "Nachweis nicht erfüllt – Empfehlung: 25 mm², 63 A");
  }

  // Hidden, the page only notes that it is out of date; shown, it catches up.
  // "Neu" brings back the defaults.
  void aHiddenPageCatchesUpWhenShown() {
    auto* seite = fixture.control<NachweisSeite>("Seite_Nachweis");
    zeigen();
    feld("Nachweis_Ia")->setFocus();
    typeText("300");
    fixture.control<QTabWidget>("TabbedNotebook1")->setCurrentIndex(1);
    fixture.clickTask("Aufgabe30_25");
    QVERIFY(seite->veraltet());
    QVERIFY(tabelle()->rowCount() == 0);
    zeigen();
    QVERIFY(!seite->veraltet());
    QCOMPARE(tabelle()->rowCount(), 4);
    QCOMPARE(feld("Nachweis_Ia")->text(), "300");  // the examples leave the inputs

    fixture.window().Neu();
    QCOMPARE(fixture.control<QTabWidget>("TabbedNotebook1")->currentIndex(), 1);
    zeigen();
    QCOMPARE(feld("Nachweis_Ia")->text(), "");
    QVERIFY(!tabelle()->isVisible());
  }

 private:
  // Processing the events lets the newly built controls become visible before the check. If that
  // check fails, only this helper returns, and the calling test continues.
  void zeigen() {
    fixture.control<QTabWidget>("TabbedNotebook1")->setCurrentIndex(NachweisSeiteIndex);
    // Controls made while the page is shown appear with the next events.
    QCoreApplication::processEvents();
    QVERIFY(fixture.control("Seite_Nachweis")->isVisible());
  }
  // These helpers find a page control by its object name.
  QComboBox* liste(const char* name) { return fixture.control<QComboBox>(name); }
  QLineEdit* feld(const char* name) { return fixture.control<QLineEdit>(name); }
  QLabel* label(const char* name) { return fixture.control<QLabel>(name); }
  QTableWidget* tabelle() { return fixture.control<QTableWidget>("Nachweis_Tabelle"); }
  QTableWidget* werte() { return fixture.control<QTableWidget>("Nachweis_Werte"); }

  WindowFixture fixture;
};

QTEST_MAIN(NachweisSeiteTest)
#include "nachweis_seite_test.moc"
