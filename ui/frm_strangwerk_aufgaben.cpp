// The fourteen example tasks of "Beispiel Aufgaben". Each button writes its
// task into the controls as a user would, then clicks "Berechnen". A control
// the program changes runs its own handler only where that handler reacts to
// program changes (the radio groups and the loss text, each only on a real
// change); such a handler runs nested with its own error guard, so a failing
// one shows its box and the task goes on.

#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>

#include <array>
#include <string_view>

#include "calc/zahltext.h"
#include "tables/temperatur.h"
#include "formular/beispiel_aufgaben.h"
#include "ui/frm_strangwerk.h"
#include "ui/radio_group.h"
#include "ui/string_grid.h"

namespace {

// The task of the button with this objectName; a name without a task does
// not compile.
consteval const TBeispielAufgabe& Aufgabe(std::string_view Button) {
  for (const TBeispielAufgabe& Eintrag : BeispielAufgaben)
    if (Button == Eintrag.Button) return Eintrag;
  throw "no example task for this button";
}

// The task's values as inputs; rows beyond its loads stay empty and are not
// written.
TStrangEingaben AlsEingaben(const TBeispielAufgabe& Aufgabe) {
  TStrangEingaben Eingaben;
  const std::array<std::array<const char*, 5>, 3> Spalten = {Aufgabe.Ampere, Aufgabe.Laenge, Aufgabe.CosPhi};
  for (std::size_t Spalte = 0; Spalte < 3; ++Spalte)
    for (std::size_t Zeile = 0; Zeile < static_cast<std::size_t>(Aufgabe.Anzahl); ++Zeile)
      Eingaben.Zellen[Zeile][Spalte] = QString::fromUtf8(Spalten[Spalte][Zeile]);
  Eingaben.VerlegungsArt = Aufgabe.VerlegungsArt;
  Eingaben.VerlustNachPv = Aufgabe.VerlustNachPv;
  Eingaben.Stromart = Aufgabe.Stromart;
  Eingaben.Anzahl = Aufgabe.Anzahl;
  Eingaben.Spannung = QString::fromUtf8(Aufgabe.Spannung);
  Eingaben.Verluste = QString::fromUtf8(Aufgabe.Verluste);
  Eingaben.Temperatur = Aufgabe.Temperatur;
  return Eingaben;
}

}  // namespace

void TFrm_Strangwerk::AufgabeLaden(const TBeispielAufgabe& Aufgabe) {
  EingabenSetzen(AlsEingaben(Aufgabe), Aufgabe.Anzahl);
  Berechnen_cmd->click();
}

void TFrm_Strangwerk::EingabenSetzen(const TStrangEingaben& Eingaben, int Zeilen) {
  // Column by column; the rows may still be hidden, the grid keeps the texts.
  for (int Spalte = 1; Spalte <= 3; ++Spalte)
    for (int Zeile = 1; Zeile <= Zeilen; ++Zeile)
      StringGrid1->setCell(Spalte, Zeile, Eingaben.Zellen[Zeile - 1][Spalte - 1]);

  VerlegungsArtComboBox->setCurrentIndex(Eingaben.VerlegungsArt);
  VerlusteRadio->setItemIndex(Eingaben.VerlustNachPv);
  // A program selection is no pick: Stromart and Edit_U stay untouched here.
  StromArt_ComboBox->setCurrentIndex(Eingaben.Stromart);
  AnzahlLeitungenRadio->setItemIndex(Eingaben.Anzahl - 1);
  Edit_U->setText(Eingaben.Spannung);
  Edit_Verluste->setText(Eingaben.Verluste);

  // What a click on the temperature arrows does, without the arrows.
  TemperaturUpDown->setPosition(Eingaben.Temperatur);
  Temperatur_txt->setText(QString::number(Eingaben.Temperatur));
  Zustand.TempFaktor = TemperaturFaktor(Eingaben.Temperatur);
  TempFaktor_txt->setText(QString::fromStdString(ZahlText(Zustand.TempFaktor)));
}

void TFrm_Strangwerk::Aufgabe_1Click(QObject*) { AufgabeLaden(Aufgabe("Aufgabe_1")); }
void TFrm_Strangwerk::Aufgabe_2Click(QObject*) { AufgabeLaden(Aufgabe("Aufgabe_2")); }
void TFrm_Strangwerk::Aufgabe_3Click(QObject*) { AufgabeLaden(Aufgabe("Aufgabe_3")); }
void TFrm_Strangwerk::Aufgabe_4Click(QObject*) { AufgabeLaden(Aufgabe("Aufgabe_4")); }
void TFrm_Strangwerk::Aufgabe_5Click(QObject*) { AufgabeLaden(Aufgabe("Aufgabe_5")); }
void TFrm_Strangwerk::Aufgabe_6Click(QObject*) { AufgabeLaden(Aufgabe("Aufgabe_6")); }
void TFrm_Strangwerk::Aufgabe_7Click(QObject*) { AufgabeLaden(Aufgabe("Aufgabe_7")); }
void TFrm_Strangwerk::Aufgabe_8Click(QObject*) { AufgabeLaden(Aufgabe("Aufgabe_8")); }
void TFrm_Strangwerk::Aufgabe30_23Click(QObject*) { AufgabeLaden(Aufgabe("Aufgabe30_23")); }
void TFrm_Strangwerk::Aufgabe30_24Click(QObject*) { AufgabeLaden(Aufgabe("Aufgabe30_24")); }
void TFrm_Strangwerk::Aufgabe30_25Click(QObject*) { AufgabeLaden(Aufgabe("Aufgabe30_25")); }
void TFrm_Strangwerk::Aufgabe30_34Click(QObject*) { AufgabeLaden(Aufgabe("Aufgabe30_34")); }
void TFrm_Strangwerk::Aufgabe30_35Click(QObject*) { AufgabeLaden(Aufgabe("Aufgabe30_35")); }
void TFrm_Strangwerk::Aufgabe30_36Click(QObject*) { AufgabeLaden(Aufgabe("Aufgabe30_36")); }
