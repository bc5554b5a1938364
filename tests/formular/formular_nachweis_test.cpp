// The Nachweis on the form: which actions its inputs follow, and that they
// never touch the calculation's results.

#include <gtest/gtest.h>

#include "formular/formular.h"
#include "nachweis/referenzdaten.h"

namespace {

// The index of the example that Aufgabe loads, used by every test here.
constexpr int Aufgabe30_25 = 10;

struct FormularNachweis : ::testing::Test {
  TMeldungsSammler Meldungen;
  TFormular Form{Meldungen};
};

// A result exists only after a successful run: a run loads it, AllesLoeschen2 removes it, and a
// run that fails on the voltage "x" leaves none.
TEST_F(FormularNachweis, NoneBeforeTheFirstCalculationAndAfterClearingOrAFailure) {
  EXPECT_FALSE(Form.Nachweis());
  Form.Aufgabe(Aufgabe30_25);
  ASSERT_TRUE(Form.Nachweis());
  EXPECT_EQ(Form.Nachweis()->Ueberschrift, "Nachweis nicht erfüllt – Empfehlung: 25 mm², 63 A");
  Form.AllesLoeschen2();
  EXPECT_FALSE(Form.Nachweis());

  Form.Aufgabe(Aufgabe30_25);
  Form.SpannungEingeben("x");
  Form.Berechnen();
  EXPECT_FALSE(Form.Nachweis());
}

// Nachweis inputs recompute it at once, but leave the calculation current and the Bericht
// unchanged.
TEST_F(FormularNachweis, AChangeUpdatesAtOnceAndLeavesTheResultsCurrent) {
  Form.Aufgabe(Aufgabe30_25);
  const std::vector<std::string> Bericht = Form.Bericht();
  Form.NachweisSchutzorganWaehlen(SchutzorganLsC);
  Form.NachweisZvEingeben("0,5");
  ASSERT_TRUE(Form.Nachweis());
  EXPECT_TRUE(Form.Nachweis()->Meldung.empty());
  EXPECT_TRUE(Form.Nachweis()->Zs.has_value());
  EXPECT_FALSE(Form.Veraltet());
  EXPECT_EQ(Form.Bericht(), Bericht);
  EXPECT_TRUE(Meldungen.Leer());
}

// A bad Nachweis input becomes NachweisMeldung with its field, never a message box, even before
// any run; the result then has no Iz. The circuit count must be a whole number from 1 to 20. A bad
// text is kept in its field while the last good value stays in the inputs, and clearing Zv to
// empty clears the message.
TEST_F(FormularNachweis, ABadInputIsAMessageInPlaceOfTheResultsNeverABox) {
  Form.NachweisZvEingeben("-1");
  EXPECT_EQ(Form.NachweisMeldung(),
            "Die Schleifenimpedanz Zv darf nicht negativ sein.");  // also before a run
  Form.Aufgabe(Aufgabe30_25);
  ASSERT_TRUE(Form.Nachweis());
  EXPECT_EQ(Form.Nachweis()->Meldung, "Die Schleifenimpedanz Zv darf nicht negativ sein.");
  EXPECT_EQ(Form.NachweisMeldungFeld(), TNachweisFeld::Zv);
  EXPECT_FALSE(Form.Nachweis()->Iz.has_value());

  // The number of circuits is checked first, and keeps its last good value.
  Form.NachweisStromkreiseEingeben("3");
  Form.NachweisStromkreiseEingeben("0");
  EXPECT_EQ(Form.NachweisMeldung(), "Die Anzahl der Stromkreise muss eine ganze Zahl von 1 bis 20 sein.");
  EXPECT_EQ(Form.NachweisEingaben().Stromkreise, 3);
  EXPECT_EQ(Form.NachweisStromkreiseText(), "0");
  Form.NachweisStromkreiseEingeben("2");
  Form.NachweisZvEingeben("");
  EXPECT_EQ(Form.NachweisMeldung(), "");
  EXPECT_EQ(Form.Nachweis()->Haeufungsfaktor, Haeufungsfaktor(AnordnungGebuendelt, 2));
  EXPECT_TRUE(Meldungen.Leer());
}

// Nachweis inputs survive loading an example and AllesLoeschen1. Neu resets them to their
// defaults, and EingabenOeffnen takes them from its second argument, including the circuit count's
// text.
TEST_F(FormularNachweis, InputsFollowNeuAndAFileButNotTheExamplesOrTheClearing) {
  Form.NachweisAnordnungWaehlen(AnordnungWand);
  Form.NachweisIaEingeben("100");
  Form.Aufgabe(0);
  Form.AllesLoeschen1();
  EXPECT_EQ(Form.NachweisEingaben().Anordnung, AnordnungWand);
  EXPECT_EQ(Form.NachweisEingaben().IaText, "100");

  Form.Neu();
  EXPECT_EQ(Form.NachweisEingaben(), TNachweisEingaben{});

  TNachweisEingaben Datei;
  Datei.Stromkreise = 4;
  Datei.ZvText = "0,3";
  Form.EingabenOeffnen(Form.Eingaben(), Datei);
  EXPECT_EQ(Form.NachweisEingaben(), Datei);
  EXPECT_EQ(Form.NachweisStromkreiseText(), "4");
}

// A Nachweis input changes the file's modified flag just like a calculation input;
// GespeichertSetzen clears it again.
TEST_F(FormularNachweis, AChangeMarksTheFileAsModified) {
  Form.EingabenOeffnen(Form.Eingaben());
  Form.GespeichertSetzen(Form.Eingaben());
  EXPECT_FALSE(Form.SeitDemSpeichernGeaendert());
  Form.NachweisLeitertemperaturWaehlen(Leitertemperatur20);
  EXPECT_TRUE(Form.SeitDemSpeichernGeaendert());
  Form.GespeichertSetzen(Form.Eingaben());
  EXPECT_FALSE(Form.SeitDemSpeichernGeaendert());
}

}  // namespace
