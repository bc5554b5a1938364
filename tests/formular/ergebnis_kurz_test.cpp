// The plain summary and the calculation's title and notes in the form: the
// summary is the worked solution's "Ergebnis", on the sheet too; title and
// notes mark a file as modified and head the sheet.

#include <gtest/gtest.h>

#include "formular/berechnungsblatt.h"
#include "formular/ergebnis_kurz.h"
#include "formular/formular.h"
#include "formular/rechenweg_nachweis.h"

namespace {

// Meldungen is declared before Form because the form is built on it, and members are constructed
// in declaration order.
struct ErgebnisKurzTest : ::testing::Test {
  TMeldungsSammler Meldungen;
  TFormular Form{Meldungen};
};

TEST_F(ErgebnisKurzTest, IsTheWorkedSolutionsConclusionAndEmptyWithoutARun) {
  // Before the first run, both the point list and its one-line text are empty.
  EXPECT_TRUE(ErgebnisKurz(Form).empty());
  EXPECT_EQ(ErgebnisKurzText(Form), "");
  Form.Aufgabe(0);
  // After task 0 runs, the summary must match the worked solution's result points one for one, in
  // all three text parts.
  const auto Punkte = ErgebnisKurz(Form);
  const auto Ergebnis = RechenwegAnzeige(Form).Ergebnis;
  ASSERT_EQ(Punkte.size(), Ergebnis.size());
  ASSERT_GE(Punkte.size(), 4u);  // cross-section, fuse, voltage drop, the Nachweis's headline
  for (std::size_t i = 0; i < Punkte.size(); ++i) {
    EXPECT_EQ(Punkte[i].Vorne, Ergebnis[i].Vorne);
    EXPECT_EQ(Punkte[i].Stark, Ergebnis[i].Stark);
    EXPECT_EQ(Punkte[i].Hinten, Ergebnis[i].Hinten);
  }
  // Index 1 is the fuse point. Its single line is "Sicherung: " followed by the bold part.
  EXPECT_EQ(ErgebnisKurzZeile(Punkte[1]), "Sicherung: " + Punkte[1].Stark);
  // The short text joins the points on one line with " · ". The long text below puts each point on
  // its own line and keeps the first point's explanation after " – ".
  EXPECT_EQ(ErgebnisKurzText(Form),
            "Zu verlegender Querschnitt: 2,5 mm² · Sicherung: 20 A · Spannungsfall: 3,27 V (1,42 %) · "
            "Nachweis erfüllt – Abschaltbedingung nicht geprüft: Zv fehlt");
  EXPECT_EQ(ErgebnisKurzLang(Form),
            "Zu verlegender Querschnitt: 2,5 mm² – Die Belastbarkeit entscheidet (2,5 mm² ≥ 1,19 mm²).\n"
            "Sicherung: 20 A\nSpannungsfall: 3,27 V (1,42 %)\n"
            "Nachweis erfüllt – Abschaltbedingung nicht geprüft: Zv fehlt");

  const TBerechnungsblatt Blatt = Berechnungsblatt(Form, "", {});
  EXPECT_EQ(Blatt.Kurz.size(), Punkte.size());

  // Clearing everything drops the run, so the summary is empty again.
  Form.AllesLoeschen2();
  EXPECT_TRUE(ErgebnisKurz(Form).empty());
}

TEST_F(ErgebnisKurzTest, TitleAndNotesHeadTheSheetAndMarkTheFileModified) {
  Form.Aufgabe(0);
  // With no file name the title is NeueBerechnung; with a file name, the file name; a title set on
  // the form wins over both.
  EXPECT_EQ(Berechnungsblatt(Form, "", {}).Titel, NeueBerechnung);
  EXPECT_EQ(Berechnungsblatt(Form, "a.strang", {}).Titel, "a.strang");
  EXPECT_EQ(Berechnungsblatt(Form, "a.strang", {}).Notizen, "");

  Form.GespeichertSetzen(Form.Eingaben());
  const int Laeufe = Form.Rechenlaeufe();
  Form.TitelNotizenSetzen("Halle 3", "UV 2\nGeprüft");
  // Title and notes count as changes since saving, but they neither make the run stale nor start a
  // new run, so Rechenlaeufe is unchanged.
  EXPECT_TRUE(Form.SeitDemSpeichernGeaendert());
  EXPECT_FALSE(Form.Veraltet());
  EXPECT_EQ(Form.Rechenlaeufe(), Laeufe);
  const TBerechnungsblatt Blatt = Berechnungsblatt(Form, "a.strang", {});
  EXPECT_EQ(Blatt.Titel, "Halle 3");
  EXPECT_EQ(Blatt.Notizen, "UV 2\nGeprüft");

  Form.GespeichertSetzen(Form.Eingaben());
  EXPECT_FALSE(Form.SeitDemSpeichernGeaendert());
  // Changing only the notes is already a change since saving.
  Form.TitelNotizenSetzen("Halle 3", "");
  EXPECT_TRUE(Form.SeitDemSpeichernGeaendert());

  // Clearing and the example tasks leave them; "Neu" empties them.
  Form.AllesLoeschen1();
  Form.Aufgabe(1);
  EXPECT_EQ(Form.Titel(), "Halle 3");
  Form.Neu();
  EXPECT_EQ(Form.Titel(), "");
  EXPECT_EQ(Form.Notizen(), "");
}

}  // namespace
