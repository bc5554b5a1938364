// What both faces show of a run: the worked solution's rows, the line
// drawing's record and the printed sheet's, as plain texts from the form.

#include <gtest/gtest.h>

#include <string>

#include "formular/berechnungsblatt.h"
#include "formular/formular.h"
#include "formular/leitungsbild_daten.h"
#include "formular/rechenweg_anzeige.h"

namespace {

// The picture page's line: three loads, laid as B2.
void Bildlasten(TFormular& form) {
  // Each inner array holds Ampere, Länge and cosPhi for form rows 1 to 3, in the form's column
  // order 1 to 3.
  const char* cells[3][3] = {{"10", "12", "1"}, {"8", "8", "1"}, {"6", "10", "1"}};
  for (int row = 1; row <= 3; ++row)
    for (int column = 1; column <= 3; ++column) form.ZelleEingeben(column, row, cells[row - 1][column - 1]);
  form.VerlegungsArtWaehlen(3);
}

// Finds the first row whose first calculation text is the given formula, or returns nullptr;
// callers assert on the result before they use it.
const TRechenwegZeile* Zeile(const TRechenwegAnzeige& anzeige, const std::string& formel) {
  for (const TRechenwegGruppe& g : anzeige.Gruppen)
    for (const TRechenwegZeile& z : g.Zeilen)
      if (!z.Rechnung.empty() && z.Rechnung[0] == formel) return &z;
  return nullptr;
}

// Before any run, the solution, its groups and the drawing's loads are all empty.
TEST(FormularAnzeige, NothingBeforeTheFirstRun) {
  TMeldungsSammler meldungen;
  TFormular form(meldungen);
  const TRechenwegAnzeige anzeige = RechenwegAnzeige(form.Rechenweg());
  EXPECT_TRUE(anzeige.Ergebnis.empty());
  EXPECT_TRUE(anzeige.Gruppen.empty());
  EXPECT_TRUE(LeitungsbildDaten(form.Rechenweg()).Lasten.empty());
}

TEST(FormularAnzeige, TheRunsRowsAndDrawing) {
  TMeldungsSammler meldungen;
  TFormular form(meldungen);
  Bildlasten(form);
  form.Berechnen();
  // The run must succeed without messages, or the later checks would be looking at an error
  // display.
  ASSERT_TRUE(meldungen.Leer());

  const TRechenwegAnzeige anzeige = RechenwegAnzeige(form.Rechenweg());
  ASSERT_GE(anzeige.Ergebnis.size(), 3u);
  EXPECT_EQ(anzeige.Ergebnis[0].Vorne, "Zu verlegender Querschnitt: ");
  EXPECT_EQ(anzeige.Ergebnis[1].Vorne, "Sicherung: ");
  EXPECT_EQ(anzeige.Ergebnis[2].Vorne, "Spannungsfall: ");
  EXPECT_FALSE(anzeige.Ergebnis[0].Warnung);
  ASSERT_FALSE(anzeige.Gruppen.empty());
  // Neighbouring groups never share a title, so consecutive rows with one title belong to one
  // group.
  for (std::size_t i = 1; i < anzeige.Gruppen.size(); ++i)
    EXPECT_NE(anzeige.Gruppen[i].Titel, anzeige.Gruppen[i - 1].Titel);

  const TRechenwegZeile* a = Zeile(anzeige, "A = 2 · Mw / (UvMax · κ)");
  ASSERT_NE(a, nullptr);
  ASSERT_EQ(a->Rechnung.size(), 2u);
  // Mw is the sum of section current times section length: 24·12 + 14·8 + 6·10 = 460 A·m. 6,9 V is
  // 3 % of 230 V. 920 / 386,4 gives 2,38 mm².
  EXPECT_EQ(a->Rechnung[1], "2 · 460 A·m / (6,9 V · 56)");
  EXPECT_EQ(a->Ergebnis, "2,38 mm²");
  bool bericht = false;
  for (const TRechenwegGruppe& g : anzeige.Gruppen)
    for (const TRechenwegZeile& z : g.Zeilen)
      for (const std::string& b : z.Belege) bericht = bericht || b == "Bericht: »Uv = 6,57142857142857 V«";
  EXPECT_TRUE(bericht);

  const TLeitungsbildDaten bild = LeitungsbildDaten(form.Rechenweg());
  EXPECT_EQ(bild.Einspeisung, "230 V");
  ASSERT_EQ(bild.Lasten.size(), 3u);
  EXPECT_EQ(bild.Lasten[0].Laenge, "12 m");
  // The first section carries the sum of all three loads, 10 + 8 + 6 = 24 A, while its own load
  // draws 10 A.
  EXPECT_EQ(bild.Lasten[0].Abschnittsstrom, "24 A");
  EXPECT_EQ(bild.Lasten[0].Strom, "10 A");
  EXPECT_EQ(bild.Lasten[0].CosPhi, "1");
  EXPECT_EQ(bild.Lasten[2].Spannung, "223 V");
}

TEST(FormularAnzeige, ARunThatFailsEndsWithItsError) {
  TMeldungsSammler meldungen;
  TFormular form(meldungen);
  Bildlasten(form);
  form.ZelleEingeben(1, 2, "x");
  form.Berechnen();
  ASSERT_FALSE(meldungen.Leer());

  const TRechenwegAnzeige anzeige = RechenwegAnzeige(form.Rechenweg());
  ASSERT_FALSE(anzeige.Ergebnis.empty());
  // The last point of a failed run names the error and carries the warning flag.
  const TErgebnisPunkt& letzter = anzeige.Ergebnis.back();
  EXPECT_EQ(letzter.Vorne, "");
  EXPECT_EQ(letzter.Stark, "Die Berechnung bricht ab:");
  EXPECT_EQ(letzter.Hinten, " 'x' ist kein gültiger Fließkommawert");
  EXPECT_TRUE(letzter.Warnung);
  // Only the load read before the error is drawn, its section not known.
  const TLeitungsbildDaten bild = LeitungsbildDaten(form.Rechenweg());
  ASSERT_EQ(bild.Lasten.size(), 1u);
  // The section current is "?" and no voltage is given, because the run stopped before sections
  // were computed.
  EXPECT_EQ(bild.Lasten[0].Abschnittsstrom, "?");
  EXPECT_EQ(bild.Lasten[0].Spannung, "");
}

TEST(FormularAnzeige, TheSheetsNotes) {
  TMeldungsSammler meldungen;
  TFormular form(meldungen);
  // Before the first run, the sheet's error reads "Noch nicht berechnet." and nothing counts as
  // changed.
  EXPECT_EQ(form.BlattFehler(), "Noch nicht berechnet.");
  EXPECT_FALSE(form.EingabenGeaendert());
  form.Aufgabe(1);
  EXPECT_EQ(form.BlattFehler(), "");
  EXPECT_FALSE(form.EingabenGeaendert());
  form.SpannungEingeben("231");
  EXPECT_TRUE(form.EingabenGeaendert());
  form.ZelleEingeben(1, 1, "x");
  form.Berechnen();
  EXPECT_EQ(form.BlattFehler(), "'x' ist kein gültiger Fließkommawert.");
  // A calculation, even a failed one, takes the current inputs as the reference, so they no longer
  // count as changed.
  EXPECT_FALSE(form.EingabenGeaendert());
}

}  // namespace

// The printed sheet's and "Alles kopieren"'s record: its notes, and the
// output table only after a good run.
TEST(FormularBlatt, TitleNotesAndTheOutputTable) {
  TMeldungsSammler meldungen;
  TFormular form(meldungen);
  const TAuswahlTexte auswahl{"Wechselstrom", "A1"};
  TBerechnungsblatt blatt = Berechnungsblatt(form, "", auswahl);
  EXPECT_EQ(blatt.Titel, "Neue Berechnung");
  EXPECT_EQ(blatt.Fehler, "Noch nicht berechnet.");
  EXPECT_TRUE(blatt.Veraltet.empty());
  EXPECT_TRUE(blatt.Ausgabetabelle.empty());
  EXPECT_TRUE(blatt.Rechenweg.Gruppen.empty());
  // Eight label–value pairs. The choice texts come from the caller's TAuswahlTexte, which is how
  // "Wechselstrom" and "A1" appear.
  ASSERT_EQ(blatt.Eingaben.size(), 8u);
  EXPECT_EQ(blatt.Eingaben[0], (std::pair<std::string, std::string>{"Stromart", "Wechselstrom"}));
  EXPECT_EQ(blatt.Eingaben[1].second, "230 V");
  EXPECT_EQ(blatt.Eingaben[2].second, "Uv in %");
  EXPECT_EQ(blatt.Eingaben[4].second, "A1");
  EXPECT_EQ(blatt.Eingaben[7].second, "100 %");
  // A header row plus the three input rows shown at start.
  EXPECT_EQ(blatt.Eingabetabelle.size(), 4u);

  form.Aufgabe(0);
  blatt = Berechnungsblatt(form, "Werkstatt.strang", auswahl);
  EXPECT_EQ(blatt.Titel, "Werkstatt.strang");
  EXPECT_TRUE(blatt.Fehler.empty());
  // After a good run, the sheet's output table has as many rows as the form's output grid.
  ASSERT_EQ(blatt.Ausgabetabelle.size(), static_cast<size_t>(form.Ausgabezeilen()));
  EXPECT_EQ(blatt.Ausgabetabelle[1][0], "1. Leitung");
  EXPECT_EQ(blatt.Bericht.size(), form.Bericht().size());
  EXPECT_FALSE(blatt.Rechenweg.Gruppen.empty());

  form.SpannungEingeben("400");
  // Any change after the run marks the sheet as outdated.
  EXPECT_EQ(Berechnungsblatt(form, "", auswahl).Veraltet, "Eingaben nach der Berechnung geändert");

  // A failed run keeps the older output grid, which the sheet leaves out.
  form.SpannungEingeben("");
  // An empty voltage makes the run fail.
  form.Berechnen();
  blatt = Berechnungsblatt(form, "", auswahl);
  EXPECT_FALSE(blatt.Fehler.empty());
  EXPECT_TRUE(blatt.Ausgabetabelle.empty());
  EXPECT_FALSE(form.Ausgabezelle(0, 1).empty());
}

TEST(FormularBlatt, WarningLinesAreFlagged) {
  TMeldungsSammler meldungen;
  TFormular form(meldungen);
  int warnungen = 0;
  for (int nummer = 0; nummer < TFormular::Aufgaben; ++nummer) {
    form.Aufgabe(nummer);
    for (const TBlattBerichtszeile& zeile : Berechnungsblatt(form, "", {}).Bericht) {
      // A report line is flagged exactly when its text starts with "Achtung". At least one of the
      // fourteen tasks must give such a line, so the check is not empty.
      EXPECT_EQ(zeile.Warnung, zeile.Text.starts_with("Achtung")) << zeile.Text;
      warnungen += zeile.Warnung;
    }
  }
  EXPECT_GT(warnungen, 0);
}
