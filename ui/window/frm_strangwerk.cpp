// The window's start, its wiring and its handlers. Each handler forwards its
// event to the form and shows the result; the rules are the form's.

#include "ui/window/frm_strangwerk.h"

#include <QComboBox>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QScreen>

#include <algorithm>
#include <string_view>

#include "formular/beispiel_aufgaben.h"
#include "ui/toolkit/error_reporter.h"
#include "ui/window/control_snapshot.h"
#include "ui/toolkit/line_edit_hooks.h"
#include "ui/toolkit/radio_group.h"
#include "ui/guide/veraltete_ergebnisse.h"
#include "ui/grids/string_grid.h"
#include "ui/grids/string_grid_model.h"
#include "ui/guide/window_guide.h"
#include "ui/clipboard/kopieren.h"

namespace {

std::string text(const QString& string) { return string.toStdString(); }

// The form's key filter on a typed character; the filter maps a UTF-16 unit
// to itself, a comma or 0.
void ZahlZeichenFiltern(QChar& Key) {
  // Key is replaced in place by the filter's result: the typed unit itself, a comma or 0.
  Key = QChar(static_cast<char16_t>(TFormular::ZahlZeichen(Key.unicode())));
}

// The face's side of the form's errors: the window shows what the form holds
// at that moment, then the reporter shows the modal box.
class FensterMeldungen : public TMeldungen {
 public:
  explicit FensterMeldungen(std::function<void()> VorDerBox) : VorDerBox_(std::move(VorDerBox)) {}
  void Melden(const TMeldung& Meldung) override {
    // Runs before the box, so the window shows the form's values while the modal box waits; an
    // empty function is skipped.
    if (VorDerBox_) VorDerBox_();
    const QString Fehler = QString::fromStdString(Meldung.Fehler);
    // An empty hint gives a plain report; otherwise the hint is shown with the error.
    if (Meldung.Hinweis.empty())
      ErrorReporter::current().report(Fehler);
    else
      ErrorReporter::current().reportWithHint(Fehler, QString::fromStdString(Meldung.Hinweis));
  }

 private:
  std::function<void()> VorDerBox_;
};

}  // namespace

// The controls exist before the form, and the form's values are written into them before
// createConnections. Because nothing is connected yet, that first anzeigen runs no handler.
TFrm_Strangwerk::TFrm_Strangwerk(QWidget* parent) : QMainWindow(parent) {
  createWindow();
  createNotebook();
  createBars();
  arrangeFocusOrder();
  nameForAccessibility();
  Meldungen = std::make_unique<FensterMeldungen>([this] { anzeigen(); });
  // Meldungen is declared before Formular, so it is destroyed after the form that reports through
  // it.
  Formular = std::make_unique<TFormular>(*Meldungen);
  anzeigen();
  createConnections();
  createFileHandling();
  Guide = new WindowGuide(*this);
  // Shown once more, now that the file handling and the guide exist.
  anzeigen();
}

void TFrm_Strangwerk::handeln(const std::function<void()>& Aktion) {
  // While anzeigen writes the controls, their change signals end here, so the form's own values
  // are not fed back to the form as input.
  if (Anzeigend) return;
  guarded(Aktion);
  nachAktion();
}

void TFrm_Strangwerk::formularAendern(const std::function<void(TFormular&)>& Aktion) {
  handeln([&] { Aktion(*Formular); });
}

template <class Control, class Signal>
void TFrm_Strangwerk::onSignal(Control* control, Signal signal, void (TFrm_Strangwerk::*handler)(QObject*)) {
  // The handler gets the control as its Sender; the signal's own arguments are dropped.
  connect(control, signal, this, [this, control, handler] { (this->*handler)(control); });
}

void TFrm_Strangwerk::createConnections() {
  onSignal(Berechnen_cmd, &QPushButton::clicked, &TFrm_Strangwerk::Berechnen_cmdClick);
  onSignal(AnzahlLeitungenRadio, &RadioGroup::selectionChanged, &TFrm_Strangwerk::AnzahlLeitungenRadioClick);
  onSignal(VerlusteRadio, &RadioGroup::selectionChanged, &TFrm_Strangwerk::VerlusteRadioClick);
  onSignal(Edit_Verluste, &QLineEdit::textChanged, &TFrm_Strangwerk::Edit_VerlusteChange);
  // activated: only the user's picks, also of the selected entry; a
  // selection by other means changes the index without a pick.
  onSignal(StromArt_ComboBox, &QComboBox::activated, &TFrm_Strangwerk::StromArt_ComboBoxClick);
  // Every change of the index reaches StromartSetzen, also one made by the program outside
  // anzeigen; a user's pick in addition reaches StromartWaehlen through activated.
  connect(StromArt_ComboBox, &QComboBox::currentIndexChanged, this,
          [this](int Index) { handeln([&] { Formular->StromartSetzen(Index); }); });
  connect(VerlegungsArtComboBox, &QComboBox::currentIndexChanged, this,
          [this](int Index) { handeln([&] { Formular->VerlegungsArtWaehlen(Index); }); });
  connect(Edit_U, &QLineEdit::textChanged, this,
          [this](const QString& Text) { handeln([&] { Formular->SpannungEingeben(text(Text)); }); });
  connect(GleichzeitigkeitsFaktor_txt, &QLineEdit::textChanged, this,
          [this](const QString& Text) { handeln([&] { Formular->GleichzeitigkeitEingeben(text(Text)); }); });
  // Every cell text, typed, pasted or written from outside the form.
  connect(StringGrid1->findChild<StringGridModel*>(), &StringGridModel::cellTextChanged, this,
          [this](int Spalte, int Zeile) {
            // The text is read from the grid when the signal arrives, not passed along with the
            // signal.
            handeln([&] { Formular->ZelleEingeben(Spalte, Zeile, text(StringGrid1->cell(Spalte, Zeile))); });
          });
  onSignal(AllesLoeschen1, &QPushButton::clicked, &TFrm_Strangwerk::AllesLoeschen1Click);
  onSignal(AllesLoeschen2, &QPushButton::clicked, &TFrm_Strangwerk::AllesLoeschen2Click);
  connectTasks();

  connect(TemperaturUpDown, &UpDown::clicked, this,
          [this](UpDown::Button Button) { TemperaturUpDownClick(TemperaturUpDown, Button); });
  // Typed characters go through the form's number filter before they reach a cell.
  StringGrid1->setKeyFilter([this](QChar& Key) { StringGrid1KeyPress(StringGrid1, Key); });
  StringGrid1->setPasteColumns(1, 3);
  ListenKopierenEinrichten(*ListBox1);

  auto* simultaneityHooks = new LineEditHooks(GleichzeitigkeitsFaktor_txt);
  simultaneityHooks->setKeyFilter(
      [this](QChar& Key) { GleichzeitigkeitsFaktor_txtKeyPress(GleichzeitigkeitsFaktor_txt, Key); });
  // Leaving the field by focus tells the form, so it can act on the finished entry.
  connect(simultaneityHooks, &LineEditHooks::focusLeft, this,
          [this] { GleichzeitigkeitsFaktor_txtExit(GleichzeitigkeitsFaktor_txt); });
}

// Each example button runs the task of its name.
void TFrm_Strangwerk::connectTasks() {
  for (const ExampleButton& row : ExampleButtons) {
    const auto task =
        std::find_if(BeispielAufgaben.begin(), BeispielAufgaben.end(),
                     [&row](const TBeispielAufgabe& a) { return std::string_view(a.Button) == row.name; });
    // The task's index in BeispielAufgaben; a button whose name matches the third entry runs
    // Aufgabe(2).
    const int Nummer = static_cast<int>(task - BeispielAufgaben.begin());
    // row.control points to a member, so the buttons must already be created when this runs; the
    // constructor's creation steps come before createConnections.
    connect(this->*row.control, &QPushButton::clicked, this,
            [this, Nummer] { handeln([&] { Formular->Aufgabe(Nummer); }); });
  }
}

void TFrm_Strangwerk::showEvent(QShowEvent* event) {
  // Only the first show centres the window; later shows keep the place it was moved to.
  if (!placed_) {
    placeCentred();
    placed_ = true;
  }
  QMainWindow::showEvent(event);
}

void TFrm_Strangwerk::placeCentred() {
  // Example: screen 1920 x 1080 at (0, 0) and frame 900 x 680 give (510, 200). The max with 0
  // keeps the top-left corner on the screen when the frame is larger than the screen.
  const QRect screenArea = screen()->geometry();
  const QSize outer = frameGeometry().size();
  move(screenArea.left() + std::max(0, (screenArea.width() - outer.width()) / 2),
       screenArea.top() + std::max(0, (screenArea.height() - outer.height()) / 2));
}

void TFrm_Strangwerk::Berechnen_cmdClick(QObject*) {
  handeln([this] { Formular->Berechnen(); });
}

void TFrm_Strangwerk::AnzahlLeitungenRadioClick(QObject*) {
  handeln([this] { Formular->AnzahlLeitungenWaehlen(AnzahlLeitungenRadio->itemIndex()); });
}

void TFrm_Strangwerk::StringGrid1KeyPress(QObject*, QChar& Key) { ZahlZeichenFiltern(Key); }

void TFrm_Strangwerk::GleichzeitigkeitsFaktor_txtKeyPress(QObject*, QChar& Key) { ZahlZeichenFiltern(Key); }

void TFrm_Strangwerk::VerlusteRadioClick(QObject*) {
  handeln([this] { Formular->VerlusteWaehlen(VerlusteRadio->itemIndex()); });
}

void TFrm_Strangwerk::Edit_VerlusteChange(QObject*) {
  handeln([this] { Formular->VerlusteEingeben(text(Edit_Verluste->text())); });
}

void TFrm_Strangwerk::StromArt_ComboBoxClick(QObject*) {
  handeln([this] { Formular->StromartWaehlen(StromArt_ComboBox->currentIndex()); });
}

void TFrm_Strangwerk::TemperaturUpDownClick(QObject*, UpDown::Button Button) {
  // The up button steps the temperature by +1, the down button by -1.
  handeln([Button, this] { Formular->TemperaturSchritt(Button == UpDown::Button::Up ? 1 : -1); });
}

void TFrm_Strangwerk::GleichzeitigkeitsFaktor_txtExit(QObject*) {
  handeln([this] { Formular->GleichzeitigkeitVerlassen(); });
}

void TFrm_Strangwerk::AllesLoeschen1Click(QObject*) {
  handeln([this] { Formular->AllesLoeschen1(); });
}

void TFrm_Strangwerk::AllesLoeschen2Click(QObject*) {
  handeln([this] { Formular->AllesLoeschen2(); });
}
