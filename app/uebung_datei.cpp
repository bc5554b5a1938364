#include "app/uebung_datei.h"

#include "ui/files/io/strang_datei_io.h"

QString UebungAlsDateiSpeichern(const QString& Pfad, const TUebungsEingaben& Eingaben) {
  return StrangDateiSpeichern(Pfad, StrangEingaben(Eingaben));
}
