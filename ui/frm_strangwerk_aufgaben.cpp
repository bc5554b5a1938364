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
#include "ui/beispiel_aufgaben_daten.h"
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

}  // namespace

void TFrm_Strangwerk::AufgabeLaden(const TBeispielAufgabe& Aufgabe) {
  // Column by column; the rows may still be hidden, the grid keeps the texts.
  const std::array<std::array<const char*, 5>, 3> Spalten = {Aufgabe.Ampere, Aufgabe.Laenge, Aufgabe.CosPhi};
  for (int Spalte = 1; Spalte <= 3; ++Spalte)
    for (int Zeile = 1; Zeile <= Aufgabe.Anzahl; ++Zeile)
      StringGrid1->setCell(Spalte, Zeile, QString::fromUtf8(Spalten[Spalte - 1][Zeile - 1]));

  VerlegungsArtComboBox->setCurrentIndex(Aufgabe.VerlegungsArt);
  VerlusteRadio->setItemIndex(Aufgabe.VerlustNachPv);
  // A program selection is no pick: Stromart and Edit_U stay untouched here.
  StromArt_ComboBox->setCurrentIndex(Aufgabe.Stromart);
  AnzahlLeitungenRadio->setItemIndex(Aufgabe.Anzahl - 1);
  Edit_U->setText(QString::fromUtf8(Aufgabe.Spannung));
  Edit_Verluste->setText(QString::fromUtf8(Aufgabe.Verluste));

  // What a click on the temperature arrows does, without the arrows.
  TemperaturUpDown->setPosition(Aufgabe.Temperatur);
  Temperatur_txt->setText(QString::number(Aufgabe.Temperatur));
  Zustand.TempFaktor = TemperaturFaktor(Aufgabe.Temperatur);
  TempFaktor_txt->setText(QString::fromStdString(ZahlText(Zustand.TempFaktor)));

  Berechnen_cmd->click();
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
