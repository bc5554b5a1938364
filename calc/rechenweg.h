#pragma once

#include <array>
#include <initializer_list>
#include <string>
#include <vector>

#include "calc/berechnung.h"
#include "zahlen/checked_real.h"

// The worked solution of one calculation: every step of the run as a small
// record of numbers, handed to TErgebnisAusgabe::RechenSchritt as the run
// computes it. The record holds no text, so a run whose output ignores the
// steps pays for no formatting; SchrittText (rechenweg_text.h) words a step
// on demand.

// The groups of the worked solution, in the order the page shows them.
enum class TSchrittGruppe {
  Eingaben,            // voltage, current type, loss, method, temperature, simultaneity
  Lasten,              // per load: current after the simultaneity factor, Iw, sin φ, Ibl
  Abschnitte,          // per section from the far end: sums, IAbschnitt, moments
  Gesamtstrom,         // Iges and CosPhiGes
  Verlust,             // permitted loss and QuerschnittVerlust
  Strombelastbarkeit,  // the ampacity row against Iges
  Querschnitt,         // the cross-section to be laid and why
  Sicherung,           // the fuse
  Verluste,            // actual Uv and Pv, also in percent
  Warnungen,           // each warning of the report with its reason
  Lastspannungen,      // the voltage at every load
  Fehler,              // the message the run ended with
};

// Every kind of step. Werte holds the operands in the order the formula puts
// them in; Nummer is the load or section (1..Anzahl) or the table column
// (1..12), 0 where none. The named details (TSchrittAngaben) a kind sets are
// listed beside it.
enum class TSchrittArt {
  // Eingaben
  Spannung,          // Ergebnis U
  Stromart,          // Stromart
  Verlustvorgabe,    // VerlustNachPv, Ergebnis VerlustProzent
  VerlegungsArt,     // VerlegungsArt
  Temperatur,        // Werte {°C}, Ergebnis TempFaktor
  Gleichzeitigkeit,  // Ergebnis Gleichzeitigkeit in %
  // Lasten
  LastStrom,  // Werte {typed current, Gleichzeitigkeit, Laenge, CosPhi}, Ergebnis Strom
  Iw,         // Werte {Strom, CosPhi}
  SinPhi,     // Werte {CosPhi}
  Ibl,        // Werte {Strom, SinPhi}
  // Abschnitte; the four sums set ErsterSummand at the far end
  SummeIw,             // Werte {sum of the sections beyond, Iw}
  MomentIw,            // Werte {moment so far, SummeIw, Laenge}
  SummeIbl,            // Werte {sum of the sections beyond, Ibl}
  IAbschnitt,          // Werte {SummeIw, SummeIbl}
  MomentIQuadrat,      // Werte {moment so far, IAbschnitt, Laenge}
  IAbschnittM,         // Werte {IAbschnitt, Laenge}
  IAbschnittQuadrat,   // Werte {IAbschnitt}
  IAbschnittQuadratM,  // Werte {IAbschnittQuadrat, Laenge}
  // Gesamtstrom
  Iges,       // Werte {IAbschnitt of section 1}
  CosPhiGes,  // Werte {SummeIw, Iges}
  // Verlust
  UvMax,               // Werte {U, VerlustProzent}
  Leistung,            // Stromart, Werte {U, Strom, CosPhi}
  Pges,                // Nummer Anzahl; the sum of the Leistung steps above
  PvMax,               // Werte {Pges, VerlustProzent}
  QuerschnittVerlust,  // Stromart, VerlustNachPv, Werte {moment, UvMax or PvMax}
  // Belastbarkeit
  QuerschnittStrom,     // TabellenZeile, VerlegungsArt, Stromart, Werte {Iges, TempFaktor}
  BelastbarkeitSpalte,  // derived; Nummer column k, ErsteTragende at the first column that suffices,
                        // Werte {ampacity, TempFaktor, Iges, cross-section}, Ergebnis ampacity × TempFaktor
  // Querschnitt
  ZuVerlegen,  // WegenVde when the ampacity decided, Werte {QuerschnittStrom, QuerschnittVerlust}
  // Sicherung
  SicherungsGrenze,  // TabellenZeile, VerlegungsArt, Stromart, Werte {Querschnitt}
  Nennstrom,         // Werte {SicherungsGrenze, Iges}
  // Verluste
  Uv,              // Stromart, Werte {MomentIw, Querschnitt}
  Pv,              // Stromart, Werte {MomentIQuadrat, Querschnitt}
  UvProzent,       // derived; Werte {Uv, U}
  PgesAbgeleitet,  // derived, voltage-drop mode; Stromart, Werte {U}
  PvProzent,       // derived; Werte {Pv, Pges}
  // Warnungen
  WarnungBelastbarkeit,   // Werte {Iges, ampacity of 70 mm² × TempFaktor}
  WarnungUeber150,        // Werte {QuerschnittVerlust}
  WarnungSicherungKlein,  // Werte {Nennstrom, Iges}
  // Lastspannungen
  Lastspannung,  // derived; Nummer load k, Stromart, Werte {drop to load k-1, share of section k,
                 // drop to load k, that drop in % of U}, all in V, Ergebnis the voltage left at load k
  // Fehler
  Fehler,  // Meldung
};

// What a step names beside its numbers. Each kind sets only the details
// listed with it above; the others keep their defaults.
struct TSchrittAngaben {
  int Stromart = 0;            // StromartWechselstrom or StromartDrehstrom
  int VerlustNachPv = 0;       // VerlustAlsSpannungsfall or VerlustAlsLeistungsverlust
  int VerlegungsArt = 0;       // 0 A1 .. 5 E
  int TabellenZeile = 0;       // r = 2 × VerlegungsArt + Stromart
  bool ErsteTragende = false;  // the first column of the ampacity row that carries Iges
  bool WegenVde = false;       // the ampacity decided the cross-section to be laid
  bool ErsterSummand = false;  // the first sum of its kind, at the far end of the line
};

struct TRechenSchritt : TSchrittAngaben {
  TSchrittArt Art = TSchrittArt::Fehler;
  int Nummer = 0;
  std::array<Extended, 4> Werte{};
  Extended Ergebnis = 0;  // a derived value that overflowed or divided by zero is NaN
  std::string Meldung;    // the error's message, Fehler steps only
};

using TRechenweg = std::vector<TRechenSchritt>;

TSchrittGruppe Gruppe(TSchrittArt Art);
// "Eingaben", "Ströme der Verbraucher", ...
const char* GruppenTitel(TSchrittGruppe Gruppe);

// Hands the steps of one phase to an output. A sum step gets the value its
// predecessor of the same kind ended with (0 for the first) as its first
// operand, so the page can write "ΣIw₂ = ΣIw₃ + Iw₂". An output whose
// RechenSchritt throws loses that step; the run goes on unchanged.
class TRechenwegMelder {
 public:
  explicit TRechenwegMelder(TErgebnisAusgabe& Ausgabe) : Ausgabe_(Ausgabe) {}

  void operator()(TSchrittArt Art, int Nummer, CheckedReal Ergebnis,
                  std::initializer_list<CheckedReal> Werte = {},
                  const TSchrittAngaben& Angaben = {}) noexcept;
  // A running sum: the previous value of this kind is put in front of Werte;
  // the first sum of its kind is marked ErsterSummand.
  void Summe(TSchrittArt Art, int Nummer, CheckedReal Ergebnis,
             std::initializer_list<CheckedReal> Werte) noexcept;

 private:
  TErgebnisAusgabe& Ausgabe_;
  std::array<Extended, 4> Summen_{};  // SummeIw, SummeIbl, MomentIw, MomentIQuadrat
  std::array<bool, 4> Begonnen_{};
};

// Hands one step; an exception from the output stops here.
void SchrittMelden(TErgebnisAusgabe& Ausgabe, const TRechenSchritt& Schritt) noexcept;

// The input steps, in the order the page lists them, once the scalar inputs
// are read.
void EingabenMelden(TErgebnisAusgabe& Ausgabe, const TBerechnungsZustand& Zustand, CheckedReal Spannung,
                    int Temperatur) noexcept;

// The message of the error that ends a run, as its last step.
void FehlerMelden(TErgebnisAusgabe& Ausgabe, const std::string& Meldung) noexcept;
