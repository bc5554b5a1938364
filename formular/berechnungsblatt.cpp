/*
 * Assembles the plain-text sheet for printing and copying from a TFormular. The title falls back
 * from the form's title to the file name, then to NeueBerechnung. The input and output grids are
 * read cell by cell through the form's accessors. The Nachweis section and the worked solution
 * come from the display helpers. The output grid is skipped whenever the form reports a sheet
 * error.
 */
#include "formular/berechnungsblatt.h"

#include "formular/ergebnis_kurz.h"
#include "formular/rechenweg_nachweis.h"
#include "zahlen/lesbare_zahl.h"

namespace {

// Builds a row-major table: Text is called with (column, row), each row gets Spalten cells, and
// Zeilen 0 gives an empty table.
template <class Zelle>
std::vector<std::vector<std::string>> Tabelle(int Zeilen, int Spalten, Zelle&& Text) {
  std::vector<std::vector<std::string>> Tabelle;
  for (int Zeile = 0; Zeile < Zeilen; ++Zeile) {
    std::vector<std::string>& Reihe = Tabelle.emplace_back();
    for (int Spalte = 0; Spalte < Spalten; ++Spalte) Reihe.push_back(Text(Spalte, Zeile));
  }
  return Tabelle;
}

// A typed Ia text always wins. Otherwise In and the trip time are added only when there is a
// result with no message and both values are present; in every other case the sentence just ends
// with a full stop.
std::string IaHerkunft(const TNachweisEingaben& E, const std::optional<TNachweisErgebnis>& R) {
  if (!E.IaText.empty()) return "Abschaltstrom Ia eingegeben: " + E.IaText + " A.";
  std::string Text = "Abschaltstrom Ia aus den Daten des Schutzorgans";
  if (!R || !R->Meldung.empty() || !R->In || !R->Abschaltzeit) return Text + ".";
  Text += " (" + SchutzorganText(E.Schutzorgan) + " " + LesbareZahl(*R->In, "A") + ", " +
          LesbareZahl(*R->Abschaltzeit, "s") + ")";
  return R->Ia ? Text + ": " + LesbareZahl(*R->Ia, "A") + "." : Text + ": kein Wert.";
}

std::optional<TBlattNachweis> BlattNachweis(const TFormular& F) {
  const TNachweisAnzeige A = NachweisAnzeige(F);
  // No section when there is neither a computed Nachweis nor a message for a bad input.
  if (!A.Vorhanden && A.Meldung.empty()) return std::nullopt;
  TBlattNachweis N;
  const TNachweisEingaben& E = F.NachweisEingaben();
  N.Eingaben = NachweisEingabenTexte(E, F.NachweisStromkreiseText());
  N.Meldung = A.Meldung;
  N.Pruefungen = A.Pruefungen;
  N.Ueberschrift = A.Ueberschrift;
  N.Erfuellt = A.Erfuellt;
  N.Annahmen = {
      "TN-System.",
      "Nur Wirkwiderstände: die Reaktanz der Leitung ist vernachlässigt.",
      "Leitfähigkeit von Kupfer κ = 56 m/(Ω·mm²).",
      "Leitertemperatur im Fehlerfall: " + LeitertemperaturText(E.Leitertemperatur) + ".",
      IaHerkunft(E, F.Nachweis()),
  };
  // The upper-bound note applies only when a Nachweis was computed and Zv was left empty.
  if (A.Vorhanden && E.ZvText.empty())
    N.Annahmen.push_back("Zv unbekannt: LMax ist mit Zv = 0 gerechnet und eine obere Grenze.");
  return N;
}

}  // namespace

TBerechnungsblatt Berechnungsblatt(const TFormular& F, const std::string& Dateiname,
                                   const TAuswahlTexte& Auswahl) {
  TBerechnungsblatt Blatt;
  Blatt.Titel = !F.Titel().empty() ? F.Titel() : Dateiname.empty() ? NeueBerechnung : Dateiname;
  Blatt.Notizen = F.Notizen();
  Blatt.Kurz = ErgebnisKurz(F);
  if (F.EingabenGeaendert()) Blatt.Veraltet = EingabenVeraltetHinweis;
  Blatt.Fehler = F.BlattFehler();
  Blatt.Eingaben = {
      {"Stromart", Auswahl.Stromart},
      {"Spannung", F.Edit_U() + " V"},
      {"Verluste", F.VerlusteRadio() == 1 ? "Pv in %" : "Uv in %"},
      {"Zulässige Verluste", F.Edit_Verluste() + " %"},
      {"Verlegeart", Auswahl.VerlegungsArt},
      {"Umgebungstemperatur", F.Temperatur_txt() + " °C"},
      {"Umrechnungsfaktor", F.TempFaktor_txt()},
      {"Gleichzeitigkeitsfaktor", F.GleichzeitigkeitsFaktor_txt() + " %"},
  };
  Blatt.Eingabetabelle = Tabelle(F.Eingabezeilen(), TFormular::Eingabespalten,
                                 [&F](int Spalte, int Zeile) { return F.Eingabezelle(Spalte, Zeile); });
  // Lines starting with "Achtung" are flagged for the warning colour.
  for (const std::string& Zeile : F.Bericht()) Blatt.Bericht.push_back({Zeile, Zeile.starts_with("Achtung")});
  if (Blatt.Fehler.empty())
    Blatt.Ausgabetabelle = Tabelle(F.Ausgabezeilen(), TFormular::Ausgabespalten,
                                   [&F](int Spalte, int Zeile) { return F.Ausgabezelle(Spalte, Zeile); });
  Blatt.Nachweis = BlattNachweis(F);
  Blatt.Rechenweg = RechenwegAnzeige(F);
  return Blatt;
}
