/*
 * Turns a Nachweis result into the table rows that both faces show. NachweisAnzeige first copies
 * the message and stops there when it is not empty. Otherwise it builds the four check rows in
 * table order and copies the headline, the verdict and the command-line values. Each row is built
 * twice from the same parts: once rounded with the digits Stellen finds, once in the exact form
 * (Stellen 0). The form overload falls back to the form's own message when there is no result.
 */
#include "formular/nachweis_anzeige.h"

#include <algorithm>

#include "formular/formular.h"
#include "nachweis/formeln.h"
#include "zahlen/lesbare_zahl.h"
#include "zahlen/zahltext.h"

namespace {

using Wert = std::optional<Extended>;

// "Ib = 52,6 A"; "Ib = –" when missing. Stellen 0: the report's exact form.
std::string Gleichung(const std::string& Name, const Wert& W, const std::string& Einheit, int Stellen) {
  if (!W) return Name + " = –";
  const std::string Zahl = Stellen > 0 ? LesbareZahl(*W, Stellen) : ZahlText(*W);
  return Name + " = " + Zahl + (Einheit.empty() ? "" : " " + Einheit);
}

// The digits that keep every pair of values apart that the row compares.
int Stellen(std::initializer_list<std::pair<Wert, Wert>> Paare) {
  // Three digits is the floor. Each pair with both values present may raise it, and a pair missing
  // either value leaves it unchanged.
  int N = 3;
  for (const auto& [A, B] : Paare)
    if (A && B) N = std::max(N, UnterscheidendeStellen(*A, *B));
  return N;
}

struct TTeil {
  std::string Name;
  Wert W;
  std::string Einheit;
};

// The texts of one side of a row: its parts joined by ", ".
std::string Seite(const std::vector<TTeil>& Teile, int N) {
  std::string Text;
  for (const TTeil& T : Teile) {
    if (!Text.empty()) Text += ", ";
    Text += Gleichung(T.Name, T.W, T.Einheit, N);
  }
  return Text;
}

TNachweisPruefZeile Zeile(const char* Pruefung, const TNachweisPruefung& P, const std::vector<TTeil>& Werte,
                          const std::vector<TTeil>& Grenzen, int N) {
  // Wert and Grenze use the shared digit count N. The exact pair uses 0, which Gleichung takes as
  // the report's number form.
  return {Pruefung,          Seite(Werte, N),       Seite(Grenzen, N), Seite(Werte, 0),
          Seite(Grenzen, 0), PruefStatusAnzeige(P), P.Status};
}

// Überlastschutz: In lies between Ib and Iz; for a gG fuse below 16 A its
// I2 = 1,9 × In is the stricter condition and stands beside them.
TNachweisPruefZeile Ueberlast(const TNachweisErgebnis& R, int Schutzorgan) {
  // I2 only stands in the row when In is known, the device is gG and In is below GgKleinUnter.
  // Otherwise In stands against Ib and Iz alone.
  const bool MitI2 =
      R.In && Schutzorgan == SchutzorganGg && *R.In < Extended(nachweis_konstanten::GgKleinUnter);
  std::vector<TTeil> Werte{{"In", R.In, "A"}};
  std::vector<TTeil> Grenzen{{"Ib", R.Ib, "A"}, {"Iz", R.Iz, "A"}};
  // The row compares Ib with In and In with Iz. The I2 pair can only raise this count.
  int N = Stellen({{R.Ib, R.In}, {R.In, R.Iz}});
  if (MitI2) {
    Werte.push_back({"I2", R.I2, "A"});
    Grenzen.push_back({"1,45 × Iz", R.I2Grenze, "A"});
    N = std::max(N, Stellen({{R.I2, R.I2Grenze}}));
  }
  return Zeile(PruefungUeberlastschutz, R.Ueberlastschutz, Werte, Grenzen, N);
}

TNachweisPruefZeile Abschaltung(const TNachweisErgebnis& R) {
  TNachweisPruefZeile Z = Zeile(PruefungAbschaltbedingung, R.Abschaltbedingung, {{"Ik", R.Ik, "A"}},
                                {{"Ia", R.Ia, "A"}}, Stellen({{R.Ik, R.Ia}}));
  // With Zs = 0 there is no Ik to print, so both value texts are replaced. The limit side keeps
  // Ia.
  if (R.IkUnbegrenzt) Z.Wert = Z.WertGenau = "Ik unbegrenzt";
  return Z;
}

}  // namespace

std::string PruefStatusAnzeige(const TNachweisPruefung& Pruefung) {
  std::string Text = PruefStatusText(Pruefung.Status);
  // Only a check that was not made carries its reason. An empty reason leaves the bare status
  // text.
  if (Pruefung.Status == TPruefStatus::NichtGeprueft && !Pruefung.Grund.empty())
    Text += ": " + Pruefung.Grund;
  return Text;
}

TNachweisAnzeige NachweisAnzeige(const TNachweisErgebnis& R, const TNachweisEingaben& Eingaben) {
  TNachweisAnzeige A;
  A.Meldung = R.Meldung;
  A.MeldungFeld = R.MeldungFeld;
  if (!R.Meldung.empty()) return A;
  A.Vorhanden = true;
  A.Pruefungen.push_back(Zeile(PruefungBelastbarkeit, R.Belastbarkeit, {{"Ib", R.Ib, "A"}},
                               {{"Iz", R.Iz, "A"}}, Stellen({{R.Ib, R.Iz}})));
  A.Pruefungen.push_back(Ueberlast(R, Eingaben.Schutzorgan));
  A.Pruefungen.push_back(Zeile(PruefungVerlust, R.Verlust, {{"A", R.Verlust.Wert, "mm²"}},
                               {{"A nach Verlust", R.Verlust.Grenze, "mm²"}},
                               Stellen({{R.Verlust.Wert, R.Verlust.Grenze}})));
  A.Pruefungen.push_back(Abschaltung(R));
  A.Ueberschrift = R.Ueberschrift;
  A.Erfuellt = R.Erfuellt;
  A.Zeilen = NachweisZeilen(R);
  return A;
}

TNachweisAnzeige NachweisAnzeige(const TFormular& Form) {
  if (Form.Nachweis()) return NachweisAnzeige(*Form.Nachweis(), Form.NachweisEingaben());
  TNachweisAnzeige A;
  A.Meldung = Form.NachweisMeldung();
  A.MeldungFeld = Form.NachweisMeldungFeld();
  return A;
}
