#pragma once

#include <QMainWindow>

#include <functional>
#include <memory>
#include <optional>

#include "calc/berechnung.h"
#include "calc/rechenweg.h"
#include "formular/formular.h"
#include "ui/window/menu_bar.h"
#include "ui/toolkit/up_down.h"

class FileHandling;
class ControlSnapshot;
class Beispielbild;
class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QMenu;
class QListWidget;
class QPushButton;
class QScrollArea;
class QTabWidget;
class NachweisSeite;
class RadioGroup;
class RechenwegSeite;
class StringGrid;
class WindowGuide;
struct TBerechnungsblattInhalt;

// The program's one window: the inputs of a line calculation, the report and
// the output table on page "Berechnung für Kupferleitungen", the line diagram
// on page "Bild". Every control is a member under its own name, which is also
// its objectName. The window is a face of the form model (TFormular): each
// handler, named after its control and event, forwards the event to the form
// and then shows the form's values; no rule is decided here.
//
// The controls sit in the client area, 882 x 594 px, between the menu bar and
// the status bar:
//   TFrm_Strangwerk (QMainWindow)
//     menu bar | central area "CentralArea" | status bar
//                  client area "ClientArea" (TabbedNotebook1, Label3)
// The central area holds the client area in a layout, so a scroll area can
// later be put between the two.
class TFrm_Strangwerk : public QMainWindow {
  Q_OBJECT

 public:
  explicit TFrm_Strangwerk(QWidget* parent = nullptr);
  ~TFrm_Strangwerk() override;

  // The form behind the window: every value it shows and every rule.
  const TFormular& formular() const { return *Formular; }
  TFormular& formular() { return *Formular; }
  // The calculation state shared by the handlers and the calculation.
  const TBerechnungsZustand& zustand() const { return Formular->Zustand(); }
  // The worked solution of the last calculation, as the page "Rechenweg" shows it.
  const TRechenweg& rechenweg() const { return Formular->Rechenweg(); }

  // The widget under the menu bar that holds the client area.
  QWidget* centralArea() const { return CentralArea; }
  // The fixed 882 x 594 area with every control of the calculation.
  QWidget* clientArea() const { return ClientArea; }
  // The permanent place at the right of the status bar, empty until a note
  // is shown there.
  QLabel* statusNote() const { return StatusNote; }
  // The plain summary of the last run, at the status bar's right.
  QLabel* statusErgebnis() const { return StatusErgebnis; }
  QMenu* fileMenu() const { return Menus.Datei; }
  QMenu* editMenu() const { return Menus.Bearbeiten; }
  QMenu* helpMenu() const { return Menus.Hilfe; }
  const MenuBar& menus() const { return Menus; }

  // The inputs as the controls hold them, for the line file.
  TStrangEingaben eingaben() const;
  // Opens a file's inputs (TFormular::EingabenOeffnen); without a file's
  // Nachweis inputs, their defaults.
  void eingabenOeffnen(const TStrangEingaben& Eingaben, const TNachweisEingaben& Nachweis = {});
  // "Neu": the window as freshly created, silently, no handler runs.
  void Neu();
  // Files, caption and the question before inputs are lost.
  FileHandling& fileHandling() const { return *Files; }
  // A page's own input forwarded to the form, as the window's handlers
  // forward theirs: then the window shows the form and sends angezeigt().
  void formularAendern(const std::function<void(TFormular&)>& Aktion);
  // What the printed sheet and "Alles kopieren" show.
  TBerechnungsblattInhalt blattInhalt() const;

 signals:
  // "Berechnen" ended with the whole report.
  void berechnet();
  // The window shows the form's values after an action.
  void angezeigt();
  // "Neu" has put the window back; extensions reset their own parts here.
  void zurueckgesetzt();

 protected:
  void showEvent(QShowEvent* event) override;
  void closeEvent(QCloseEvent* event) override;

 private:
  // Construction steps, in the order the constructor runs them; setting the
  // controls' start values runs no handler, because nothing is connected yet.
  void createWindow();
  void createBars();
  void fixWindowSize();
  void createNotebook();
  void createInputArea(QWidget* page);
  void createVoltageGroup();
  void createLossGroup();
  void createTemperatureGroup();
  void createSimultaneityGroup();
  void createExampleButtons();
  void createInputGrid();
  void createOutputArea(QWidget* page);
  void arrangeFocusOrder();
  void nameForAccessibility();
  void createConnections();
  void connectTasks();
  void placeCentred();

  // Runs one forwarded action, then shows the form's values; an error that
  // escapes the form stops here.
  void handeln(const std::function<void()>& Aktion);
  // Writes every control from the form; nothing is forwarded meanwhile.
  void anzeigen();
  // What follows an action on the window: the values shown and, after a
  // calculation, the error place and the results no longer out of date.
  void nachAktion();

  void Berechnen_cmdClick(QObject* Sender);
  void AnzahlLeitungenRadioClick(QObject* Sender);
  void StringGrid1KeyPress(QObject* Sender, QChar& Key);
  void GleichzeitigkeitsFaktor_txtKeyPress(QObject* Sender, QChar& Key);
  void VerlusteRadioClick(QObject* Sender);
  void Edit_VerlusteChange(QObject* Sender);
  void StromArt_ComboBoxClick(QObject* Sender);
  void TemperaturUpDownClick(QObject* Sender, UpDown::Button Button);
  void GleichzeitigkeitsFaktor_txtExit(QObject* Sender);
  void AllesLoeschen1Click(QObject* Sender);
  void AllesLoeschen2Click(QObject* Sender);

  void createFileHandling();
  void wireMenus();

  // Connects a signal to a handler that runs inside its own error guard.
  template <class Control, class Signal>
  void onSignal(Control* control, Signal signal, void (TFrm_Strangwerk::*handler)(QObject*));

  // One example button of "Beispiel Aufgaben": where it stands in the
  // scroll box, its place in the focus order and its click handler.
  struct ExampleButton {
    QPushButton* TFrm_Strangwerk::*control;
    const char* name;
    int left;
    int width;
    int focus;
    const char* caption;
  };
  static const ExampleButton ExampleButtons[14];

  std::unique_ptr<TMeldungen> Meldungen;
  std::unique_ptr<TFormular> Formular;
  int GezeigteLaeufe = 0;  // the calculations whose worked solution the page shows
  // The Nachweis inputs whose part of the worked solution the page shows:
  // a change of them rewrites the page without a new calculation.
  TNachweisEingaben GezeigterNachweis;
  std::string GezeigteStromkreise = "1";
  int GemeldeteLaeufe = 0;  // the calculations announced by berechnet()
  bool Anzeigend = false;   // writing the form's values into the controls
  bool placed_ = false;
  // What the form does not hold, right after creation, for "Neu": pages,
  // scroll positions, current cells.
  std::unique_ptr<ControlSnapshot> FreshControls;
  FileHandling* Files = nullptr;
  WindowGuide* Guide = nullptr;  // keyboard, error places, stale results, help

  QWidget* CentralArea = nullptr;
  QWidget* ClientArea = nullptr;
  QLabel* StatusNote = nullptr;
  QLabel* StatusErgebnis = nullptr;
  MenuBar Menus;

  QTabWidget* TabbedNotebook1 = nullptr;
  QLabel* Label3 = nullptr;

  // Page "Bild"
  Beispielbild* Image1 = nullptr;
  // Page "Rechenweg"
  RechenwegSeite* Rechenweg_Seite = nullptr;
  // Page "Nachweis"
  NachweisSeite* Nachweis_Seite = nullptr;

  // Page "Berechnung für Kupferleitungen"
  QGroupBox* Beispiele = nullptr;
  QComboBox* VerlegungsArtComboBox = nullptr;
  QGroupBox* GroupBox3 = nullptr;
  QComboBox* StromArt_ComboBox = nullptr;
  QLineEdit* Edit_U = nullptr;
  QLabel* Label1 = nullptr;
  QGroupBox* GroupBox1 = nullptr;
  RadioGroup* VerlusteRadio = nullptr;
  QLineEdit* Edit_Verluste = nullptr;
  QLabel* Label2 = nullptr;
  QGroupBox* GroupBox5 = nullptr;
  UpDown* TemperaturUpDown = nullptr;
  QLineEdit* Temperatur_txt = nullptr;
  QLabel* Label10 = nullptr;
  QLabel* Label11 = nullptr;
  QLineEdit* TempFaktor_txt = nullptr;
  QGroupBox* GroupBox6 = nullptr;
  QLineEdit* GleichzeitigkeitsFaktor_txt = nullptr;
  QLabel* Label5 = nullptr;
  QGroupBox* GroupBox4 = nullptr;
  QScrollArea* ScrollBox1 = nullptr;
  QPushButton* Aufgabe_1 = nullptr;
  QPushButton* Aufgabe_2 = nullptr;
  QPushButton* Aufgabe_3 = nullptr;
  QPushButton* Aufgabe_4 = nullptr;
  QPushButton* Aufgabe_5 = nullptr;
  QPushButton* Aufgabe_6 = nullptr;
  QPushButton* Aufgabe_7 = nullptr;
  QPushButton* Aufgabe_8 = nullptr;
  QPushButton* Aufgabe30_23 = nullptr;
  QPushButton* Aufgabe30_24 = nullptr;
  QPushButton* Aufgabe30_25 = nullptr;
  QPushButton* Aufgabe30_34 = nullptr;
  QPushButton* Aufgabe30_35 = nullptr;
  QPushButton* Aufgabe30_36 = nullptr;
  RadioGroup* AnzahlLeitungenRadio = nullptr;
  QPushButton* AllesLoeschen1 = nullptr;
  QLabel* Label4 = nullptr;
  StringGrid* StringGrid1 = nullptr;

  QGroupBox* GroupBox2 = nullptr;
  QListWidget* ListBox1 = nullptr;
  QPushButton* Berechnen_cmd = nullptr;
  QPushButton* AllesLoeschen2 = nullptr;
  StringGrid* StringGrid2 = nullptr;
};
