/*
 * Turns one recorded step of the calculation into the texts of the worked solution: what is
 * computed, the formula, the formula with numbers, the result, a conclusion, and the exact report
 * and grid texts. SchrittText first settles the significant digits. Starting at three, it reads
 * the step's numbers back as they would print, via WieGeschrieben, and widens the digits until the
 * written arithmetic gives the printed result. That choice lives in the thread-local Stellen_,
 * which Z and ZE read, so the per-group builders that SchrittTextMitStellen dispatches to need no
 * digit parameter.
 */
#include "calc/rechenweg_text.h"

#include <optional>
#include <string_view>

#include "calc/bericht.h"
#include "zahlen/exakter_zahlwert.h"
#include "zahlen/lesbare_zahl.h"
#include "zahlen/zahltext.h"
#include "tables/nachschlagen.h"

namespace {

using A = TSchrittArt;
using std::string;
using std::string_view;

// The significant digits of a step's numbers put in and of its result: three
// each, unless those do not add up as written (SchrittText).
struct TStellen {
  int Werte = 3, Ergebnis = 3;
};
// Read by Z and ZE instead of being passed along; only SchrittText sets it, and it restores the
// old value afterwards. Being thread_local, steps formatted on different threads do not see each
// other's digits.
thread_local TStellen Stellen_;

string Z(Extended Wert, std::string_view Einheit = {}, int Stellen = 0) {
  // A positive Stellen overrides the step's digits, as Paar does; the default 0 takes the digits
  // chosen for the numbers put in.
  return LesbareZahl(Wert, Einheit, Stellen > 0 ? Stellen : Stellen_.Werte);
}

// A step's result.
string ZE(Extended Wert, std::string_view Einheit = {}) {
  // Results use their own digit count, which SchrittText keeps one below that of the numbers put
  // in once it widens them.
  return LesbareZahl(Wert, Einheit, Stellen_.Ergebnis);
}

// Two values that are compared on the page, with as many digits as it takes
// to tell them apart.
struct TPaar {
  string Links, Rechts;
};
TPaar Paar(Extended L, Extended R, std::string_view Einheit) {
  const int Stellen = UnterscheidendeStellen(L, R);
  // Both sides get the same digit count, so two values that round alike at three digits still
  // print differently.
  return {Z(L, Einheit, Stellen), Z(R, Einheit, Stellen)};
}

// "6²", "(-0,5)²"
string Quadrat(Extended Wert) { return Wert < 0 ? "(" + Z(Wert) + ")²" : Z(Wert) + "²"; }

string Index(string_view Name, int i) { return string(Name) + Tiefgestellt(i); }

// Grid texts come from GitterZahlText and ignore Stellen_; the unit is appended as given, so
// callers supply any space.
string Gitter(Extended Wert, const char* Einheit) { return GitterZahlText(Wert) + Einheit; }

// Any value other than StromartDrehstrom counts as single-phase, here and in StromartName.
bool IstDrehstrom(int Stromart) { return Stromart == StromartDrehstrom; }

const char* StromartName(int Stromart) { return IstDrehstrom(Stromart) ? "Drehstrom" : "Wechselstrom"; }

// "Gruppe B2, Wechselstrom": the table row of a step.
string TabellenName(const TRechenSchritt& S) {
  return "Gruppe " + VerlegeartKennung(S.VerlegungsArt) + ", " + StromartName(S.Stromart);
}

// "2 · " or "√3 · " or "3 · ": the conductor factor of the formulas.
const char* Leiterfaktor(int Stromart, bool Leistungsverlust) {
  // Single-phase uses 2 in both modes; three-phase uses 3 for power loss and √3 for voltage drop.
  // WieGeschrieben multiplies by the same factors, so text and check agree.
  if (IstDrehstrom(Stromart)) return Leistungsverlust ? "3" : "√3";
  return "2";
}

TSchrittText Eingaben(const TRechenSchritt& S) {
  TSchrittText T;
  // Every input step is flagged. Temperatur shows the temperature from Werte[0] in Was and the
  // factor as its result.
  T.Eingabe = true;
  switch (S.Art) {
    case A::Spannung:
      T.Was = "Spannung";
      T.Formel = "U";
      T.Ergebnis = ZE(S.Ergebnis, "V");
      break;
    case A::Stromart:
      T.Was = "Stromart";
      T.Ergebnis = StromartName(S.Stromart);
      break;
    case A::Verlustvorgabe:
      T.Was = VerlustIstLeistung(S.VerlustNachPv) ? "Zulässiger Leistungsverlust in % von Pges"
                                                  : "Zulässiger Spannungsfall in % von U";
      T.Formel = "p";
      T.Ergebnis = ZE(S.Ergebnis, "%");
      break;
    case A::VerlegungsArt:
      T.Was = "Verlegeart";
      T.Ergebnis = VerlegeartKennung(S.VerlegungsArt);
      break;
    case A::Temperatur:
      T.Was = "Umgebungstemperatur " + Z(S.Werte[0], "°C") + " → Umrechnungsfaktor";
      T.Formel = "f";
      T.Ergebnis = ZE(S.Ergebnis);
      // A factor of 0 is the step's mark for a temperature without a table factor; it still prints
      // as the result.
      if (S.Ergebnis == 0) T.Folgerung = "Für diese Temperatur gibt es keinen Faktor.";
      break;
    case A::Gleichzeitigkeit:
      T.Was = "Gleichzeitigkeitsfaktor";
      T.Formel = "g";
      T.Ergebnis = ZE(S.Ergebnis, "%");
      break;
    default:
      break;
  }
  return T;
}

TSchrittText Lasten(const TRechenSchritt& S) {
  TSchrittText T;
  // For LastStrom, Werte holds the entered current, the simultaneity in %, the length and cos φ,
  // in that order. It is the only load step flagged as input.
  const int i = S.Nummer;
  switch (S.Art) {
    case A::LastStrom:
      T.Was = "Strom des Verbrauchers " + std::to_string(i) + " (l" + Tiefgestellt(i) + " = " +
              Z(S.Werte[2], "m") + ", cos φ" + Tiefgestellt(i) + " = " + Z(S.Werte[3]) + ")";
      T.Formel = Index("I", i) + " = " + Index("I", i) + ",ein · g";
      // g is printed in %, so the value is the product divided by 100, as WieGeschrieben computes
      // it: 10 A · 80 % = 8 A.
      T.Eingesetzt = Z(S.Werte[0], "A") + " · " + Z(S.Werte[1], "%");
      T.Ergebnis = ZE(S.Ergebnis, "A");
      T.Eingabe = true;
      break;
    case A::Iw:
      T.Was = "Wirkstrom";
      T.Formel = Index("Iw", i) + " = " + Index("I", i) + " · cos " + Index("φ", i);
      T.Eingesetzt = Z(S.Werte[0], "A") + " · " + Z(S.Werte[1]);
      T.Ergebnis = ZE(S.Ergebnis, "A");
      T.Gitter = Gitter(S.Ergebnis, " A");
      break;
    case A::SinPhi:
      T.Was = "Sinus";
      T.Formel = "sin " + Index("φ", i) + " = √(1 − cos² " + Index("φ", i) + ")";
      // Werte[0] is cos φ; Quadrat brackets a negative one.
      T.Eingesetzt = "√(1 − " + Quadrat(S.Werte[0]) + ")";
      T.Ergebnis = ZE(S.Ergebnis);
      break;
    case A::Ibl:
      T.Was = "Blindstrom";
      T.Formel = Index("Ibl", i) + " = " + Index("I", i) + " · sin " + Index("φ", i);
      T.Eingesetzt = Z(S.Werte[0], "A") + " · " + Z(S.Werte[1]);
      T.Ergebnis = ZE(S.Ergebnis, "A");
      T.Gitter = Gitter(S.Ergebnis, " A");
      break;
    default:
      break;
  }
  return T;
}

// ΣIw₂ = ΣIw₃ + Iw₂, or ΣIw₃ = Iw₃ for the far end.
void Summe(TSchrittText& T, const TRechenSchritt& S, string_view Summe, string_view Summand,
           string_view Einheit) {
  // Werte[0] is the sum from section i + 1 and Werte[1] the summand. The far end's step
  // (ErsterSummand) has nothing to add, so its Eingesetzt stays empty and its formula names only
  // the summand.
  const int i = S.Nummer;
  const bool Erste = S.ErsterSummand;
  T.Formel = Index(Summe, i) + " = " + (Erste ? "" : Index(Summe, i + 1) + " + ") + Index(Summand, i);
  if (!Erste) T.Eingesetzt = Z(S.Werte[0], Einheit) + " + " + Z(S.Werte[1], Einheit);
  T.Ergebnis = ZE(S.Ergebnis, Einheit);
}

// Mw = Mw + ΣIw₂ · l₂: the moment summed up to section i.
void Moment(TSchrittText& T, const TRechenSchritt& S, string_view Moment, string_view Strom,
            string_view StromEinheit, string_view Einheit) {
  // Werte holds the moment so far, the current and the length. The first summand drops the moment
  // so far, e.g. Mw = ΣIw₃ · l₃ with 4 A · 10 m = 40 A·m.
  const int i = S.Nummer;
  const bool Erste = S.ErsterSummand;
  T.Formel =
      string(Moment) + " = " + (Erste ? "" : string(Moment) + " + ") + string(Strom) + " · " + Index("l", i);
  T.Eingesetzt = (Erste ? "" : Z(S.Werte[0], Einheit) + " + ") + Z(S.Werte[1], StromEinheit) + " · " +
                 Z(S.Werte[2], "m");
  T.Ergebnis = ZE(S.Ergebnis, Einheit);
}

TSchrittText Abschnitte(const TRechenSchritt& S) {
  TSchrittText T;
  const int i = S.Nummer;
  switch (S.Art) {
    case A::SummeIw:
      T.Was = "Wirkstrom im Abschnitt " + std::to_string(i);
      Summe(T, S, "ΣIw", "Iw", "A");
      break;
    case A::SummeIbl:
      T.Was = "Blindstrom im Abschnitt " + std::to_string(i);
      Summe(T, S, "ΣIbl", "Ibl", "A");
      break;
    case A::MomentIw:
      T.Was = "Moment der Wirkströme bis Abschnitt " + std::to_string(i);
      Moment(T, S, "Mw", Index("ΣIw", i), "A", "A·m");
      break;
    case A::MomentIQuadrat:
      T.Was = "Moment der Stromquadrate bis Abschnitt " + std::to_string(i);
      Moment(T, S, "Mq", Index("I", i) + "²", "", "A²·m");
      // Overwrites Moment's Eingesetzt because the current must be squared: "(5 A)² · 10 m"
      // instead of "5 A · 10 m". The empty current unit passed to Moment is replaced here.
      T.Eingesetzt = (S.ErsterSummand ? "" : Z(S.Werte[0], "A²·m") + " + ") + "(" + Z(S.Werte[1], "A") +
                     ")² · " + Z(S.Werte[2], "m");
      break;
    case A::IAbschnitt:
      T.Was = "Strom im Abschnitt " + std::to_string(i);
      T.Formel = Index("I", i) + " = √(" + Index("ΣIbl", i) + "² + " + Index("ΣIw", i) + "²)";
      // Werte[0] is ΣIw and Werte[1] ΣIbl. They are printed reactive first to match the formula,
      // e.g. √(3² + 4²) = 5 A.
      T.Eingesetzt = "√(" + Quadrat(S.Werte[1]) + " + " + Quadrat(S.Werte[0]) + ") A";
      T.Ergebnis = ZE(S.Ergebnis, "A");
      break;
    case A::IAbschnittM:
      T.Was = "Strommoment des Abschnitts " + std::to_string(i);
      T.Formel = Index("I", i) + " · " + Index("l", i);
      T.Eingesetzt = Z(S.Werte[0], "A") + " · " + Z(S.Werte[1], "m");
      T.Ergebnis = ZE(S.Ergebnis, "A·m");
      break;
    case A::IAbschnittQuadrat:
      T.Was = "Stromquadrat des Abschnitts " + std::to_string(i);
      T.Formel = Index("I", i) + "²";
      T.Eingesetzt = "(" + Z(S.Werte[0], "A") + ")²";
      T.Ergebnis = ZE(S.Ergebnis, "A²");
      T.Gitter = Gitter(S.Ergebnis, "A²");
      break;
    case A::IAbschnittQuadratM:
      T.Was = "Moment des Stromquadrats im Abschnitt " + std::to_string(i);
      T.Formel = Index("I", i) + "² · " + Index("l", i);
      T.Eingesetzt = Z(S.Werte[0], "A²") + " · " + Z(S.Werte[1], "m");
      T.Ergebnis = ZE(S.Ergebnis, "A²·m");
      // The grid's exact text writes "*" where the page writes "·".
      T.Gitter = Gitter(S.Ergebnis, "A²*m");
      break;
    default:
      break;
  }
  return T;
}

TSchrittText Verlust(const TRechenSchritt& S) {
  TSchrittText T;
  switch (S.Art) {
    case A::Iges:
      T.Was = "Gesamtstrom: der Strom im ersten Abschnitt";
      T.Formel = "Iges = " + Index("I", 1);
      T.Ergebnis = ZE(S.Ergebnis, "A");
      // The only report text in this builder made inline, from ZahlText, instead of through a
      // Zeile helper.
      T.Bericht = "Iges=" + ZahlText(S.Ergebnis) + "A";
      break;
    case A::CosPhiGes:
      T.Was = "Gesamtleistungsfaktor";
      T.Formel = "cos φges = " + Index("ΣIw", 1) + " / Iges";
      T.Eingesetzt = Z(S.Werte[0], "A") + " / " + Z(S.Werte[1], "A");
      T.Ergebnis = ZE(S.Ergebnis);
      // The report line for cos φ also states Iges, taken from Werte[1].
      T.Bericht = ZeileIges(S.Werte[1], S.Ergebnis);
      break;
    case A::UvMax:
      T.Was = "Zulässiger Spannungsfall";
      T.Formel = "UvMax = U · p / 100";
      T.Eingesetzt = Z(S.Werte[0], "V") + " · " + Z(S.Werte[1]) + " / 100";
      T.Ergebnis = ZE(S.Ergebnis, "V");
      T.Bericht = ZeileUvMax(S.Ergebnis);
      break;
    case A::Leistung: {
      const string i = Tiefgestellt(S.Nummer);
      const bool Dreh = IstDrehstrom(S.Stromart);
      T.Was = "Wirkleistung des Verbrauchers " + std::to_string(S.Nummer);
      T.Formel = "P" + i + " = " + (Dreh ? "√3 · " : "") + "U · I" + i + " · cos φ" + i;
      T.Eingesetzt = string(Dreh ? "√3 · " : "") + Z(S.Werte[0], "V") + " · " + Z(S.Werte[1], "A") + " · " +
                     Z(S.Werte[2]);
      T.Ergebnis = ZE(S.Ergebnis, "W");
      break;
    }
    case A::Pges:
      T.Was = "Gesamte Wirkleistung";
      T.Formel = "Pges = " + Index("P", 1);
      // Nummer is the last load's number: 1 gives "Pges = P₁", 2 gives "P₁ + P₂", 4 gives "P₁ + …
      // + P₄".
      if (S.Nummer > 1) T.Formel += (S.Nummer > 2 ? " + … + " : " + ") + Index("P", S.Nummer);
      T.Ergebnis = ZE(S.Ergebnis, "W");
      T.Bericht = ZeilePges(S.Ergebnis);
      break;
    case A::PvMax:
      T.Was = "Zulässiger Leistungsverlust";
      T.Formel = "PvMax = Pges · p / 100";
      T.Eingesetzt = Z(S.Werte[0], "W") + " · " + Z(S.Werte[1]) + " / 100";
      T.Ergebnis = ZE(S.Ergebnis, "W");
      T.Bericht = ZeilePvMax(S.Ergebnis);
      break;
    case A::QuerschnittVerlust: {
      const bool NachPv = VerlustIstLeistung(S.VerlustNachPv);
      // Power loss divides Mq by PvMax and voltage drop divides Mw by UvMax. κ is fixed at 56 here
      // and in WieGeschrieben.
      const char* f = Leiterfaktor(S.Stromart, NachPv);
      T.Was = string("Querschnitt nach zulässigem ") + (NachPv ? "Leistungsverlust" : "Spannungsfall") +
              ", κ = 56 m/(Ω·mm²)";
      T.Formel = string("A = ") + f + (NachPv ? " · Mq / (PvMax · κ)" : " · Mw / (UvMax · κ)");
      T.Eingesetzt = string(f) + " · " + Z(S.Werte[0], NachPv ? "A²·m" : "A·m") + " / (" +
                     Z(S.Werte[1], NachPv ? "W" : "V") + " · 56)";
      T.Ergebnis = ZE(S.Ergebnis, "mm²");
      // The report helper takes 1 for power loss and 0 for voltage drop.
      T.Bericht = ZeileVerlustQuerschnitt(NachPv ? 1 : 0, S.Ergebnis);
      break;
    }
    default:
      break;
  }
  return T;
}

TSchrittText BelastbarkeitText(const TRechenSchritt& S) {
  TSchrittText T;
  // Covers the chosen cross-section (QuerschnittStrom) and the step of each table column checked
  // for it.
  if (S.Art == A::QuerschnittStrom) {
    T.Was = "Querschnitt nach Belastbarkeit, Tabelle " + TabellenName(S);
    T.Formel = "erster Querschnitt mit Iz · f ≥ Iges";
    T.Eingesetzt = "Iges = " + Z(S.Werte[0], "A") + ", f = " + Z(S.Werte[1]);
    T.Ergebnis = ZE(S.Ergebnis, "mm²");
    T.Bericht = ZeileGruppe(S.VerlegungsArt, S.Ergebnis);
    return T;
  }
  // One column of the ampacity row.
  const Extended Iz = S.Werte[0], Iges = S.Werte[2];
  // Werte of a column step holds Iz, f, Iges and the column's cross-section; Ergebnis is Iz · f.
  const bool Zusatz = S.Nummer == 4 || S.Nummer == 7;
  T.Was = Z(S.Werte[3], "mm²") + (Zusatz ? " (zweite Spalte)" : "");
  T.Formel = "Iz · f";
  T.Eingesetzt = Z(Iz, "A") + " · " + Z(S.Werte[1]);
  // Iz · f and Iges share one digit count, so a narrow miss does not print as two equal values.
  const TPaar P = Paar(S.Ergebnis, Iges, "A");
  T.Ergebnis = P.Links;
  // Iz 0 marks an empty cell and is checked first, so such a column is not reported as falling
  // short.
  if (Iz == 0) {
    T.Folgerung = "leere Tabellenzelle";
  } else if (Iges <= S.Ergebnis) {
    T.Folgerung = "≥ Iges = " + P.Rechts + ": reicht";
  } else {
    T.Folgerung = "< Iges = " + P.Rechts + ": reicht nicht";
  }
  // ErsteTragende marks the column the search stopped at. If that column falls short of Iges and
  // its Nummer is 12 or more, it is named the table's last column; otherwise it is the first
  // sufficient one.
  if (S.ErsteTragende)
    T.Folgerung += Iges <= S.Ergebnis || S.Nummer < 12 ? " – die erste ausreichende Spalte"
                                                       : " – die letzte Spalte, die Tabelle endet hier";
  return T;
}

TSchrittText Entscheidung(const TRechenSchritt& S) {
  TSchrittText T;
  switch (S.Art) {
    case A::ZuVerlegen: {
      // Werte[0] is the cross-section by ampacity and Werte[1] the one by loss; WegenVde picks
      // which of the two texts explains the choice.
      const TPaar P = Paar(S.Werte[0], S.Werte[1], "mm²");
      T.Was = "Zu verlegender Querschnitt";
      T.Formel = "nächster Normquerschnitt ≥ max(A Belastbarkeit; A Verlust)";
      T.Eingesetzt = "max(" + P.Links + "; " + P.Rechts + ")";
      T.Ergebnis = ZE(S.Ergebnis, "mm²");
      T.Folgerung = S.WegenVde ? "Die Belastbarkeit entscheidet (" + P.Links + " ≥ " + P.Rechts + ")."
                               : "Der zulässige Verlust entscheidet (" + P.Rechts + " > " + P.Links + ").";
      T.Bericht = ZeileZuVerlegen(S.WegenVde, S.Ergebnis);
      break;
    }
    case A::SicherungsGrenze:
      T.Was = "Größte zulässige Sicherung für " + Z(S.Werte[0], "mm²") + ", Tabelle " + TabellenName(S);
      T.Formel = "In,max";
      T.Ergebnis = ZE(S.Ergebnis, "A");
      break;
    case A::Nennstrom: {
      // Werte[0] is In,max and Werte[1] is Iges, so Links holds Iges and Rechts holds In,max.
      const TPaar P = Paar(S.Werte[1], S.Werte[0], "A");
      T.Was = "Nennstrom der Sicherung";
      T.Formel = "kleinste Normgröße mit Iges ≤ In ≤ In,max";
      T.Eingesetzt = P.Links + " ≤ In ≤ " + P.Rechts;
      T.Ergebnis = ZE(S.Ergebnis, "A");
      // The note appears only when In equals In,max and Iges lies above it, e.g. Iges 40 A, In,max
      // 35 A, In 35 A.
      if (S.Ergebnis == S.Werte[0] && (S.Werte[1] > S.Werte[0] || S.Ergebnis < S.Werte[1]))
        T.Folgerung = "Keine Normgröße liegt dazwischen: In = In,max.";
      T.Bericht = ZeileNennstrom(S.Ergebnis);
      break;
    }
    default:
      break;
  }
  return T;
}

TSchrittText Verluste(const TRechenSchritt& S) {
  TSchrittText T;
  switch (S.Art) {
    case A::Uv:
    case A::Pv: {
      // Uv and Pv share one builder. Pv uses Mq and, in three-phase, factor 3; Uv uses Mw and √3.
      // Werte holds the moment and the laid cross-section.
      const bool Pv = S.Art == A::Pv;
      const char* f = Leiterfaktor(S.Stromart, Pv);
      T.Was = Pv ? "Tatsächlicher Leistungsverlust" : "Tatsächlicher Spannungsfall";
      T.Formel = string(Pv ? "Pv = " : "Uv = ") + f + (Pv ? " · Mq / (A · κ)" : " · Mw / (A · κ)");
      T.Eingesetzt =
          string(f) + " · " + Z(S.Werte[0], Pv ? "A²·m" : "A·m") + " / (" + Z(S.Werte[1], "mm²") + " · 56)";
      T.Ergebnis = ZE(S.Ergebnis, Pv ? "W" : "V");
      T.Bericht = Pv ? ZeilePv(S.Ergebnis) : ZeileUv(S.Ergebnis);
      break;
    }
    case A::UvProzent:
      T.Was = "Spannungsfall in % der Spannung";
      T.Formel = "Uv / U · 100 %";
      T.Eingesetzt = Z(S.Werte[0], "V") + " / " + Z(S.Werte[1], "V") + " · 100 %";
      T.Ergebnis = ZE(S.Ergebnis, "%");
      break;
    case A::PgesAbgeleitet:
      T.Was = "Gesamte Wirkleistung";
      // Pges is summed over all loads, so no numbers are put in.
      T.Formel = string("Pges = Σ ") + (IstDrehstrom(S.Stromart) ? "√3 · " : "") + "U · Iₖ · cos φₖ";
      T.Ergebnis = ZE(S.Ergebnis, "W");
      break;
    case A::PvProzent:
      T.Was = "Leistungsverlust in % der Wirkleistung";
      T.Formel = "Pv / Pges · 100 %";
      T.Eingesetzt = Z(S.Werte[0], "W") + " / " + Z(S.Werte[1], "W") + " · 100 %";
      T.Ergebnis = ZE(S.Ergebnis, "%");
      break;
    default:
      break;
  }
  return T;
}

TSchrittText Warnungen(const TRechenSchritt& S) {
  TSchrittText T;
  switch (S.Art) {
    case A::WarnungBelastbarkeit: {
      // Werte[0] is Iges and Werte[1] is Iz · f of the 70 mm² column, which the report line also
      // states.
      const TPaar P = Paar(S.Werte[0], S.Werte[1], "A");
      T.Was = "Belastbarkeit überschritten";
      T.Formel = "Iges > Iz(70 mm²) · f";
      T.Eingesetzt = P.Links + " > " + P.Rechts;
      T.Folgerung =
          "Auch der größte Tabellenquerschnitt trägt den Strom nicht; die Tabelle liefert trotzdem 70 mm².";
      T.Bericht = WarnungBelastbarkeit(S.Werte[1]);
      break;
    }
    case A::WarnungUeber150:
      T.Was = "Zulässiger Verlust nicht einzuhalten";
      T.Formel = "A Verlust > 150 mm²";
      // Paired with 150 so that a loss cross-section just over it, such as 150.2, does not print
      // as "150 > 150 mm²".
      T.Eingesetzt = Paar(S.Werte[0], 150, "mm²").Links + " > 150 mm²";
      T.Folgerung = "Verlegt werden höchstens 150 mm²; der tatsächliche Verlust liegt über dem zulässigen.";
      T.Bericht = WarnungVerlust150;
      break;
    case A::WarnungSicherungKlein: {
      const TPaar P = Paar(S.Werte[0], S.Werte[1], "A");
      T.Was = "Sicherung unter dem Gesamtstrom";
      T.Formel = "In < Iges";
      T.Eingesetzt = P.Links + " < " + P.Rechts;
      T.Folgerung =
          "Für diesen Querschnitt ist keine Sicherung bis Iges zulässig; sie würde beim vollen Strom "
          "auslösen.";
      T.Bericht = WarnungSicherungUnterIges;
      break;
    }
    default:
      break;
  }
  return T;
}

TSchrittText Lastspannung(const TRechenSchritt& S) {
  // Werte holds ΔU of load k − 1, the increment of section k, ΔU of load k and that drop in % of
  // U; Ergebnis is U of load k. The voltage-drop factor is used in either loss mode, and load 1
  // shows no Eingesetzt because it has nothing to add.
  TSchrittText T;
  const int k = S.Nummer;
  const char* f = Leiterfaktor(S.Stromart, false);
  T.Was = "Verbraucher " + std::to_string(k);
  T.Formel = Index("ΔU", k) + " = " + (k > 1 ? Index("ΔU", k - 1) + " + " : "") + f + " · " +
             Index("ΣIw", k) + " · " + Index("l", k) + " / (A · κ)";
  if (k > 1) T.Eingesetzt = Z(S.Werte[0], "V") + " + " + Z(S.Werte[1], "V");
  T.Ergebnis = Z(S.Werte[2], "V") + " (" + Z(S.Werte[3], "%") + " von U)";
  T.Folgerung = Index("U", k) + " = U − " + Index("ΔU", k) + " = " + Z(S.Ergebnis, "V");
  return T;
}

}  // namespace

std::string Tiefgestellt(int Zahl) {
  // Builds the digits of the absolute value, one subscript glyph each; the sign is dropped, so -3
  // gives "₃" and 0 gives "₀".
  static const char* const Ziffer[] = {"₀", "₁", "₂", "₃", "₄", "₅", "₆", "₇", "₈", "₉"};
  std::string Text;
  for (char c : std::to_string(Zahl < 0 ? -Zahl : Zahl)) Text += Ziffer[c - '0'];
  return Text;
}

namespace {

// Declared ahead so that SchrittText, defined before it, can call it.
TSchrittText SchrittTextMitStellen(const TRechenSchritt& S);

// The value a step's numbers put in give as written, each number read back
// as shown with Stellen digits; none where the step writes no arithmetic or
// a number shows no plain decimal.
std::optional<Extended> WieGeschrieben(const TRechenSchritt& S, int Stellen) {
  // R clears Lesbar when any number it reads back is unreadable. It reads only the indexes the
  // step's formula uses.
  bool Lesbar = true;
  auto R = [&](std::size_t i) -> Extended {
    // An index beyond Werte reads as 0.
    const Extended Wert = i < S.Werte.size() ? S.Werte[i] : Extended(0);
    std::string Text = LesbareZahl(Wert, Stellen);
    // A text containing "·", or the "–" shown for NaN, cannot be parsed back, so the step is left
    // unchecked.
    if (Text.find("·") != string::npos || Text == "–") {
      Lesbar = false;
      return Wert;
    }
    // The page writes a decimal comma; it is turned into a point before ExakterZahlWert parses it.
    for (char& c : Text)
      if (c == ',') c = '.';
    const std::optional<Extended> Gelesen = ExakterZahlWert(Text);
    if (!Gelesen) Lesbar = false;
    return Gelesen.value_or(Wert);
  };
  const Extended Hundert = 100;
  const bool Pv = S.Art == A::Pv || (S.Art == A::QuerschnittVerlust && VerlustIstLeistung(S.VerlustNachPv));
  // Same factors as Leiterfaktor. √3 is computed rather than read back, since the page prints the
  // symbol.
  const Extended f = !IstDrehstrom(S.Stromart) ? Extended(2) : Pv ? Extended(3) : Quadratwurzel(Extended(3));
  std::optional<Extended> W;
  // Each case repeats the arithmetic of the step's Eingesetzt text. Steps without a case, and a
  // first summand, leave W empty, so their digits stay at three.
  switch (S.Art) {
    case A::LastStrom:
      W = R(0) * R(1) / Hundert;
      break;
    case A::Iw:
    case A::Ibl:
    case A::IAbschnittM:
    case A::IAbschnittQuadratM:
      W = R(0) * R(1);
      break;
    case A::SummeIw:
    case A::SummeIbl:
      if (!S.ErsterSummand) W = R(0) + R(1);
      break;
    case A::MomentIw:
      W = (S.ErsterSummand ? Extended(0) : R(0)) + R(1) * R(2);
      break;
    case A::MomentIQuadrat:
      W = (S.ErsterSummand ? Extended(0) : R(0)) + R(1) * R(1) * R(2);
      break;
    case A::IAbschnitt:
      W = Quadratwurzel(R(1) * R(1) + R(0) * R(0));
      break;
    case A::IAbschnittQuadrat:
      W = R(0) * R(0);
      break;
    case A::CosPhiGes:
      W = R(0) / R(1);
      break;
    case A::UvMax:
    case A::PvMax:
      W = R(0) * R(1) / Hundert;
      break;
    case A::UvProzent:
    case A::PvProzent:
      W = R(0) / R(1) * Hundert;
      break;
    case A::QuerschnittVerlust:
    case A::Uv:
    case A::Pv:
      W = f * R(0) / (R(1) * Extended(56));
      break;
    default:
      break;
  }
  // Checked after the arithmetic because R sets Lesbar as it reads.
  if (!Lesbar) return std::nullopt;
  return W;
}

}  // namespace

// Three digits read best; where the numbers put in, so rounded, do not give
// the result as shown, both get more digits, the numbers one more than the
// result, until they do.
TSchrittText SchrittText(const TRechenSchritt& S) {
  const TStellen Vorher = Stellen_;
  // Each step starts afresh at three digits, whatever the previous step used.
  Stellen_ = {3, 3};
  // Tries {3,3}, then {6,5}, {7,6} up to {17,16}; the last setting, {18,17}, is used without a
  // check. E.g. inputs 5/3 and 2 with result 10/3: 1.67 · 2 = 3.34 misses 3.33, so the next try
  // reads 1.66667 · 2 = 3.33334, which agrees with 3.3333 at five digits.
  for (int n = 5; n <= 17; ++n) {
    const std::optional<Extended> Wert = WieGeschrieben(S, Stellen_.Werte);
    // A step with nothing to check, or with a result that is not finite, keeps the current
    // setting.
    if (!Wert || !IstEndlich(S.Ergebnis) ||
        LesbareZahl(*Wert, Stellen_.Ergebnis) == LesbareZahl(S.Ergebnis, Stellen_.Ergebnis))
      break;
    Stellen_ = {n + 1, n};
  }
  TSchrittText T = SchrittTextMitStellen(S);
  // Restored so the caller finds Stellen_ as it was.
  Stellen_ = Vorher;
  return T;
}

namespace {

TSchrittText SchrittTextMitStellen(const TRechenSchritt& S) {
  // Gesamtstrom and Verlust share one builder, as do Querschnitt and Sicherung. A Fehler step
  // shows the run's message as its result.
  switch (Gruppe(S.Art)) {
    case TSchrittGruppe::Eingaben:
      return Eingaben(S);
    case TSchrittGruppe::Lasten:
      return Lasten(S);
    case TSchrittGruppe::Abschnitte:
      return Abschnitte(S);
    case TSchrittGruppe::Gesamtstrom:
    case TSchrittGruppe::Verlust:
      return Verlust(S);
    case TSchrittGruppe::Strombelastbarkeit:
      return BelastbarkeitText(S);
    case TSchrittGruppe::Querschnitt:
    case TSchrittGruppe::Sicherung:
      return Entscheidung(S);
    case TSchrittGruppe::Verluste:
      return Verluste(S);
    case TSchrittGruppe::Warnungen:
      return Warnungen(S);
    case TSchrittGruppe::Lastspannungen:
      return Lastspannung(S);
    case TSchrittGruppe::Fehler: {
      TSchrittText T;
      T.Was = "Die Berechnung bricht ab";
      T.Ergebnis = S.Meldung;
      return T;
    }
  }
  // Reached only for a group value that none of the cases names; all texts stay empty.
  return {};
}

}  // namespace
