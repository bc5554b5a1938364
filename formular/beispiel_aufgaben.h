#pragma once

#include <array>

// The fourteen worked example tasks behind the buttons of "Beispiel Aufgaben",
// in button order. Plain data without Qt, so the calculation's tests can run
// the same tasks without a window. The texts are written into the controls
// exactly as they stand here, unnormalised.
struct TBeispielAufgabe {
  const char* Button;   // objectName of the button
  const char* Caption;  // its caption
  int Anzahl;           // loads, 1..5
  std::array<const char*, 5> Ampere, Laenge, CosPhi;
  int VerlegungsArt;  // 0 A1 .. 5 E
  int VerlustNachPv;  // VerlusteRadio item
  int Stromart;       // StromArt_ComboBox item
  const char* Spannung;
  const char* Verluste;
  int Temperatur;  // °C
};

// clang-format off
inline constexpr std::array<TBeispielAufgabe, 14> BeispielAufgaben = {{
    {"Aufgabe_1", "Aufgabe: 1", 4,
     {"4,0", "5,0", "3,0", "8,0"}, {"5", "4", "3", "4"}, {"1", "1", "1", "1"},
     3, 0, 0, "230,0", "3,0", 30},
    {"Aufgabe_2", "Aufgabe: 2", 3,
     {"6,5", "8,0", "4,5"}, {"8,0", "12,0", "5,0"}, {"1,0", "1,0", "1,0"},
     2, 0, 0, "230,0", "3,0", 30},
    {"Aufgabe_3", "Aufgabe: 3", 5,
     {"6,0", "3,0", "5,0", "6,0", "3,0"}, {"10,0", "10,0", "10,0", "10,0", "10,0"},
     {"0,7", "0,6", "0,75", "0,7", "0,6"},
     3, 0, 0, "230,0", "3,0", 30},
    {"Aufgabe_4", "Aufgabe:4", 3,
     {"7,8", "7,8", "7,8"}, {"26,0", "10,0", "10,0"}, {"0,7", "0,7", "0,7"},
     3, 0, 0, "230,0", "3,0", 30},
    {"Aufgabe_5", "Aufgabe: 5", 3,
     {"9,0", "5,0", "8,0"}, {"5,0", "7,0", "6,0"}, {"0,5", "1,0", "0,75"},
     1, 0, 0, "230,0", "3,0", 30},
    {"Aufgabe_6", "Aufgabe:6", 1,
     {"19,94"}, {"68,0"}, {"0,8"},
     2, 0, 1, "400,0", "3,0", 30},
    {"Aufgabe_7", "Aufgabe:7", 3,
     {"14,72", "5,47", "12,15"}, {"12,0", "4,0", "4,0"}, {"0,78", "0,88", "0,76"},
     2, 0, 1, "400,0", "3,0", 30},
    {"Aufgabe_8", "Aufgabe:8", 4,
     {"14,47", "11,66", "6,77", "2,96"}, {"5,0", "4,0", "4,0", "2,0"}, {"0,85", "0,82", "0,8", "0,85"},
     3, 0, 1, "400,0", "3,0", 30},
    {"Aufgabe30_23", "Aufgabe: 30.23", 3,
     {"6,0", "10,0", "12,0"}, {"12,0", "18,0", "10,0"}, {"1,0", "1,0", "1,0"},
     1, 1, 0, "230,0", "2,0", 25},
    {"Aufgabe30_24", "Aufgabe: 30.24", 3,
     {"15,2", "9,1", "13,9"}, {"20", "16", "12"}, {"0,75", "1,0", "0,7"},
     1, 0, 0, "230,0", "3,0", 25},
    {"Aufgabe30_25", "Aufgabe: 30.25", 3,
     {"9,1", "28,4", "18,9"}, {"14,0", "16,0", "20,0"}, {"1,0", "0,5", "0,8"},
     1, 1, 0, "230,0", "3,0", 25},
    {"Aufgabe30_34", "Aufgabe: 30.34", 3,
     {"9,1", "6,08", "12,15"}, {"24", "30", "18"}, {"1,0", "1,0", "1,0"},
     3, 0, 1, "400,0", "3,0", 25},
    {"Aufgabe30_35", "Aufgabe: 30.35", 3,
     {"12,5", "16,2", "12,2"}, {"25", "40", "28"}, {"0,84", "0,86", "1,0"},
     4, 0, 1, "400,0", "3,0", 25},
    {"Aufgabe30_36", "Aufgabe: 30.36", 3,
     {"17,0", "29,4", "37"}, {"30", "40", "35"}, {"0,84", "0,74", "0,8"},
     1, 1, 1, "400,0", "3,0", 25},
}};
// clang-format on
