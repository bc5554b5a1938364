#include "calc/berechnung.h"

#include "calc/schritte.h"

void Berechnen(const TBerechnungsEingabe& Eingabe, TBerechnungsZustand& Zustand, TErgebnisAusgabe& Ausgabe) {
  TBerechnungsWerte W;
  EingabeLesen(Eingabe, Zustand, Ausgabe, W);
  StroemeUndMomente(W);
  VerlustQuerschnitt(Zustand, Ausgabe, W);
  QuerschnittUndSicherung(Zustand, Ausgabe, W);
}

CheckedReal konstanten::Wurzel3() { return Wurzel(3); }
