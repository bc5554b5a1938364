// A slip costs nothing: the clearing buttons and a growing paste are undone
// in one step, and a header row of a pasted block is left out.

#include <gtest/gtest.h>

#include <string>

#include "formular/formular.h"
#include "tests/support/formular_text.h"

namespace {

// The parameter picks which of the two clearing buttons a test presses; both must behave alike.
class Loeschen : public ::testing::TestWithParam<int> {
 protected:
  TMeldungsSammler meldungen;
  TFormular form{meldungen};
  void loeschen() { GetParam() == 1 ? form.AllesLoeschen1() : form.AllesLoeschen2(); }
};

// An example run, a Nachweis input and an out-of-date edit make a full state. Undo restores every
// text, the Rechenweg, the Nachweis and even the out-of-date flag, and is then spent.
TEST_P(Loeschen, UndoPutsBackEverythingAsBeforeTheClick) {
  form.Aufgabe(3);
  form.NachweisZvEingeben("0,5");
  form.ZelleEingeben(1, 1, "99");  // out of date now
  ASSERT_TRUE(form.Veraltet());
  const std::string vorher = FormularText(form);
  const std::size_t rechenweg = form.Rechenweg().size();
  ASSERT_TRUE(form.Nachweis().has_value());

  loeschen();
  EXPECT_EQ(form.Eingabezelle(1, 1), "");
  EXPECT_TRUE(form.Bericht().empty());
  EXPECT_FALSE(form.Nachweis().has_value());
  EXPECT_TRUE(form.KannLoeschenRueckgaengig());

  EXPECT_TRUE(form.Rueckgaengig());
  EXPECT_EQ(FormularText(form), vorher);
  EXPECT_EQ(form.Rechenweg().size(), rechenweg);
  EXPECT_TRUE(form.Nachweis().has_value());
  EXPECT_TRUE(form.Veraltet());
  EXPECT_FALSE(form.KannLoeschenRueckgaengig());
  EXPECT_TRUE(meldungen.Leer());
}

// Each kind of input change, and a calculation, drops the clearing undo: Rueckgaengig then returns
// false and the cleared cell stays empty. Aufgabe(0) refills the form before each clearing so
// there is something to undo.
TEST_P(Loeschen, TheUndoGoesWithTheNextInputOrCalculation) {
  using Aenderung = void (*)(TFormular&);
  const Aenderung aenderungen[] = {
      [](TFormular& F) { F.ZelleEingeben(2, 1, "5"); },
      [](TFormular& F) { F.SpannungEingeben("400"); },
      [](TFormular& F) { F.VerlusteEingeben("2"); },
      [](TFormular& F) { F.AnzahlLeitungenWaehlen(0); },
      [](TFormular& F) { F.VerlusteWaehlen(1); },
      [](TFormular& F) { F.StromartWaehlen(1); },
      [](TFormular& F) { F.VerlegungsArtWaehlen(4); },
      [](TFormular& F) { F.TemperaturSchritt(1); },
      [](TFormular& F) { F.GleichzeitigkeitEingeben("50"); },
      [](TFormular& F) { F.NachweisIaEingeben("100"); },
      [](TFormular& F) { F.Berechnen(); },
  };
  for (const Aenderung aendern : aenderungen) {
    form.Aufgabe(0);
    loeschen();
    ASSERT_TRUE(form.KannLoeschenRueckgaengig());
    aendern(form);
    EXPECT_FALSE(form.KannLoeschenRueckgaengig());
    EXPECT_FALSE(form.Rueckgaengig());
    EXPECT_EQ(form.Eingabezelle(1, 1), "");
  }
  // A choice of what is already chosen changes nothing and keeps the undo.
  loeschen();
  // Choosing the index that is already selected runs no handler, so the undo survives.
  form.AnzahlLeitungenWaehlen(form.AnzahlLeitungenRadio());
  EXPECT_TRUE(form.KannLoeschenRueckgaengig());
}

INSTANTIATE_TEST_SUITE_P(Knoepfe, Loeschen, ::testing::Values(1, 2));

class Block : public ::testing::Test {
 protected:
  TMeldungsSammler meldungen;
  TFormular form{meldungen};
  // Joins an input row's three value columns with "|", so an empty row reads "||".
  std::string zeile(int r) {
    return form.Eingabezelle(1, r) + "|" + form.Eingabezelle(2, r) + "|" + form.Eingabezelle(3, r);
  }
};

// The first row has no number, so it is skipped and row 1 gets the first data row. Points in
// pasted values become commas, as with the key filter.
TEST_F(Block, AHeaderRowIsSkippedAndSaidSo) {
  const TEinfuegen e = form.BlockEinfuegen(1, 1, "Strom\tLänge\tcos\n10\t12\t1\n8.5\t8\t0.9\n");
  EXPECT_TRUE(e.KopfzeileUebersprungen);
  EXPECT_EQ(zeile(1), "10|12|1");
  EXPECT_EQ(zeile(2), "8,5|8|0,9");
  EXPECT_EQ(EinfuegenMeldung(e),
            "Die erste Zeile enthielt keine Zahl und wurde als Überschrift übersprungen.");
}

TEST_F(Block, OnlyARowWithoutAnyNumberIsAHeader) {
  struct {
    const char* text;
    bool kopf;
    const char* zeile1;
  } const faelle[] = {
      {"\n1\t2\t3\n", false, "||"},              // an empty first row is no header
      {"Strom\t1.5\n4\n", false, "Strom|1,5|"},  // a point counts as a comma: 1.5 is a number
      {"\tcos\n4\n", true, "4||"},               // an empty cell is no number
      {"1e3\tx\n", false, "1e3|x|"},
  };
  // A fresh form per case keeps one paste from affecting the next. Only a row without any number
  // counts as a header: an empty first row is pasted as is, "1.5" counts as a number, "1e3" does
  // too, and empty cells count as no number.
  for (const auto& fall : faelle) {
    TFormular neu(meldungen);
    const TEinfuegen e = neu.BlockEinfuegen(1, 1, fall.text);
    EXPECT_EQ(e.KopfzeileUebersprungen, fall.kopf) << fall.text;
    EXPECT_EQ(neu.Eingabezelle(1, 1) + "|" + neu.Eingabezelle(2, 1) + "|" + neu.Eingabezelle(3, 1),
              fall.zeile1)
        << fall.text;
  }
}

// The header is skipped and four rows fill rows 1 to 4, which grows the radio index from 2 to 3
// (five rows). One undo shrinks the rows again and restores the hidden row 5 text, so the form
// reads as before.
TEST_F(Block, ABlockBelowTheShownRowsGrowsTheLinesAndTheUndoShrinksThem) {
  form.ZelleEingeben(1, 5, "versteckt");
  const std::string vorher = FormularText(form);
  const TEinfuegen e = form.BlockEinfuegen(1, 1, "Strom\n1\n2\n3\n4\n");  // header and four rows
  EXPECT_EQ(form.AnzahlLeitungenRadio(), 3);
  EXPECT_EQ(form.Eingabezeilen(), 5);
  EXPECT_EQ(form.Ausgabezeilen(), 5);
  EXPECT_EQ(zeile(4), "4||");
  EXPECT_EQ(e.Verworfen, 0);
  EXPECT_TRUE(form.Rueckgaengig());
  EXPECT_EQ(FormularText(form), vorher);
}

TEST_F(Block, RowsBeyondTheSixthAreDropped) {
  form.AnzahlLeitungenWaehlen(3);
  // Pasting four rows from row 4 reaches row 7; rows 4 to 6 are kept and the lines grow to index
  // 5. Verworfen counts values, not rows: "7\t8" gives 2.
  const TEinfuegen e = form.BlockEinfuegen(2, 4, "1\t2\n3\t4\n5\t6\n7\t8\n");
  EXPECT_EQ(form.AnzahlLeitungenRadio(), 5);
  EXPECT_EQ(zeile(6), "|5|6");
  EXPECT_EQ(e.Verworfen, 2);
  EXPECT_EQ(EinfuegenMeldung(e), "2 Werte passten nicht in die Tabelle und wurden verworfen.");
}

}  // namespace
