/*
 * Runs a calculation with a recording output in place of the window, so that every output call,
 * every step of the worked solution, the state, the working values and any error end up in one
 * value instead of being thrown. The TStrangEingaben overloads first turn the window's inputs into
 * the text record and, where no state is given, the state a freshly opened file would have.
 * AusgabeAnwenden later replays the recorded calls, in their order, on a real output.
 */
#include "calc/berechnungs_ergebnis.h"

#include <exception>
#include <utility>

#include "calc/phasen.h"
#include "tables/temperatur.h"

namespace {

// Keeps the output calls and the steps of one run.
class TMitschrift : public TErgebnisAusgabe {
 public:
  // Writes straight into the result it is given, which must outlive the recorder; in
  // BerechnungsErgebnis both are locals of the same call.
  explicit TMitschrift(TBerechnungsErgebnis& Ergebnis) : E_(Ergebnis) {}
  void BerichtLeeren() override { E_.Ausgaben.push_back({TAusgabeAufruf::TArt::BerichtLeeren, 0, 0, {}}); }
  void BerichtZeile(const std::string& Text) override {
    E_.Ausgaben.push_back({TAusgabeAufruf::TArt::BerichtZeile, 0, 0, Text});
  }
  void AusgabeZelle(int Spalte, int Zeile, const std::string& Text) override {
    E_.Ausgaben.push_back({TAusgabeAufruf::TArt::AusgabeZelle, Spalte, Zeile, Text});
  }
  // Steps go to Rechenweg, not to Ausgaben, so AusgabeAnwenden never replays them.
  void RechenSchritt(const TRechenSchritt& Schritt) override { E_.Rechenweg.push_back(Schritt); }

 private:
  TBerechnungsErgebnis& E_;
};

}  // namespace

void AusgabeAnwenden(const std::vector<TAusgabeAufruf>& Aufrufe, TErgebnisAusgabe& Ausgabe) {
  for (const TAusgabeAufruf& A : Aufrufe) {
    switch (A.Art) {
      case TAusgabeAufruf::TArt::BerichtLeeren:
        Ausgabe.BerichtLeeren();
        break;
      case TAusgabeAufruf::TArt::BerichtZeile:
        Ausgabe.BerichtZeile(A.Text);
        break;
      case TAusgabeAufruf::TArt::AusgabeZelle:
        Ausgabe.AusgabeZelle(A.Spalte, A.Zeile, A.Text);
        break;
    }
  }
}

TBerechnungsErgebnis BerechnungsErgebnis(const TBerechnungsEingabe& Eingabe,
                                         const TBerechnungsZustand& Vorher) {
  TBerechnungsErgebnis E;
  // The run changes the state in place, so any field its steps do not reach keeps the caller's
  // value.
  E.Zustand = Vorher;
  TMitschrift Mitschrift(E);
  try {
    BerechnungLaufen(Eingabe, E.Zustand, Mitschrift, E.Werte);
  } catch (const TEingabeFehler& Fehler) {
    E.Fehler = TBerechnungsFehler{Fehler.Meldung(), Fehler.Ort(), false, std::nullopt};
    return E;
  } catch (const TRechenFehler& Fehler) {
    E.Fehler = TBerechnungsFehler{Fehler.Meldung(), std::nullopt, false, E.Werte.Stelle};
    return E;
  } catch (const std::exception& Fehler) {
    E.Fehler = TBerechnungsFehler{Fehler.what(), std::nullopt, true, std::nullopt};
    return E;
  }
  // Derived values are computed only after a run without error, and their report lines go through
  // the same recorder.
  E.Abgeleitet = AbgeleiteteWerteMelden(E.Zustand, E.Werte, Mitschrift);
  return E;
}

TBerechnungsEingabe BerechnungsEingabe(const TStrangEingaben& Eingaben) {
  TBerechnungsEingabe Eingabe;
  Eingabe.StromartIndex = Eingaben.Stromart;
  Eingabe.VerlegungsArtIndex = Eingaben.VerlegungsArt;
  // The temperature is held as a number and handed on as its decimal digits, which the run
  // converts back.
  Eingabe.TemperaturText = std::to_string(Eingaben.Temperatur);
  Eingabe.Anzahl = Eingaben.Anzahl;
  Eingabe.VerlustText = Eingaben.Verluste;
  Eingabe.SpannungText = Eingaben.Spannung;
  // Rows stop at Anzahl or at the last given row, whichever comes first, so the record may hold
  // fewer rows than Anzahl.
  for (int Zeile = 0; Zeile < Eingaben.Anzahl && static_cast<std::size_t>(Zeile) < Eingaben.Zellen.size();
       ++Zeile) {
    const auto& Zellen = Eingaben.Zellen[static_cast<std::size_t>(Zeile)];
    // Cells 0, 1 and 2 of a row are taken as the current, length and cos phi texts.
    Eingabe.Zeilen.push_back({Zellen[0], Zellen[1], Zellen[2]});
  }
  return Eingabe;
}

TBerechnungsZustand GeoeffneterZustand(const TStrangEingaben& Eingaben) {
  // The loss mode follows its radio group, the temperature factor its
  // position, the simultaneity value comes from the file; the rest the
  // calculation reads from the inputs before it reads the state.
  TBerechnungsZustand Zustand;
  Zustand.VerlustNachPv = Eingaben.VerlustNachPv;
  Zustand.TempFaktor = TemperaturFaktor(Eingaben.Temperatur);
  Zustand.Gleichzeitigkeit = Eingaben.Gleichzeitigkeit;
  return Zustand;
}

TBerechnungsErgebnis BerechnungsErgebnis(const TStrangEingaben& Eingaben, const TBerechnungsZustand& Vorher) {
  return BerechnungsErgebnis(BerechnungsEingabe(Eingaben), Vorher);
}

TBerechnungsErgebnis BerechnungsErgebnis(const TStrangEingaben& Eingaben) {
  // Uses the state that the file itself sets, not whatever state a window held before.
  return BerechnungsErgebnis(Eingaben, GeoeffneterZustand(Eingaben));
}
