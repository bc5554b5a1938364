// The window's controls as the user meets them: every control by its
// objectName with its kind, parent, rectangle, texts and font, the other
// fixed settings, and the keyboard focus order.

#include <QComboBox>
#include <QFontInfo>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QStatusBar>
#include <QTabWidget>
#include <QTest>

#include "ui/toolkit/radio_group.h"
#include "ui/grids/string_grid.h"
#include "window_fixture.h"

namespace {

// The combo box must list exactly these entries in this order, character for character, including
// the two blanks after "Wand /" in the fourth entry, since QCOMPARE of string lists is exact.
const QStringList VerlegungsArten = {
    "(H07V-U/-R/-K, H07V3-U/-R/-K) / A1: In wärmegedämmten Wänden im Elektro-Installationsrohr / "
    "Aderleitung",
    "(NYM, NYMZ, NYMT, NYBUY, NYY,N05VV-UU/-R) / A2: In wärmegedämmten Wänden im "
    "Elektro-Installationsrohr / Mehradrige Kabel und Mantelleitungen",
    "(H07V-U/-R/-K, H07V3-U/-R/-K) / B1: im Elektro-Installationsrohr auf der Wand / Aderleitung",
    "(NYM, NYMZ, NYMT, NYBUY, NYY,N05VV-U/-R) / B2: im Elektro-Installationsrohr auf der Wand /  "
    "Mehradrige Kabel und Mantelleitungen",
    "(NYM, NYMZ, NYMT, NYIF, NYIFY, NYBUY, NYDY, NYY, N05VV-U/-R) / C: Verlegung auf und in der "
    "Wand Kabel und Mantelleitungen Abstand zur Wand:<=0,3 * d",
    "(NYM, NYMZ, NYMT, NYIF, NYIFY, NYBUY, NYDY, NYY, N05VV-U/-R) / E: Mehradrige Kabel und "
    "Mantelleitungen Abstand zur Wand:>=0,3 * d",
};

// The caption or text a user reads on a control.
QString textOf(const QWidget* control) {
  // Labels, buttons, line edits and group boxes each give the text a user reads on them.
  if (auto* label = qobject_cast<const QLabel*>(control)) return label->text();
  if (auto* button = qobject_cast<const QAbstractButton*>(control)) return button->text();
  if (auto* edit = qobject_cast<const QLineEdit*>(control)) return edit->text();
  if (auto* group = qobject_cast<const QGroupBox*>(control)) return group->title();
  // Any other kind (grids, lists, combo boxes, tab widgets, the arrows) gives an empty string,
  // which is the default text in the data rows.
  return {};
}

// The entries of a list, a radio group or the notebook's tabs.
QStringList itemsOf(const QWidget* control) {
  QStringList items;
  // The three checks are independent; a widget that is none of these kinds gives an empty list,
  // the default for items in the data rows.
  if (auto* combo = qobject_cast<const QComboBox*>(control))
    for (int i = 0; i < combo->count(); ++i) items << combo->itemText(i);
  if (auto* radio = qobject_cast<const RadioGroup*>(control))
    for (int i = 0; i < radio->count(); ++i) items << radio->button(i)->text();
  if (auto* notebook = qobject_cast<const QTabWidget*>(control))
    for (int i = 0; i < notebook->count(); ++i) items << notebook->tabText(i);
  return items;
}

// The controls that take the keyboard focus, in the order of the focus
// chain; each focusable widget counts for the named control it belongs to.
QStringList focusOrder(QWidget* window, const QStringList& named) {
  QStringList order;
  // The walk starts after the window and ends when the focus chain comes back round to it, so
  // every widget in the chain is seen once.
  for (QWidget* widget = window->nextInFocusChain(); widget != window; widget = widget->nextInFocusChain()) {
    // A widget is skipped if Tab cannot reach it, if it is hidden within the window, or if it
    // hands its focus on to a proxy.
    if (!(widget->focusPolicy() & Qt::TabFocus) || !widget->isVisibleTo(window) ||
        widget->focusProxy() != nullptr)
      continue;
    QWidget* owner = widget;
    while (owner != window && !named.contains(owner->objectName())) owner = owner->parentWidget();
    // A widget with no named ancestor shows up under its class name, so an unexpected focus stop
    // makes the comparison fail.
    const QString name = owner == window ? widget->metaObject()->className() : owner->objectName();
    // Only consecutive repeats are merged, so the six buttons of a radio group count once, but a
    // control reached again later appears twice.
    if (order.isEmpty() || order.back() != name) order << name;
  }
  return order;
}

}  // namespace

// Checks the window's fixed layout against recorded values; Qt Test runs init and cleanup around
// every slot and every data row, so each one sees a freshly started window.
class FrmStrangwerkLayoutTest : public QObject {
  Q_OBJECT

 private slots:
  void init() { fixture.start(); }
  void cleanup() { fixture.finish(); }

  void window() {
    TFrm_Strangwerk& window = fixture.window();
    QCOMPARE(window.objectName(), "Frm_Strangwerk");
    QCOMPARE(window.windowTitle(), "Strangwerk   EMail:kontakt@strangwerk.example");
    // The client area is 882 x 594 between the menu bar and the status bar;
    // the window is fixed at that plus the bars.
    QWidget* client = window.clientArea();
    QCOMPARE(client->objectName(), "ClientArea");
    QCOMPARE(client->size(), QSize(882, 594));
    // The client area begins right below the menu bar, at x 0.
    QCOMPARE(client->mapTo(&window, QPoint(0, 0)), QPoint(0, window.menuBar()->height()));
    QVERIFY(window.menuBar()->height() > 0);
    QVERIFY(window.statusBar()->height() > 0);
    // The fixed size is 882 wide and menu bar height plus 594 plus status bar height tall; minimum
    // and maximum both equal it, so the window cannot be resized.
    const QSize windowSize(882, window.menuBar()->height() + 594 + window.statusBar()->height());
    QCOMPARE(window.size(), windowSize);
    QCOMPARE(window.minimumSize(), windowSize);
    QCOMPARE(window.maximumSize(), windowSize);
    QCOMPARE(window.statusBar()->geometry().top(), window.menuBar()->height() + 594);
    const Qt::WindowFlags flags = window.windowFlags();
    // Only the close button may be offered; minimize and maximize must be absent.
    QVERIFY(flags & Qt::WindowCloseButtonHint);
    QVERIFY(!(flags & Qt::WindowMinimizeButtonHint));
    QVERIFY(!(flags & Qt::WindowMaximizeButtonHint));
    const QString family = QFontInfo(window.font()).family();
    // Either of the two families is accepted; on failure QVERIFY2 prints the family that was
    // actually found.
    QVERIFY2(family == "MS Sans Serif" || family == "Liberation Sans", qPrintable(family));
    QCOMPARE(window.font().pixelSize(), 11);
  }

  // The menus with their entries (mnemonics marked with &) and the
  // platform's standard keys; the copy entries leave Ctrl+C to the control
  // with the focus.
  void menus() {
    QStringList shown;
    for (QAction* menu : fixture.window().menuBar()->actions()) {
      QStringList entries;
      // Separators are skipped, and an entry shows as its text followed by a blank and its
      // shortcut if it has one, e.g. "A&lles kopieren Ctrl+Shift+C".
      for (QAction* entry : menu->menu()->actions())
        if (!entry->isSeparator())
          entries << entry->text() + (entry->shortcut().isEmpty() ? "" : " " + entry->shortcut().toString());
      // Each menu becomes one string, "title: entry, entry", in menu bar order.
      shown << menu->text() + ": " + entries.join(", ");
    }
    // Where the platform has no key of its own, the common one.
    auto key = [](QKeySequence::StandardKey standard, const char* otherwise = "") {
      // A standard key with no binding on this platform gives an empty sequence; then the given
      // fallback is used, and an empty fallback leaves just the blank.
      const QKeySequence keys(standard);
      return " " + (keys.isEmpty() ? QString(otherwise) : keys.toString());
    };
    QCOMPARE(shown,
             QStringList({
                 "&Datei: &Neu" + key(QKeySequence::New) + ", Ö&ffnen…" + key(QKeySequence::Open) +
                     ", &Zuletzt geöffnet, &Speichern" + key(QKeySequence::Save) + ", Speichern &unter…" +
                     key(QKeySequence::SaveAs, "Ctrl+Shift+S") + ", &Titel und Notizen…, &Drucken…" +
                     key(QKeySequence::Print) + ", Druck&vorschau…, Als &PDF exportieren…, &Beenden" +
                     key(QKeySequence::Quit, "Ctrl+Q"),
                 "&Bearbeiten: &Rückgängig" + key(QKeySequence::Undo) +
                     ", &Bericht kopieren, &Ausgabetabelle kopieren, A&lles kopieren Ctrl+Shift+C",
                 "&Hilfe: &Verlegearten F1, Ü&ber Strangwerk",
             }));
    // Undo is the window's key; a text field keeps it for its own undo.
    QCOMPARE(fixture.window().menus().Rueckgaengig->shortcutContext(), Qt::WindowShortcut);
  }

  // The status bar keeps an empty note at its right end for later notes.
  void statusNote() {
    QLabel* note = fixture.window().statusNote();
    QVERIFY(note != nullptr);
    // The note is a child of the status bar itself.
    QCOMPARE(note->parentWidget(), fixture.window().statusBar());
    QVERIFY(note->text().isEmpty());
    note->setText("Hinweis");
    // A temporary message hides the status bar's normal widgets but not its permanent ones, so the
    // note staying visible shows it sits among the permanent widgets.
    fixture.window().statusBar()->showMessage("Berechnet");
    QVERIFY(note->isVisible());
    // The note must end within 20 pixels of the status bar's right edge.
    QVERIFY(note->geometry().right() >= fixture.window().statusBar()->width() - 20);
  }

  void windowStaysFixedWhenResized() {
    const QSize fixed = fixture.window().size();
    // Minimum and maximum size are equal, so the requested 1000 x 700 must change nothing.
    fixture.window().resize(1000, 700);
    QCOMPARE(fixture.window().size(), fixed);
    QCOMPARE(fixture.window().clientArea()->size(), QSize(882, 594));
  }

  // Each row is named by the objectName of the control it describes; controls() reads that name
  // back through currentDataTag.
  void controls_data() {
    QTest::addColumn<QString>("parent");
    QTest::addColumn<QString>("kind");
    QTest::addColumn<QRect>("rect");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QStringList>("items");
    QTest::addColumn<int>("pixelSize");
    QTest::addColumn<bool>("bold");

    // Most controls need only name, parent, kind and rectangle; text defaults to empty, items to
    // none, the font to 11 pixels, not bold.
    auto row = [](const char* name, const char* parent, const char* kind, QRect rect,
                  const QString& text = {}, const QStringList& items = {}, int pixelSize = 11,
                  bool bold = false) {
      QTest::newRow(name) << QString(parent) << QString(kind) << rect << text << items << pixelSize << bold;
    };
    const char* window = "ClientArea";
    const char* bild = "Seite_Bild";
    const char* berechnung = "Seite_Berechnung";
    // The task buttons live in the content widget of ScrollBox1, not in the scroll area itself, so
    // their x values run past its width of 297.
    const char* buttons = "ScrollBox1_Inhalt";

    row("TabbedNotebook1", window, "QTabWidget", {0, 0, 881, 553}, {},
        {"Bild", "Berechnung für Kupferleitungen", "Rechenweg", "Übung", "Nachweis"});
    row("Label3", window, "QLabel", {40, 560, 809, 29},
        "Für die Richtigkeit der Lösungen übernimmt der Autor keine Garantie.", {}, 24, true);
    row("Image1", bild, "Beispielbild", {16, 16, 841, 497});
    row("Beispiele", berechnung, "QGroupBox", {0, 0, 865, 265}, "Eingabefeld");
    row("GroupBox2", berechnung, "QGroupBox", {0, 264, 865, 257}, "Ausgabefeld");

    row("VerlegungsArtComboBox", "Beispiele", "QComboBox", {5, 16, 852, 22}, {}, VerlegungsArten);
    row("GroupBox3", "Beispiele", "QGroupBox", {8, 64, 121, 81}, "Spannung");
    row("StromArt_ComboBox", "GroupBox3", "QComboBox", {8, 16, 97, 22}, {}, {"Wechselstrom", "Drehstrom"});
    row("Edit_U", "GroupBox3", "QLineEdit", {8, 40, 57, 21}, "230");
    row("Label1", "GroupBox3", "QLabel", {72, 40, 37, 24}, "Volt", {}, 19, true);
    row("GroupBox1", "Beispiele", "QGroupBox", {8, 152, 121, 97}, "Verluste");
    row("VerlusteRadio", "GroupBox1", "RadioGroup", {8, 16, 73, 49}, "", {"Uv in %", "Pv in %"});
    row("Edit_Verluste", "GroupBox1", "QLineEdit", {8, 68, 73, 21}, "3,0");
    row("Label2", "GroupBox1", "QLabel", {88, 64, 17, 24}, "%", {}, 19, true);
    row("GroupBox5", "Beispiele", "QGroupBox", {136, 64, 177, 81}, "Umgebungstemperatur in Celsius");
    row("TemperaturUpDown", "GroupBox5", "UpDown", {16, 16, 25, 33});
    row("Temperatur_txt", "GroupBox5", "QLineEdit", {48, 24, 33, 21}, "25");
    row("Label10", "GroupBox5", "QLabel", {88, 24, 11, 20}, "C", {}, 16, false);
    row("Label11", "GroupBox5", "QLabel", {16, 56, 106, 13}, "Urechnungsfaktor:", {}, 11, true);
    // The start text uses a point, unlike the comma the temperature handler writes later.
    row("TempFaktor_txt", "GroupBox5", "QLineEdit", {128, 48, 41, 21}, "1.0");
    row("GroupBox6", "Beispiele", "QGroupBox", {328, 64, 121, 81}, "Gleichzeitigkeitsfaktor");
    row("GleichzeitigkeitsFaktor_txt", "GroupBox6", "QLineEdit", {16, 32, 65, 21}, "100");
    row("Label5", "GroupBox6", "QLabel", {88, 32, 15, 24}, "%", {}, 19, false);
    row("GroupBox4", "Beispiele", "QGroupBox", {136, 152, 313, 97}, "Beispiel Aufgaben");
    row("ScrollBox1", "GroupBox4", "QScrollArea", {8, 24, 297, 57});
    row("Aufgabe_1", buttons, "QPushButton", {0, 8, 89, 25}, "Aufgabe: 1");
    row("Aufgabe_2", buttons, "QPushButton", {96, 8, 89, 25}, "Aufgabe: 2");
    row("Aufgabe_3", buttons, "QPushButton", {192, 8, 89, 25}, "Aufgabe: 3");
    // The texts are exact, so "Aufgabe:4" must keep its missing blank.
    row("Aufgabe_4", buttons, "QPushButton", {296, 8, 75, 25}, "Aufgabe:4");
    row("Aufgabe_5", buttons, "QPushButton", {384, 8, 75, 25}, "Aufgabe: 5");
    row("Aufgabe_6", buttons, "QPushButton", {472, 8, 75, 25}, "Aufgabe:6");
    row("Aufgabe_7", buttons, "QPushButton", {560, 8, 75, 25}, "Aufgabe:7");
    row("Aufgabe_8", buttons, "QPushButton", {648, 8, 75, 25}, "Aufgabe:8");
    row("Aufgabe30_23", buttons, "QPushButton", {736, 8, 89, 25}, "Aufgabe: 30.23");
    row("Aufgabe30_24", buttons, "QPushButton", {839, 8, 90, 25}, "Aufgabe: 30.24");
    row("Aufgabe30_25", buttons, "QPushButton", {943, 8, 90, 25}, "Aufgabe: 30.25");
    row("Aufgabe30_34", buttons, "QPushButton", {1048, 8, 89, 25}, "Aufgabe: 30.34");
    row("Aufgabe30_35", buttons, "QPushButton", {1151, 8, 90, 25}, "Aufgabe: 30.35");
    row("Aufgabe30_36", buttons, "QPushButton", {1255, 8, 90, 25}, "Aufgabe: 30.36");
    row("AnzahlLeitungenRadio", "Beispiele", "RadioGroup", {456, 64, 113, 153}, "Anzahl der Leitungen",
        {"1 Leitung", "2 Leitungen", "3 Leitungen", "4 Leitungen", "5 Leitungen", "6 Leitungen"});
    row("AllesLoeschen1", "Beispiele", "QPushButton", {456, 224, 113, 25}, "Alles Löschen");
    row("Label4", "Beispiele", "QLabel", {584, 48, 176, 20}, "Hier Werte eingeben :", {}, 16, true);
    row("StringGrid1", "Beispiele", "StringGrid", {584, 72, 281, 177});

    row("ListBox1", "GroupBox2", "QListWidget", {8, 16, 377, 185});
    row("Berechnen_cmd", "GroupBox2", "QPushButton", {136, 216, 113, 25}, "Berechnen", {}, 16, true);
    row("AllesLoeschen2", "GroupBox2", "QPushButton", {288, 216, 75, 25}, "Alles Löschen");
    row("StringGrid2", "GroupBox2", "StringGrid", {392, 16, 465, 225});
  }

  void controls() {
    QFETCH(QString, parent);
    QFETCH(QString, kind);
    QFETCH(QRect, rect);
    QFETCH(QString, text);
    QFETCH(QStringList, items);
    QFETCH(int, pixelSize);
    QFETCH(bool, bold);

    // A name with no matching control gives null, which fails here before any member is read.
    const QWidget* control = fixture.control(QTest::currentDataTag());
    QVERIFY(control != nullptr);
    // inherits also accepts a subclass of kind; on failure the message shows the actual class
    // name.
    QVERIFY2(control->inherits(qPrintable(kind)), control->metaObject()->className());
    QCOMPARE(control->parentWidget()->objectName(), parent);
    // geometry is relative to the parent checked above, so each rectangle is in its parent's
    // coordinates.
    QCOMPARE(control->geometry(), rect);
    QCOMPARE(textOf(control), text);
    QCOMPARE(itemsOf(control), items);
    QCOMPARE(control->font().pixelSize(), pixelSize);
    QCOMPARE(control->font().bold(), bold);
  }

  void pagesBeginBelowTheTabRow() {
    auto* notebook = fixture.control<QTabWidget>("TabbedNotebook1");
    for (const char* page : {"Seite_Bild", "Seite_Berechnung"})
      QCOMPARE(fixture.control(page)->mapTo(notebook, QPoint(0, 0)), QPoint(4, 31));
    // The calculation page is the one shown at start.
    QCOMPARE(notebook->currentWidget()->objectName(), "Seite_Berechnung");
  }

  void controlSettings() {
    for (const char* name : {"StromArt_ComboBox", "VerlegungsArtComboBox"}) {
      auto* list = fixture.control<QComboBox>(name);
      QVERIFY(!list->isEditable());
      // The row height is measured in the popup list of each combo box, and must be 16 pixels.
      QCOMPARE(list->view()->sizeHintForRow(0), 16);
    }
    QVERIFY(fixture.control<QLineEdit>("Temperatur_txt")->isReadOnly());
    QVERIFY(fixture.control<QLineEdit>("TempFaktor_txt")->isReadOnly());
    for (const char* name : {"Edit_U", "Edit_Verluste", "GleichzeitigkeitsFaktor_txt"})
      QVERIFY(!fixture.control<QLineEdit>(name)->isReadOnly());

    auto* radio = fixture.control<RadioGroup>("AnzahlLeitungenRadio");
    QVERIFY(radio->autoFillBackground());
    // The radio group fills its own background, which must be this grey.
    QCOMPARE(radio->palette().color(QPalette::Window), QColor(192, 192, 192));
    QCOMPARE(fixture.control("Berechnen_cmd")->palette().color(QPalette::ButtonText), QColor(Qt::black));
    QCOMPARE(fixture.control<QLabel>("Label3")->alignment() & Qt::AlignHorizontal_Mask, Qt::AlignHCenter);

    auto* list = fixture.control<QListWidget>("ListBox1");
    QCOMPARE(list->selectionMode(), QAbstractItemView::SingleSelection);
    QVERIFY(!list->isSortingEnabled());

    auto* scrollBox = fixture.control<QScrollArea>("ScrollBox1");
    // 1345 is the right edge of the last task button, 1255 + 90, so the content is exactly as wide
    // as the buttons need.
    QCOMPARE(scrollBox->widget()->width(), 1345);
    // The content is far wider than the 297 pixel scroll area, so the horizontal scroll bar must
    // be visible.
    QVERIFY(scrollBox->horizontalScrollBar()->isVisible());
  }

  void gridColumnsAndRows_data() {
    QTest::addColumn<QList<int>>("widths");
    // The data tag names the grid, and the list gives its column count and each column's width in
    // pixels.
    QTest::addRow("StringGrid1") << QList<int>{64, 65, 64, 64};
    QTest::addRow("StringGrid2") << QList<int>{90, 90, 90, 90, 90};
  }

  void gridColumnsAndRows() {
    QFETCH(QList<int>, widths);
    auto* grid = fixture.control<StringGrid>(QTest::currentDataTag());
    QCOMPARE(grid->columnCount(), widths.size());
    for (int column = 0; column < grid->columnCount(); ++column)
      QCOMPARE(grid->cellRect(column, 1).width(), widths[column]);
    for (int row = 0; row < grid->rowCount(); ++row) QCOMPARE(grid->cellRect(1, row).height(), 24);
  }

  void focusOrder() {
    // The expected order is not the order on screen (Aufgabe30_24 comes before Aufgabe_1). The
    // same list is also the set of named controls that focusOrder credits child widgets to.
    const QStringList expected = {"TabbedNotebook1",
                                  // Beispiele
                                  "StringGrid1", "AnzahlLeitungenRadio", "Edit_Verluste", "VerlusteRadio",
                                  "StromArt_ComboBox", "Edit_U", "AllesLoeschen1", "Aufgabe30_24",
                                  "Aufgabe30_25", "Aufgabe30_35", "Aufgabe30_36", "Aufgabe_1", "Aufgabe_2",
                                  "Aufgabe_3", "Aufgabe30_34", "Aufgabe30_23", "Aufgabe_4", "Aufgabe_5",
                                  "Aufgabe_6", "Aufgabe_7", "Aufgabe_8", "VerlegungsArtComboBox",
                                  "Temperatur_txt", "TempFaktor_txt", "GleichzeitigkeitsFaktor_txt",
                                  // GroupBox2
                                  "StringGrid2", "ListBox1", "AllesLoeschen2", "Berechnen_cmd"};
    // The :: picks the free function from the anonymous namespace, which this slot's name would
    // otherwise hide.
    QCOMPARE(::focusOrder(&fixture.window(), expected), expected);
  }

  void firstFocusIsTheTabRow() {
    QWidget* focus = QApplication::focusWidget();
    QVERIFY(focus != nullptr);
    // At start the focus is on a direct child of the notebook, not on any control inside a page.
    QCOMPARE(focus->parentWidget(), fixture.control("TabbedNotebook1"));
  }

 private:
  // One fixture for all slots, started and finished by init and cleanup.
  WindowFixture fixture;
};

// QTEST_MAIN supplies main, which creates the application object and runs the slots in order.
QTEST_MAIN(FrmStrangwerkLayoutTest)
#include "frm_strangwerk_layout_test.moc"
