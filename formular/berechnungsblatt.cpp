#include "formular/berechnungsblatt.h"

#include "formular/rechenweg_nachweis.h"

namespace {

template <class Zelle>
std::vector<std::vector<std::string>> Tabelle(int Zeilen, int Spalten, Zelle&& Text) {
  std::vector<std::vector<std::string>> Tabelle;
  for (int Zeile = 0; Zeile < Zeilen; ++Zeile) {
    std::vector<std::string>& Reihe = Tabelle.emplace_back();
    for (int Spalte = 0; Spalte < Spalten; ++Spalte) Reihe.push_back(Text(Spalte, Zeile));
  }
  return Tabelle;
}

}  // namespace

TBerechnungsblatt Berechnungsblatt(const TFormular& F, const std::string& Dateiname,
                                   const TAuswahlTexte& Auswahl) {
  TBerechnungsblatt Blatt;
  Blatt.Titel = Dateiname.empty() ? NeueBerechnung : Dateiname;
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
  for (const std::string& Zeile : F.Bericht()) Blatt.Bericht.push_back({Zeile, Zeile.starts_with("Achtung")});
  if (Blatt.Fehler.empty())
    Blatt.Ausgabetabelle = Tabelle(F.Ausgabezeilen(), TFormular::Ausgabespalten,
                                   [&F](int Spalte, int Zeile) { return F.Ausgabezelle(Spalte, Zeile); });
  Blatt.Rechenweg = RechenwegAnzeige(F);
  return Blatt;
}
