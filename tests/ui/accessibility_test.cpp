// What a screen reader announces for the window's controls: each control's
// caption, or for edits, lists and grids the caption or label beside them.

#include <QAbstractButton>
#include <QAccessible>
#include <QTabWidget>
#include <QTest>

#include "window_fixture.h"

namespace {

QString accessibleName(QWidget* widget) {
  QAccessibleInterface* face = QAccessible::queryAccessibleInterface(widget);
  return face != nullptr ? face->text(QAccessible::Name) : QString();
}

QString describe(const QWidget* widget) {
  const QString name = widget->objectName();
  return name.isEmpty() ? QString::fromLatin1(widget->metaObject()->className()) : name;
}

// Widgets the user works with: those that take the focus, and buttons.
// Qt's own parts of a grid (the corner button) and the notebook frame, whose
// tabs carry the page names, are not controls of their own.
bool isControl(const QWidget* widget) {
  if (qobject_cast<const QTabWidget*>(widget) != nullptr) return false;
  if (widget->inherits("QTableCornerButton")) return false;
  return widget->focusPolicy() != Qt::NoFocus || qobject_cast<const QAbstractButton*>(widget) != nullptr;
}

}  // namespace

class AccessibilityTest : public QObject {
  Q_OBJECT

 private slots:
  void init() { fixture.start(); }
  void cleanup() { fixture.finish(); }

  void namesFromCaptionsAndLabels_data() {
    QTest::addColumn<QString>("control");
    QTest::addColumn<QString>("name");
    // Group boxes inside "Eingabefeld": Qt would announce the outer caption.
    QTest::newRow("GroupBox3") << "GroupBox3"
                               << "Spannung";
    QTest::newRow("GroupBox1") << "GroupBox1"
                               << "Verluste";
    QTest::newRow("GroupBox5") << "GroupBox5"
                               << "Umgebungstemperatur in Celsius";
    QTest::newRow("GroupBox6") << "GroupBox6"
                               << "Gleichzeitigkeitsfaktor";
    QTest::newRow("GroupBox4") << "GroupBox4"
                               << "Beispiel Aufgaben";
    QTest::newRow("AnzahlLeitungenRadio") << "AnzahlLeitungenRadio"
                                          << "Anzahl der Leitungen";
    QTest::newRow("Beispiele") << "Beispiele"
                               << "Eingabefeld";
    QTest::newRow("GroupBox2") << "GroupBox2"
                               << "Ausgabefeld";
    // Edits and the radio group without a caption: their group's caption.
    QTest::newRow("Edit_U") << "Edit_U"
                            << "Spannung";
    QTest::newRow("VerlusteRadio") << "VerlusteRadio"
                                   << "Verluste";
    QTest::newRow("Edit_Verluste") << "Edit_Verluste"
                                   << "Verluste";
    QTest::newRow("TemperaturUpDown") << "TemperaturUpDown"
                                      << "Umgebungstemperatur in Celsius";
    QTest::newRow("Temperatur_txt") << "Temperatur_txt"
                                    << "Umgebungstemperatur in Celsius";
    QTest::newRow("GleichzeitigkeitsFaktor_txt") << "GleichzeitigkeitsFaktor_txt"
                                                 << "Gleichzeitigkeitsfaktor";
    QTest::newRow("ScrollBox1") << "ScrollBox1"
                                << "Beispiel Aufgaben";
    // The label beside the control, not the group around it.
    QTest::newRow("TempFaktor_txt") << "TempFaktor_txt"
                                    << "Urechnungsfaktor";
    QTest::newRow("StringGrid1") << "StringGrid1"
                                 << "Hier Werte eingeben";
    // No caption or label at all.
    QTest::newRow("ListBox1") << "ListBox1"
                              << "Bericht";
    QTest::newRow("StringGrid2") << "StringGrid2"
                                 << "Ausgabetabelle";
    QTest::newRow("Image1") << "Image1"
                            << "Bild";
  }

  void namesFromCaptionsAndLabels() {
    QFETCH(QString, control);
    QFETCH(QString, name);
    QWidget* widget = fixture.window().findChild<QWidget*>(control);
    QVERIFY2(widget != nullptr, qPrintable(control));
    QCOMPARE(accessibleName(widget), name);
  }

  // On Linux Qt names a drop-down list after its current entry and announces
  // the group around it as its label; the description says what it chooses.
  void dropDownListsAreLabelledAndDescribed_data() {
    QTest::addColumn<QString>("control");
    QTest::addColumn<QString>("label");
    QTest::addColumn<QString>("description");
    QTest::newRow("VerlegungsArtComboBox") << "VerlegungsArtComboBox"
                                           << "Eingabefeld"
                                           << "Verlegungsart";
    QTest::newRow("StromArt_ComboBox") << "StromArt_ComboBox"
                                       << "Spannung"
                                       << "Stromart";
  }

  void dropDownListsAreLabelledAndDescribed() {
    QFETCH(QString, control);
    QFETCH(QString, label);
    QFETCH(QString, description);
    QWidget* widget = fixture.window().findChild<QWidget*>(control);
    QVERIFY2(widget != nullptr, qPrintable(control));
    QAccessibleInterface* face = QAccessible::queryAccessibleInterface(widget);
    QStringList labels;
    for (const auto& [labelFace, relation] : face->relations(QAccessible::Label))
      labels << labelFace->text(QAccessible::Name);
    QCOMPARE(labels, QStringList{label});
    QCOMPARE(face->text(QAccessible::Description), description);
  }

  // Catches a control added later without a name, such as an arrow button.
  void everyControlHasAName() {
    QStringList nameless;
    const auto widgets = fixture.window().findChildren<QWidget*>();
    for (QWidget* widget : widgets) {
      if (widget->isVisibleTo(&fixture.window()) && isControl(widget) && accessibleName(widget).isEmpty())
        nameless << describe(widget) + " in " + describe(widget->parentWidget());
    }
    QVERIFY2(nameless.isEmpty(), qPrintable("without an accessible name: " + nameless.join(", ")));
  }

 private:
  WindowFixture fixture;
};

QTEST_MAIN(AccessibilityTest)
#include "accessibility_test.moc"
