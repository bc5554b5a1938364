// What both faces show of a run: the worked solution's rows and the line
// drawing's record, as plain texts from the form.

#include <gtest/gtest.h>

#include <string>

#include "formular/formular.h"
#include "formular/leitungsbild_daten.h"
#include "formular/rechenweg_anzeige.h"

namespace {

// The picture page's line: three loads, laid as B2.
void Bildlasten(TFormular& form) {
  const char* cells[3][3] = {{"10", "12", "1"}, {"8", "8", "1"}, {"6", "10", "1"}};
  for (int row = 1; row <= 3; ++row)
    for (int column = 1; column <= 3; ++column) form.ZelleEingeben(column, row, cells[row - 1][column - 1]);
  form.VerlegungsArtWaehlen(3);
}

const TRechenwegZeile* Zeile(const TRechenwegAnzeige& anzeige, const std::string& formel) {
  for (const TRechenwegGruppe& g : anzeige.Gruppen)
    for (const TRechenwegZeile& z : g.Zeilen)
      if (!z.Rechnung.empty() && z.Rechnung[0] == formel) return &z;
  return nullptr;
}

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
  ASSERT_TRUE(meldungen.Leer());

  const TRechenwegAnzeige anzeige = RechenwegAnzeige(form.Rechenweg());
  ASSERT_GE(anzeige.Ergebnis.size(), 3u);
  EXPECT_EQ(anzeige.Ergebnis[0].Vorne, "Zu verlegender Querschnitt: ");
  EXPECT_EQ(anzeige.Ergebnis[1].Vorne, "Sicherung: ");
  EXPECT_EQ(anzeige.Ergebnis[2].Vorne, "Spannungsfall: ");
  EXPECT_FALSE(anzeige.Ergebnis[0].Warnung);
  ASSERT_FALSE(anzeige.Gruppen.empty());
  for (std::size_t i = 1; i < anzeige.Gruppen.size(); ++i)
    EXPECT_NE(anzeige.Gruppen[i].Titel, anzeige.Gruppen[i - 1].Titel);

  const TRechenwegZeile* a = Zeile(anzeige, "A = 2 · Mw / (UvMax · κ)");
  ASSERT_NE(a, nullptr);
  ASSERT_EQ(a->Rechnung.size(), 2u);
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
  const TErgebnisPunkt& letzter = anzeige.Ergebnis.back();
  EXPECT_EQ(letzter.Vorne, "");
  EXPECT_EQ(letzter.Stark, "Die Berechnung bricht ab:");
  EXPECT_EQ(letzter.Hinten, " 'x' ist kein gültiger Fließkommawert");
  EXPECT_TRUE(letzter.Warnung);
  // Only the load read before the error is drawn, its section not known.
  const TLeitungsbildDaten bild = LeitungsbildDaten(form.Rechenweg());
  ASSERT_EQ(bild.Lasten.size(), 1u);
  EXPECT_EQ(bild.Lasten[0].Abschnittsstrom, "?");
  EXPECT_EQ(bild.Lasten[0].Spannung, "");
}

TEST(FormularAnzeige, TheSheetsNotes) {
  TMeldungsSammler meldungen;
  TFormular form(meldungen);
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
  EXPECT_FALSE(form.EingabenGeaendert());
}

}  // namespace
