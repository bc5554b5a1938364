/*
 * Reads the texts of one input record into the state and into W, and hands each value it reads to
 * the worked solution. EingabeLesen checks the indices, empties the report, then reads
 * temperature, loss and voltage, reports the input steps, and reads the rows into sections
 * 1..Anzahl. Every text goes through Gelesen, so a conversion error leaves as TEingabeFehler
 * naming the field or cell, and the first one ends the read.
 */
#include <algorithm>
#include <stdexcept>

#include "calc/eingabe_ort.h"
#include "calc/formeln.h"
#include "calc/rechenweg.h"
#include "calc/phasen.h"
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
  // Anzahl 0 passes; the bound keeps Zeilen[i - 1] in the loop of EingabeLesen within the record.
  if (Eingabe.Anzahl < 0 || static_cast<std::size_t>(Eingabe.Anzahl) > Eingabe.Zeilen.size())
    throw std::invalid_argument("Anzahl exceeds the rows of the input record");
}

// Reads one input text; a conversion error leaves with the text's place.
template <class Lesen>
auto Gelesen(TEingabeOrt Ort, Lesen&& Umwandlung) {
  // Only TRechenFehler gets the place added; any other exception passes unchanged, and the return
  // type follows the lambda, so one helper serves both ZahlWert and GanzzahlWert.
  try {
    return Umwandlung();
  } catch (const TRechenFehler& Fehler) {
    throw TEingabeFehler(Fehler, Ort);
  }
}

Extended ZahlAus(const std::string& Text, TEingabeOrt Ort) {
  return Gelesen(Ort, [&] { return ZahlWert(Text); });
}

TEingabeOrt Zelle(int Spalte, int Zeile) { return {TEingabeFeld::Zelle, Spalte, Zeile}; }

// The three cells are read in column order, so a row with several bad texts names column 1 first;
// Gleichzeitigkeit comes from Zustand as it stands, not from a text.
void ZeileLesen(int i, const TEingabeZeile& Zeile, const TBerechnungsZustand& Zustand, TLeitungsAbschnitt& A,
                TRechenwegMelder& Melden) {
  const CheckedReal Strom = ZahlAus(Zeile.StromText, Zelle(1, i));
  // With the formula (I × 0,01) × g, 10 A at g = 80 gives 8 A.
  A.Strom = formel::LastStrom(Strom, CheckedReal(Zustand.Gleichzeitigkeit));
  A.Laenge = ZahlAus(Zeile.LaengeText, Zelle(2, i));
  A.CosPhi = ZahlAus(Zeile.CosPhiText, Zelle(3, i));
  Melden(TSchrittArt::LastStrom, i, A.Strom, {Strom, Zustand.Gleichzeitigkeit, A.Laenge, A.CosPhi});
}

}  // namespace

void EingabeLesen(const TBerechnungsEingabe& Eingabe, TBerechnungsZustand& Zustand, TErgebnisAusgabe& Ausgabe,
                  TBerechnungsWerte& W) {
  // The check comes before BerichtLeeren, so a bad index throws with the previous report
  // untouched.
  IndizesPruefen(Eingabe);
  Ausgabe.BerichtLeeren();
  Zustand.Stromart = Eingabe.StromartIndex;
  Zustand.VerlegungsArt = Eingabe.VerlegungsArtIndex;
  const int Temperatur =
      Gelesen({TEingabeFeld::Temperatur}, [&] { return GanzzahlWert(Eingabe.TemperaturText); });
  Zustand.TempFaktor = TemperaturFaktor(Temperatur);
  // Sizing to max(Anzahl, 1) + 1 gives Anzahl 3 four sections and Anzahl 0 two, so W[1] exists;
  // only 1..Anzahl are filled here.
  W.Anzahl = Eingabe.Anzahl;
  // Row 1 always exists: with no load at all Iges is 0 and the run ends there.
  W.Abschnitt.resize(static_cast<std::size_t>(std::max(W.Anzahl, 1)) + 1);
  Zustand.VerlustProzent = ZahlAus(Eingabe.VerlustText, {TEingabeFeld::Verlust});
  W.Spannung = ZahlAus(Eingabe.SpannungText, {TEingabeFeld::Spannung});
  // Reported once all scalar inputs are numbers, so a failing scalar leaves no input steps.
  EingabenMelden(Ausgabe, Zustand, W.Spannung, Temperatur);
  TRechenwegMelder Melden(Ausgabe);
  for (int i = 1; i <= W.Anzahl; ++i) {
    W.An(TSchrittArt::LastStrom, i);
    // Rows are counted from 0 in the record and from 1 as loads.
    ZeileLesen(i, Eingabe.Zeilen[static_cast<std::size_t>(i - 1)], Zustand, W[i], Melden);
  }
}
