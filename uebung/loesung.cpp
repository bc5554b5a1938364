/*
 * Runs the core calculator on a task's inputs and copies out the steps, report lines, warning flag
 * and every value the questions ask into one TLoesung, so the exercise code never has to re-run
 * the core. For a task with Nachweis inputs it also derives the Nachweis basis from the run and
 * computes the Nachweis.
 */
#include "uebung/loesung.h"

#include <utility>

#include "calc/berechnungs_ergebnis.h"
#include "calc/fehler.h"
#include "nachweis/grundlage_aus_ergebnis.h"
#include "nachweis/nachweis.h"
#include "tables/tabellen.h"

const TRechenSchritt* LetzterSchritt(const TLoesung& L, TSchrittArt Art) {
  // Walks backwards so the last step of the kind is found first; the pointer stays valid only
  // while L and its Schritte are unchanged.
  for (auto S = L.Schritte.rbegin(); S != L.Schritte.rend(); ++S)
    if (S->Art == Art) return &*S;
  return nullptr;
}

TLoesung Loesen(const TUebungsEingaben& Eingaben) {
  InitTabellen();
  TBerechnungsErgebnis E = BerechnungsErgebnis(BerechnungsEingabe(Eingaben), BerechnungsZustand(Eingaben));
  // A failed run becomes an exception, so a caller never gets a half-filled solution.
  if (E.Fehler) throw TRechenFehler(E.Fehler->Meldung);

  TLoesung L;
  L.Schritte = std::move(E.Rechenweg);
  // Only report lines are kept; every other kind of output call is dropped.
  for (const TAusgabeAufruf& Aufruf : E.Ausgaben)
    if (Aufruf.Art == TAusgabeAufruf::TArt::BerichtZeile) L.Bericht.push_back(Aufruf.Text);
  const TBerechnungsWerte& W = E.Werte;
  L.Warnung = W.Warnungen.Irgendeine();

  L.Stromart = E.Zustand.Stromart;
  L.VerlustNachPv = E.Zustand.VerlustNachPv;
  L.TabellenZeile = W.TabellenZeile;
  L.Spannung = W.Spannung.value();
  L.VerlustProzent = E.Zustand.VerlustProzent;
  L.TempFaktor = E.Zustand.TempFaktor;
  // The run numbers its loads from 1, so load i is stored at index i-1.
  for (int i = 1; i <= W.Anzahl; ++i)
    L.Lasten.push_back({W[i].Strom.value(), W[i].Laenge.value(), W[i].CosPhi.value(), W[i].Iw.value()});

  L.Iges = W.Iges.value();
  L.MomentIw = W.MomentIw.value();
  L.MomentIQuadrat = W.MomentIQuadrat.value();
  L.UvMax = W.UvMax.value();
  L.Pges = E.Abgeleitet.Pges;  // the run's in power-loss mode, the worked solution's otherwise
  L.PvMax = W.PvMax.value();
  L.QuerschnittVerlust = W.QuerschnittVerlust.value();
  // In the core's extended arithmetic, as the ampacity search compares it.
  L.BelastbarkeitErforderlich = L.Iges / L.TempFaktor;
  L.QuerschnittStrom = W.QuerschnittStrom.value();
  L.Querschnitt = W.Querschnitt.value();
  L.Nennstrom = W.Nennstrom.value();
  L.Uv = W.Uv.value();
  L.Pv = W.Pv.value();
  L.UvProzent = E.Abgeleitet.UvProzent;
  L.PvProzent = E.Abgeleitet.PvProzent;
  const std::vector<Extended>& Lastspannung = E.Abgeleitet.Lastspannung;
  // With no loads the voltage at the last load is 0.
  L.SpannungLetzterVerbraucher = Lastspannung.empty() ? Extended(0) : Lastspannung.back();
  if (Eingaben.Nachweis) {
    L.Grundlage = NachweisGrundlage(E);
    L.NachweisEingaben = NachweisEingaben(Eingaben);
    // When no basis can be derived from the run, Grundlage and Nachweis stay empty while
    // NachweisEingaben are still filled.
    if (L.Grundlage) L.Nachweis = Nachweis(*L.Grundlage, L.NachweisEingaben);
  }
  return L;
}
