#include "datei/bericht_lauf.h"

#include <exception>

#include "calc/berechnung.h"
#include "calc/fehler.h"
#include "formular/meldungen.h"
#include "formular/gitter_beschriftung.h"
#include "tables/tabellen.h"
#include "tables/temperatur.h"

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

  // The state as the window holds it after opening the file: the loss mode
  // follows its radio group, the temperature factor its position, the
  // simultaneity value comes from the file; the rest the calculation reads
  // from the inputs.
  TBerechnungsZustand Zustand;
  Zustand.VerlustNachPv = Eingaben.VerlustNachPv;
  Zustand.TempFaktor = TemperaturFaktor(Eingaben.Temperatur);
  Zustand.Gleichzeitigkeit = Eingaben.Gleichzeitigkeit;

  TBerechnungsEingabe Eingabe;
  Eingabe.StromartIndex = Eingaben.Stromart;
  Eingabe.VerlegungsArtIndex = Eingaben.VerlegungsArt;
  Eingabe.TemperaturText = std::to_string(Eingaben.Temperatur);
  Eingabe.Anzahl = Eingaben.Anzahl;
  Eingabe.VerlustText = Eingaben.Verluste;
  Eingabe.SpannungText = Eingaben.Spannung;
  for (int Zeile = 0; Zeile < Eingaben.Anzahl; ++Zeile) {
    const auto& Zellen = Eingaben.Zellen[static_cast<std::size_t>(Zeile)];
    Eingabe.Zeilen.push_back({Zellen[0], Zellen[1], Zellen[2]});
  }

  TTextAusgabe Ausgabe(Lauf);
  try {
    Berechnen(Eingabe, Zustand, Ausgabe);
  } catch (const TRechenFehler& Fehler) {
    // As the error box shows it, also where a quoted text holds a NUL.
    Lauf.Fehler = MeldungsText(Fehler.Meldung());
  } catch (const std::exception& Fehler) {
    Lauf.Fehler = MeldungsText(Fehler.what());
  }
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
