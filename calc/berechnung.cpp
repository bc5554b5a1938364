#include "calc/berechnung.h"

#include "zahlen/fehler.h"
#include "calc/rechenweg.h"
#include "calc/rechenweg_abgeleitet.h"
#include "calc/schritte.h"

void Berechnen(const TBerechnungsEingabe& Eingabe, TBerechnungsZustand& Zustand, TErgebnisAusgabe& Ausgabe) {
  TBerechnungsWerte W;
  try {
    EingabeLesen(Eingabe, Zustand, Ausgabe, W);
    StroemeUndMomente(Ausgabe, W);
    VerlustQuerschnitt(Zustand, Ausgabe, W);
    QuerschnittUndSicherung(Zustand, Ausgabe, W);
  } catch (const TRechenFehler& Fehler) {
    // The worked solution ends with the message; the error goes on unchanged.
    FehlerMelden(Ausgabe, Fehler.Meldung());
    throw;
  }
  AbgeleiteteWerteMelden(Zustand, W, Ausgabe);
}

CheckedReal konstanten::Wurzel3() { return Wurzel(3); }
