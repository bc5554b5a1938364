#pragma once

#include <optional>
#include <string>
#include <vector>

#include "nachweis/eingaben.h"
#include "nachweis/grundlage.h"
#include "tables/tabellen.h"
#include "zahlen/zahltext.h"
#include "zahlen/zahlwert.h"

// Calculated lines for the Nachweis's tests, by hand from the calculation's
// results.

// A line as the calculation leaves it: the method and current type choose the
// Belastbarkeit row; TempFaktor 1 (25 °C), voltage-drop mode.
inline TNachweisGrundlage Leitung(int VerlegungsArt, int Stromart, const char* Querschnitt, const char* Iges,
                                  const char* Nennstrom, std::vector<Extended> Laengen = {10, 10},
                                  const char* QuerschnittVerlust = "1") {
  TNachweisGrundlage G;
  G.Stromart = Stromart;
  G.VerlegungsArt = VerlegungsArt;
  G.TempFaktor = 1;
  G.Spannung = Stromart == 0 ? 230 : 400;
  G.Iges = ZahlWert(Iges);
  G.QuerschnittVerlust = ZahlWert(QuerschnittVerlust);
  G.Querschnitt = ZahlWert(Querschnitt);
  G.Nennstrom = ZahlWert(Nennstrom);
  G.Laengen = Laengen;
  G.BelastbarkeitsZeile = Belastbarkeit[std::size_t(TabellenZeile(VerlegungsArt, Stromart))];
  return G;
}

// "Aufgabe: 30.25": A2, Wechselstrom, 230 V, Pv 3 %, 25 °C; sections 14, 16,
// 20 m. The report: Iges=52,6063623042157A, A=10,8186590628037mm² from Pv,
// 16 mm² laid, In =50 A.
inline TNachweisGrundlage Aufgabe30_25() {
  TNachweisGrundlage G = Leitung(1, 0, "16", "52,6063623042157", "50", {14, 16, 20}, "10,8186590628037");
  G.VerlustNachPv = 1;
  G.PvMax = ZahlWert("265,098");
  return G;
}

// "Aufgabe: 30.36": A2, Drehstrom, 400 V, Pv 3 %, 25 °C; sections 30, 40,
// 35 m. The report: Iges=83,2429110238881A, A=16,9551073560835mm² from Pv,
// 35 mm² laid, In =80 A.
inline TNachweisGrundlage Aufgabe30_36() {
  TNachweisGrundlage G = Leitung(1, 1, "35", "83,2429110238881", "80", {30, 40, 35}, "16,9551073560835");
  G.VerlustNachPv = 1;
  G.PvMax = ZahlWert("1364,21864166709");
  return G;
}

// A value as the tests compare it: its report text, or "leer" when missing.
inline std::string Text(const std::optional<Extended>& Wert) { return Wert ? ZahlText(*Wert) : "leer"; }

// The default inputs with a typed Zv.
inline TNachweisEingaben MitZv(const char* Zv) {
  TNachweisEingaben E;
  E.ZvText = Zv;
  return E;
}
