// The Nachweis's display record: the texts both faces show in its table.

#include <gtest/gtest.h>

#include "formular/berechnungsblatt.h"
#include "formular/formular.h"
#include "formular/nachweis_anzeige.h"
#include "zahlen/zahlwert.h"

namespace {

// The index of the example that Aufgabe loads.
constexpr int Aufgabe30_25 = 10;

struct NachweisAnzeigeTest : ::testing::Test {
  TMeldungsSammler Meldungen;
  TFormular Form{Meldungen};
};

// Example 10 gives four check rows. Wert is rounded, e.g. 52,6063… to "52,6", and WertGenau is
// full precision. Overload protection fails because In = 50 A is below Ib. The switch-off check is
// not made without Zv. The display's 24 rows match NachweisZeilen of the form's result, text for
// text.
TEST_F(NachweisAnzeigeTest, TheRowsOfAufgabe30_25RoundedAndExact) {
  Form.Aufgabe(Aufgabe30_25);
  const TNachweisAnzeige A = NachweisAnzeige(Form);
  ASSERT_TRUE(A.Vorhanden);
  EXPECT_EQ(A.Meldung, "");
  ASSERT_EQ(A.Pruefungen.size(), 4u);
  const TNachweisPruefZeile& B = A.Pruefungen[0];
  EXPECT_EQ(B.Pruefung, "Belastbarkeit");
  EXPECT_EQ(B.Wert, "Ib = 52,6 A");
  EXPECT_EQ(B.Grenze, "Iz = 60 A");
  EXPECT_EQ(B.WertGenau, "Ib = 52,6063623042157 A");
  EXPECT_EQ(B.StatusText, "erfüllt");
  EXPECT_EQ(B.Status, TPruefStatus::Erfuellt);
  const TNachweisPruefZeile& U = A.Pruefungen[1];
  EXPECT_EQ(U.Pruefung, "Überlastschutz");
  EXPECT_EQ(U.Wert, "In = 50 A");
  EXPECT_EQ(U.Grenze, "Ib = 52,6 A, Iz = 60 A");
  EXPECT_EQ(U.StatusText, "nicht erfüllt");
  EXPECT_EQ(U.Status, TPruefStatus::NichtErfuellt);
  EXPECT_EQ(A.Pruefungen[2].Pruefung, "Verlust");
  EXPECT_EQ(A.Pruefungen[2].Grenze, "A nach Verlust = 10,8 mm²");
  const TNachweisPruefZeile& S = A.Pruefungen[3];
  EXPECT_EQ(S.Pruefung, "Abschaltbedingung");
  EXPECT_EQ(S.Wert, "Ik = –");
  EXPECT_EQ(S.Grenze, "Ia = 250 A");
  EXPECT_EQ(S.StatusText, "nicht geprüft: Zv fehlt");
  EXPECT_EQ(S.Status, TPruefStatus::NichtGeprueft);
  EXPECT_EQ(A.Ueberschrift, "Nachweis nicht erfüllt – Empfehlung: 25 mm², 63 A");
  EXPECT_FALSE(A.Erfuellt);

  const std::vector<TNachweisZeile> Zeilen = NachweisZeilen(*Form.Nachweis());
  ASSERT_EQ(A.Zeilen.size(), 24u);
  for (std::size_t i = 0; i < Zeilen.size(); ++i)
    EXPECT_EQ(NachweisZeileText(A.Zeilen[i]), NachweisZeileText(Zeilen[i]));
}

// With Zv = 0,3 Ω, Ik = 524,64… A is shown rounded as "525" and is checked against Ia, which
// passes.
TEST_F(NachweisAnzeigeTest, IkAgainstIaOnceZvIsKnown) {
  Form.Aufgabe(Aufgabe30_25);
  Form.NachweisZvEingeben("0,3");
  const TNachweisPruefZeile S = NachweisAnzeige(Form).Pruefungen[3];
  EXPECT_EQ(S.Wert, "Ik = 525 A");
  EXPECT_EQ(S.WertGenau, "Ik = 524,643584521385 A");
  EXPECT_EQ(S.StatusText, "erfüllt");
}

// A record built without a form. With a gG fuse, overload protection also shows I2 against 1,45 ×
// Iz; with an LS B breaker the same record shows only In, Ib and Iz.
TEST(NachweisAnzeigeRecord, ASmallGgFuseShowsI2AgainstOnePointFourFiveIz) {
  TNachweisErgebnis R;
  R.Ib = Extended(9);
  R.In = Extended(10);
  R.Iz = Extended(12);
  R.I2 = Extended(19);
  R.I2Grenze = ZahlWert("17,4");
  R.Ueberlastschutz.Status = TPruefStatus::NichtErfuellt;
  TNachweisEingaben E;
  E.Schutzorgan = SchutzorganGg;
  TNachweisPruefZeile U = NachweisAnzeige(R, E).Pruefungen[1];
  EXPECT_EQ(U.Wert, "In = 10 A, I2 = 19 A");
  EXPECT_EQ(U.Grenze, "Ib = 9 A, Iz = 12 A, 1,45 × Iz = 17,4 A");
  EXPECT_EQ(U.StatusText, "nicht erfüllt");
  E.Schutzorgan = SchutzorganLsB;
  U = NachweisAnzeige(R, E).Pruefungen[1];
  EXPECT_EQ(U.Wert, "In = 10 A");
  EXPECT_EQ(U.Grenze, "Ib = 9 A, Iz = 12 A");
}

// Iz = 62,9999 A is shown with all its digits, so it never reads as equal to Ib = 63 A. A missing
// cross-section shows a dash, and a reset Ik with IkUnbegrenzt set reads "Ik unbegrenzt" in both
// the rounded and the exact text.
TEST(NachweisAnzeigeRecord, CloseValuesKeepTheirDifferenceAndMissingOnesADash) {
  TNachweisErgebnis R;
  R.Ib = Extended(63);
  R.Iz = ZahlWert("62,9999");
  R.Ik.reset();
  R.IkUnbegrenzt = true;
  R.Ia = Extended(320);
  R.Belastbarkeit.Status = TPruefStatus::NichtErfuellt;
  const TNachweisAnzeige A = NachweisAnzeige(R, {});
  EXPECT_EQ(A.Pruefungen[0].Wert, "Ib = 63 A");
  EXPECT_EQ(A.Pruefungen[0].Grenze, "Iz = 62,9999 A");
  EXPECT_EQ(A.Pruefungen[2].Wert, "A = –");
  EXPECT_EQ(A.Pruefungen[3].Wert, "Ik unbegrenzt");
  EXPECT_EQ(A.Pruefungen[3].WertGenau, "Ik unbegrenzt");
}

// A bad Ia input gives only its message, prefixed "Ia: ", both before and after a run. Vorhanden
// stays false and the rows and heading stay empty. Once the input is empty and the form is
// cleared, neither a result nor a message is left.
TEST_F(NachweisAnzeigeTest, ABadInputIsOnlyItsMessageAlsoBeforeACalculation) {
  Form.NachweisIaEingeben("x");
  TNachweisAnzeige A = NachweisAnzeige(Form);
  EXPECT_EQ(A.Meldung, "Ia: 'x' ist kein gültiger Fließkommawert.");
  EXPECT_EQ(A.MeldungFeld, TNachweisFeld::Ia);
  EXPECT_FALSE(A.Vorhanden);
  Form.Aufgabe(Aufgabe30_25);
  A = NachweisAnzeige(Form);
  EXPECT_EQ(A.MeldungFeld, TNachweisFeld::Ia);
  EXPECT_FALSE(A.Vorhanden);
  EXPECT_TRUE(A.Pruefungen.empty());
  EXPECT_TRUE(A.Zeilen.empty());
  EXPECT_EQ(A.Ueberschrift, "");

  Form.NachweisIaEingeben("");
  Form.AllesLoeschen2();
  A = NachweisAnzeige(Form);
  EXPECT_FALSE(A.Vorhanden);
  EXPECT_EQ(A.Meldung, "");
}

// No run means no Nachweis section on the sheet. After a run it lists eight inputs: unknown Zv
// reads "unbekannt", and the assumptions end with where Ia comes from. Typed Ia and Zv values
// replace those texts. A protective conductor of 0 yields a message with no checks and no heading,
// while the assumptions are still listed.
TEST_F(NachweisAnzeigeTest, TheSheetsSectionItsInputsAndAssumptions) {
  EXPECT_FALSE(Berechnungsblatt(Form, "", {}).Nachweis) << "no run, nothing to prove";
  Form.Aufgabe(Aufgabe30_25);
  Form.NachweisStromkreiseEingeben("3");
  Form.NachweisLeitertemperaturWaehlen(Leitertemperatur20);
  std::optional<TBlattNachweis> N = Berechnungsblatt(Form, "", {}).Nachweis;
  ASSERT_TRUE(N);
  ASSERT_EQ(N->Eingaben.size(), 8u);
  EXPECT_EQ(N->Eingaben[1], (std::pair<std::string, std::string>{"Häufung: Anzahl der Stromkreise", "3"}));
  EXPECT_EQ(N->Eingaben[4].second, "unbekannt");
  EXPECT_EQ(N->Eingaben[5].second, "wie der verlegte Querschnitt");
  EXPECT_EQ(N->Pruefungen.size(), 4u);
  EXPECT_EQ(N->Meldung, "");
  EXPECT_EQ(N->Ueberschrift, Form.Nachweis()->Ueberschrift);
  EXPECT_EQ(N->Annahmen,
            (std::vector<std::string>{
                "TN-System.",
                "Nur Wirkwiderstände: die Reaktanz der Leitung ist vernachlässigt.",
                "Leitfähigkeit von Kupfer κ = 56 m/(Ω·mm²).",
                "Leitertemperatur im Fehlerfall: 20 °C.",
                "Abschaltstrom Ia aus den Daten des Schutzorgans (Schmelzsicherung gG 50 A, 5 s): 250 A.",
                "Zv unbekannt: LMax ist mit Zv = 0 gerechnet und eine obere Grenze.",
            }));

  Form.NachweisIaEingeben("300");
  Form.NachweisZvEingeben("0,2");
  N = Berechnungsblatt(Form, "", {}).Nachweis;
  EXPECT_EQ(N->Eingaben[4].second, "0,2 Ω");
  EXPECT_EQ(N->Eingaben[7].second, "300 A");
  EXPECT_EQ(N->Annahmen.back(), "Abschaltstrom Ia eingegeben: 300 A.");

  Form.NachweisSchutzorganWaehlen(SchutzorganLsB);
  Form.NachweisIaEingeben("");
  Form.NachweisAbschaltzeitWaehlen(AbschaltzeitKurz);
  Form.NachweisSchutzleiterEingeben("0");
  N = Berechnungsblatt(Form, "", {}).Nachweis;
  EXPECT_EQ(N->Meldung, "Der Schutzleiterquerschnitt muss größer als 0 mm² sein.");
  EXPECT_TRUE(N->Pruefungen.empty());
  EXPECT_EQ(N->Ueberschrift, "");
  EXPECT_EQ(N->Annahmen.back(), "Abschaltstrom Ia aus den Daten des Schutzorgans.");
}

}  // namespace
