/*
 * Tests the defaults of TNachweisEingaben and the texts of its choices, the input checks that
 * Nachweis performs before any value is computed, and StromkreiseAusText. Every bad input must
 * produce its message and the field it names, with no Iz, an empty headline and no report lines; a
 * table of cases drives this, each built by applying a lambda to default inputs through Mit. Two
 * cases fix the order in which fields are checked, and the arrangement check is run over every
 * method. A tiny typed value that parses but overflows later is reported without a field.
 */
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "nachweis/nachweis.h"
#include "nachweis/zeilen.h"
#include "tests/nachweis/grundlagen.h"

namespace {

// A line of method C, so every Anordnung fits.
TNachweisGrundlage LeitungC() { return Leitung(4, 0, "2,5", "20", "20"); }

// One bad-input case: the name printed on failure, the inputs, and the expected field and message.
struct Fall {
  const char* Name;
  TNachweisEingaben Eingaben;
  TNachweisFeld Feld;
  std::string Meldung;
};

// Takes a plain function pointer, to which the captureless lambdas below convert; returns default
// inputs changed by Aendern.
TNachweisEingaben Mit(void (*Aendern)(TNachweisEingaben&)) {
  TNachweisEingaben E;
  Aendern(E);
  return E;
}

TEST(NachweisEingaben, TheDefaultsOfTheForm) {
  const TNachweisEingaben E;
  EXPECT_EQ(E.Anordnung, 0);
  EXPECT_EQ(E.Stromkreise, 1);
  EXPECT_EQ(E.Schutzorgan, 0);
  EXPECT_EQ(E.Abschaltzeit, 0);
  EXPECT_EQ(E.Leitertemperatur, 1);
  EXPECT_EQ(E.ZvText, "");
  EXPECT_EQ(E.SchutzleiterText, "");
  EXPECT_EQ(E.IaText, "");
  EXPECT_EQ(AnordnungText(0), "Gebündelt, in Rohr oder Kanal, auf oder in der Wand");
  EXPECT_EQ(AnordnungText(4), "Einlagig auf Kabelleiter oder Kabelpritsche");
  EXPECT_EQ(SchutzorganText(0), "Schmelzsicherung gG");
  EXPECT_EQ(SchutzorganText(3), "LS-Schalter D");
  EXPECT_EQ(AbschaltzeitText(1), "0,4 s");
  EXPECT_EQ(LeitertemperaturText(1), "80 °C (Faktor 1,24)");
  // An index past the last arrangement gives an empty text.
  EXPECT_EQ(AnordnungText(5), "");
}

TEST(NachweisEingaben, EveryBadInputGivesItsMessageInPlaceOfTheResults) {
  // The cases show that a decimal point, blanks only and a unit suffix are rejected as numbers,
  // and that "-0" counts as zero for Ia.
  const std::vector<Fall> Faelle = {
      {"Zv no number", Mit([](TNachweisEingaben& E) { E.ZvText = "0.35"; }), TNachweisFeld::Zv,
       "Zv: '0.35' ist kein gültiger Fließkommawert."},
      {"Zv blanks only", Mit([](TNachweisEingaben& E) { E.ZvText = " "; }), TNachweisFeld::Zv,
       "Zv: ' ' ist kein gültiger Fließkommawert."},
      {"Zv negative", Mit([](TNachweisEingaben& E) { E.ZvText = "-0,1"; }), TNachweisFeld::Zv,
       "Die Schleifenimpedanz Zv darf nicht negativ sein."},
      {"Schutzleiter no number", Mit([](TNachweisEingaben& E) { E.SchutzleiterText = "2,5 mm²"; }),
       TNachweisFeld::Schutzleiter, "Schutzleiter: '2,5 mm²' ist kein gültiger Fließkommawert."},
      {"Schutzleiter zero", Mit([](TNachweisEingaben& E) { E.SchutzleiterText = "0"; }),
       TNachweisFeld::Schutzleiter, "Der Schutzleiterquerschnitt muss größer als 0 mm² sein."},
      {"Schutzleiter negative", Mit([](TNachweisEingaben& E) { E.SchutzleiterText = "-1,5"; }),
       TNachweisFeld::Schutzleiter, "Der Schutzleiterquerschnitt muss größer als 0 mm² sein."},
      {"Ia no number", Mit([](TNachweisEingaben& E) { E.IaText = "1e"; }), TNachweisFeld::Ia,
       "Ia: '1e' ist kein gültiger Fließkommawert."},
      {"Ia zero", Mit([](TNachweisEingaben& E) { E.IaText = "-0"; }), TNachweisFeld::Ia,
       "Der Abschaltstrom Ia muss größer als 0 A sein."},
      {"no circuit", Mit([](TNachweisEingaben& E) { E.Stromkreise = 0; }), TNachweisFeld::Stromkreise,
       "Die Anzahl der Stromkreise muss eine ganze Zahl von 1 bis 20 sein."},
      {"21 circuits", Mit([](TNachweisEingaben& E) { E.Stromkreise = 21; }), TNachweisFeld::Stromkreise,
       "Die Anzahl der Stromkreise muss eine ganze Zahl von 1 bis 20 sein."},
      // The first bad input in the form's order is the one named.
      {"Zv before Ia", Mit([](TNachweisEingaben& E) {
         // Both Zv and Ia are bad; only the Zv message is expected.
         E.ZvText = "x";
         E.IaText = "0";
       }),
       TNachweisFeld::Zv, "Zv: 'x' ist kein gültiger Fließkommawert."},
      {"circuits before Zv", Mit([](TNachweisEingaben& E) {
         // The circuit count is checked before Zv.
         E.Stromkreise = 0;
         E.ZvText = "x";
       }),
       TNachweisFeld::Stromkreise, "Die Anzahl der Stromkreise muss eine ganze Zahl von 1 bis 20 sein."},
  };
  // Every case runs on the same method-C line, so only the input fault can produce a message.
  for (const Fall& F : Faelle) {
    const TNachweisErgebnis R = Nachweis(LeitungC(), F.Eingaben);
    EXPECT_EQ(R.Meldung, F.Meldung) << F.Name;
    EXPECT_EQ(R.MeldungFeld, F.Feld) << F.Name;
    EXPECT_FALSE(R.Iz.has_value()) << F.Name;
    EXPECT_EQ(R.Ueberschrift, "") << F.Name;
    EXPECT_TRUE(NachweisZeilen(R).empty()) << F.Name;
  }
}

// Art runs over the six methods named in Methoden; arrangement 0 is accepted for every method, the
// others only from index 4 (C and E) upward.
TEST(NachweisEingaben, SingleLayersOnlyForMethodsCAndE) {
  const std::vector<const char*> Methoden = {"A1", "A2", "B1", "B2", "C", "E"};
  for (int Art = 0; Art < 6; ++Art)
    for (int Anordnung = 0; Anordnung < AnzahlAnordnungen; ++Anordnung) {
      TNachweisEingaben E;
      E.Anordnung = Anordnung;
      const TNachweisErgebnis R = Nachweis(Leitung(Art, 0, "2,5", "10", "16"), E);
      if (Anordnung == 0 || Art >= 4)
        EXPECT_EQ(R.Meldung, "") << Methoden[std::size_t(Art)] << " " << Anordnung;
      else
        EXPECT_EQ(R.Meldung,
                  "Die Anordnung „" + AnordnungText(Anordnung) + "“ gilt nur für die Verlegearten C und E.")
            << Methoden[std::size_t(Art)] << " " << Anordnung;
    }
  TNachweisEingaben E;
  E.Anordnung = 1;
  // The task's line is laid on A2, so arrangement 1 is refused and the message names the Anordnung
  // field.
  EXPECT_EQ(Nachweis(Aufgabe30_25(), E).Meldung,
            "Die Anordnung „Einlagig auf Wand oder Boden“ gilt nur für die Verlegearten C und E.");
  EXPECT_EQ(Nachweis(Aufgabe30_25(), E).MeldungFeld, TNachweisFeld::Anordnung);
}

// The text parses, but the later division overflows; no single input is at fault, so the field is
// Keines and no Ib is produced.
TEST(NachweisEingaben, AnOverflowFromAnExtremeTextIsAMessageAsWell) {
  TNachweisEingaben E;
  E.IaText = "1e-4931";  // U0 / Ia is beyond the format
  const TNachweisErgebnis R = Nachweis(LeitungC(), E);
  EXPECT_EQ(R.Meldung, "Überlauf bei Fließkommaoperation.");
  EXPECT_EQ(R.MeldungFeld, TNachweisFeld::Keines);
  EXPECT_FALSE(R.Ib.has_value());
  EXPECT_TRUE(NachweisZeilen(R).empty());
  E.IaText = "";
  // The same overflow through the protective conductor's term of the loop resistance.
  E.SchutzleiterText = "1e-4940";  // 1 / (56 × A_PE) is beyond the format
  EXPECT_EQ(Nachweis(LeitungC(), E).Meldung, "Überlauf bei Fließkommaoperation.");
}

// Accepted: a leading blank and a plus sign. Refused: 0 and 21, a sign before 1, empty or blank
// text, a comma, a trailing blank, words and a value too large for the integer.
TEST(StromkreiseAusText, AWholeNumberFrom1To20InTheProgramsIntegerForm) {
  EXPECT_EQ(StromkreiseAusText("1"), 1);
  EXPECT_EQ(StromkreiseAusText("20"), 20);
  EXPECT_EQ(StromkreiseAusText(" 7"), 7);
  EXPECT_EQ(StromkreiseAusText("+3"), 3);
  for (const char* Text : {"0", "21", "-1", "", " ", "3,0", "3 ", "zwei", "99999999999"})
    EXPECT_FALSE(StromkreiseAusText(Text).has_value()) << "'" << Text << "'";
}

}  // namespace
