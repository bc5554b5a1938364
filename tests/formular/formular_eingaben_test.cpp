// The input rules of the form without any face: each control's handler, the
// firing rules of program and user changes, the key filter, clearing, the
// out-of-date flag and the messages a face receives.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "calc/zahltext.h"
#include "formular/formular.h"
#include "tables/temperatur.h"

namespace {

// Each test gets a fresh collector and a form built on it; meldungen is declared before form, so
// it is constructed first and already exists when the form is given it.
class Form : public ::testing::Test {
 protected:
  TMeldungsSammler meldungen;
  TFormular form{meldungen};

  // Collects only the texts of the messages Abholen hands out; TheSameLossTextAgainIsNoChange
  // relies on a later call seeing only messages raised since the previous call.
  std::vector<std::string> texte() {
    std::vector<std::string> t;
    for (const TMeldung& m : meldungen.Abholen()) t.push_back(m.Text);
    return t;
  }
  // Pairs the input grid's and the output grid's label in column 0 for rows 1 to zeilen, so "/"
  // means both labels are empty; the header row 0 is skipped.
  std::vector<std::string> spalte0(int zeilen) const {
    std::vector<std::string> s;
    for (int r = 1; r <= zeilen; ++r) s.push_back(form.Eingabezelle(0, r) + "/" + form.Ausgabezelle(0, r));
    return s;
  }
  // Writes one input row's three value columns, which by the header row are Ampere, length and
  // cosPhi.
  void zeileFuellen(int zeile, const char* a, const char* l, const char* c) {
    form.ZelleEingeben(1, zeile, a);
    form.ZelleEingeben(2, zeile, l);
    form.ZelleEingeben(3, zeile, c);
  }
};

// The start texts are not the converted state: the loss text reads "3,0" and the factor text "1.0"
// with a point, while VerlustProzent and TempFaktor are still 0, because no handler has converted
// them yet.
TEST_F(Form, StartsAsTheWindowOpens) {
  EXPECT_EQ(form.Edit_U(), "230");
  EXPECT_EQ(form.Edit_Verluste(), "3,0");
  EXPECT_EQ(form.Temperatur_txt(), "25");
  EXPECT_EQ(form.TempFaktor_txt(), "1.0");
  EXPECT_EQ(form.GleichzeitigkeitsFaktor_txt(), "100");
  EXPECT_EQ(form.StromArt_ComboBox(), 0);
  EXPECT_EQ(form.VerlegungsArtComboBox(), 0);
  EXPECT_EQ(form.VerlusteRadio(), 0);
  EXPECT_EQ(form.AnzahlLeitungenRadio(), 2);
  EXPECT_EQ(form.TemperaturUpDown(), 25);
  // Radio index 2 gives four rows: the header row plus index + 1 lines.
  EXPECT_EQ(form.Eingabezeilen(), 4);
  EXPECT_EQ(form.Ausgabezeilen(), 4);
  for (int c = 0; c < 4; ++c)
    EXPECT_EQ(form.Eingabezelle(c, 0), (std::vector<std::string>{"", "Ampere", "Länge in m", "cosPhi"}[c]));
  for (int c = 0; c < 5; ++c)
    EXPECT_EQ(form.Ausgabezelle(c, 0), (std::vector<std::string>{"", "Iw in A", "Ibl in A", "", ""}[c]));
  // The row labels are still empty, also in rows 5 and 6 beyond the shown ones.
  EXPECT_EQ(spalte0(6), std::vector<std::string>(6, "/"));
  EXPECT_TRUE(form.Bericht().empty());
  const TBerechnungsZustand& z = form.Zustand();
  EXPECT_EQ(z.Stromart, 0);
  EXPECT_EQ(z.VerlegungsArt, 0);
  EXPECT_EQ(z.VerlustNachPv, 0);
  EXPECT_EQ(z.VerlustProzent, 0);
  EXPECT_EQ(z.TempFaktor, 0);
  EXPECT_EQ(z.Gleichzeitigkeit, 100);
  EXPECT_FALSE(form.Veraltet());
  EXPECT_TRUE(meldungen.Leer());
}

// Index i shows i + 2 rows, e.g. index 5 gives seven rows with "6. Leitung" as the label of row 6.
TEST_F(Form, NumberOfLinesSetsRowsAndLabelsOfBothGrids) {
  for (int index : {0, 1, 2, 3, 4, 5}) {
    form.AnzahlLeitungenWaehlen(index);
    EXPECT_EQ(form.Eingabezeilen(), index + 2) << index;
    EXPECT_EQ(form.Ausgabezeilen(), index + 2) << index;
    EXPECT_EQ(form.Eingabezelle(0, index + 1), std::to_string(index + 1) + ". Leitung");
    EXPECT_EQ(form.Ausgabezelle(0, index + 1), std::to_string(index + 1) + ". Leitung");
  }
}

// Index 2 is the start selection, so choosing it runs no handler and the labels stay empty; index
// 3 then labels rows 1 to 4 in both grids, and row 5 stays empty.
TEST_F(Form, SelectingTheSelectedNumberOfLinesRunsNoHandler) {
  form.AnzahlLeitungenWaehlen(2);
  EXPECT_EQ(spalte0(3), std::vector<std::string>(3, "/"));
  form.AnzahlLeitungenWaehlen(3);
  EXPECT_EQ(spalte0(5), (std::vector<std::string>{"1. Leitung/1. Leitung", "2. Leitung/2. Leitung",
                                                  "3. Leitung/3. Leitung", "4. Leitung/4. Leitung", "/"}));
}

// Index 1 shows rows 0 to 2, so row 3 is hidden, but its texts are kept and show again when it
// returns.
TEST_F(Form, HiddenRowsKeepTheirTexts) {
  zeileFuellen(3, "1", "2", "3");
  form.AnzahlLeitungenWaehlen(1);
  EXPECT_EQ(form.Eingabezeilen(), 3);
  EXPECT_EQ(form.Eingabezelle(2, 3), "2");
  form.AnzahlLeitungenWaehlen(2);
  EXPECT_EQ(form.Eingabezelle(3, 3), "3");
}

// A typed character and what the filter gives back; 0 means the character is dropped.
struct Zeichenfall {
  const char* name;
  char32_t getippt;
  char32_t ergebnis;
};

class Keyfilter : public ::testing::TestWithParam<Zeichenfall> {};

// The cases show the rule: the point becomes a comma, the letters and the characters [ _ ` between
// them are dropped, and everything else passes, including { ~, ä, µ and backspace.
TEST_P(Keyfilter, ReplacesThePointAndDropsLetters) {
  EXPECT_EQ(TFormular::ZahlZeichen(GetParam().getippt), GetParam().ergebnis);
}

INSTANTIATE_TEST_SUITE_P(
    Zeichen, Keyfilter,
    ::testing::Values(Zeichenfall{"Punkt", U'.', U','}, Zeichenfall{"Komma", U',', U','},
                      Zeichenfall{"Ziffer", U'7', U'7'}, Zeichenfall{"Minus", U'-', U'-'},
                      Zeichenfall{"Plus", U'+', U'+'}, Zeichenfall{"Leer", U' ', U' '},
                      Zeichenfall{"At", U'@', U'@'}, Zeichenfall{"A", U'A', 0}, Zeichenfall{"E", U'E', 0},
                      Zeichenfall{"x", U'x', 0}, Zeichenfall{"z", U'z', 0}, Zeichenfall{"Klammer", U'[', 0},
                      Zeichenfall{"Unterstrich", U'_', 0}, Zeichenfall{"Gravis", U'`', 0},
                      Zeichenfall{"GeschweifteKlammer", U'{', U'{'}, Zeichenfall{"Tilde", U'~', U'~'},
                      Zeichenfall{"ae", U'ä', U'ä'}, Zeichenfall{"Mikro", U'µ', U'µ'},
                      Zeichenfall{"Backspace", U'\b', U'\b'}),
    [](const auto& fall) { return std::string(fall.param.name); });

// Point to comma, x and _ dropped, the digits, ä and - kept, in their order.
TEST(Keyfilter, FiltersTypedTextsByteForByte) {
  EXPECT_EQ(TFormular::ZahlZeichenFiltern("1.5xä_-"), "1,5ä-");
}

// The radio group switches only the state flag; the loss text is left as it is.
TEST_F(Form, LossModeFollowsTheRadioGroup) {
  form.VerlusteWaehlen(1);
  EXPECT_EQ(form.Zustand().VerlustNachPv, 1);
  form.VerlusteWaehlen(0);
  EXPECT_EQ(form.Zustand().VerlustNachPv, 0);
  EXPECT_EQ(form.Edit_Verluste(), "3,0");
}

struct Verlustfall {
  const char* name;
  const char* text;
  long double prozent;  // the state value afterwards; it starts at 0
  const char* meldung;  // the box text, or empty
};

class Losstext : public ::testing::TestWithParam<Verlustfall> {};

// A fresh form per case keeps VerlustProzent at its start value 0 and keeps an earlier text from
// counting as no change. The exact long double comparison runs only in builds with x87 extended
// precision. A loss error carries no place, and the field keeps the text as typed even when it is
// no number.
TEST_P(Losstext, ConvertsEveryChangeAndReportsNoNumber) {
  TMeldungsSammler meldungen;
  TFormular form(meldungen);
  form.VerlusteEingeben(GetParam().text);
#if STRANGWERK_X87_EXTENDED  // the table's values are long double literals
  EXPECT_EQ(static_cast<long double>(form.Zustand().VerlustProzent), GetParam().prozent);
#endif
  const std::vector<TMeldung> m = meldungen.Abholen();
  if (*GetParam().meldung == '\0') {
    EXPECT_TRUE(m.empty());
  } else {
    ASSERT_EQ(m.size(), 1u);
    EXPECT_EQ(m[0].Text, GetParam().meldung);
    EXPECT_FALSE(m[0].Ort.has_value());
  }
  EXPECT_EQ(form.Edit_Verluste(), GetParam().text);
}

// "3," reads as 3 and an empty text as 0 without a message; a point is no decimal separator here,
// and a bad text leaves the value at 0.
INSTANTIATE_TEST_SUITE_P(
    Texte, Losstext,
    ::testing::Values(Verlustfall{"Leer", "", 0, ""}, Verlustfall{"DreiKomma", "3,", 3, ""},
                      Verlustfall{"Zwei", "2,5", 2.5L, ""},
                      Verlustfall{"Minus", "-", 0, "'-' ist kein gültiger Fließkommawert."},
                      Verlustfall{"Punkt", "3.0", 0, "'3.0' ist kein gültiger Fließkommawert."},
                      Verlustfall{"Buchstabe", "3a", 0, "'3a' ist kein gültiger Fließkommawert."}),
    [](const auto& fall) { return std::string(fall.param.name); });

// Repeating the same text is no change, so no second message comes; a valid text afterwards still
// converts.
TEST_F(Form, TheSameLossTextAgainIsNoChange) {
  form.VerlusteEingeben("x");
  EXPECT_EQ(texte().size(), 1u);
  form.VerlusteEingeben("x");
  EXPECT_TRUE(texte().empty());
  form.VerlusteEingeben("3,0");
  EXPECT_EQ(form.Zustand().VerlustProzent, 3);
}

// Picking a current type overwrites a typed voltage with that type's value: 1 gives "400", 0 gives
// "230".
TEST_F(Form, PickingTheCurrentTypeSetsItsVoltage) {
  form.SpannungEingeben("380");
  form.StromartWaehlen(1);
  EXPECT_EQ(form.Edit_U(), "400");
  EXPECT_EQ(form.Zustand().Stromart, 1);
  form.StromartWaehlen(0);
  EXPECT_EQ(form.Edit_U(), "230");
  EXPECT_EQ(form.Zustand().Stromart, 0);
}

// Unlike the number of lines, picking the current type that is already selected runs the handler
// again and resets the voltage.
TEST_F(Form, RepickingTheSelectedCurrentTypeResetsTheVoltage) {
  form.SpannungEingeben("380");
  form.StromartWaehlen(0);
  EXPECT_EQ(form.Edit_U(), "230");
}

// StromartSetzen only moves the selection, like a change made by the program, so neither the
// voltage nor the state follows.
TEST_F(Form, SelectingTheCurrentTypeWithoutAPickRunsNoHandler) {
  form.StromartSetzen(1);
  EXPECT_EQ(form.StromArt_ComboBox(), 1);
  EXPECT_EQ(form.Edit_U(), "230");
  EXPECT_EQ(form.Zustand().Stromart, 0);
}

// grad = 10 + 5·i covers 10 to 60 °C. The handler writes the factor with a comma and no trailing
// zero, so 25 °C gives "1", not the start text "1.0".
TEST_F(Form, TemperatureArrowsWriteTextAndFactor) {
  const char* faktoren[] = {"1,15", "1,1",  "1,06", "1",    "0,94", "0,89",
                            "0,82", "0,75", "0,67", "0,58", "0,47"};
  for (int i = 0; i <= 10; ++i) {
    const int grad = 10 + 5 * i;
    form.TemperaturAendern(grad);
    EXPECT_EQ(form.TemperaturUpDown(), grad);
    EXPECT_EQ(form.Temperatur_txt(), std::to_string(grad));
    EXPECT_EQ(form.Zustand().TempFaktor, TemperaturFaktor(grad));
    EXPECT_EQ(form.TempFaktor_txt(), faktoren[i]) << grad;
  }
}

// 25 is already set, so no handler runs. Values outside the limits are clamped: 99 to 60, 5 to 10.
TEST_F(Form, TemperatureStaysWithinItsLimitsAndUnchangedRunsNoHandler) {
  form.TemperaturAendern(25);
  EXPECT_EQ(form.TempFaktor_txt(), "1.0");  // no handler: the start text stays
  form.TemperaturAendern(99);
  EXPECT_EQ(form.TemperaturUpDown(), 60);
  form.TemperaturAendern(5);
  EXPECT_EQ(form.TemperaturUpDown(), 10);
}

// One step from 25 gives 30. Six more steps would reach 60 and stop there, and eleven steps down
// from 60 would pass 10, which holds.
TEST_F(Form, AnArrowStepsByFiveAndStopsAtTheEnds) {
  form.TemperaturSchritt(1);
  EXPECT_EQ(form.TemperaturUpDown(), 30);
  EXPECT_EQ(form.TempFaktor_txt(), "0,94");
  for (int i = 0; i < 6; ++i) form.TemperaturSchritt(1);
  EXPECT_EQ(form.TemperaturUpDown(), 60);
  for (int i = 0; i < 11; ++i) form.TemperaturSchritt(-1);
  EXPECT_EQ(form.TemperaturUpDown(), 10);
  EXPECT_EQ(form.Temperatur_txt(), "10");
  EXPECT_EQ(form.TempFaktor_txt(), "1,15");
}

struct Gleichzeitigkeitsfall {
  const char* name;
  const char* getippt;
  const char* danach;
  long double wert;
};

class Simultaneity : public ::testing::TestWithParam<Gleichzeitigkeitsfall> {};

// The state stays 100 until the field is left. Leaving then corrects the text: empty, above 100 or
// no number (e.g. "1,2,3") gives "100,0" and 100; below 1 (e.g. "0,5", "0", "-20") gives "1,0" and
// 1; a value from 1 to 100 keeps its text. No case raises a message.
TEST_P(Simultaneity, TheExitCheckCorrectsTheField) {
  TMeldungsSammler meldungen;
  TFormular form(meldungen);
  form.GleichzeitigkeitEingeben(GetParam().getippt);
  EXPECT_EQ(form.Zustand().Gleichzeitigkeit, 100);  // not before leaving
  form.GleichzeitigkeitVerlassen();
  EXPECT_EQ(form.GleichzeitigkeitsFaktor_txt(), GetParam().danach);
#if STRANGWERK_X87_EXTENDED  // the table's values are long double literals
  EXPECT_EQ(static_cast<long double>(form.Zustand().Gleichzeitigkeit), GetParam().wert);
#endif
  EXPECT_TRUE(meldungen.Leer());
}

INSTANTIATE_TEST_SUITE_P(Texte, Simultaneity,
                         ::testing::Values(Gleichzeitigkeitsfall{"Leer", "", "100,0", 100},
                                           Gleichzeitigkeitsfall{"Zuviel", "150", "100,0", 100},
                                           Gleichzeitigkeitsfall{"Hundert", "100", "100", 100},
                                           Gleichzeitigkeitsfall{"Eins", "1", "1", 1},
                                           Gleichzeitigkeitsfall{"Halb", "0,5", "1,0", 1},
                                           Gleichzeitigkeitsfall{"Null", "0", "1,0", 1},
                                           Gleichzeitigkeitsfall{"Negativ", "-20", "1,0", 1},
                                           Gleichzeitigkeitsfall{"Bruch", "55,5", "55,5", 55.5L},
                                           Gleichzeitigkeitsfall{"Achtzig", "80", "80", 80},
                                           Gleichzeitigkeitsfall{"Kommas", "1,2,3", "100,0", 100}),
                         [](const auto& fall) { return std::string(fall.param.name); });

// Index 5 shows all six rows, so row 6 gets a result. After shrinking to index 1 and clearing, all
// six input rows are emptied, but only the shown output rows are; row 6's output survives. Column
// 3's header then reads "Iges     A", while the voltage keeps its text.
TEST_F(Form, ClearingEmptiesAllInputRowsButOnlyTheShownOutputRows) {
  form.AnzahlLeitungenWaehlen(5);
  for (int r = 1; r <= 6; ++r) zeileFuellen(r, "4,0", "5", "1");
  form.Berechnen();
  ASSERT_FALSE(form.Bericht().empty());
  const std::string alt = form.Ausgabezelle(1, 6);
  form.AnzahlLeitungenWaehlen(1);
  form.AllesLoeschen2();
  form.AnzahlLeitungenWaehlen(5);
  for (int r = 1; r <= 6; ++r)
    for (int c = 1; c <= 3; ++c) EXPECT_EQ(form.Eingabezelle(c, r), "");
  EXPECT_TRUE(form.Bericht().empty());
  EXPECT_TRUE(form.Rechenweg().empty());
  for (int c = 1; c <= 4; ++c) EXPECT_EQ(form.Ausgabezelle(c, 2), "");
  EXPECT_EQ(form.Ausgabezelle(1, 6), alt);
  EXPECT_EQ(form.Ausgabezelle(3, 0), "Iges     A");
  EXPECT_EQ(form.Edit_U(), "230");
  EXPECT_TRUE(meldungen.Leer());
}

// With all cells empty, the first cell checked is column 1, row 1. Fehler holds the raw text and
// Text has MeldungsText's full stop. TempFaktor is already set from 25 °C, so the temperature is
// converted before the cells, and the failed run still counts in Rechenlaeufe.
TEST_F(Form, CalculatingEmptyCellsReportsTheFirstCell) {
  form.Berechnen();
  const std::vector<TMeldung> m = meldungen.Abholen();
  ASSERT_EQ(m.size(), 1u);
  EXPECT_EQ(m[0].Fehler, "'' ist kein gültiger Fließkommawert");
  EXPECT_EQ(m[0].Text, "'' ist kein gültiger Fließkommawert.");
  ASSERT_TRUE(m[0].Ort.has_value());
  EXPECT_EQ(m[0].Ort->Feld, TEingabeFeld::Zelle);
  EXPECT_EQ(m[0].Ort->Spalte, 1);
  EXPECT_EQ(m[0].Ort->Zeile, 1);
  ASSERT_TRUE(form.FehlerOrt().has_value());
  EXPECT_TRUE(form.Bericht().empty());
  EXPECT_EQ(form.Zustand().TempFaktor, TemperaturFaktor(25));
  EXPECT_TRUE(form.Fehlgeschlagen());
  EXPECT_EQ(form.LetzterFehler(), "'' ist kein gültiger Fließkommawert.");
  EXPECT_EQ(form.Rechenlaeufe(), 1);
}

// Only a change after a calculation makes results out of date. Aufgabe(0) leaves them current, and
// a calculation does too. Row 6 is hidden at index 2, so typing there does not count. After
// AllesLoeschen1 no results exist, so typing marks nothing.
TEST_F(Form, ResultsGoOutOfDateWhenAnInputChangesAfterACalculation) {
  form.SpannungEingeben("231");
  EXPECT_FALSE(form.Veraltet());  // nothing calculated yet
  form.Aufgabe(0);
  EXPECT_FALSE(form.Veraltet());
  form.GleichzeitigkeitEingeben("50");
  EXPECT_TRUE(form.Veraltet());
  form.Berechnen();
  EXPECT_FALSE(form.Veraltet());
  form.ZelleEingeben(1, 6, "9");  // a hidden row is no shown input
  EXPECT_FALSE(form.Veraltet());
  form.ZelleEingeben(1, 1, "9");
  EXPECT_TRUE(form.Veraltet());
  form.AllesLoeschen1();
  EXPECT_FALSE(form.Veraltet());
  form.ZelleEingeben(1, 1, "9");
  EXPECT_FALSE(form.Veraltet());
}

// A full stop is added unless the text ends in '.' or '!'. An empty text stays empty, and a text
// ending in a non-ASCII letter gets one.
TEST(Meldungstext, AppendsAFullStopAfterCharactersAboveIt) {
  EXPECT_EQ(MeldungsText("abc"), "abc.");
  EXPECT_EQ(MeldungsText("abc."), "abc.");
  EXPECT_EQ(MeldungsText("abc!"), "abc!");
  EXPECT_EQ(MeldungsText(""), "");
  EXPECT_EQ(MeldungsText("Maß"), "Maß.");
}

}  // namespace
