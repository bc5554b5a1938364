/*
 * Runs the six calculation phases one after the other on one shared set of working values. The
 * derived values are reported only when no phase threw. A calculation error is first written to
 * the output as a message and then passed on unchanged to the caller.
 */
#include "calc/berechnung.h"

#include "calc/phasen.h"
#include "calc/rechenweg.h"
#include "calc/rechenweg_abgeleitet.h"
#include "zahlen/fehler.h"

void BerechnungLaufen(const TBerechnungsEingabe& Eingabe, TBerechnungsZustand& Zustand,
                      TErgebnisAusgabe& Ausgabe, TBerechnungsWerte& W) {
  try {
    EingabeLesen(Eingabe, Zustand, Ausgabe, W);
    StroemeUndMomente(Ausgabe, W);
    VerlustQuerschnitt(Zustand, Ausgabe, W);
    QuerschnittUndSicherung(Zustand, Ausgabe, W);
    TatsaechlicheVerluste(Zustand, Ausgabe, W);
    Warnungen(Zustand, Ausgabe, W);
  } catch (const TRechenFehler& Fehler) {
    // The worked solution ends with the message; the error goes on unchanged.
    FehlerMelden(Ausgabe, Fehler.Meldung());
    throw;
  }
}

void Berechnen(const TBerechnungsEingabe& Eingabe, TBerechnungsZustand& Zustand, TErgebnisAusgabe& Ausgabe) {
  TBerechnungsWerte W;
  BerechnungLaufen(Eingabe, Zustand, Ausgabe, W);
  // Reached only when BerechnungLaufen did not throw, so a failed run reports no derived values.
  AbgeleiteteWerteMelden(Zustand, W, Ausgabe);
}
