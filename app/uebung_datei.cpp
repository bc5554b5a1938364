#include "app/uebung_datei.h"

#include "ui/files/io/strang_datei_io.h"

QString UebungAlsDateiSpeichern(const QString& Pfad, const TUebungsEingaben& Eingaben) {
  // A task without a Nachweis has its defaults, which write no "nachweis" object.
  return StrangDateiSpeichern(Pfad, TStrangDatei{StrangEingaben(Eingaben), NachweisEingaben(Eingaben)});
}
