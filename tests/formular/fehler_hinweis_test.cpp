// The second line of a calculation's error: the failure cases one by one,
// each with the inputs it names and the one that gets the focus.

#include "formular/fehler_hinweis.h"

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <tuple>
#include <vector>

#include "calc/fehler.h"
#include "formular/formular.h"

namespace {

// One failure case: a test name, an input change applied after example task 2 is loaded, the
// unchanged box text, the expected hint line, and the input that should get the focus.
struct Fall {
  const char* name;
  void (*eingeben)(TFormular&);
  const char* meldung;  // the box text, unchanged
  const char* hinweis;
  TEingabeOrt fokus;
};

// Builds the location of a grid cell; column 1 is Ampere and column 3 is cosPhi in the hints
// below.
TEingabeOrt Zelle(int Spalte, int Zeile) { return {TEingabeFeld::Zelle, Spalte, Zeile}; }

// Example task 2: three loads, Wechselstrom, 230 V, 3 %.
const std::vector<Fall> Faelle = {
    {"SpannungNull",
     [](TFormular& F) { F.SpannungEingeben("0"); },
     "Fließkommadivision durch Null.",
     "Im Schritt „Querschnitt aus dem Spannungsfall“ wird durch 0 geteilt: „Spannung“ ist 0, also auch der "
     "zulässige Spannungsfall.",
     {TEingabeFeld::Spannung}},
    {"VerlustNull",
     [](TFormular& F) { F.VerlusteEingeben("0"); },
     "Fließkommadivision durch Null.",
     "Im Schritt „Querschnitt aus dem Spannungsfall“ wird durch 0 geteilt: „Verluste“ ist 0 %, also auch der "
     "zulässige Spannungsfall.",
     {TEingabeFeld::Verlust}},
    {"VerlustNullImLeistungsmodus",
     [](TFormular& F) {
       // Switching the loss mode first makes the division by 0 happen in the power-loss step
       // instead, so the hint names that step.
       F.VerlusteWaehlen(1);
       F.VerlusteEingeben("0");
     },
     "Fließkommadivision durch Null.",
     "Im Schritt „Querschnitt aus dem Leistungsverlust“ wird durch 0 geteilt: „Verluste“ ist 0 %, also auch "
     "der "
     "zulässige Leistungsverlust.",
     {TEingabeFeld::Verlust}},
    // The run goes from the last row: of two bad rows, row 3 fails first.
    {"CosPhiUeber1",
     [](TFormular& F) {
       // Both rows are outside −1..1, but only row 3 is named and focused, because the run reaches
       // it first.
       F.ZelleEingeben(3, 2, "1,5");
       F.ZelleEingeben(3, 3, "-1,5");
     },
     "Fehler bei Fließkommaoperation.",
     "Im Schritt „Blindstrom der Leitung 3“ ist die Wurzel aus 1 − cos² φ ungültig: „cosPhi“ in Zeile 3 "
     "liegt "
     "nicht zwischen −1 und 1.",
     Zelle(3, 3)},
    {"AlleCosPhiNullImLeistungsmodus",
     [](TFormular& F) {
       // With every cosPhi 0 the hint lists all three cells and focuses the first one, Zelle(3,
       // 1).
       F.VerlusteWaehlen(1);
       for (int Zeile = 1; Zeile <= 3; ++Zeile) F.ZelleEingeben(3, Zeile, "0");
     },
     "Fließkommadivision durch Null.",
     "Im Schritt „Querschnitt aus dem Leistungsverlust“ wird durch 0 geteilt: jedes „cosPhi“ in Zeile 1, "
     "„cosPhi“ in Zeile 2 und „cosPhi“ in Zeile 3 ist 0, also ist die Wirkleistung 0.",
     Zelle(3, 1)},
    {"AlleStroemeNull",
     [](TFormular& F) {
       // All currents 0 give 0 / 0 at the total power factor rather than a plain division by zero,
       // so the box text is the general floating-point error.
       for (int Zeile = 1; Zeile <= 3; ++Zeile) F.ZelleEingeben(1, Zeile, "0");
     },
     "Fehler bei Fließkommaoperation.",
     "Im Schritt „Gesamt-Leistungsfaktor cos φ“ wird 0 durch 0 geteilt: der Gesamtstrom ist 0; zu prüfen: "
     "„Ampere“ in Zeile 1, „Ampere“ in Zeile 2 und „Ampere“ in Zeile 3.",
     Zelle(1, 1)},
    {"Ueberlauf", [](TFormular& F) { F.ZelleEingeben(1, 1, "1E4000"); }, "Überlauf bei Fließkommaoperation.",
     "Im Schritt „Strom im Abschnitt 1“ wird eine Zahl zu groß; zu prüfen: „Ampere“ in Zeile 1.",
     Zelle(1, 1)},
    {"KeineZahl", [](TFormular& F) { F.ZelleEingeben(1, 2, "x"); }, "'x' ist kein gültiger Fließkommawert.",
     "Im Schritt „Eingaben lesen“ ist „Ampere“ in Zeile 2 keine Zahl.", Zelle(1, 2)},
};

class Hinweis : public ::testing::TestWithParam<Fall> {};

TEST_P(Hinweis, NamesTheStepTheInputsAndWhatIsWrong) {
  TMeldungsSammler meldungen;
  TFormular form(meldungen);
  // Task 1 runs once to load the inputs; Abholen then empties the collector, so only the failing
  // run's messages are counted.
  form.Aufgabe(1);
  meldungen.Abholen();
  GetParam().eingeben(form);
  form.Berechnen();
  const std::vector<TMeldung> m = meldungen.Abholen();
  // A failing run must report exactly one message.
  ASSERT_EQ(m.size(), 1u);
  EXPECT_EQ(m[0].Text, GetParam().meldung);
  EXPECT_EQ(m[0].Hinweis, GetParam().hinweis);
  EXPECT_EQ(form.FehlerHinweisText(), GetParam().hinweis);
  ASSERT_TRUE(m[0].Ort.has_value());
  const TEingabeOrt& fokus = GetParam().fokus;
  // The location is compared field by field through std::tie.
  EXPECT_EQ(std::tie(m[0].Ort->Feld, m[0].Ort->Spalte, m[0].Ort->Zeile),
            std::tie(fokus.Feld, fokus.Spalte, fokus.Zeile));
  // The form also keeps the location after the message has been collected.
  ASSERT_TRUE(form.FehlerOrt().has_value());
  EXPECT_EQ(form.FehlerOrt()->Feld, fokus.Feld);
  // The next good calculation takes the line away.
  form.Aufgabe(1);
  EXPECT_EQ(form.FehlerHinweisText(), "");
}

INSTANTIATE_TEST_SUITE_P(Faelle, Hinweis, ::testing::ValuesIn(Faelle),
                         [](const auto& Info) { return std::string(Info.param.name); });

TEST(FehlerFaelle, EachCaseCanBeReachedAndSaysSomething) {
  std::set<std::tuple<int, std::string, int, int>> gesehen;
  for (const TFehlerFall& Fall : FehlerFaelle()) {
    EXPECT_NE(std::string(Fall.Schrittname), "");
    EXPECT_NE(std::string(Fall.Was), "");
    // A null Ursache is mapped to "" so the tuple can be built and ordered in the set.
    const auto Schluessel = std::make_tuple(static_cast<int>(Fall.Schritt), Fall.Ursache ? Fall.Ursache : "",
                                            Fall.Verlustart, static_cast<int>(Fall.Bedingung));
    // A second case with the same key would never be taken.
    EXPECT_TRUE(gesehen.insert(Schluessel).second) << Fall.Schrittname;
  }
}

TEST(FehlerHinweis, NoneAfterAGoodRunOrAnotherError) {
  TBerechnungsErgebnis gut;
  // A default result has no error and therefore no hint.
  EXPECT_EQ(FehlerHinweis(gut).Text, "");
  TBerechnungsErgebnis anderer;
  // An error that is not a calculation step's failure (the third field is true here) gets no hint.
  anderer.Fehler = TBerechnungsFehler{"bad index", std::nullopt, true, std::nullopt};
  EXPECT_EQ(FehlerHinweis(anderer).Text, "");
  // A step the table does not list still names its step.
  TBerechnungsErgebnis unbekannt;
  unbekannt.Fehler =
      TBerechnungsFehler{MeldungUeberlauf, std::nullopt, false, TRechenStelle{TSchrittArt::Nennstrom, 0}};
  // A step the table does not list still gets a generic line, but it names no inputs.
  EXPECT_NE(FehlerHinweis(unbekannt).Text.find("brach die Berechnung ab"), std::string::npos);
  EXPECT_TRUE(FehlerHinweis(unbekannt).Eingaben.empty());
}

}  // namespace
