// Construction of the window's controls with their start values. Positions
// are pixel rectangles (left, top, width, height) in the parent's client area.

#include <QAbstractButton>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollArea>
#include <QTabBar>
#include <QTabWidget>
#include <QVBoxLayout>

#include <algorithm>
#include <vector>

#include "ui/toolkit/fixed_height_delegate.h"
#include "ui/toolkit/fonts.h"
#include "ui/window/frm_strangwerk.h"
#include "formular/gitter_beschriftung.h"
#include "ui/rechenweg/beispielbild.h"
#include "ui/toolkit/notebook_style.h"
#include "ui/toolkit/radio_group.h"
#include "ui/rechenweg/rechenweg_seite.h"
#include "ui/uebung/uebung_seite.h"
#include "ui/nachweis/nachweis_seite.h"
#include "ui/grids/string_grid.h"

namespace {

// The client area's fixed size: ClientArea is pinned to it in createWindow, so no layout can grow
// or shrink the window. The notebook (553 high) and Label3 (top 560, height 29, ending at 589)
// both fit inside its 594.
constexpr QSize ClientSize{882, 594};
// Handed to the NotebookStyle that createNotebook installs on TabbedNotebook1.
constexpr QPoint PageOrigin{4, 31};
// Width of the inner widget in ScrollBox1. It must reach the right edge of the last example
// button: Aufgabe30_36 starts at 1255 and is 90 wide, which ends at 1345. A button placed further
// right needs a larger value, or it is clipped.
constexpr int ScrollBoxContentWidth = 1345;
// One row height shared by both grids, so input and output rows line up in size.
constexpr int GridRowHeight = 24;

const QString Caption = QStringLiteral("Strangwerk   EMail:kontakt@strangwerk.example");

// The entries of VerlegungsArtComboBox, in order. anzeigen selects by the form's index, so an
// entry's position is its meaning; reordering or inserting here shifts every stored index.
const QStringList VerlegungsArten = {
    "(H07V-U/-R/-K, H07V3-U/-R/-K) / A1: In wärmegedämmten Wänden im "
    "Elektro-Installationsrohr / Aderleitung",
    "(NYM, NYMZ, NYMT, NYBUY, NYY,N05VV-UU/-R) / A2: In wärmegedämmten Wänden im "
    "Elektro-Installationsrohr / Mehradrige Kabel und Mantelleitungen",
    "(H07V-U/-R/-K, H07V3-U/-R/-K) / B1: im Elektro-Installationsrohr auf der Wand / "
    "Aderleitung",
    "(NYM, NYMZ, NYMT, NYBUY, NYY,N05VV-U/-R) / B2: im Elektro-Installationsrohr auf der "
    "Wand /  Mehradrige Kabel und Mantelleitungen",
    "(NYM, NYMZ, NYMT, NYIF, NYIFY, NYBUY, NYDY, NYY, N05VV-U/-R) / C: Verlegung auf und in "
    "der Wand Kabel und Mantelleitungen Abstand zur Wand:<=0,3 * d",
    "(NYM, NYMZ, NYMT, NYIF, NYIFY, NYBUY, NYDY, NYY, N05VV-U/-R) / E: Mehradrige Kabel und "
    "Mantelleitungen Abstand zur Wand:>=0,3 * d",
};

// By position in StromArt_ComboBox: index 0 is "Wechselstrom" and 1 is "Drehstrom", matching the
// index the form supplies.
const QStringList Stromarten = {"Wechselstrom", "Drehstrom"};
// The two buttons of VerlusteRadio; createLossGroup checks index 0 ("Uv in %") at start.
const QStringList Verlustarten = {"Uv in %", "Pv in %"};
// Item i stands for i + 1 lines. createInputArea selects StartLeitungen - 1, so StartLeitungen 3
// gives index 2, "3 Leitungen".
const QStringList LeitungsAnzahlen = {"1 Leitung",   "2 Leitungen", "3 Leitungen",
                                      "4 Leitungen", "5 Leitungen", "6 Leitungen"};

// Creates a control as a child of parent, named and placed. The control's
// own constructor arguments come first, as Qt's constructors take the parent
// last.
template <class Control, class... Args>
Control* place(QWidget* parent, const char* name, QRect rect, Args&&... args) {
  // Passing the parent hands ownership to it: Qt deletes the control with its parent, so none of
  // these controls is deleted by hand.
  auto* control = new Control(std::forward<Args>(args)..., parent);
  // The object name is what WindowGuide looks up with findChild ("StringGrid2", "Berechnen_cmd",
  // "AllesLoeschen1"). Renaming a control silently disables those lookups.
  control->setObjectName(name);
  // Absolute placement in the parent's client area; no layout manages these controls.
  control->setGeometry(rect);
  return control;
}

// A label with its own pixel size and weight, anchored top-left so its text stays put when the
// rectangle is taller than the text.
QLabel* label(QWidget* parent, const char* name, QRect rect, const QString& text, int pixelSize,
              QFont::Weight weight) {
  auto* control = place<QLabel>(parent, name, rect, text);
  control->setFont(uiFont(pixelSize, weight));
  control->setAlignment(Qt::AlignLeft | Qt::AlignTop);
  return control;
}

// A list to pick from, nothing typed; no entry is selected until FormCreate.
QComboBox* dropDownList(QWidget* parent, const char* name, QRect rect, const QStringList& items) {
  auto* control = place<QComboBox>(parent, name, rect);
  // The delegate is parented to the combo, so it is deleted with it, and draws each popup entry.
  control->setItemDelegate(new FixedHeightDelegate(16, control));
  control->addItems(items);
  // As many visible rows as entries, so the popup never scrolls. The six Verlegungsarten show six
  // rows, the two Stromarten two.
  control->setMaxVisibleItems(static_cast<int>(items.size()));
  // Index -1 leaves the box empty. anzeigen later writes the form's index, and only if it differs.
  control->setCurrentIndex(-1);
  return control;
}

QLineEdit* readOnlyEdit(QWidget* parent, const char* name, QRect rect, const QString& text) {
  auto* control = place<QLineEdit>(parent, name, rect, text);
  // Read-only: the user cannot type here; only program code changes the text, for example from the
  // temperature arrows.
  control->setReadOnly(true);
  return control;
}

QGroupBox* groupBox(QWidget* parent, const char* name, QRect rect, const QString& title) {
  return place<QGroupBox>(parent, name, rect, title);
}

}  // namespace

// One row per example button: the member it is stored in, its object name, its left edge and width
// inside the scroll content, its focus rank, and its caption. The focus rank is not left to right:
// sorting by it puts 30.24 (0), 30.25 (1), 30.35 (2) and 30.36 (3) before Aufgabe: 1 (4). Left
// edges are spaced so that no button overlaps the next; for example, 0 + 89 ends before 96.
const TFrm_Strangwerk::ExampleButton TFrm_Strangwerk::ExampleButtons[14] = {
    {&TFrm_Strangwerk::Aufgabe_1, "Aufgabe_1", 0, 89, 4, "Aufgabe: 1"},
    {&TFrm_Strangwerk::Aufgabe_2, "Aufgabe_2", 96, 89, 5, "Aufgabe: 2"},
    {&TFrm_Strangwerk::Aufgabe_3, "Aufgabe_3", 192, 89, 6, "Aufgabe: 3"},
    {&TFrm_Strangwerk::Aufgabe_4, "Aufgabe_4", 296, 75, 9, "Aufgabe:4"},
    {&TFrm_Strangwerk::Aufgabe_5, "Aufgabe_5", 384, 75, 10, "Aufgabe: 5"},
    {&TFrm_Strangwerk::Aufgabe_6, "Aufgabe_6", 472, 75, 11, "Aufgabe:6"},
    {&TFrm_Strangwerk::Aufgabe_7, "Aufgabe_7", 560, 75, 12, "Aufgabe:7"},
    {&TFrm_Strangwerk::Aufgabe_8, "Aufgabe_8", 648, 75, 13, "Aufgabe:8"},
    {&TFrm_Strangwerk::Aufgabe30_23, "Aufgabe30_23", 736, 89, 8, "Aufgabe: 30.23"},
    {&TFrm_Strangwerk::Aufgabe30_24, "Aufgabe30_24", 839, 90, 0, "Aufgabe: 30.24"},
    {&TFrm_Strangwerk::Aufgabe30_25, "Aufgabe30_25", 943, 90, 1, "Aufgabe: 30.25"},
    {&TFrm_Strangwerk::Aufgabe30_34, "Aufgabe30_34", 1048, 89, 7, "Aufgabe: 30.34"},
    {&TFrm_Strangwerk::Aufgabe30_35, "Aufgabe30_35", 1151, 90, 2, "Aufgabe: 30.35"},
    {&TFrm_Strangwerk::Aufgabe30_36, "Aufgabe30_36", 1255, 90, 3, "Aufgabe: 30.36"},
};

// Sets up the frame and the fixed-size ClientArea that every other create* method places its
// controls into; it must run before them.
void TFrm_Strangwerk::createWindow() {
  setObjectName("Frm_Strangwerk");
  setWindowTitle(Caption);
  // A fixed dialog frame: no resizing, only the close button.
  setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint |
                 Qt::MSWindowsFixedSizeDialogHint);
  setFont(uiFont(11));

  // Parented to the window, which owns it.
  CentralArea = new QWidget(this);
  CentralArea->setObjectName("CentralArea");
  // Created without a parent; addWidget below reparents it to CentralArea.
  ClientArea = new QWidget;
  ClientArea->setObjectName("ClientArea");
  ClientArea->setFixedSize(ClientSize);
  auto* central = new QVBoxLayout(CentralArea);
  // Zero margins and spacing put ClientArea at CentralArea's origin, so the pixel rectangles hold
  // as given.
  central->setContentsMargins(0, 0, 0, 0);
  central->setSpacing(0);
  central->addWidget(ClientArea);
  // The main window takes ownership of CentralArea as its central widget.
  setCentralWidget(CentralArea);
}

void TFrm_Strangwerk::createNotebook() {
  TabbedNotebook1 = place<QTabWidget>(ClientArea, "TabbedNotebook1", {0, 0, 881, 553});
  // Created without a parent: setStyle does not take ownership of a style, so setParent below
  // makes the notebook delete it.
  auto* notebookStyle = new NotebookStyle(PageOrigin);
  notebookStyle->setParent(TabbedNotebook1);
  TabbedNotebook1->setStyle(notebookStyle);
  // All tabs are shown in one row with no scroll arrows.
  TabbedNotebook1->setUsesScrollButtons(false);
  // A click on a tab takes the focus, as a click on any other control does,
  // so an edit left that way sees its exit check run.
  TabbedNotebook1->tabBar()->setFocusPolicy(Qt::StrongFocus);

  auto* bild = new QWidget;
  bild->setObjectName("Seite_Bild");
  TabbedNotebook1->addTab(bild, "Bild");
  auto* berechnung = new QWidget;
  berechnung->setObjectName("Seite_Berechnung");
  TabbedNotebook1->addTab(berechnung, "Berechnung für Kupferleitungen");

  // The picture fills the "Bild" page with a 16-pixel margin.
  Image1 = place<Beispielbild>(bild, "Image1", {16, 16, 841, 497});
  // Both areas go on the "Berechnung" page: input in the upper part, output from y = 264.
  createInputArea(berechnung);
  createOutputArea(berechnung);
  Rechenweg_Seite = new RechenwegSeite;
  TabbedNotebook1->addTab(Rechenweg_Seite, "Rechenweg");
  TabbedNotebook1->addTab(new UebungsSeite(*this), QStringLiteral("Übung"));
  Nachweis_Seite = new NachweisSeite(*this);
  TabbedNotebook1->addTab(Nachweis_Seite, QStringLiteral("Nachweis"));
  // Tab index 1 is "Berechnung für Kupferleitungen" (index 0 is "Bild"), so the window opens on
  // the calculation page.
  TabbedNotebook1->setCurrentIndex(1);

  // Placed on ClientArea below the notebook (top 560, past its height of 553), so it shows under
  // every page.
  Label3 = label(ClientArea, "Label3", {40, 560, 809, 29},
                 "Für die Richtigkeit der Lösungen übernimmt der Autor keine Garantie.", 24, QFont::Bold);
  Label3->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
}

void TFrm_Strangwerk::createInputArea(QWidget* page) {
  // Beispiele must exist before the group methods below, since each of them places its box inside
  // this member.
  Beispiele = groupBox(page, "Beispiele", {0, 0, 865, 265}, "Eingabefeld");
  Beispiele->setFont(uiFont(11));
  VerlegungsArtComboBox = dropDownList(Beispiele, "VerlegungsArtComboBox", {5, 16, 852, 22}, VerlegungsArten);
  createVoltageGroup();
  createLossGroup();
  createTemperatureGroup();
  createSimultaneityGroup();
  createExampleButtons();

  // The RadioGroup gets its title and the six line counts; arrangeFocusOrder and
  // nameForAccessibility read them back through count(), button(i) and title().
  AnzahlLeitungenRadio = place<RadioGroup>(Beispiele, "AnzahlLeitungenRadio", {456, 64, 113, 153},
                                           "Anzahl der Leitungen", LeitungsAnzahlen);
  AnzahlLeitungenRadio->setItemIndex(StartLeitungen - 1);
  QPalette silver = AnzahlLeitungenRadio->palette();
  // A silver window colour. It only paints because autoFillBackground is switched on below;
  // without it the palette change has no visible effect.
  silver.setColor(QPalette::Window, QColor(192, 192, 192));
  AnzahlLeitungenRadio->setPalette(silver);
  AnzahlLeitungenRadio->setAutoFillBackground(true);

  // WindowGuide connects this button's clicked signal by its object name.
  AllesLoeschen1 = place<QPushButton>(Beispiele, "AllesLoeschen1", {456, 224, 113, 25}, "Alles Löschen");
  Label4 = label(Beispiele, "Label4", {584, 48, 176, 20}, "Hier Werte eingeben :", 16, QFont::Bold);
  createInputGrid();
}

void TFrm_Strangwerk::createVoltageGroup() {
  GroupBox3 = groupBox(Beispiele, "GroupBox3", {8, 64, 121, 81}, "Spannung");
  StromArt_ComboBox = dropDownList(GroupBox3, "StromArt_ComboBox", {8, 16, 97, 22}, Stromarten);
  // Start text "230". anzeigen later overwrites it with the form's value whenever the two differ.
  Edit_U = place<QLineEdit>(GroupBox3, "Edit_U", {8, 40, 57, 21}, "230");
  Label1 = label(GroupBox3, "Label1", {72, 40, 37, 24}, "Volt", 19, QFont::Bold);
}

void TFrm_Strangwerk::createLossGroup() {
  GroupBox1 = groupBox(Beispiele, "GroupBox1", {8, 152, 121, 97}, "Verluste");
  // An empty title: the group box "Verluste" around it already labels it.
  VerlusteRadio = place<RadioGroup>(GroupBox1, "VerlusteRadio", {8, 16, 73, 49}, QString(), Verlustarten);
  VerlusteRadio->setItemIndex(0);
  // The start value uses a decimal comma.
  Edit_Verluste = place<QLineEdit>(GroupBox1, "Edit_Verluste", {8, 68, 73, 21}, "3,0");
  Label2 = label(GroupBox1, "Label2", {88, 64, 17, 24}, "%", 19, QFont::Bold);
}

void TFrm_Strangwerk::createTemperatureGroup() {
  GroupBox5 = groupBox(Beispiele, "GroupBox5", {136, 64, 177, 81}, "Umgebungstemperatur in Celsius");
  // The form's range and step; the arrows stop at its ends.
  TemperaturUpDown = place<UpDown>(GroupBox5, "TemperaturUpDown", {16, 16, 25, 33}, TFormular::TemperaturMin,
                                   TFormular::TemperaturMax, TFormular::TemperaturStufe, 25);
  // Starts at "25", matching the up-down control's start position of 25.
  Temperatur_txt = readOnlyEdit(GroupBox5, "Temperatur_txt", {48, 24, 33, 21}, "25");
  Label10 = label(GroupBox5, "Label10", {88, 24, 11, 20}, "C", 16, QFont::Normal);
  Label11 = label(GroupBox5, "Label11", {16, 56, 106, 13}, "Urechnungsfaktor:", 11, QFont::Bold);
  // Shown with a point until the first temperature change writes the factor.
  TempFaktor_txt = readOnlyEdit(GroupBox5, "TempFaktor_txt", {128, 48, 41, 21}, "1.0");
}

void TFrm_Strangwerk::createSimultaneityGroup() {
  GroupBox6 = groupBox(Beispiele, "GroupBox6", {328, 64, 121, 81}, "Gleichzeitigkeitsfaktor");
  GleichzeitigkeitsFaktor_txt =
      place<QLineEdit>(GroupBox6, "GleichzeitigkeitsFaktor_txt", {16, 32, 65, 21}, "100");
  Label5 = label(GroupBox6, "Label5", {88, 32, 15, 24}, "%", 19, QFont::Normal);
}

void TFrm_Strangwerk::createExampleButtons() {
  GroupBox4 = groupBox(Beispiele, "GroupBox4", {136, 152, 313, 97}, "Beispiel Aufgaben");
  ScrollBox1 = place<QScrollArea>(GroupBox4, "ScrollBox1", {8, 24, 297, 57});
  // The scroll area itself takes no focus, so Tab moves straight to its buttons.
  ScrollBox1->setFocusPolicy(Qt::NoFocus);
  // One row of buttons: the content is only 33 high (top 8 plus height 25), so only the horizontal
  // bar is ever needed. It appears because 1345 is wider than the 297-pixel box.
  ScrollBox1->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  ScrollBox1->setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
  auto* content = new QWidget;
  content->setObjectName("ScrollBox1_Inhalt");
  content->resize(ScrollBoxContentWidth, 33);
  // Assigning through the member pointer stores each new button in its named member;
  // arrangeFocusOrder reads the same table.
  for (const ExampleButton& row : ExampleButtons)
    this->*row.control = place<QPushButton>(content, row.name, {row.left, 8, row.width, 25}, row.caption);
  // setWidget comes after the buttons are placed and takes ownership of the content.
  ScrollBox1->setWidget(content);
}

void TFrm_Strangwerk::createInputGrid() {
  StringGrid1 = place<StringGrid>(Beispiele, "StringGrid1", {584, 72, 281, 177}, 4, 4);
  // The widths add up to 257, inside the grid's width of 281.
  StringGrid1->setColumnWidths({64, 65, 64, 64});
  StringGrid1->setDefaultRowHeight(GridRowHeight);
}

void TFrm_Strangwerk::createOutputArea(QWidget* page) {
  GroupBox2 = groupBox(page, "GroupBox2", {0, 264, 865, 257}, "Ausgabefeld");
  GroupBox2->setFont(uiFont(11));

  ListBox1 = place<QListWidget>(GroupBox2, "ListBox1", {8, 16, 377, 185});
  // At most one report line can be selected at a time.
  ListBox1->setSelectionMode(QAbstractItemView::SingleSelection);
  // Uniform sizes let the list skip measuring each line; all lines get the delegate's fixed
  // height.
  ListBox1->setUniformItemSizes(true);
  ListBox1->setItemDelegate(new FixedHeightDelegate(13, ListBox1));

  Berechnen_cmd = place<QPushButton>(GroupBox2, "Berechnen_cmd", {136, 216, 113, 25}, "Berechnen");
  Berechnen_cmd->setFont(uiFont(16, QFont::Bold));
  // Button text is forced to black, overriding the style's text colour for this button only.
  QPalette black = Berechnen_cmd->palette();
  black.setColor(QPalette::ButtonText, Qt::black);
  Berechnen_cmd->setPalette(black);

  AllesLoeschen2 = place<QPushButton>(GroupBox2, "AllesLoeschen2", {288, 216, 75, 25}, "Alles Löschen");

  // Five columns of 90 add up to 450, inside the 465-pixel width.
  StringGrid2 = place<StringGrid>(GroupBox2, "StringGrid2", {392, 16, 465, 225}, 5, 4);
  StringGrid2->setColumnWidths({90, 90, 90, 90, 90});
  StringGrid2->setDefaultRowHeight(GridRowHeight);
}

// The keyboard focus order: within each parent the controls in their order,
// a container's controls in its place. Labels, the picture and the up-down
// control take no focus.
void TFrm_Strangwerk::arrangeFocusOrder() {
  std::vector<QWidget*> order;
  auto add = [&order](std::initializer_list<QWidget*> controls) { order.insert(order.end(), controls); };
  // Each radio button gets its own place in the order, in button index order.
  auto addRadioGroup = [&order](const RadioGroup* group) {
    for (int i = 0; i < group->count(); ++i) order.push_back(group->button(i));
  };

  // The tab row itself: Qt would place the notebook's successor after the
  // last focusable widget on its pages.
  add({TabbedNotebook1->tabBar()});
  // Beispiele
  add({StringGrid1});
  addRadioGroup(AnzahlLeitungenRadio);
  add({Edit_Verluste});  // GroupBox1
  addRadioGroup(VerlusteRadio);
  add({StromArt_ComboBox, Edit_U});  // GroupBox3
  add({AllesLoeschen1});
  std::vector<const ExampleButton*> buttons;  // GroupBox4, ScrollBox1
  for (const ExampleButton& row : ExampleButtons) buttons.push_back(&row);
  // std::ranges::sort is not stable, but the ranks 0 to 13 are distinct, so the order is fully
  // determined: 30.24, 30.25, 30.35, 30.36, then Aufgabe 1 to 3, 30.34, 30.23, 4 to 8.
  std::ranges::sort(buttons, {}, &ExampleButton::focus);
  for (const ExampleButton* row : buttons) order.push_back(this->*row->control);
  add({VerlegungsArtComboBox});
  add({Temperatur_txt, TempFaktor_txt});  // GroupBox5
  add({GleichzeitigkeitsFaktor_txt});     // GroupBox6
  // GroupBox2
  add({StringGrid2, ListBox1, AllesLoeschen2, Berechnen_cmd});

  // Chains neighbours pairwise: n widgets give n - 1 calls, starting from the tab bar. Each call
  // places the second widget directly after the first, so this order overrides creation order.
  for (std::size_t i = 1; i < order.size(); ++i) setTabOrder(order[i - 1], order[i]);
}

// What a screen reader announces where Qt finds no caption of the control's
// own: group boxes inside "Eingabefeld" would be announced by the outer
// caption, edits and grids by the group around them rather than the label
// beside them, and the arrows, lists and the picture have no text at all.
void TFrm_Strangwerk::nameForAccessibility() {
  // Each inner group box is named by its own title.
  for (QGroupBox* box : {GroupBox3, GroupBox1, GroupBox5, GroupBox6, GroupBox4})
    box->setAccessibleName(box->title());
  AnzahlLeitungenRadio->setAccessibleName(AnzahlLeitungenRadio->title());
  TempFaktor_txt->setAccessibleName("Urechnungsfaktor");
  StringGrid1->setAccessibleName("Hier Werte eingeben");
  ListBox1->setAccessibleName("Bericht");
  StringGrid2->setAccessibleName("Ausgabetabelle");
  Image1->setAccessibleName("Bild");
  // The two arrow buttons of the up-down control get names of their own; they carry no text.
  TemperaturUpDown->upButton()->setAccessibleName("Erhöhen");
  TemperaturUpDown->downButton()->setAccessibleName("Verringern");
  // A description, not a name: the combo's name stays its current entry.
  VerlegungsArtComboBox->setAccessibleDescription("Verlegungsart");
  StromArt_ComboBox->setAccessibleDescription("Stromart");
}
