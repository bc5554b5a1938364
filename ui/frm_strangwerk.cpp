// The window's start, its wiring and its handlers. Handlers read controls,
// call the calculation or write controls, and stop; they never compute.

#include "ui/frm_strangwerk.h"

#include <QComboBox>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QScreen>

#include <algorithm>

#include "calc/eingabe_ort.h"
#include "calc/fehler.h"
#include "calc/zahltext.h"
#include "zahlen/zahlwert.h"
#include "tables/tabellen.h"
#include "tables/temperatur.h"
#include "ui/ausgabe_fenster.h"
#include "ui/error_reporter.h"
#include "formular/gitter_beschriftung.h"
#include "ui/grundstellung.h"
#include "ui/line_edit_hooks.h"
#include "ui/radio_group.h"
#include "ui/rechenweg_seite.h"
#include "ui/stale_results.h"
#include "ui/string_grid.h"
#include "ui/window_guide.h"
#include "ui/zwischenablage.h"

namespace {

// The two overloads convert between the calculation's UTF-8 std::string and Qt's QString, so a
// call site picks the direction by its argument's type.
QString text(const std::string& utf8) { return QString::fromStdString(utf8); }
std::string text(const QString& string) { return string.toStdString(); }

// The character filter of the input grid and the simultaneity field: a point
// becomes the decimal comma, letters (and the six characters between 'Z' and
// 'a') are discarded, everything else passes.
void ZahlZeichenFiltern(QChar& Key) {
  // Codes 65 to 122 run from 'A' to 'z'. For example, '.' becomes ',', 'e' (101) becomes QChar(0),
  // and '5' (53) or ',' (44) pass unchanged.
  if (Key == QLatin1Char('.'))
    Key = QLatin1Char(',');
  else if (Key.unicode() >= 65 && Key.unicode() <= 122)
    Key = QChar(0);
}

}  // namespace

// The controls are built before the connections that name them, and FormCreate runs after the
// wiring. Its combo box selections are program selections, which do not emit activated, so
// StromArt_ComboBoxClick does not run and Edit_U keeps its text.
TFrm_Strangwerk::TFrm_Strangwerk(QWidget* parent) : QMainWindow(parent) {
  createWindow();
  createNotebook();
  createBars();
  arrangeFocusOrder();
  nameForAccessibility();
  createConnections();
  guarded([this] { FormCreate(this); });
  createFileHandling();
  // Fuehrung must exist before the next connect reads its staleResults().
  Fuehrung = new WindowGuide(*this);
  // "Neu" and opening a file replace the results without a calculation.
  connect(this, &TFrm_Strangwerk::zurueckgesetzt, &Fuehrung->staleResults(), &StaleResults::cleared);
}

// Every handler takes its sender as QObject* and runs inside guarded. The lambda takes no
// arguments, so Qt drops whatever the signal carries, and one template serves clicked,
// textChanged, activated and selectionChanged alike.
template <class Control, class Signal>
void TFrm_Strangwerk::onSignal(Control* control, Signal signal, void (TFrm_Strangwerk::*handler)(QObject*)) {
  connect(control, signal, this, [this, control, handler] { guarded([&] { (this->*handler)(control); }); });
}

void TFrm_Strangwerk::createConnections() {
  onSignal(Berechnen_cmd, &QPushButton::clicked, &TFrm_Strangwerk::Berechnen_cmdClick);
  onSignal(AnzahlLeitungenRadio, &RadioGroup::selectionChanged, &TFrm_Strangwerk::AnzahlLeitungenRadioClick);
  onSignal(VerlusteRadio, &RadioGroup::selectionChanged, &TFrm_Strangwerk::VerlusteRadioClick);
  onSignal(Edit_Verluste, &QLineEdit::textChanged, &TFrm_Strangwerk::Edit_VerlusteChange);
  // activated: only the user's picks, not the program's selections.
  onSignal(StromArt_ComboBox, &QComboBox::activated, &TFrm_Strangwerk::StromArt_ComboBoxClick);
  onSignal(AllesLoeschen1, &QPushButton::clicked, &TFrm_Strangwerk::AllesLoeschen1Click);
  onSignal(AllesLoeschen2, &QPushButton::clicked, &TFrm_Strangwerk::AllesLoeschen2Click);
  // Each row names a button by member pointer and its Aufgabe handler, so the example buttons
  // share one loop.
  for (const ExampleButton& row : ExampleButtons)
    onSignal(this->*row.control, &QPushButton::clicked, row.handler);

  // The arrows pass which button was pressed, which onSignal's handler signature cannot carry.
  connect(TemperaturUpDown, &UpDown::clicked, this, [this](UpDown::Button Button) {
    guarded([&] { TemperaturUpDownClick(TemperaturUpDown, Button); });
  });
  // The key arrives by reference, so the handler can rewrite or blank it before the grid uses it.
  StringGrid1->setKeyFilter([this](QChar& Key) { guarded([&] { StringGrid1KeyPress(StringGrid1, Key); }); });
  StringGrid1->setPasteColumns(1, 3);
  ListenKopierenEinrichten(*ListBox1);

  // The simultaneity field gets the grid's number filter and its range check when the focus leaves
  // it.
  auto* simultaneityHooks = new LineEditHooks(GleichzeitigkeitsFaktor_txt);
  simultaneityHooks->setKeyFilter([this](QChar& Key) {
    guarded([&] { GleichzeitigkeitsFaktor_txtKeyPress(GleichzeitigkeitsFaktor_txt, Key); });
  });
  connect(simultaneityHooks, &LineEditHooks::focusLeft, this,
          [this] { guarded([&] { GleichzeitigkeitsFaktor_txtExit(GleichzeitigkeitsFaktor_txt); }); });
}

// The window is centred only on its first show, so showing it again keeps the place it was moved
// to.
void TFrm_Strangwerk::showEvent(QShowEvent* event) {
  if (!placed_) {
    placeCentred();
    placed_ = true;
  }
  QMainWindow::showEvent(event);
}

// Centring uses the whole screen geometry and the outer frame. For example, a 1920 x 1080 screen
// and a 900 x 660 frame give (510, 210); a frame larger than the screen is pinned to the top-left
// edge instead of going negative.
void TFrm_Strangwerk::placeCentred() {
  const QRect screenArea = screen()->geometry();
  const QSize outer = frameGeometry().size();
  move(screenArea.left() + std::max(0, (screenArea.width() - outer.width()) / 2),
       screenArea.top() + std::max(0, (screenArea.height() - outer.height()) / 2));
}

void TFrm_Strangwerk::FormCreate(QObject*) {
  Zustand.Stromart = 0;
  InitTabellen();
  // Row 0 holds the column headings; column 0 is left for the line labels that
  // AnzahlLeitungenRadioClick writes.
  for (int Spalte = 1; Spalte <= 3; ++Spalte) StringGrid1->setCell(Spalte, 0, EingabeKoepfe[Spalte]);
  for (int Spalte = 1; Spalte <= 2; ++Spalte) StringGrid2->setCell(Spalte, 0, AusgabeKoepfe[Spalte]);
  // 100 matches the upper limit that GleichzeitigkeitsFaktor_txtExit enforces.
  Zustand.Gleichzeitigkeit = 100;
  StromArt_ComboBox->setCurrentIndex(0);
  VerlegungsArtComboBox->setCurrentIndex(0);
  Zustand.VerlegungsArt = VerlegungsArtComboBox->currentIndex();
}

// All inputs are passed as raw texts, and the calculation reads them. Row 0 is the heading, so
// three lines give rowCount 4 and read rows 1 to 3.
void TFrm_Strangwerk::Berechnen_cmdClick(QObject*) {
  TBerechnungsEingabe Eingabe;
  Eingabe.StromartIndex = StromArt_ComboBox->currentIndex();
  Eingabe.VerlegungsArtIndex = VerlegungsArtComboBox->currentIndex();
  Eingabe.TemperaturText = text(Temperatur_txt->text());
  Eingabe.Anzahl = StringGrid1->rowCount() - 1;
  Eingabe.VerlustText = text(Edit_Verluste->text());
  Eingabe.SpannungText = text(Edit_U->text());
  for (int Zeile = 1; Zeile <= Eingabe.Anzahl; ++Zeile)
    Eingabe.Zeilen.push_back({text(StringGrid1->cell(1, Zeile)), text(StringGrid1->cell(2, Zeile)),
                              text(StringGrid1->cell(3, Zeile))});

  TFensterAusgabe Ausgabe(*ListBox1, *StringGrid2);
  const RechenwegAnzeige Anzeige(*Rechenweg_Seite, Ausgabe);
  // The error is rethrown after the note, so the guard around the handler still shows its box;
  // berechnet is emitted only when no error occurred.
  try {
    Berechnen(Eingabe, Zustand, Ausgabe);
  } catch (const TRechenFehler& Fehler) {
    // Where an input text failed is shown once the box is closed.
    if (const auto* Eingabefehler = dynamic_cast<const TEingabeFehler*>(&Fehler))
      Fuehrung->rememberErrorPlace(Eingabefehler->Ort());
    emit berechnungFehlgeschlagen(QString::fromStdString(Fehler.Meldung()));
    throw;
  }
  emit berechnet();
}

// Item index 2 means three lines: both grids get four rows, heading included, and rows 1 to 3 get
// their labels.
void TFrm_Strangwerk::AnzahlLeitungenRadioClick(QObject*) {
  const int Anzahl = AnzahlLeitungenRadio->itemIndex() + 1;
  StringGrid1->setRowCount(Anzahl + 1);
  StringGrid2->setRowCount(Anzahl + 1);
  for (int Zeile = 1; Zeile <= Anzahl; ++Zeile) {
    const QString Beschriftung = text(LeitungsBeschriftung(Zeile));
    StringGrid1->setCell(0, Zeile, Beschriftung);
    StringGrid2->setCell(0, Zeile, Beschriftung);
  }
}

void TFrm_Strangwerk::StringGrid1KeyPress(QObject*, QChar& Key) { ZahlZeichenFiltern(Key); }

void TFrm_Strangwerk::GleichzeitigkeitsFaktor_txtKeyPress(QObject*, QChar& Key) { ZahlZeichenFiltern(Key); }

void TFrm_Strangwerk::VerlusteRadioClick(QObject*) {
  // Only item 1 sets 1; item 0 and no selection (-1) set 0.
  Zustand.VerlustNachPv = VerlusteRadio->itemIndex() == 1 ? 1 : 0;
}

void TFrm_Strangwerk::Edit_VerlusteChange(QObject*) {
  // Intermediate texts while typing are converted too; an empty one is skipped.
  if (!Edit_Verluste->text().isEmpty()) Zustand.VerlustProzent = ZahlWert(text(Edit_Verluste->text()));
}

void TFrm_Strangwerk::StromArt_ComboBoxClick(QObject*) {
  const bool Drehstrom = StromArt_ComboBox->currentIndex() == 1;
  Zustand.Stromart = Drehstrom ? 1 : 0;
  // Index 1 is Drehstrom with 400 V; every other index sets 230 V.
  Edit_U->setText(Drehstrom ? "400" : "230");
}

// EingabenSetzen repeats these steps for a loaded task, without the arrows.
void TFrm_Strangwerk::TemperaturUpDownClick(QObject*, UpDown::Button) {
  const int Temperatur = TemperaturUpDown->position();
  Temperatur_txt->setText(QString::number(Temperatur));
  Zustand.TempFaktor = TemperaturFaktor(Temperatur);
  TempFaktor_txt->setText(text(ZahlText(Zustand.TempFaktor)));
}

void TFrm_Strangwerk::GleichzeitigkeitsFaktor_txtExit(QObject*) {
  // The one handler that catches: a text that is no number is replaced
  // silently, and so is a value outside 1 to 100.
  try {
    Zustand.Gleichzeitigkeit = ZahlWert(text(GleichzeitigkeitsFaktor_txt->text()));
  } catch (const TRechenFehler&) {
    GleichzeitigkeitsFaktor_txt->setText("100,0");
    Zustand.Gleichzeitigkeit = 100;
  }
  // After the catch the value is 100, so neither branch changes it again.
  if (Zustand.Gleichzeitigkeit > 100) {
    GleichzeitigkeitsFaktor_txt->setText("100,0");
    Zustand.Gleichzeitigkeit = 100;
  } else if (Zustand.Gleichzeitigkeit < 1) {
    GleichzeitigkeitsFaktor_txt->setText("1,0");
    Zustand.Gleichzeitigkeit = 1;
  }
}

void TFrm_Strangwerk::AllesLoeschen1Click(QObject*) {
  // All six input rows, also those hidden by a smaller number of lines.
  for (int Zeile = 1; Zeile <= 6; ++Zeile)
    for (int Spalte = 1; Spalte <= 3; ++Spalte) StringGrid1->setCell(Spalte, Zeile, QString());
  // ListBox1 holds the report.
  ListBox1->clear();
  Rechenweg_Seite->anzeigen({});  // the worked solution goes with the report
  // Only the output rows shown now; hidden rows keep their old results.
  const int Anzahl = AnzahlLeitungenRadio->itemIndex() + 1;
  for (int Zeile = 1; Zeile <= Anzahl; ++Zeile)
    for (int Spalte = 1; Spalte <= 4; ++Spalte) StringGrid2->setCell(Spalte, Zeile, QString());
}

// click() goes through the first button's connection, so the same guarded handler runs.
void TFrm_Strangwerk::AllesLoeschen2Click(QObject*) { AllesLoeschen1->click(); }
