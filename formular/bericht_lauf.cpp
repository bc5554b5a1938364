#include "formular/bericht_lauf.h"

#include "calc/berechnungs_ergebnis.h"
#include "formular/gitter_beschriftung.h"
#include "formular/meldungen.h"
#include "tables/tabellen.h"

namespace {

constexpr std::size_t Spalten = 5;

// The report list and the output grid as plain texts.
class TTextAusgabe : public TErgebnisAusgabe {
 public:
  explicit TTextAusgabe(TBerichtLauf& Lauf) : Lauf_(Lauf) {}
  void BerichtLeeren() override { Lauf_.Bericht.clear(); }
  void BerichtZeile(const std::string& Text) override { Lauf_.Bericht.push_back(Text); }
  void AusgabeZelle(int Spalte, int Zeile, const std::string& Text) override {
    auto& Gitter = Lauf_.Ausgabetabelle;
    if (Zeile >= 0 && static_cast<std::size_t>(Zeile) < Gitter.size() && Spalte >= 0 &&
        static_cast<std::size_t>(Spalte) < Spalten)
      Gitter[static_cast<std::size_t>(Zeile)][static_cast<std::size_t>(Spalte)] = Text;
  }

 private:
  TBerichtLauf& Lauf_;
};

// The output grid of a fresh window after the file's number of lines was
// selected: headers from window creation, row labels only where the number
// of lines changed.
std::vector<std::vector<std::string>> LeeresGitter(int Anzahl) {
  std::vector<std::vector<std::string>> Gitter(static_cast<std::size_t>(Anzahl) + 1,
                                               std::vector<std::string>(Spalten));
  for (std::size_t Spalte = 0; Spalte < AusgabeKoepfe.size(); ++Spalte)
    Gitter[0][Spalte] = AusgabeKoepfe[Spalte];
  if (Anzahl != StartLeitungen)
    for (int Zeile = 1; Zeile <= Anzahl; ++Zeile)
      Gitter[static_cast<std::size_t>(Zeile)][0] = LeitungsBeschriftung(Zeile);
  return Gitter;
}

}  // namespace

TBerichtLauf BerichtBerechnen(const TStrangEingaben& Eingaben) {
  InitTabellen();
  TBerichtLauf Lauf;
  Lauf.Ausgabetabelle = LeeresGitter(Eingaben.Anzahl);
  // The state as the window holds it after opening the file.
  const TBerechnungsErgebnis Ergebnis = BerechnungsErgebnis(Eingaben);
  TTextAusgabe Ausgabe(Lauf);
  AusgabeAnwenden(Ergebnis.Ausgaben, Ausgabe);
  // As the error box shows it, also where a quoted text holds a NUL.
  if (Ergebnis.Fehler) Lauf.Fehler = MeldungsText(Ergebnis.Fehler->Meldung);
  return Lauf;
}

std::string BerichtAlsText(const TBerichtLauf& Lauf) {
  std::string Text;
  for (const std::string& Zeile : Lauf.Bericht) Text += Zeile + '\n';
  Text += '\n';
  for (const auto& Zeile : Lauf.Ausgabetabelle) {
    for (std::size_t Spalte = 0; Spalte < Zeile.size(); ++Spalte)
      Text += (Spalte ? "\t" : "") + Zeile[Spalte];
    Text += '\n';
  }
  return Text;
}
