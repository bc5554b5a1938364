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
class QSpinBox;
class TFrm_Strangwerk;
struct TBewertung;

// The page "Übung": a generated task at a level and number, its text, the
// line drawn without results, one answer per question, the marking and its
// summary, and "In den Rechner übernehmen". The page is only a placeholder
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
  };

  void createChoice();
  void createTask();
  void createButtons();
  void createSheetButtons();
  void createConnections();

  void Uebung_LadenClick();
  void Uebung_PruefenClick();
  void Uebung_UebernehmenClick();
  // The class's sheet of the level chosen, from the number shown.
  TUebungsblatt blatt(bool Loesungen) const;

  void aufgabeZeigen();
  void fragenZeigen();
  void fragenLeeren();
  std::vector<std::string> antworten() const;
  void bewertungZeigen(const TBewertung& Bewertung);

  TFrm_Strangwerk& Fenster_;
  TUebungsAufgabe Aufgabe_;
  QWidget* Inhalt_ = nullptr;

  QComboBox* Uebung_Stufe = nullptr;
  QSpinBox* Uebung_Nummer = nullptr;
  QPushButton* Uebung_Laden = nullptr;
  QLabel* Uebung_Text = nullptr;
  LeitungsbildAnsicht* Uebung_Bild = nullptr;
  QGridLayout* Fragen_ = nullptr;
  QVector<FragenZeile> Zeilen_;
  QPushButton* Uebung_Pruefen = nullptr;
  QPushButton* Uebung_Uebernehmen = nullptr;
  QLabel* Uebung_Zusammenfassung = nullptr;
  QSpinBox* Uebung_Anzahl = nullptr;
  QPushButton* Uebung_Aufgabenblatt = nullptr;
  QPushButton* Uebung_Loesungsblatt = nullptr;
};
