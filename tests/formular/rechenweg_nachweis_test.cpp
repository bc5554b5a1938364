// The part "Nachweis" of the worked solution and the headline in its conclusion.

#include <gtest/gtest.h>

#include "formular/formular.h"
#include "formular/rechenweg_nachweis.h"
#include "nachweis/nachweis.h"
#include "tests/nachweis/grundlagen.h"

namespace {

// Tests that the worked-solution display built from a form gains a final "Nachweis" group and a
// last conclusion entry after the groups and entries of the calculation's own worked solution,
// which is taken from Form.Rechenweg() for comparison. A fixture ties a form to a message
// collector; each test selects the task, may type Nachweis inputs through the form, and looks up
// lines by a prefix of their Was text. Rechnung joins a line's calculation parts and its result
// with " = " so a whole chain is compared as one string. The last test calls RechenwegNachweis
// directly on a hand-made line basis instead of going through a form.
constexpr int Aufgabe30_25 = 10;

// Meldungen is declared before Form because members are initialized in declaration order and the
// form is constructed with a reference to it.
struct RechenwegNachweisTest : ::testing::Test {
  TMeldungsSammler Meldungen;
  TFormular Form{Meldungen};
};

// Returns the first line whose Was begins with the given prefix, so "Abschaltbedingung:" matches
// whatever follows the colon; nullptr when no line matches. The pointer points into G.Zeilen and
// is valid only while G lives.
const TRechenwegZeile* Finde(const TRechenwegGruppe& G, const std::string& Was) {
  for (const TRechenwegZeile& Z : G.Zeilen)
    if (Z.Was.starts_with(Was)) return &Z;
  return nullptr;
}

// Example: parts {"Ib", "Iges"} and result "52,6 A" give "Ib = Iges = 52,6 A"; with no parts only
// the result is returned.
std::string Rechnung(const TRechenwegZeile& Z) {
  std::string Text;
  for (const std::string& Teil : Z.Rechnung) Text += Teil + " = ";
  return Text + Z.Ergebnis;
}

TEST_F(RechenwegNachweisTest, EveryStepOfAufgabe30_25WithTheUsersNumbers) {
  Form.Aufgabe(Aufgabe30_25);
  // Ohne is built from the calculation's worked solution alone, A from the whole form, which adds
  // the Nachweis part.
  const TRechenwegAnzeige Ohne = RechenwegAnzeige(Form.Rechenweg());
  const TRechenwegAnzeige A = RechenwegAnzeige(Form);

  // The specified parts stay as they are; the Nachweis comes last.
  ASSERT_EQ(A.Gruppen.size(), Ohne.Gruppen.size() + 1);
  ASSERT_EQ(A.Ergebnis.size(), Ohne.Ergebnis.size() + 1);
  // The calculation's groups must match position by position in title and line count, so the
  // Nachweis is only appended.
  for (std::size_t i = 0; i < Ohne.Gruppen.size(); ++i) {
    EXPECT_EQ(A.Gruppen[i].Titel, Ohne.Gruppen[i].Titel);
    EXPECT_EQ(A.Gruppen[i].Zeilen.size(), Ohne.Gruppen[i].Zeilen.size());
  }
  // Overload protection fails because In 50 A lies below Ib 52,6 A; the headline carries the
  // recommended size and rating.
  EXPECT_EQ(A.Ergebnis.back().Stark, "Nachweis nicht erfüllt – Empfehlung: 25 mm², 63 A");
  EXPECT_TRUE(A.Ergebnis.back().Warnung);

  const TRechenwegGruppe& G = A.Gruppen.back();
  EXPECT_EQ(G.Titel, "Nachweis");
  // Reports a missing prefix as a failed expectation and returns a default line, so the test
  // continues instead of dereferencing nullptr.
  const auto Zeile = [&G](const std::string& Was) {
    const TRechenwegZeile* Z = Finde(G, Was);
    EXPECT_NE(Z, nullptr) << Was;
    return Z != nullptr ? *Z : TRechenwegZeile{};
  };
  EXPECT_TRUE(Zeile("Schutzorgan").Eingabe);
  EXPECT_EQ(Zeile("Schutzorgan").Ergebnis, "Schmelzsicherung gG");
  EXPECT_EQ(Rechnung(Zeile("Belastbarkeit der Tabelle, Gruppe A2, Wechselstrom, bei A = 16 mm²")),
            "Ir = 60 A");
  EXPECT_EQ(Rechnung(Zeile("Belastbarkeit bei Umgebungstemperatur")),
            "Iz = (Ir · f_T) · f_H = (60 A · 1) · 1 = 60 A");
  EXPECT_EQ(Rechnung(Zeile("Betriebsstrom")), "Ib = Iges = 52,6 A");
  EXPECT_EQ(Zeile("Belastbarkeit: Ib ≤ Iz").Ergebnis, "erfüllt");
  EXPECT_EQ(Zeile("Belastbarkeit: Ib ≤ Iz").Folgerung, "52,6 A ≤ 60 A");
  const TRechenwegZeile U = Zeile("Überlastschutz:");
  EXPECT_EQ(U.Ergebnis, "nicht erfüllt");
  // Both overload conditions appear: Ib ≤ In ≤ Iz fails since 50 A < 52,6 A, while 72,5 A = 1,45 ·
  // 50 A and 87 A = 1,45 · 60 A satisfy the second.
  EXPECT_EQ(U.Folgerung, "52,6 A ≤ 50 A ≤ 60 A und 72,5 A ≤ 87 A");
  EXPECT_TRUE(U.Warnung);
  EXPECT_EQ(Rechnung(Zeile("Leitungslänge")), "L = Σ l = 14 m + 16 m + 20 m = 50 m");
  // Traced: 1,24 · 50 = 62 and 62 · (1/896 + 1/896) = 124 / 896 = 0,1384 Ω.
  EXPECT_EQ(Rechnung(Zeile("Widerstand der Fehlerschleife")),
            "R_Schleife = (c · L) · (1 / (56 · A) + 1 / (56 · A_PE)) = "
            "(1,24 · 50 m) · (1 / (56 · 16 mm²) + 1 / (56 · 16 mm²)) = 0,1384 Ω");
  EXPECT_EQ(Zeile("Widerstand der Fehlerschleife").Folgerung,
            "Nur Wirkwiderstände; die Reaktanz ist vernachlässigt.");
  EXPECT_EQ(Rechnung(Zeile("Abschaltstrom aus den Daten, Schmelzsicherung gG 50 A, 5 s")), "Ia = 250 A");
  EXPECT_EQ(Rechnung(Zeile("Größte Schleifenimpedanz bei der Messung")),
            "ZsMessung = (2 · U0) / (3 · Ia) = (2 · 230 V) / (3 · 250 A) = 0,6133 Ω");
  EXPECT_EQ(Zeile("Größte Leitungslänge").Folgerung,
            "Zv ist unbekannt und mit 0 gerechnet: LMax ist eine obere Grenze.");
  // With no Zv typed, Zs and Ik cannot be formed, so the condition is reported as not checked
  // rather than failed.
  EXPECT_EQ(Zeile("Abschaltbedingung:").Ergebnis, "nicht geprüft");
  EXPECT_EQ(Zeile("Abschaltbedingung:").Folgerung, "Zv fehlt.");
  EXPECT_EQ(Zeile("Nachweis:").Folgerung, "Nachweis nicht erfüllt – Empfehlung: 25 mm², 63 A");
  EXPECT_EQ(Rechnung(Zeile("Empfohlener Nennstrom")), "In' = 63 A");
  EXPECT_EQ(Zeile("Empfohlener Querschnitt").Folgerung,
            "Iz(25 mm²) = (80 A · 1) · 1 = 80 A ≥ 63 A. Zu verlegen: 25 mm² mit Schmelzsicherung gG 63 A.");
}

// Zv 0,3 Ω, 10 circuits and a 10 mm² protective conductor are typed, each changing a different
// step.
TEST_F(RechenwegNachweisTest, ZvGroupingAndAProtectiveConductorEnterTheSteps) {
  Form.Aufgabe(Aufgabe30_25);
  Form.NachweisZvEingeben("0,3");
  Form.NachweisStromkreiseEingeben("10");
  Form.NachweisSchutzleiterEingeben("10");
  const TRechenwegGruppe G = RechenwegAnzeige(Form).Gruppen.back();
  EXPECT_EQ(Finde(G, "Häufungsfaktor")->Folgerung,
            "Die Tabelle hat keine Spalte für 10: die nächsthöhere, 12, gilt.");
  // With A_PE = 10 mm²: 62 · (1/896 + 1/560) = 0,1799 Ω, then 0,3 + 0,1799 = 0,4799 Ω.
  EXPECT_EQ(Rechnung(*Finde(G, "Schleifenimpedanz am Ende")),
            "Zs = Zv + R_Schleife = 0,3 Ω + 0,1799 Ω = 0,4799 Ω");
  EXPECT_EQ(Rechnung(*Finde(G, "Kurzschlussstrom")), "Ik = U0 / Zs = 230 V / 0,4799 Ω = 479 A");
  EXPECT_EQ(Finde(G, "Abschaltbedingung:")->Folgerung, "479 A ≥ 250 A");
  // The factor 0,45 of the 12 column shrinks every size's Iz: 147 · 0,45 = 66,15, shown as 66,2 A;
  // 539 A must reach 320 A, the Ia of the recommended fuse.
  EXPECT_EQ(Finde(G, "Empfohlener Querschnitt")->Folgerung,
            "Iz(70 mm²) = (147 A · 1) · 0,45 = 66,2 A ≥ 63 A; Ik(70 mm²) = 539 A ≥ 320 A. "
            "Zu verlegen: 70 mm² mit Schmelzsicherung gG 63 A.");
}

// While no task has run, a bad Ia leaves the display without groups; after a run, the Nachweis
// group holds only the message line, and the conclusion entry joins "Nachweis: " with the message.
TEST_F(RechenwegNachweisTest, AMessageStandsInPlaceOfTheStepsAndNoRunLeavesThePartOut) {
  Form.NachweisIaEingeben("x");
  EXPECT_TRUE(RechenwegAnzeige(Form).Gruppen.empty());
  Form.Aufgabe(Aufgabe30_25);
  const TRechenwegAnzeige A = RechenwegAnzeige(Form);
  ASSERT_EQ(A.Gruppen.back().Zeilen.size(), 1u);
  EXPECT_EQ(A.Gruppen.back().Zeilen[0].Folgerung, "Ia: 'x' ist kein gültiger Fließkommawert.");
  EXPECT_EQ(A.Ergebnis.back().Vorne + A.Ergebnis.back().Hinten,
            "Nachweis: Ia: 'x' ist kein gültiger Fließkommawert.");

  // Clearing Ia and failing the calculation through a bad voltage shows that, without a result, no
  // Nachweis group or entry is added.
  Form.NachweisIaEingeben("");
  Form.SpannungEingeben("x");
  Form.Berechnen();
  const TRechenwegAnzeige Fehler = RechenwegAnzeige(Form);
  const TRechenwegAnzeige Ohne = RechenwegAnzeige(Form.Rechenweg());
  EXPECT_EQ(Fehler.Gruppen.size(), Ohne.Gruppen.size());
  EXPECT_EQ(Fehler.Ergebnis.size(), Ohne.Ergebnis.size());
}

// Builds the group directly from a basis, the inputs and the Nachweis result of the same two.
TEST(RechenwegNachweisGruppe, AnUntabulatedSizeAThreePhaseLineWithoutLengthAndAMissingIa) {
  // 95 mm² on method C, three-phase, no section length and Zv = 0: Zs = 0.
  TNachweisGrundlage G = Leitung(4, 1, "95", "150", "160", {});
  TNachweisEingaben E;
  E.ZvText = "0";
  TRechenwegGruppe Gruppe = RechenwegNachweis(G, E, Nachweis(G, E));
  // A size without a table value gives "–" as result and explains why in the Folgerung.
  EXPECT_EQ(Finde(Gruppe, "Belastbarkeit der Tabelle")->Ergebnis, "–");
  EXPECT_EQ(
      Finde(Gruppe, "Belastbarkeit der Tabelle")->Folgerung,
      "Für 95 mm² enthält die Tabelle keinen Wert: Belastbarkeit und Überlastschutz sind nicht tabelliert.");
  // Without Iz the temperature step is left out entirely, so Finde returns nullptr.
  EXPECT_EQ(Finde(Gruppe, "Belastbarkeit bei Umgebungstemperatur"), nullptr);
  EXPECT_EQ(Finde(Gruppe, "Überlastschutz:")->Ergebnis, "nicht tabelliert");
  EXPECT_EQ(Finde(Gruppe, "Überlastschutz:")->Folgerung, "Iz ist nicht tabelliert.");
  // 400 / √3 = 230,94 V, shown rounded as 231 V.
  EXPECT_EQ(Rechnung(*Finde(Gruppe, "Spannung gegen Erde, Drehstrom")), "U0 = U / √3 = 400 V / √3 = 231 V");
  // Zs = 0 leaves Ik unlimited, which counts as meeting the disconnection condition.
  EXPECT_EQ(Finde(Gruppe, "Kurzschlussstrom")->Ergebnis, "unbegrenzt");
  EXPECT_EQ(Finde(Gruppe, "Abschaltbedingung:")->Ergebnis, "erfüllt");
  EXPECT_EQ(Finde(Gruppe, "Abschaltbedingung:")->Folgerung, "Zs = 0");
  // The whole Nachweis still fails because the current checks are not tabulated.
  EXPECT_EQ(Finde(Gruppe, "Nachweis:")->Ergebnis, "nicht erfüllt");

  // gG 200 A has no Ia in the data.
  G = Leitung(4, 1, "70", "180", "200", {20});
  Gruppe = RechenwegNachweis(G, E, Nachweis(G, E));
  EXPECT_EQ(Finde(Gruppe, "Abschaltstrom aus den Daten")->Folgerung,
            "Für Schmelzsicherung gG 200 A, 5 s enthalten die Daten keinen Wert.");
  EXPECT_EQ(Finde(Gruppe, "Größte Schleifenimpedanz und Leitungslänge")->Folgerung,
            "Ohne Ia entfallen ZsMax, ZsMessung und LMax.");
  EXPECT_EQ(Finde(Gruppe, "Abschaltbedingung:")->Folgerung, "Ia unbekannt.");
}

}  // namespace
