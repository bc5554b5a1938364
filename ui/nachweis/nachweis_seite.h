#pragma once

#include <QWidget>

#include <array>

#include "nachweis/ergebnis.h"

class QComboBox;
class QLabel;
class QLineEdit;
class QTableWidget;
class TFrm_Strangwerk;
struct TNachweisAnzeige;

// The page "Nachweis": the Nachweis's inputs at the top, each with the
// message of a bad text beside it, then per check the value, the limit and
// the outcome in words and colour, the headline, and the values as the
// command line prints them. Every change of an input goes to the form at
// once; the page then shows the form's values. While hidden the page only
// notes that it is out of date, so a click elsewhere costs nothing for it;
// its controls are made when it is first shown, so the window starts no
// slower for it.
class NachweisSeite : public QWidget {
  Q_OBJECT

 public:
  explicit NachweisSeite(TFrm_Strangwerk& Fenster, QWidget* parent = nullptr);

  // Writes every control from the form's Nachweis, made first if need be;
  // callable any time.
  void aktualisieren();
  bool gebaut() const { return Inhalt_ != nullptr; }
  // The form changed since the page last showed it.
  bool veraltet() const { return Veraltet_; }

 protected:
  void showEvent(QShowEvent* event) override;

 private:
  // The inputs in the order of the form, as TNachweisFeld names them.
  enum Eingabe { Anordnung, Stromkreise, Schutzorgan, Abschaltzeit, Zv, Schutzleiter, Leitertemperatur, Ia };
  static constexpr int AnzahlEingaben = Ia + 1;

  void bauen();
  void createInputs();
  void createResults();
  void createConnections();
  void formularGezeigt();

  void eingabenZeigen();
  void meldungZeigen(const TNachweisAnzeige& Anzeige);
  void pruefungenZeigen(const TNachweisAnzeige& Anzeige);
  void werteZeigen(const TNachweisAnzeige& Anzeige);

  TFrm_Strangwerk& Fenster_;
  bool Veraltet_ = true;
  QWidget* Inhalt_ = nullptr;  // inside the scroll area
  bool Zeigend_ = false;       // writing the form's values: nothing is forwarded

  QComboBox* Nachweis_Anordnung = nullptr;
  QLineEdit* Nachweis_Stromkreise = nullptr;
  QComboBox* Nachweis_Schutzorgan = nullptr;
  QComboBox* Nachweis_Abschaltzeit = nullptr;
  QLineEdit* Nachweis_Zv = nullptr;
  QLineEdit* Nachweis_Schutzleiter = nullptr;
  QComboBox* Nachweis_Leitertemperatur = nullptr;
  QLineEdit* Nachweis_Ia = nullptr;
  // Beside each input, the message when that input is the bad one.
  std::array<QLabel*, AnzahlEingaben> Feldmeldungen_{};

  QLabel* Nachweis_Meldung = nullptr;  // in place of the results
  QTableWidget* Nachweis_Tabelle = nullptr;
  QLabel* Nachweis_Ergebnis = nullptr;
  QLabel* Nachweis_WerteTitel = nullptr;
  QTableWidget* Nachweis_Werte = nullptr;
};
