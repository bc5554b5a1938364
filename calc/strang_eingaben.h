#pragma once

#include <array>
#include <string>

#include "zahlen/extended.h"

// Every input of a line calculation exactly as the window's controls hold
// it: texts as typed (also texts that are no number), indexes and the
// temperature position as selected, the simultaneity text together with the
// value in use (which follows the text only once the focus has left it).
// Texts are UTF-8.
struct TStrangEingaben {
  int Stromart = 0;                  // StromArt_ComboBox: 0 Wechselstrom, 1 Drehstrom
  std::string Spannung;              // Edit_U
  int VerlustNachPv = 0;             // VerlusteRadio: 0 "Uv in %", 1 "Pv in %"
  std::string Verluste;              // Edit_Verluste
  int VerlegungsArt = 0;             // VerlegungsArtComboBox: 0 A1 .. 5 E
  int Temperatur = 25;               // TemperaturUpDown: 10 .. 60 in steps of 5
  std::string GleichzeitigkeitText;  // GleichzeitigkeitsFaktor_txt
  Extended Gleichzeitigkeit = 100;   // the state value, 1 .. 100
  int Anzahl = 3;                    // AnzahlLeitungenRadio index + 1: 1 .. 6
  // StringGrid1 rows 1..6, columns 1..3 ("Ampere", "Länge in m", "cosPhi"),
  // also the rows a smaller number of lines hides.
  std::array<std::array<std::string, 3>, 6> Zellen;

  bool operator==(const TStrangEingaben&) const = default;
};
