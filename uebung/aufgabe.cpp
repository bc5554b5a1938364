/*
 * Assembles a practice task from its inputs: the text, the picture and the solution, then the
 * questions asked for the task's level. Each TFrage holds a key and the question text with a unit
 * and rounding hint. It also holds the unit, the rounding kind, the expected value copied from the
 * solution and the kind of calculation step it belongs to. The question lists follow the order of
 * the calculation. GerundeteLoesung, LoesungsText and FragenSchritt later read a single question
 * back to show its answer and the step behind it.
 */
#include "uebung/aufgabe.h"

#include "calc/zahltext.h"
#include "uebung/aufgabentext.h"
#include "uebung/generator.h"
#include "uebung/rundung.h"

namespace {

using A = TSchrittArt;
using R = TRundung;

// Builds the bracketed hint for a question. "A" with ZweiStellen gives " (in A, auf zwei
// Nachkommastellen)". Normreihe gives only the unit, and yes/no questions get no hint.
std::string Hinweis(const std::string& Einheit, TRundung Rundung) {
  // A factor has no unit: "(auf drei Nachkommastellen)".
  const std::string In = Einheit.empty() ? "" : "in " + Einheit + ", ";
  switch (Rundung) {
    case R::ZweiStellen:
      return " (" + In + "auf zwei Nachkommastellen)";
    case R::EineStelle:
      return " (" + In + "auf eine Nachkommastelle)";
    case R::DreiStellen:
      return " (" + In + "auf drei Nachkommastellen)";
    case R::Normreihe:
      return " (in " + Einheit + ")";
    case R::JaNein:
      break;
  }
  return "";
}

// Appends questions to a vector held by reference, so it must not outlive that vector; each use
// here keeps both in the same function.
class TFragenliste {
 public:
  explicit TFragenliste(std::vector<TFrage>& Fragen) : Fragen_(Fragen) {}

  void operator()(const char* Schluessel, const std::string& Frage, const char* Einheit, TRundung Rundung,
                  Extended Wert, TSchrittArt Schritt) {
    const std::string Zusatz = Hinweis(Einheit, Rundung);
    // The question mark goes after the hint: "… Iges (in A, …)?"
    Fragen_.push_back({Schluessel, Frage + Zusatz + "?", Einheit, Rundung, Wert, Schritt});
  }

  // A value of the Nachweis; a missing one (never in a generated task) as 0.
  void Nachweis(const char* Schluessel, const std::string& Frage, const char* Einheit, TRundung Rundung,
                const std::optional<Extended>& Wert) {
    // Every Nachweis question is filed under the Iges step kind and carries the extra trailing
    // true that operator() does not pass.
    Fragen_.push_back({Schluessel, Frage + Hinweis(Einheit, Rundung) + "?", Einheit, Rundung,
                       Wert.value_or(Extended(0)), TSchrittArt::Iges, true});
  }

  // A check of the Nachweis, asked as a yes/no question: ja when it passed.
  void Nachweis(const char* Schluessel, const std::string& Frage, bool Ja) {
    // The answer is stored as 1 for ja and 0 for nein; LoesungsText turns any nonzero value back
    // into ja.
    Fragen_.push_back({Schluessel, Frage, "", R::JaNein, Extended(Ja ? 1 : 0), TSchrittArt::Iges, true});
  }

 private:
  std::vector<TFrage>& Fragen_;
};

// The level "Nachweis": the line's result, then the Nachweis step by step.
std::vector<TFrage> NachweisFragen(const TLoesung& L) {
  std::vector<TFrage> Liste;
  TFragenliste F(Liste);
  F(frage::Iges, "Wie groß ist der Gesamtstrom Iges", "A", R::ZweiStellen, L.Iges, A::Iges);
  F(frage::Querschnitt, "Welcher Normquerschnitt ist zu verlegen", "mm²", R::Normreihe, L.Querschnitt,
    A::ZuVerlegen);
  F(frage::Nennstrom, "Welchen Nennstrom hat die Sicherung", "A", R::Normreihe, L.Nennstrom, A::Nennstrom);
  // Without a Nachweis result, only the three questions above are asked.
  if (!L.Nachweis) return Liste;
  const TNachweisErgebnis& N = *L.Nachweis;
  // Only a check with status Erfuellt counts as ja; any other status gives nein.
  const auto Ja = [](const TNachweisPruefung& P) { return P.Status == TPruefStatus::Erfuellt; };
  F.Nachweis(frage::Haeufungsfaktor, "Wie groß ist der Häufungsfaktor f_H", "", R::DreiStellen,
             N.Haeufungsfaktor);
  F.Nachweis(frage::Iz,
             "Wie groß ist die Belastbarkeit Iz der verlegten Leitung bei Umgebungstemperatur und "
             "Häufung",
             "A", R::ZweiStellen, N.Iz);
  F.Nachweis(frage::Ueberlastschutz, "Ist die Leitung gegen Überlast geschützt?", Ja(N.Ueberlastschutz));
  F.Nachweis(frage::Leitungslaenge,
             "Wie lang ist die Leitung von der Einspeisung bis zum letzten Verbraucher", "m", R::ZweiStellen,
             N.Leitungslaenge);
  F.Nachweis(frage::RSchleife, "Wie groß ist der Widerstand R_Schleife der Fehlerschleife in der Leitung",
             "Ω", R::DreiStellen, N.RSchleife);
  F.Nachweis(frage::Zs, "Wie groß ist die Schleifenimpedanz Zs", "Ω", R::DreiStellen, N.Zs);
  F.Nachweis(frage::Ik, "Wie groß ist der Kurzschlussstrom Ik am Ende der Leitung", "A", R::ZweiStellen,
             N.Ik);
  F.Nachweis(frage::Ia, "Welcher Abschaltstrom Ia lässt die Sicherung rechtzeitig auslösen", "A",
             R::ZweiStellen, N.Ia);
  F.Nachweis(frage::Abschaltbedingung, "Schaltet die Sicherung im Fehlerfall rechtzeitig ab?",
             Ja(N.Abschaltbedingung));
  F.Nachweis(frage::Erfuellt, "Ist der Nachweis erfüllt?", N.Erfuellt);
  F.Nachweis(frage::EmpfehlungQuerschnitt,
             "Welcher Querschnitt ist zu empfehlen – bei erfülltem Nachweis der verlegte", "mm²",
             R::Normreihe, N.EmpfehlungQuerschnitt);
  F.Nachweis(frage::EmpfehlungNennstrom, "Welchen Nennstrom hat die Sicherung zu diesem Querschnitt", "A",
             R::Normreihe, N.EmpfehlungNennstrom);
  return Liste;
}

std::vector<TFrage> Fragen(TStufe Stufe, const TLoesung& L) {
  if (Stufe == TStufe::Nachweis) return NachweisFragen(L);
  std::vector<TFrage> Liste;
  TFragenliste F(Liste);
  // Power-loss questions replace the voltage-drop ones only at Pruefung, and only when
  // VerlustIstLeistung holds for the solution.
  const bool Pv = VerlustIstLeistung(L.VerlustNachPv) && Stufe == TStufe::Pruefung;
  F(frage::Iges, "Wie groß ist der Gesamtstrom Iges", "A", R::ZweiStellen, L.Iges, A::Iges);
  if (Pv) {
    F(frage::MomentIQuadrat, "Wie groß ist die Summe Σ I²·l der Abschnittsströme", "A²·m", R::EineStelle,
      L.MomentIQuadrat, A::MomentIQuadrat);
    F(frage::Pges, "Wie groß ist die Wirkleistung Pges aller Verbraucher", "W", R::EineStelle, L.Pges,
      A::Pges);
    F(frage::PvMax, "Wie groß ist der zulässige Leistungsverlust Pv,max", "W", R::EineStelle, L.PvMax,
      A::PvMax);
  } else {
    F(frage::MomentIw, "Wie groß ist das Moment der Wirkströme Σ Iw·l", "A·m", R::EineStelle, L.MomentIw,
      A::MomentIw);
    F(frage::UvMax, "Wie groß ist der zulässige Spannungsfall Uv,max", "V", R::ZweiStellen, L.UvMax,
      A::UvMax);
  }
  F(frage::QuerschnittVerlust,
    Pv ? "Welchen Querschnitt verlangt der zulässige Leistungsverlust"
       : "Welchen Querschnitt verlangt der zulässige Spannungsfall",
    "mm²", R::ZweiStellen, L.QuerschnittVerlust, A::QuerschnittVerlust);
  // Einstieg leaves out the question on required load capacity.
  if (Stufe != TStufe::Einstieg)
    F(frage::BelastbarkeitErforderlich,
      "Welche Belastbarkeit Iges / f muss die Leitung laut Tabelle mindestens haben", "A", R::ZweiStellen,
      L.BelastbarkeitErforderlich, A::QuerschnittStrom);
  F(frage::QuerschnittStrom, "Welchen Querschnitt verlangt die Strombelastbarkeit nach Tabelle", "mm²",
    R::Normreihe, L.QuerschnittStrom, A::QuerschnittStrom);
  F(frage::Querschnitt, "Welcher Normquerschnitt ist zu verlegen", "mm²", R::Normreihe, L.Querschnitt,
    A::ZuVerlegen);
  F(frage::Nennstrom, "Welchen Nennstrom hat die Sicherung", "A", R::Normreihe, L.Nennstrom, A::Nennstrom);
  if (Pv) {
    F(frage::Pv, "Wie groß ist der tatsächliche Leistungsverlust Pv", "W", R::EineStelle, L.Pv, A::Pv);
    F(frage::PvProzent, "Wie groß ist der tatsächliche Leistungsverlust in Prozent von Pges", "%",
      R::ZweiStellen, L.PvProzent, A::PvProzent);
  } else {
    F(frage::Uv, "Wie groß ist der tatsächliche Spannungsfall Uv", "V", R::ZweiStellen, L.Uv, A::Uv);
    F(frage::UvProzent, "Wie groß ist der tatsächliche Spannungsfall in Prozent der Netzspannung", "%",
      R::ZweiStellen, L.UvProzent, A::UvProzent);
  }
  F(frage::SpannungLetzterVerbraucher, "Welche Spannung liegt am letzten Verbraucher an", "V", R::ZweiStellen,
    L.SpannungLetzterVerbraucher, A::Lastspannung);
  // Only Pruefung asks whether the line is allowed; the answer is ja exactly when the solution has
  // no Warnung. The text already ends with its question mark and takes no hint, so it bypasses
  // TFragenliste.
  if (Stufe == TStufe::Pruefung)
    Liste.push_back({frage::Zulaessig, "Ist die Leitung so zulässig?", "", R::JaNein,
                     Extended(L.Warnung ? 0 : 1), A::Nennstrom});
  return Liste;
}

}  // namespace

TUebungsAufgabe UebungsAufgabe(TStufe Stufe, int Nummer) {
  // Derives the inputs from the level and number, then builds the task as the overload below does.
  return UebungsAufgabe(Stufe, Nummer, AufgabenEingaben(Stufe, Nummer));
}

TUebungsAufgabe UebungsAufgabe(TStufe Stufe, int Nummer, const TUebungsEingaben& Eingaben) {
  TUebungsAufgabe Aufgabe;
  Aufgabe.Stufe = Stufe;
  Aufgabe.Nummer = Nummer;
  Aufgabe.Eingaben = Eingaben;
  Aufgabe.Titel = std::string(StufenTitel(Stufe)) + " " + std::to_string(Nummer);
  Aufgabe.Text = AufgabenText(Stufe, Nummer, Aufgabe.Eingaben);
  Aufgabe.Bild = AufgabenBild(Aufgabe.Eingaben);
  // Loesung must be computed before Fragen, because each question copies its expected value from
  // it.
  Aufgabe.Loesung = Loesen(Aufgabe.Eingaben);
  Aufgabe.Fragen = Fragen(Stufe, Aufgabe.Loesung);
  return Aufgabe;
}

std::string LoesungsText(const TFrage& Frage) {
  // The unrounded answer: ja or nein for yes/no questions, otherwise the full ZahlText form.
  if (Frage.Rundung == R::JaNein) return Frage.Wert != 0 ? "ja" : "nein";
  return ZahlText(Frage.Wert);
}

std::string GerundeteLoesung(const TFrage& Frage) {
  // Rounds to the places named in the question's hint. Normreihe and yes/no answers fall through
  // to LoesungsText unrounded.
  switch (Frage.Rundung) {
    case R::ZweiStellen:
      return GerundetText(Frage.Wert, 2);
    case R::EineStelle:
      return GerundetText(Frage.Wert, 1);
    case R::DreiStellen:
      return GerundetText(Frage.Wert, 3);
    case R::Normreihe:
    case R::JaNein:
      break;
  }
  return LoesungsText(Frage);
}

const TRechenSchritt* FragenSchritt(const TUebungsAufgabe& Aufgabe, const TFrage& Frage) {
  // Nachweis questions have no step of their own and give null. Every other question is looked up
  // by its step kind through LetzterSchritt.
  if (Frage.AusNachweis) return nullptr;
  // "Zulässig?" is decided by the warnings; without one, by the fuse.
  if (Frage.Rundung == R::JaNein)
    for (const TRechenSchritt& S : Aufgabe.Loesung.Schritte)
      if (Gruppe(S.Art) == TSchrittGruppe::Warnungen) return &S;
  return LetzterSchritt(Aufgabe.Loesung, Frage.Schritt);
}
