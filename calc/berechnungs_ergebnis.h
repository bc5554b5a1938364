#pragma once

#include <optional>
#include <string>
#include <vector>

#include "calc/berechnung.h"
#include "calc/eingabe_ort.h"
#include "calc/rechenweg.h"
#include "calc/rechenweg_abgeleitet.h"
#include "calc/strang_eingaben.h"
#include "calc/werte.h"

// One calculation as a value: everything a run writes, computes and decides,
// for callers that show, check or mark its results rather than watch it run.

// One call of the three output operations, in the order the run made it.
struct TAusgabeAufruf {
  enum class TArt { BerichtLeeren, BerichtZeile, AusgabeZelle };
  TArt Art = TArt::BerichtLeeren;
  int Spalte = 0;    // AusgabeZelle only
  int Zeile = 0;     // AusgabeZelle only
  std::string Text;  // BerichtZeile and AusgabeZelle
};

// Makes the calls again, in order, on an output (its RechenSchritt is not called).
void AusgabeAnwenden(const std::vector<TAusgabeAufruf>& Aufrufe, TErgebnisAusgabe& Ausgabe);

// The error a run ended with.
struct TBerechnungsFehler {
  std::string Meldung;             // as TRechenFehler::Meldung(), without the box's full stop
  std::optional<TEingabeOrt> Ort;  // where the input text stands, for a conversion error
  // Not the calculation's own error (TRechenFehler) but another exception:
  // an input record refused before anything was written (an index outside
  // the tables, more rows than given), or no memory.
  bool AndererFehler = false;
  // The step the run was at when the calculation's own error ended it;
  // none for a conversion error (see Ort) and for another exception.
  std::optional<TRechenStelle> Stelle;
};

struct TBerechnungsErgebnis {
  // What the report list and the output grid received, also before an error:
  // both keep what was written.
  std::vector<TAusgabeAufruf> Ausgaben;
  // The worked solution, in the order of the run; after an error it ends
  // with the message.
  TRechenweg Rechenweg;
  // The state values after the run: the input phase's writes over the state
  // before it; after an error the values its steps did not reach are the
  // earlier ones.
  TBerechnungsZustand Zustand;
  // Every working value of the run; those the run did not reach stay 0.
  //   Werte.Spannung, Werte[i].Laenge (i = 1..Werte.Anzahl), Werte.MomentIw,
  //   Werte.MomentIQuadrat, Werte.Iges, Werte.UvMax, Werte.PvMax,
  //   Werte.QuerschnittVerlust, Werte.Querschnitt, Werte.Nennstrom,
  //   Werte.TabellenZeile, Werte.WegenVde, Werte.Warnungen; .value() gives
  //   the Extended.
  TBerechnungsWerte Werte;
  // The worked solution's own values, after a run that ended well.
  TAbgeleiteteWerte Abgeleitet;
  std::optional<TBerechnungsFehler> Fehler;

  bool Gelungen() const { return !Fehler; }
  Extended TempFaktor() const { return Zustand.TempFaktor; }
};

// Runs one calculation from the record and the state before it, as
// Berechnen does, and keeps all of it instead of throwing.
TBerechnungsErgebnis BerechnungsErgebnis(const TBerechnungsEingabe& Eingabe,
                                         const TBerechnungsZustand& Vorher);

// The calculation of a window's inputs. The run takes VerlustNachPv and
// Gleichzeitigkeit from Vorher, as the handlers left them, and reads the rest
// from the inputs.
TBerechnungsErgebnis BerechnungsErgebnis(const TStrangEingaben& Eingaben, const TBerechnungsZustand& Vorher);

// The same with the state of a freshly opened file: the loss mode of its
// radio group, the temperature factor of its position and its simultaneity
// value.
TBerechnungsErgebnis BerechnungsErgebnis(const TStrangEingaben& Eingaben);

// The input record of the inputs: rows 1..Anzahl, the temperature as its digits.
TBerechnungsEingabe BerechnungsEingabe(const TStrangEingaben& Eingaben);
// The state of a freshly opened file with these inputs.
TBerechnungsZustand GeoeffneterZustand(const TStrangEingaben& Eingaben);
