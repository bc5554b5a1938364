#include <algorithm>
#include <stdexcept>

#include "calc/schritte.h"
#include "zahlen/zahlwert.h"
#include "tables/tabellen.h"
#include "tables/temperatur.h"

namespace {

// The window offers six installation methods and two current types; anything
// else would index past the reference tables.
void IndizesPruefen(const TBerechnungsEingabe& Eingabe) {
  if (Eingabe.StromartIndex != StromartWechselstrom && Eingabe.StromartIndex != StromartDrehstrom)
    throw std::invalid_argument("StromartIndex outside 0..1");
  if (Eingabe.VerlegungsArtIndex < 0 || Eingabe.VerlegungsArtIndex >= AnzahlVerlegungsArten)
    throw std::invalid_argument("VerlegungsArtIndex outside 0..5");
  if (Eingabe.Anzahl < 0 || static_cast<std::size_t>(Eingabe.Anzahl) > Eingabe.Zeilen.size())
    throw std::invalid_argument("Anzahl exceeds the rows of the input record");
}

void ZeileLesen(const TEingabeZeile& Zeile, const TBerechnungsZustand& Zustand, TLeitungsAbschnitt& A) {
  A.Strom = (CheckedReal(ZahlWert(Zeile.StromText)) * konstanten::Prozent) * Zustand.Gleichzeitigkeit;
  A.Laenge = ZahlWert(Zeile.LaengeText);
  A.CosPhi = ZahlWert(Zeile.CosPhiText);
}

}  // namespace

void EingabeLesen(const TBerechnungsEingabe& Eingabe, TBerechnungsZustand& Zustand, TErgebnisAusgabe& Ausgabe,
                  TBerechnungsWerte& W) {
  IndizesPruefen(Eingabe);
  Ausgabe.BerichtLeeren();
  Zustand.Stromart = Eingabe.StromartIndex;
  Zustand.VerlegungsArt = Eingabe.VerlegungsArtIndex;
  Zustand.TempFaktor = TemperaturFaktor(GanzzahlWert(Eingabe.TemperaturText));
  W.Anzahl = Eingabe.Anzahl;
  // Row 1 always exists: with no load at all Iges is 0 and the run ends there.
  W.Abschnitt.resize(static_cast<std::size_t>(std::max(W.Anzahl, 1)) + 1);
  Zustand.VerlustProzent = ZahlWert(Eingabe.VerlustText);
  W.Spannung = ZahlWert(Eingabe.SpannungText);
  for (int i = 1; i <= W.Anzahl; ++i)
    ZeileLesen(Eingabe.Zeilen[static_cast<std::size_t>(i - 1)], Zustand, W[i]);
}
