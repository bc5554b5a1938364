/*
 * Writes the Nachweis out as one more group of the worked solution, from the basis the form kept,
 * the inputs and the result. RechenwegNachweis either writes one row with the result's message, or
 * runs four writers in a fixed order that all append to the same list. The first writer gives the
 * inputs, the second the current and its three checks, the third the fault-loop and disconnection
 * steps, and the last the verdict and recommendation. Values come from the result; only Zv is read
 * again from the inputs, and the recommendation's Iz and Ik are recomputed for display. The form
 * overload adds the headline to the conclusion and appends this group after the run's own groups.
 */
#include "formular/rechenweg_nachweis.h"

#include <algorithm>
#include <string_view>

#include "calc/rechenweg_text.h"
#include "formular/formular.h"
#include "formular/nachweis_anzeige.h"
#include "nachweis/formeln.h"
#include "nachweis/lesen.h"
#include "nachweis/referenzdaten.h"
#include "tables/nachschlagen.h"
#include "zahlen/lesbare_zahl.h"

namespace {

using std::string;
using Wert = std::optional<Extended>;

// The Stromart value that selects three-phase. Any other value is written as single-phase.
constexpr int StromartDrehstrom = 1;

// Three digits by default. The loop impedances pass 4.
string Z(Extended W, std::string_view Einheit = {}, int Stellen = 3) {
  return LesbareZahl(W, Einheit, Stellen);
}
string Z(const Wert& W, std::string_view Einheit = {}, int Stellen = 3) {
  // A missing value is written as a dash, so a row can always be written.
  return W ? Z(*W, Einheit, Stellen) : "–";
}

// The digits that tell two compared values apart.
int Stellen(const Wert& A, const Wert& B) { return A && B ? UnterscheidendeStellen(*A, *B) : 3; }

bool IstGgKlein(int Schutzorgan, const Wert& In) {
  // A gG device with a known In below GgKleinUnter: the case where I2 = 1,9 · In applies instead
  // of 1,45 · In.
  return Schutzorgan == SchutzorganGg && In && *In < nachweis_konstanten::GgKleinUnter;
}

TRechenwegZeile Zeile(string Was, std::vector<string> Rechnung, string Ergebnis, string Folgerung = {},
                      bool Warnung = false) {
  TRechenwegZeile Z;
  Z.Was = std::move(Was);
  // Empty parts are dropped, so callers can pass "" for a formula or substitution that does not
  // apply.
  for (string& Teil : Rechnung)
    if (!Teil.empty()) Z.Rechnung.push_back(std::move(Teil));
  Z.Ergebnis = std::move(Ergebnis);
  Z.Folgerung = std::move(Folgerung);
  Z.Warnung = Warnung;
  return Z;
}

TRechenwegZeile Eingabe(string Was, string Ergebnis, string Folgerung = {}) {
  TRechenwegZeile Z = Zeile(std::move(Was), {}, std::move(Ergebnis), std::move(Folgerung));
  Z.Eingabe = true;
  return Z;
}

// A check: its condition in Was, its outcome as the result, the numbers put
// in (or why it was not made) below.
//   {"Belastbarkeit: Ib ≤ Iz", {}, "erfüllt", Folgerung "52,6 A ≤ 60 A"}
TRechenwegZeile Pruefung(const string& Name, const string& Bedingung, string Eingesetzt,
                         const TNachweisPruefung& P) {
  // A reason for a check not made replaces the numbers, and so does an untabulated Iz. That case,
  // like a failed check, is shown as a warning.
  if (P.Status == TPruefStatus::NichtGeprueft && !P.Grund.empty()) Eingesetzt = P.Grund + ".";
  if (P.Status == TPruefStatus::NichtTabelliert) Eingesetzt = "Iz ist nicht tabelliert.";
  return Zeile(Name + ": " + Bedingung, {}, PruefStatusText(P.Status), Eingesetzt,
               P.Status == TPruefStatus::NichtErfuellt || P.Status == TPruefStatus::NichtTabelliert);
}

// Zv as the Nachweis read it; the result holds only Zs.
Wert ZvWert(const TNachweisGrundlage& G, const TNachweisEingaben& E) {
  // Reads the inputs again with the same installation method. A read that throws gives no Zv,
  // which the rows then show as a dash.
  try {
    return NachweisEingabenLesen(E, G.VerlegungsArt).Zv;
  } catch (const std::exception&) {
    return std::nullopt;  // a result with a message has no steps to write out
  }
}

// The column of the grouping table that a number of circuits takes.
int HaeufungsSpalte(int Stromkreise) {
  // Takes the first column at least as large as the count. A count beyond the last column comes
  // back unchanged, so the grouping row then shows no note.
  for (const int Spalte : HaeufungsSpalten)
    if (Stromkreise <= Spalte) return Spalte;
  return Stromkreise;
}

string TabellenName(const TNachweisGrundlage& G) {
  return "Gruppe " + VerlegeartKennung(G.VerlegungsArt) + ", " +
         (G.Stromart == StromartDrehstrom ? "Drehstrom" : "Wechselstrom");
}

// "(1 / (56 · 16 mm²) + 1 / (56 · 16 mm²))"
string KehrwerteText(const Wert& A, const Wert& APe) {
  return "(1 / (56 · " + Z(A, "mm²") + ") + 1 / (56 · " + Z(APe, "mm²") + "))";
}

void Eingaben(const TNachweisEingaben& E, std::vector<TRechenwegZeile>& Zn) {
  // Writes one entered-value row per input text, in the order NachweisEingabenTexte gives them.
  for (const auto& [Name, Text] : NachweisEingabenTexte(E, std::to_string(E.Stromkreise)))
    Zn.push_back(Eingabe(Name, Text));
}

// Steps 1 to 6.
void Strom(const TNachweisGrundlage& G, const TNachweisEingaben& E, const TNachweisErgebnis& R,
           std::vector<TRechenwegZeile>& Zn) {
  Zn.push_back(Zeile("Temperaturfaktor aus der Berechnung", {"f_T"}, Z(R.Temperaturfaktor)));
  // When the count has no column of its own, the row notes which higher column was used.
  const int Spalte = HaeufungsSpalte(E.Stromkreise);
  Zn.push_back(Zeile("Häufungsfaktor, " + AnordnungText(E.Anordnung) + ", " + std::to_string(E.Stromkreise) +
                         (E.Stromkreise == 1 ? " Stromkreis" : " Stromkreise"),
                     {"f_H"}, Z(R.Haeufungsfaktor),
                     Spalte != E.Stromkreise
                         ? "Die Tabelle hat keine Spalte für " + std::to_string(E.Stromkreise) +
                               ": die nächsthöhere, " + std::to_string(Spalte) + ", gilt."
                         : ""));
  const string Querschnitt = Z(G.Querschnitt, "mm²");
  // Without a tabulated Ir the row is a warning. The Iz step below is skipped because Iz cannot be
  // formed.
  Zn.push_back(Zeile("Belastbarkeit der Tabelle, " + TabellenName(G) + ", bei A = " + Querschnitt, {"Ir"},
                     Z(R.Ir, "A"),
                     R.Ir ? ""
                          : "Für " + Querschnitt +
                                " enthält die Tabelle keinen Wert: Belastbarkeit und Überlastschutz sind "
                                "nicht tabelliert.",
                     !R.Ir));
  if (R.Ir)
    Zn.push_back(Zeile("Belastbarkeit bei Umgebungstemperatur und Häufung",
                       {"Iz = (Ir · f_T) · f_H",
                        "(" + Z(R.Ir, "A") + " · " + Z(R.Temperaturfaktor) + ") · " + Z(R.Haeufungsfaktor)},
                       Z(R.Iz, "A")));
  Zn.push_back(Zeile("Betriebsstrom", {"Ib = Iges"}, Z(R.Ib, "A")));
  Zn.push_back(Zeile("Nennstrom der Sicherung", {"In"}, Z(R.In, "A")));

  const int NB = Stellen(R.Ib, R.Iz);
  // With no Iz the substituted text is empty, so Pruefung shows only the status or the check's
  // reason.
  Zn.push_back(Pruefung("Belastbarkeit", "Ib ≤ Iz", R.Iz ? Z(R.Ib, "A", NB) + " ≤ " + Z(R.Iz, "A", NB) : "",
                        R.Belastbarkeit));

  // A small gG In changes the factor and the title. It also drops the note that I2 ≤ 1,45 · Iz
  // reduces to In ≤ Iz, since with 1,9 it no longer does.
  const bool GgKlein = IstGgKlein(E.Schutzorgan, R.In);
  Zn.push_back(
      Zeile(GgKlein ? "Großer Prüfstrom, gG unter 16 A" : "Großer Prüfstrom",
            {GgKlein ? "I2 = 1,9 · In" : "I2 = 1,45 · In", (GgKlein ? "1,9 · " : "1,45 · ") + Z(R.In, "A")},
            Z(R.I2, "A"), GgKlein ? "" : "Damit ist I2 ≤ 1,45 · Iz dasselbe wie In ≤ Iz."));
  if (R.Iz) {
    // Each pair in the chain and the I2 pair get their own digit count, so every compared pair
    // stays distinguishable.
    const int NU = std::max({Stellen(R.Ib, R.In), Stellen(R.In, R.Iz)});
    const int N2 = Stellen(R.I2, R.I2Grenze);
    Zn.push_back(Zeile("Grenze des Prüfstroms", {"1,45 · Iz", "1,45 · " + Z(R.Iz, "A")}, Z(R.I2Grenze, "A")));
    Zn.push_back(Pruefung("Überlastschutz", "Ib ≤ In ≤ Iz und I2 ≤ 1,45 · Iz",
                          Z(R.Ib, "A", NU) + " ≤ " + Z(R.In, "A", NU) + " ≤ " + Z(R.Iz, "A", NU) + " und " +
                              Z(R.I2, "A", N2) + " ≤ " + Z(R.I2Grenze, "A", N2),
                          R.Ueberlastschutz));
  } else {
    Zn.push_back(Pruefung("Überlastschutz", "Ib ≤ In ≤ Iz und I2 ≤ 1,45 · Iz", {}, R.Ueberlastschutz));
  }
  const int NV = Stellen(R.Verlust.Wert, R.Verlust.Grenze);
  Zn.push_back(Pruefung("Verlust", "A ≥ A nach Verlust",
                        Z(R.Verlust.Wert, "mm²", NV) + " ≥ " + Z(R.Verlust.Grenze, "mm²", NV), R.Verlust));
}

// Steps 7 to 13.
void Abschaltung(const TNachweisGrundlage& G, const TNachweisEingaben& E, const TNachweisErgebnis& R,
                 std::vector<TRechenwegZeile>& Zn) {
  string Summe;
  // Lengths are joined with " + ". The sum is shown only for more than one section, since a single
  // length would just repeat L.
  for (std::size_t i = 0; i < G.Laengen.size(); ++i) Summe += (i == 0 ? "" : " + ") + Z(G.Laengen[i], "m");
  Zn.push_back(Zeile("Leitungslänge, die Abschnitte der berechneten Zeilen",
                     {"L = Σ l", G.Laengen.size() > 1 ? Summe : ""}, Z(R.Leitungslaenge, "m")));
  if (G.Stromart == StromartDrehstrom)
    Zn.push_back(
        Zeile("Spannung gegen Erde, Drehstrom", {"U0 = U / √3", Z(G.Spannung, "V") + " / √3"}, Z(R.U0, "V")));
  else
    Zn.push_back(Zeile("Spannung gegen Erde, Wechselstrom", {"U0 = U"}, Z(R.U0, "V")));
  Zn.push_back(Zeile("Schutzleiterquerschnitt", {"A_PE"}, Z(R.Schutzleiter, "mm²"),
                     E.SchutzleiterText.empty() ? "Wie der verlegte Querschnitt." : ""));
  Zn.push_back(Zeile("Faktor der Leitertemperatur, " + LeitertemperaturText(E.Leitertemperatur), {"c"},
                     Z(R.Leiterfaktor)));
  Zn.push_back(Zeile("Widerstand der Fehlerschleife, κ = 56 m/(Ω·mm²)",
                     {"R_Schleife = (c · L) · (1 / (56 · A) + 1 / (56 · A_PE))",
                      "(" + Z(R.Leiterfaktor) + " · " + Z(R.Leitungslaenge, "m") + ") · " +
                          KehrwerteText(G.Querschnitt, R.Schutzleiter)},
                     Z(R.RSchleife, "Ω", 4), "Nur Wirkwiderstände; die Reaktanz ist vernachlässigt."));
  // Automatic time is 0,4 s up to In = 32 A, else 5 s. The note places In against that boundary,
  // e.g. In = 25 A gives "In = 25 A ≤ 32 A".
  if (E.Abschaltzeit == AbschaltzeitAutomatisch)
    Zn.push_back(Zeile("Abschaltzeit, automatisch: 0,4 s bis In = 32 A, sonst 5 s", {"t"},
                       Z(R.Abschaltzeit, "s"),
                       "In = " + Z(R.In, "A") + (R.In && *R.In <= Extended(32) ? " ≤ 32 A" : " > 32 A")));
  else
    Zn.push_back(Zeile("Abschaltzeit, gewählt", {"t"}, Z(R.Abschaltzeit, "s")));
  // A typed Ia is shown as an entered value. Otherwise Ia comes from the device data, and a
  // missing entry makes a warning row.
  if (R.IaGetippt) {
    TRechenwegZeile Ia = Zeile("Abschaltstrom, eingegeben", {"Ia"}, Z(R.Ia, "A"));
    Ia.Eingabe = true;
    Zn.push_back(Ia);
  } else {
    const string Geraet = SchutzorganText(E.Schutzorgan) + " " + Z(R.In, "A") + ", " + Z(R.Abschaltzeit, "s");
    Zn.push_back(Zeile("Abschaltstrom aus den Daten, " + Geraet, {"Ia"}, Z(R.Ia, "A"),
                       R.Ia ? "" : "Für " + Geraet + " enthalten die Daten keinen Wert.", !R.Ia));
  }

  // ZsMax, ZsMessung and LMax all need Ia. Without it, one row says they are left out.
  if (R.Ia) {
    Zn.push_back(Zeile("Größte Schleifenimpedanz", {"ZsMax = U0 / Ia", Z(R.U0, "V") + " / " + Z(R.Ia, "A")},
                       Z(R.ZsMax, "Ω", 4)));
    Zn.push_back(
        Zeile("Größte Schleifenimpedanz bei der Messung",
              {"ZsMessung = (2 · U0) / (3 · Ia)", "(2 · " + Z(R.U0, "V") + ") / (3 · " + Z(R.Ia, "A") + ")"},
              Z(R.ZsMessung, "Ω", 4), "So viel darf die Messung bei der Inbetriebnahme höchstens zeigen."));
    // An unknown Zv is written as 0 Ω, matching the note that LMax is then an upper limit.
    const string Zv = R.ZvBekannt ? Z(ZvWert(G, E), "Ω", 4) : "0 Ω";
    Zn.push_back(Zeile("Größte Leitungslänge",
                       {"LMax = (ZsMax − Zv) / (c · (1 / (56 · A) + 1 / (56 · A_PE)))",
                        "(" + Z(R.ZsMax, "Ω", 4) + " − " + Zv + ") / (" + Z(R.Leiterfaktor) + " · " +
                            KehrwerteText(G.Querschnitt, R.Schutzleiter) + ")"},
                       Z(R.LMax, "m"),
                       !R.ZvBekannt ? "Zv ist unbekannt und mit 0 gerechnet: LMax ist eine obere Grenze."
                       : R.LMax && *R.LMax == Extended(0) ? "ZsMax − Zv ist nicht positiv: LMax ist 0 m."
                                                          : ""));
  } else {
    Zn.push_back(Zeile("Größte Schleifenimpedanz und Leitungslänge", {}, "–",
                       "Ohne Ia entfallen ZsMax, ZsMessung und LMax."));
  }

  // Zs and Ik appear only with a known Zv. When Ik is unbounded, no substitution is written and
  // the result reads "unbegrenzt".
  if (R.ZvBekannt) {
    const string Zv = Z(ZvWert(G, E), "Ω", 4);
    Zn.push_back(Zeile("Schleifenimpedanz am Ende der Leitung",
                       {"Zs = Zv + R_Schleife", Zv + " + " + Z(R.RSchleife, "Ω", 4)}, Z(R.Zs, "Ω", 4)));
    Zn.push_back(Zeile("Kurzschlussstrom am Ende der Leitung",
                       {"Ik = U0 / Zs", R.IkUnbegrenzt ? "" : Z(R.U0, "V") + " / " + Z(R.Zs, "Ω", 4)},
                       R.IkUnbegrenzt ? "unbegrenzt" : Z(R.Ik, "A"),
                       R.IkUnbegrenzt ? "Zs = 0: keine Leitungslänge und Zv = 0." : ""));
  } else {
    Zn.push_back(Zeile("Schleifenimpedanz und Kurzschlussstrom", {}, "–", "Ohne Zv entfallen Zs und Ik."));
  }
  const int NA = Stellen(R.Ik, R.Ia);
  // Zs = 0 replaces the comparison, since there is then no finite Ik to set against Ia.
  const string Eingesetzt = R.IkUnbegrenzt ? "Zs = 0" : Z(R.Ik, "A", NA) + " ≥ " + Z(R.Ia, "A", NA);
  Zn.push_back(Pruefung("Abschaltbedingung", "Ik ≥ Ia oder Zs = 0", Eingesetzt, R.Abschaltbedingung));
}

// Steps 14 and 15.
void Ergebnis(const TNachweisGrundlage& G, const TNachweisEingaben& E, const TNachweisErgebnis& R,
              std::vector<TRechenwegZeile>& Zn) {
  // The verdict row. A failed Nachweis is a warning and carries the headline as its note.
  Zn.push_back(Zeile("Nachweis: jede gemachte Prüfung erfüllt, keine nicht tabelliert", {},
                     R.Erfuellt ? "erfüllt" : "nicht erfüllt", R.Ueberschrift, !R.Erfuellt));
  // A passed Nachweis recommends what was calculated, and the writer ends here.
  if (R.Erfuellt) {
    Zn.push_back(Zeile("Empfehlung", {},
                       Z(R.EmpfehlungQuerschnitt, "mm²") + ", " + Z(R.EmpfehlungNennstrom, "A"),
                       "Der verlegte Querschnitt und die Sicherung der Berechnung."));
    return;
  }
  // Otherwise the recommended In' is the smallest rated current of the series that carries Iges.
  // If there is none, no cross-section can be sought and the writer stops.
  const std::optional<Extended> InE = EmpfohlenerNennstrom(E.Schutzorgan, G.Iges);
  Zn.push_back(Zeile(
      "Empfohlener Nennstrom: der kleinste der Reihe " + SchutzorganText(E.Schutzorgan) + " mit In' ≥ Ib",
      {"In'"}, Z(InE, "A"), InE ? Z(*InE, "A") + " ≥ " + Z(R.Ib, "A") : "Kein Nennstrom der Reihe trägt Ib.",
      !InE));
  if (!InE) return;
  std::optional<Extended> IaE =
      AbschaltstromAusDaten(E.Schutzorgan, *InE, AbschaltzeitFuer(E.Abschaltzeit, *InE));
  // The condition lists only the checks that apply. The I2 term appears for a small gG In', and
  // the Ik term only when Zv and Ia(In') are known.
  string Bedingung = "Empfohlener Querschnitt: der kleinste bis 70 mm² mit Iz(A') ≥ In'";
  if (IstGgKlein(E.Schutzorgan, InE)) Bedingung += ", 1,9 · In' ≤ 1,45 · Iz(A')";
  Bedingung += ", A' ≥ A nach Verlust";
  if (R.ZvBekannt && IaE) Bedingung += ", Ik(A') ≥ Ia(In') = " + Z(IaE, "A");
  if (!R.EmpfehlungQuerschnitt) {
    Zn.push_back(Zeile(Bedingung, {"A'"}, "–", "Kein Querschnitt bis 70 mm² erfüllt den Nachweis.", true));
    return;
  }
  const CheckedReal A = *R.EmpfehlungQuerschnitt;
  string Eingesetzt;
  // Iz(A') is recomputed from the table row with the same temperature and grouping factors. With
  // no Ir for A', this part is left out.
  if (const std::optional<CheckedReal> Ir = IrBeiQuerschnitt(G.BelastbarkeitsZeile, A)) {
    const CheckedReal Iz = IzAusIr(*Ir, CheckedReal(*R.Temperaturfaktor), CheckedReal(*R.Haeufungsfaktor));
    Eingesetzt = "Iz(" + Z(A.value(), "mm²") + ") = (" + Z(Ir->value(), "A") + " · " + Z(R.Temperaturfaktor) +
                 ") · " + Z(R.Haeufungsfaktor) + " = " + Z(Iz.value(), "A") + " ≥ " + Z(*InE, "A");
  }
  const Wert Zv = ZvWert(G, E);
  // The Ik check is written only when every quantity of the loop is known. If Kurzschlussstrom
  // still gives no value, the check is left out too.
  if (Zv && IaE && R.U0 && R.Leiterfaktor && R.Leitungslaenge && R.Schutzleiter) {
    // As the recommendation tries A': the typed protective conductor, or A' itself.
    const CheckedReal APe = E.SchutzleiterText.empty() ? A : CheckedReal(*R.Schutzleiter);
    const CheckedReal Zs = CheckedReal(*Zv) + SchleifenWiderstand(*R.Leiterfaktor, *R.Leitungslaenge, A, APe);
    if (const std::optional<CheckedReal> Ik = Kurzschlussstrom(*R.U0, Zs))
      Eingesetzt += "; Ik(" + Z(A.value(), "mm²") + ") = " + Z(Ik->value(), "A") + " ≥ " + Z(IaE, "A");
  }
  // Any substitutions are followed by ". " and then the sentence naming the cross-section and
  // device to lay.
  Zn.push_back(Zeile(Bedingung, {"A'"}, Z(R.EmpfehlungQuerschnitt, "mm²"),
                     Eingesetzt + (Eingesetzt.empty() ? "" : ". ") +
                         "Zu verlegen: " + Z(R.EmpfehlungQuerschnitt, "mm²") + " mit " +
                         SchutzorganText(E.Schutzorgan) + " " + Z(R.EmpfehlungNennstrom, "A") + "."));
}

}  // namespace

TRechenwegGruppe RechenwegNachweis(const TNachweisGrundlage& G, const TNachweisEingaben& E,
                                   const TNachweisErgebnis& R) {
  TRechenwegGruppe Gruppe{RechenwegNachweisTitel, {}};
  std::vector<TRechenwegZeile>& Zn = Gruppe.Zeilen;
  // A result with a message has no values to write, so one warning row carries the message.
  if (!R.Meldung.empty()) {
    Zn.push_back(Zeile("Nachweis nicht möglich", {}, "", R.Meldung, true));
    return Gruppe;
  }
  // The inputs come first, then steps 1 to 15 in this order, each writer appending to the same
  // list.
  Eingaben(E, Zn);
  Strom(G, E, R, Zn);
  Abschaltung(G, E, R, Zn);
  Ergebnis(G, E, R, Zn);
  return Gruppe;
}

TRechenwegAnzeige RechenwegAnzeige(const TFormular& Form) {
  TRechenwegAnzeige Anzeige = RechenwegAnzeige(Form.Rechenweg());
  // The Nachweis is added only when a result, its basis and a run all exist. Otherwise the page
  // shows the run alone.
  if (!Form.Nachweis() || !Form.LetzteNachweisGrundlage() || Form.Rechenweg().empty()) return Anzeige;
  const TNachweisErgebnis& R = *Form.Nachweis();
  // A good result adds its headline in bold, in the warning colour when not fulfilled. A message
  // is shown after "Nachweis: ".
  if (R.Meldung.empty())
    Anzeige.Ergebnis.push_back({"", R.Ueberschrift, "", !R.Erfuellt});
  else
    Anzeige.Ergebnis.push_back({"Nachweis: ", "", R.Meldung, true});
  Anzeige.Gruppen.push_back(RechenwegNachweis(*Form.LetzteNachweisGrundlage(), Form.NachweisEingaben(), R));
  return Anzeige;
}
