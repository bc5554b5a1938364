#pragma once

#include "calc/strang_eingaben.h"

// Inputs with every field away from its default, a decimal comma, a value
// that no short decimal holds exactly, and a hidden row with texts that
// need escapes.
inline TStrangEingaben Beispiel() {
  TStrangEingaben e;
  e.Stromart = 1;
  e.Spannung = "400,0";
  e.VerlustNachPv = 1;
  e.Verluste = "3,0";
  e.VerlegungsArt = 1;
  e.Temperatur = 25;
  e.GleichzeitigkeitText = "55,5";
  e.Gleichzeitigkeit = Dyadisch(111, -1);  // 55.5
  e.Anzahl = 3;
  e.Zellen[0] = {"17,0", "30", "0,84"};
  e.Zellen[1] = {"29,4", "40", "0,74"};
  e.Zellen[2] = {"37", "35", "0,8"};
  e.Zellen[4] = {"x", "", "ä ü\t\"\\"};  // hidden and not a number: kept as typed
  return e;
}
