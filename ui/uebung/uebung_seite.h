#pragma once

#include <QVector>
#include <QWidget>

#include <memory>

#include "ui/uebung/uebungsblatt.h"
#include "uebung/aufgabe.h"

class LeitungsbildAnsicht;
class QComboBox;
class QGridLayout;
class QLabel;
class QPushButton;
class QScrollArea;
class QSpinBox;
class TFrm_Strangwerk;
struct TBewertung;
struct TZusammenfassung;

// The page "Übung": a generated task at a level and number, its text, the
// line drawn without results, one answer per question, the marking and its
// summary, "In den Rechner übernehmen" and „Lösung zeigen“, which shows each
// right value with its step and the task's own worked solution. The page is only a placeholder
// until it is first shown, so the window starts no slower for it.
class UebungsSeite : public QWidget {
  Q_OBJECT

 public:
  explicit UebungsSeite(TFrm_Strangwerk& Fenster, QWidget* parent = nullptr);
  ~UebungsSeite() override;

  // Creates the controls and loads the chosen task; does nothing the second time.
  void bauen();
  bool gebaut() const { return Inhalt_ != nullptr; }
  // The task shown; only once built.
  const TUebungsAufgabe& aufgabe() const { return Aufgabe_; }

 protected:
  void showEvent(QShowEvent* event) override;

 private:
  // One question's row: its text, the answer and, after "Prüfen", the marking.
  struct FragenZeile {
    QLabel* Frage = nullptr;
    QWidget* Antwort = nullptr;  // QLineEdit, or QComboBox for ja/nein
    QLabel* Bewertung = nullptr;
    QLabel* Loesung = nullptr;  // the right value and its step, once the solution is shown
  };

  void createChoice();
  void createTask();
  void createButtons();
  void createSheetButtons();
  void createConnections();

  void Uebung_LadenClick();
  void Uebung_PruefenClick();
  void Uebung_UebernehmenClick();
  void Uebung_LoesungZeigenClick();
  // The class's sheet of the level chosen, from the number shown.
  TUebungsblatt blatt(bool Loesungen) const;

  void aufgabeZeigen();
  void fragenZeigen();
  void fragenLeeren();
  std::vector<std::string> antworten() const;
  void bewertungZeigen(const TBewertung& Bewertung);
  void zusammenfassungZeigen();

  TFrm_Strangwerk& Fenster_;
  TUebungsAufgabe Aufgabe_;
  QWidget* Inhalt_ = nullptr;
  QScrollArea* Rollbereich_ = nullptr;
  // Whether „Lösung zeigen“ was used on this task, and the last marking's
  // summary: the note that the solution was shown outlives later marking.
  bool LoesungGezeigt_ = false;
  std::unique_ptr<TZusammenfassung> Zusammenfassung_;

  QComboBox* Uebung_Stufe = nullptr;
  QSpinBox* Uebung_Nummer = nullptr;
  QPushButton* Uebung_Laden = nullptr;
  QLabel* Uebung_Text = nullptr;
  LeitungsbildAnsicht* Uebung_Bild = nullptr;
  QGridLayout* Fragen_ = nullptr;
  QVector<FragenZeile> Zeilen_;
  QPushButton* Uebung_Pruefen = nullptr;
  QPushButton* Uebung_Uebernehmen = nullptr;
  QPushButton* Uebung_LoesungZeigen = nullptr;
  QLabel* Uebung_Zusammenfassung = nullptr;
  QLabel* Uebung_Rechenweg = nullptr;  // the task's worked solution, once the solution is shown
  QSpinBox* Uebung_Anzahl = nullptr;
  QPushButton* Uebung_Aufgabenblatt = nullptr;
  QPushButton* Uebung_Loesungsblatt = nullptr;
};
