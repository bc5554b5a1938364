#include "app/uebung_datei.h"

#include "ui/datei/strang_datei.h"
#include "ui/datei/strang_datei_io.h"

namespace {

QString text(const std::string& Text) { return QString::fromStdString(Text); }

// The inputs as the window's controls would hold them after typing the task.
TStrangEingaben StrangEingaben(const TUebungsEingaben& E) {
  TStrangEingaben S;
  S.Stromart = E.Stromart;
  S.Spannung = text(SpannungText(E));
  S.VerlustNachPv = E.VerlustNachPv;
  S.Verluste = text(VerlustText(E));
  S.VerlegungsArt = E.VerlegungsArt;
  S.Temperatur = E.Temperatur;
  S.GleichzeitigkeitText = text(GleichzeitigkeitText(E));
  S.Gleichzeitigkeit = Extended(E.Gleichzeitigkeit);
  S.Anzahl = static_cast<int>(E.Lasten.size());
  for (std::size_t i = 0; i < E.Lasten.size() && i < S.Zellen.size(); ++i)
    S.Zellen[i] = {text(StromText(E.Lasten[i])), text(LaengeText(E.Lasten[i])),
                   text(CosPhiText(E.Lasten[i]))};
  return S;
}

}  // namespace

QString UebungAlsDateiSpeichern(const QString& Pfad, const TUebungsEingaben& Eingaben) {
  return StrangDateiSpeichern(Pfad, StrangEingaben(Eingaben));
}
