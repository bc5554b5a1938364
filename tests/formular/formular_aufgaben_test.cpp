// The form's example tasks, "Neu", opening a file's inputs, and block paste
// with its undo.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "calc/zahltext.h"
#include "formular/formular.h"
#include "tables/temperatur.h"
#include "tests/support/beispiel_ergebnisse.h"
#include "tests/support/formular_text.h"
#include "tests/support/recording_output.h"

namespace {

class FormularAufgabe : public ::testing::TestWithParam<int> {};

TEST_P(FormularAufgabe, ShowTheTaskAndItsResults) {
  const TBeispielAufgabe& a = BeispielAufgaben[static_cast<std::size_t>(GetParam())];
  TMeldungsSammler meldungen;
  TFormular form(meldungen);
  // One click loads the task's inputs and runs the calculation.
  form.Aufgabe(GetParam());

  EXPECT_TRUE(meldungen.Leer());
  EXPECT_EQ(form.VerlegungsArtComboBox(), a.VerlegungsArt);
  EXPECT_EQ(form.VerlusteRadio(), a.VerlustNachPv);
  EXPECT_EQ(form.StromArt_ComboBox(), a.Stromart);
  // The radio index is the line count minus 1; both grids have a header row, hence Anzahl + 1
  // rows.
  EXPECT_EQ(form.AnzahlLeitungenRadio(), a.Anzahl - 1);
  EXPECT_EQ(form.Eingabezeilen(), a.Anzahl + 1);
  EXPECT_EQ(form.Ausgabezeilen(), a.Anzahl + 1);
  EXPECT_EQ(form.Edit_U(), a.Spannung);
  EXPECT_EQ(form.Edit_Verluste(), a.Verluste);
  EXPECT_EQ(form.TemperaturUpDown(), a.Temperatur);
  EXPECT_EQ(form.Temperatur_txt(), std::to_string(a.Temperatur));
  // For these tasks, 30 °C shows a factor of "0,94" and every other temperature shows "1".
  EXPECT_EQ(form.TempFaktor_txt(), a.Temperatur == 30 ? "0,94" : "1");
  EXPECT_EQ(form.GleichzeitigkeitsFaktor_txt(), "100");
  for (int r = 1; r <= a.Anzahl; ++r) {
    EXPECT_EQ(form.Eingabezelle(1, r), a.Ampere[static_cast<std::size_t>(r - 1)]);
    EXPECT_EQ(form.Eingabezelle(2, r), a.Laenge[static_cast<std::size_t>(r - 1)]);
    EXPECT_EQ(form.Eingabezelle(3, r), a.CosPhi[static_cast<std::size_t>(r - 1)]);
  }
  // Row labels only where the number of lines changed from the start's 3.
  EXPECT_EQ(form.Eingabezelle(0, 1), a.Anzahl == 3 ? "" : "1. Leitung");

  EXPECT_EQ(form.Bericht(), ErwarteterBericht(a, AufgabenErgebnisse[GetParam()]));
  TBerechnungsZustand zustand;
  zustand.VerlustNachPv = a.VerlustNachPv;
  RecordingOutput erwartet;
  Berechnen(AufgabenEingabe(a), zustand, erwartet);
  // The expected grid comes from running the calculation directly on the task's inputs. Row 0
  // columns 1 and 2 are left out of the comparison; every other cell of columns 1 to 4 must match.
  for (int r = 0; r <= a.Anzahl; ++r)
    for (int c = 1; c <= 4; ++c)
      if (r > 0 || c > 2) {
        EXPECT_EQ(form.Ausgabezelle(c, r), erwartet.Zelle(c, r)) << c << "," << r;
      }

  const TBerechnungsZustand& z = form.Zustand();
  EXPECT_EQ(z.Stromart, a.Stromart);
  EXPECT_EQ(z.VerlegungsArt, a.VerlegungsArt);
  EXPECT_EQ(z.VerlustNachPv, a.VerlustNachPv);
  // The percentage comes from the loss text: "2,0" gives 2, the other tasks give 3.
  EXPECT_EQ(ZahlText(z.VerlustProzent), std::string(a.Verluste) == "2,0" ? "2" : "3");
  EXPECT_EQ(z.TempFaktor, TemperaturFaktor(a.Temperatur));
  EXPECT_EQ(z.Gleichzeitigkeit, 100);
  EXPECT_FALSE(form.Rechenweg().empty());
  EXPECT_FALSE(form.Veraltet());
}

// The test names are the tasks' button texts.
INSTANTIATE_TEST_SUITE_P(AlleVierzehn, FormularAufgabe, ::testing::Range(0, 14), [](const auto& aufgabe) {
  return std::string(BeispielAufgaben[static_cast<std::size_t>(aufgabe.param)].Button);
});

TEST(FormularAufgabe1, FullOutputTable) {
  TMeldungsSammler meldungen;
  TFormular form(meldungen);
  form.Aufgabe(0);
  EXPECT_EQ(form.Ausgabezelle(3, 0), "Iges     A");
  EXPECT_EQ(form.Ausgabezelle(4, 0), "Iges*m  A*m");
  // Iges adds up from the last row: 8, 8+3 = 11, 11+5 = 16, 16+4 = 20. Iges*m is that sum times
  // the row's length, for example 20 · 5 = 100 in row 1.
  const char* zeilen[4][4] = {{"4 A", "0 A", "20A", "100 A*m"},
                              {"5 A", "0 A", "16A", "64 A*m"},
                              {"3 A", "0 A", "11A", "33 A*m"},
                              {"8 A", "0 A", "8A", "32 A*m"}};
  for (int r = 1; r <= 4; ++r)
    for (int c = 1; c <= 4; ++c) EXPECT_EQ(form.Ausgabezelle(c, r), zeilen[r - 1][c - 1]);
}

TEST(FormularAufgaben, HalfSimultaneityHalvesTheCurrents) {
  TMeldungsSammler meldungen;
  TFormular form(meldungen);
  form.GleichzeitigkeitEingeben("50");
  // The field is left before the click, and the task keeps the 50 %: 4 A becomes 2 A and 8 A
  // becomes 4 A.
  form.GleichzeitigkeitVerlassen();
  form.Aufgabe(0);
  EXPECT_EQ(form.Ausgabezelle(1, 1), "2 A");
  EXPECT_EQ(form.Ausgabezelle(1, 4), "4 A");
  EXPECT_EQ(form.GleichzeitigkeitsFaktor_txt(), "50");
}

TEST(FormularAufgaben, SecondClickChangesNoControlAndGivesTheSameResults) {
  TMeldungsSammler meldungen;
  TFormular form(meldungen);
  form.Aufgabe(9);
  const std::string erst = FormularText(form);
  form.Aufgabe(9);
  // The second click changes no control text, yet it still runs, so two runs are counted.
  EXPECT_EQ(FormularText(form), erst);
  EXPECT_EQ(form.Rechenlaeufe(), 2);
}

// Program changes to a control call its handler only when the value differs, so a task that
// matches the current state adds no row labels and leaves the loss settings as they are.
TEST(FormularAufgaben, ProgramChangesRunTheHandlersOnlyWhenTheyDiffer) {
  TMeldungsSammler meldungen;
  TFormular form(meldungen);
  form.Aufgabe(1);  // three loads, as at the start: no labels
  EXPECT_EQ(form.Eingabezelle(0, 1), "");
  EXPECT_EQ(form.Ausgabezelle(0, 1), "");
  form.Aufgabe(8);  // "Pv in %" and "2,0"
  EXPECT_EQ(form.Zustand().VerlustNachPv, 1);
  EXPECT_EQ(form.Zustand().VerlustProzent, 2);
  form.Aufgabe(9);  // back to "Uv in %" and "3,0"
  EXPECT_EQ(form.Zustand().VerlustNachPv, 0);
  EXPECT_EQ(form.Edit_Verluste(), "3,0");
  form.Aufgabe(5);  // Drehstrom without the current type's handler
  EXPECT_EQ(form.Edit_U(), "400,0");
}

TEST(FormularAufgaben, ShrinkingKeepsTheRowsOfTheLargerTask) {
  TMeldungsSammler meldungen;
  TFormular form(meldungen);
  form.Aufgabe(2);
  // Task 5 has two lines; the rows past them keep what task 2 put there and show again when more
  // lines are chosen. Radio index 4 means five lines.
  form.Aufgabe(5);
  EXPECT_EQ(form.Eingabezeilen(), 2);
  form.AnzahlLeitungenWaehlen(4);
  EXPECT_EQ(form.Eingabezelle(1, 1), "19,94");
  EXPECT_EQ(form.Eingabezelle(2, 1), "68,0");
  EXPECT_EQ(form.Eingabezelle(3, 1), "0,8");
  EXPECT_EQ(form.Eingabezelle(1, 5), "3,0");
  EXPECT_EQ(form.Eingabezelle(3, 4), "0,7");
}

// Snapshots the form's temperature text at every message, to see where in
// the sequence of steps the message came.
class Schnappschuss : public TMeldungen {
 public:
  // Set after the form is built, since the form needs the sink first. Melden dereferences it, so
  // it must be set before any message arrives.
  const TFormular* form = nullptr;
  std::vector<std::string> eintraege;
  void Melden(const TMeldung& m) override { eintraege.push_back(m.Text + " @" + form->Temperatur_txt()); }
};

TEST(Oeffnen, ALossTextThatFailsShowsItsMessageAndTheStepsGoOn) {
  Schnappschuss meldungen;
  TFormular form(meldungen);
  meldungen.form = &form;
  TStrangEingaben e;
  e.Spannung = "230";
  e.Verluste = "x";
  e.Temperatur = 40;
  e.GleichzeitigkeitText = "100";
  e.Zellen[0] = {"4", "5", "1"};
  e.Zellen[1] = {"4", "5", "1"};
  e.Zellen[2] = {"4", "5", "1"};
  form.EingabenOeffnen(e);
  // The same loss error comes twice: once before the file's temperature is applied (25) and once
  // after (40). Opening reports the error and goes on with the remaining steps, so 40 °C still
  // gives a factor of 0,82.
  EXPECT_EQ(meldungen.eintraege, (std::vector<std::string>{"'x' ist kein gültiger Fließkommawert. @25",
                                                           "'x' ist kein gültiger Fließkommawert. @40"}));
  EXPECT_EQ(form.TempFaktor_txt(), "0,82");
  ASSERT_TRUE(form.FehlerOrt().has_value());
  EXPECT_EQ(form.FehlerOrt()->Feld, TEingabeFeld::Verlust);
}

TEST(Oeffnen, TheStoredSimultaneityValueIsCalculatedNotTheText) {
  TMeldungsSammler meldungen;
  TFormular form(meldungen);
  TStrangEingaben e;
  e.Spannung = "230,0";
  e.Verluste = "3,0";
  e.VerlegungsArt = 3;
  e.Temperatur = 30;
  e.Anzahl = 4;
  e.GleichzeitigkeitText = "80";
  e.Gleichzeitigkeit = 100;
  const TBeispielAufgabe& a = BeispielAufgaben[0];
  for (std::size_t r = 0; r < 4; ++r) e.Zellen[r] = {a.Ampere[r], a.Laenge[r], a.CosPhi[r]};
  e.Zellen[5] = {"verborgen", "", "1"};
  // The stored value 100 is used for the calculation while the text "80" is shown. The hidden row
  // 6 survives in Eingaben, and the opened inputs count as the last calculation.
  form.EingabenOeffnen(e);
  EXPECT_TRUE(meldungen.Leer());
  EXPECT_EQ(form.GleichzeitigkeitsFaktor_txt(), "80");
  EXPECT_EQ(form.Zustand().Gleichzeitigkeit, 100);
  EXPECT_EQ(form.Bericht(), ErwarteterBericht(a, AufgabenErgebnisse[0]));
  EXPECT_EQ(form.Eingaben(), e);
  ASSERT_TRUE(form.LetzteBerechnung().has_value());
  EXPECT_EQ(*form.LetzteBerechnung(), e);
  EXPECT_EQ(form.LetzterFehler(), "");
}

TEST(Neu, GivesTheFormAsFreshlyCreated) {
  TMeldungsSammler frisch_m, m;
  const TFormular frisch(frisch_m);
  TFormular form(m);
  form.Aufgabe(3);
  form.GleichzeitigkeitEingeben("20");
  form.GleichzeitigkeitVerlassen();
  form.BlockEinfuegen(1, 1, "1\t2");
  form.VerlusteEingeben("y");
  // Neu must undo the task, the simultaneity, the paste and the bad loss text, and clear the run,
  // the last calculation and the error location.
  form.Neu();
  EXPECT_EQ(FormularText(form), FormularText(frisch));
  EXPECT_TRUE(form.Rechenweg().empty());
  EXPECT_FALSE(form.LetzteBerechnung().has_value());
  EXPECT_FALSE(form.FehlerOrt().has_value());
}

class Einfuegen : public ::testing::Test {
 protected:
  TMeldungsSammler meldungen;
  TFormular form{meldungen};
  // Joins the three data columns of a row with "|", so an empty row reads "||".
  std::string zeile(int r) {
    return form.Eingabezelle(1, r) + "|" + form.Eingabezelle(2, r) + "|" + form.Eingabezelle(3, r);
  }
};

TEST_F(Einfuegen, FillsFromTheGivenCellGrowsTheLinesAndDropsTheRest) {
  // The paste starts at column 2, row 2, and "1.5" is stored as "1,5". The count is 2 + 1 + 2 + 2
  // = 7 cells taken; "3" falls past column 3 and is dropped.
  const TEinfuegen e = form.BlockEinfuegen(2, 2, "1.5\t2\t3\n4;5\n6\t7\n8\t9\n");
  EXPECT_EQ(e.Fehler, "");
  EXPECT_EQ(e.Uebernommen, 7);
  EXPECT_EQ(e.Verworfen, 1);  // "3" beyond the columns
  EXPECT_EQ(zeile(1), "||");
  EXPECT_EQ(zeile(2), "|1,5|2");
  EXPECT_EQ(zeile(3), "|4;5|");  // tabs rule the block: "4;5" is one cell
  EXPECT_EQ(zeile(5), "|8|9");
  // Four rows from row 2 need five lines, chosen as the radio group would.
  EXPECT_EQ(form.AnzahlLeitungenRadio(), 4);
  EXPECT_EQ(form.Eingabezelle(0, 5), "5. Leitung");
  EXPECT_EQ(e.ZeilenVorher, 3);
  EXPECT_TRUE(form.KannRueckgaengig());
}

TEST_F(Einfuegen, QuotedCellsAndRefusals) {
  // Without a tab, ";" splits cells, but quotes keep "1;5" as one cell.
  EXPECT_EQ(form.BlockEinfuegen(1, 1, "\"1;5\";2").Uebernommen, 2);
  EXPECT_EQ(zeile(1), "1;5|2|");
  const std::string vorher = FormularText(form);
  // An unclosed quote refuses the whole paste and leaves the form unchanged.
  const TEinfuegen e = form.BlockEinfuegen(1, 1, "\"7\t8");
  EXPECT_NE(e.Fehler.find("Anführungszeichen"), std::string::npos);
  EXPECT_EQ(FormularText(form), vorher);
  EXPECT_EQ(form.BlockEinfuegen(1, 4, "1").Uebernommen, 0);  // row 4 is not shown
  EXPECT_EQ(FormularText(form), vorher);
}

TEST_F(Einfuegen, UndoTakesBackEachPasteInTurn) {
  form.ZelleEingeben(1, 1, "alt");
  form.BlockEinfuegen(1, 1, "1\t2");
  form.BlockEinfuegen(1, 2, "3");
  // Each undo takes back the latest paste; the first paste's undo restores "alt", and then nothing
  // is left to undo.
  EXPECT_TRUE(form.Rueckgaengig());
  EXPECT_EQ(zeile(2), "||");
  EXPECT_EQ(zeile(1), "1|2|");
  EXPECT_TRUE(form.Rueckgaengig());
  EXPECT_EQ(zeile(1), "alt||");
  EXPECT_FALSE(form.Rueckgaengig());
}

TEST_F(Einfuegen, AnyOtherChangeOfADataCellForgetsThePastes) {
  form.BlockEinfuegen(1, 1, "1\t2");
  // Typing into a data cell clears the paste history.
  form.ZelleEingeben(3, 3, "x");
  EXPECT_FALSE(form.KannRueckgaengig());
  form.BlockEinfuegen(1, 1, "5");
  form.AnzahlLeitungenWaehlen(5);  // labels are no data cells
  EXPECT_TRUE(form.KannRueckgaengig());
  // Clearing has its own undo step, and taking it back restores the pasted value.
  form.AllesLoeschen1();  // the clearing is a step of its own
  EXPECT_TRUE(form.KannLoeschenRueckgaengig());
  form.Rueckgaengig();
  EXPECT_EQ(form.Eingabezelle(1, 1), "5");
  EXPECT_FALSE(form.KannLoeschenRueckgaengig());
}

TEST(EinfuegenMeldung, NamesTheRefusalOrTheDroppedValues) {
  // The second number is the dropped count, with singular and plural texts. A refusal's text is
  // returned as it stands.
  EXPECT_EQ(EinfuegenMeldung({6, 0, ""}), "");
  EXPECT_EQ(EinfuegenMeldung({6, 1, ""}), "1 Wert passte nicht in die Tabelle und wurde verworfen.");
  EXPECT_EQ(EinfuegenMeldung({6, 3, ""}), "3 Werte passten nicht in die Tabelle und wurden verworfen.");
  EXPECT_EQ(EinfuegenMeldung({0, 0, "Zu lang."}), "Zu lang.");
}

TEST(Gespeichert, ChangedOnlyAgainstTheInputsOfAFile) {
  TMeldungsSammler m;
  TFormular form(m);
  form.ZelleEingeben(1, 1, "4");
  // With no file saved there is no reference, so nothing counts as changed.
  EXPECT_FALSE(form.SeitDemSpeichernGeaendert());  // no file: nothing to lose
  form.GespeichertSetzen(form.Eingaben());
  EXPECT_FALSE(form.SeitDemSpeichernGeaendert());
  // Row 5 is hidden with three lines but is still compared against the saved inputs. Emptying it
  // again makes the inputs equal to the saved ones.
  form.ZelleEingeben(1, 5, "x");  // a hidden row is saved too
  EXPECT_TRUE(form.SeitDemSpeichernGeaendert());
  form.ZelleEingeben(1, 5, "");
  EXPECT_FALSE(form.SeitDemSpeichernGeaendert());
}

}  // namespace
