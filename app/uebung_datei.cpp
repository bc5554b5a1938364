#include "app/uebung_datei.h"

#include "ui/datei/strang_datei_io.h"

QString UebungAlsDateiSpeichern(const QString& Pfad, const TUebungsEingaben& Eingaben) {
  return StrangDateiSpeichern(Pfad, StrangEingaben(Eingaben));
}
