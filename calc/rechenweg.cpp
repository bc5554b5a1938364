/*
 * Builds the step records of the worked solution and hands them to the output. Gruppe and
 * GruppenTitel map each kind to its page group and heading. Schritt fills a record;
 * TRechenwegMelder adds the operands and, for four kinds of running sum, the value the previous
 * sum of that kind ended with. Every hand-over goes through SchrittMelden, which drops any
 * exception of the output so the run carries on unchanged.
 */
#include "calc/rechenweg.h"

#include <cstddef>

namespace {

// The slot of a running sum in TRechenwegMelder::Summen_, -1 for other kinds.
int SummenPlatz(TSchrittArt Art) {
  // The slots follow the order of Summen_ and Begonnen_.
  switch (Art) {
    case TSchrittArt::SummeIw:
      return 0;
    case TSchrittArt::SummeIbl:
      return 1;
    case TSchrittArt::MomentIw:
      return 2;
    case TSchrittArt::MomentIQuadrat:
      return 3;
    default:
      return -1;
  }
}

TRechenSchritt Schritt(TSchrittArt Art, int Nummer, Extended Ergebnis, const TSchrittAngaben& Angaben = {}) {
  TRechenSchritt S;
  // Assigning to the base copies all details at once; Werte stays zero until the caller fills it.
  static_cast<TSchrittAngaben&>(S) = Angaben;
  S.Art = Art;
  S.Nummer = Nummer;
  S.Ergebnis = Ergebnis;
  return S;
}

}  // namespace

TSchrittGruppe Gruppe(TSchrittArt Art) {
  using A = TSchrittArt;
  using G = TSchrittGruppe;
  switch (Art) {
    case A::Spannung:
    case A::Stromart:
    case A::Verlustvorgabe:
    case A::VerlegungsArt:
    case A::Temperatur:
    case A::Gleichzeitigkeit:
      return G::Eingaben;
    case A::LastStrom:
    case A::Iw:
    case A::SinPhi:
    case A::Ibl:
      return G::Lasten;
    case A::SummeIw:
    case A::MomentIw:
    case A::SummeIbl:
    case A::IAbschnitt:
    case A::MomentIQuadrat:
    case A::IAbschnittM:
    case A::IAbschnittQuadrat:
    case A::IAbschnittQuadratM:
      return G::Abschnitte;
    case A::Iges:
    case A::CosPhiGes:
      return G::Gesamtstrom;
    case A::UvMax:
    case A::Leistung:
    case A::Pges:
    case A::PvMax:
    case A::QuerschnittVerlust:
      return G::Verlust;
    case A::QuerschnittStrom:
    case A::BelastbarkeitSpalte:
      return G::Strombelastbarkeit;
    case A::ZuVerlegen:
      return G::Querschnitt;
    case A::SicherungsGrenze:
    case A::Nennstrom:
      return G::Sicherung;
    case A::Uv:
    case A::Pv:
    case A::UvProzent:
    case A::PgesAbgeleitet:
    case A::PvProzent:
      return G::Verluste;
    case A::WarnungBelastbarkeit:
    case A::WarnungUeber150:
    case A::WarnungSicherungKlein:
      return G::Warnungen;
    case A::Lastspannung:
      return G::Lastspannungen;
    case A::Fehler:
      return G::Fehler;
  }
  // Reached only by a value outside the enumerators, such as a cast integer.
  return G::Fehler;
}

const char* GruppenTitel(TSchrittGruppe Gruppe) {
  using G = TSchrittGruppe;
  switch (Gruppe) {
    case G::Eingaben:
      return "Eingaben";
    case G::Lasten:
      return "Ströme der Verbraucher";
    case G::Abschnitte:
      return "Ströme und Momente der Leitungsabschnitte";
    case G::Gesamtstrom:
      return "Gesamtstrom";
    case G::Verlust:
      return "Zulässiger Verlust und Querschnitt nach Verlust";
    case G::Strombelastbarkeit:
      return "Querschnitt nach Belastbarkeit";
    case G::Querschnitt:
      return "Zu verlegender Querschnitt";
    case G::Sicherung:
      return "Sicherung";
    case G::Verluste:
      return "Tatsächliche Verluste";
    case G::Warnungen:
      return "Warnungen";
    case G::Lastspannungen:
      return "Spannung an jedem Verbraucher";
    case G::Fehler:
      return "Abbruch";
  }
  // Reached only by a value outside the enumerators.
  return "";
}

void SchrittMelden(TErgebnisAusgabe& Ausgabe, const TRechenSchritt& Schritt) noexcept {
  try {
    Ausgabe.RechenSchritt(Schritt);
  } catch (...) {
    // The worked solution is an addition: it never changes the run.
  }
}

void TRechenwegMelder::operator()(TSchrittArt Art, int Nummer, CheckedReal Ergebnis,
                                  std::initializer_list<CheckedReal> Werte,
                                  const TSchrittAngaben& Angaben) noexcept {
  TRechenSchritt S = Schritt(Art, Nummer, Ergebnis.value(), Angaben);
  std::size_t i = 0;
  // Operands beyond the four places of Werte are dropped.
  for (CheckedReal Wert : Werte)
    if (i < S.Werte.size()) S.Werte[i++] = Wert.value();
  SchrittMelden(Ausgabe_, S);
}

void TRechenwegMelder::Summe(TSchrittArt Art, int Nummer, CheckedReal Ergebnis,
                             std::initializer_list<CheckedReal> Werte) noexcept {
  // A SummeIw at section 3 first gets 0 in front and ErsterSummand; if it ends at 5, the next
  // SummeIw gets 5 in front and no mark. The sums live in this object, so a new melder starts
  // again from 0.
  const int Platz = SummenPlatz(Art);
  TRechenSchritt S = Schritt(Art, Nummer, Ergebnis.value());
  std::size_t i = 0;
  // Kinds without a slot are handed as operator() would, without details.
  if (Platz >= 0) {
    const auto P = static_cast<std::size_t>(Platz);
    S.Werte[i++] = Summen_[P];
    S.ErsterSummand = !Begonnen_[P];
    // Stored only after the previous value went into the step.
    Summen_[P] = Ergebnis.value();
    Begonnen_[P] = true;
  }
  for (CheckedReal Wert : Werte)
    if (i < S.Werte.size()) S.Werte[i++] = Wert.value();
  SchrittMelden(Ausgabe_, S);
}

void EingabenMelden(TErgebnisAusgabe& Ausgabe, const TBerechnungsZustand& Zustand, CheckedReal Spannung,
                    int Temperatur) noexcept {
  using A = TSchrittArt;
  SchrittMelden(Ausgabe, Schritt(A::Spannung, 0, Spannung.value()));
  // The index itself is the result, converted to Extended.
  SchrittMelden(Ausgabe, Schritt(A::Stromart, 0, Zustand.Stromart, {.Stromart = Zustand.Stromart}));
  SchrittMelden(Ausgabe, Schritt(A::Verlustvorgabe, 0, Zustand.VerlustProzent,
                                 {.VerlustNachPv = Zustand.VerlustNachPv}));
  SchrittMelden(
      Ausgabe, Schritt(A::VerlegungsArt, 0, Zustand.VerlegungsArt, {.VerlegungsArt = Zustand.VerlegungsArt}));
  // The factor is the result and the degrees go in as the only operand.
  TRechenSchritt T = Schritt(A::Temperatur, 0, Zustand.TempFaktor);
  T.Werte[0] = Temperatur;
  SchrittMelden(Ausgabe, T);
  SchrittMelden(Ausgabe, Schritt(A::Gleichzeitigkeit, 0, Zustand.Gleichzeitigkeit));
}

void FehlerMelden(TErgebnisAusgabe& Ausgabe, const std::string& Meldung) noexcept {
  // Copying the message can throw on allocation, which SchrittMelden would not catch because the
  // copy happens before it is called.
  try {
    TRechenSchritt S = Schritt(TSchrittArt::Fehler, 0, 0);
    S.Meldung = Meldung;
    SchrittMelden(Ausgabe, S);
  } catch (...) {
    // Not even the message could be copied; the error itself goes on.
  }
}
