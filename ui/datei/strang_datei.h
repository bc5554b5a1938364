#pragma once

#include <QByteArray>
#include <QString>

#include <array>
#include <variant>

#include "zahlen/extended.h"

// Every input of a line calculation exactly as the window's controls hold
// it: texts as typed (also texts that are no number), indexes and the
// temperature position as selected, the simultaneity text together with the
// value in use (which follows the text only once the focus has left it).
struct TStrangEingaben {
  int Stromart = 0;       // StromArt_ComboBox: 0 Wechselstrom, 1 Drehstrom
  QString Spannung;       // Edit_U
  int VerlustNachPv = 0;  // VerlusteRadio: 0 "Uv in %", 1 "Pv in %"
  QString Verluste;       // Edit_Verluste
  int VerlegungsArt = 0;  // VerlegungsArtComboBox: 0 A1 .. 5 E
  int Temperatur = 25;    // TemperaturUpDown: 10 .. 60 in steps of 5
  QString GleichzeitigkeitText;     // GleichzeitigkeitsFaktor_txt
  Extended Gleichzeitigkeit = 100;  // the state value, 1 .. 100
  int Anzahl = 3;                   // AnzahlLeitungenRadio index + 1: 1 .. 6
  // StringGrid1 rows 1..6, columns 1..3 ("Ampere", "Länge in m", "cosPhi"),
  // also the rows a smaller number of lines hides.
  std::array<std::array<QString, 3>, 6> Zellen;

  bool operator==(const TStrangEingaben&) const = default;
};

// The file's format name and the version this program writes and reads.
inline constexpr char StrangFormatName[] = "strangwerk-leitung";
inline constexpr int StrangFormatVersion = 1;
// Larger files are refused before they are read.
inline constexpr qint64 StrangDateiHoechstgroesse = 1024 * 1024;

// The file's text: UTF-8 JSON, indented.
QByteArray StrangDateiText(const TStrangEingaben& Eingaben);

// Reads a whole file's bytes. Either every input, checked, or the German
// message that names what is wrong; nothing in between.
std::variant<TStrangEingaben, QString> StrangDateiLesen(const QByteArray& Bytes);
