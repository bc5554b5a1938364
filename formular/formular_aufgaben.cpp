// The fourteen example tasks and the other actions that write many inputs
// at once: opening a file's inputs, pasting a block and taking back a step.

#include <algorithm>
#include <array>
#include <cstddef>
#include <string>
#include <utility>
#include <vector>

#include "formular/beispiel_aufgaben.h"
#include "formular/eingefuegter_block.h"
#include "formular/formular.h"

namespace {

// The task's values as inputs; rows beyond its loads stay empty and are not
// written.
TStrangEingaben AlsEingaben(const TBeispielAufgabe& Aufgabe) {
  TStrangEingaben Eingaben;
  const std::array<std::array<const char*, 5>, 3> Spalten = {Aufgabe.Ampere, Aufgabe.Laenge, Aufgabe.CosPhi};
  for (std::size_t Spalte = 0; Spalte < 3; ++Spalte)
    for (std::size_t Zeile = 0; Zeile < static_cast<std::size_t>(Aufgabe.Anzahl); ++Zeile)
      Eingaben.Zellen[Zeile][Spalte] = Spalten[Spalte][Zeile];
  Eingaben.VerlegungsArt = Aufgabe.VerlegungsArt;
  Eingaben.VerlustNachPv = Aufgabe.VerlustNachPv;
  Eingaben.Stromart = Aufgabe.Stromart;
  Eingaben.Anzahl = Aufgabe.Anzahl;
  Eingaben.Spannung = Aufgabe.Spannung;
  Eingaben.Verluste = Aufgabe.Verluste;
  Eingaben.Temperatur = Aufgabe.Temperatur;
  return Eingaben;
}

}  // namespace

void TFormular::Aufgabe(int Nummer) {
  if (Nummer < 0 || Nummer >= Aufgaben) return;
  const TBeispielAufgabe& Aufgabe = BeispielAufgaben[static_cast<std::size_t>(Nummer)];
  EingabenSetzen(AlsEingaben(Aufgabe), Aufgabe.Anzahl);
  Berechnen();
}

// The example task's steps before the calculation: rows 1..Zeilen of the
// input grid (column by column), then the other inputs in task order.
void TFormular::EingabenSetzen(const TStrangEingaben& Eingaben, int Zeilen) {
  // Column by column; the rows may still be hidden, the grid keeps the texts.
  for (int Spalte = 1; Spalte <= 3; ++Spalte)
    for (int Zeile = 1; Zeile <= Zeilen; ++Zeile)
      EingabezelleSetzen(
          Spalte, Zeile,
          Eingaben.Zellen[static_cast<std::size_t>(Zeile - 1)][static_cast<std::size_t>(Spalte - 1)]);

  VerlegungsArtWaehlen(Eingaben.VerlegungsArt);
  VerlusteSetzen(Eingaben.VerlustNachPv);
  // A program selection is no pick: Stromart and Edit_U stay untouched here.
  StromartSetzen(Eingaben.Stromart);
  AnzahlSetzen(Eingaben.Anzahl - 1);
  SpannungEingeben(Eingaben.Spannung);
  VerlusteTextSetzen(Eingaben.Verluste);
  TemperaturSetzen(Eingaben.Temperatur);
}

TEinfuegen TFormular::BlockEinfuegen(int Spalte, int Zeile, const std::string& Text) {
  TEinfuegen Ergebnis;
  const int ErsteSpalte = std::max(Spalte, 1);
  const int LetzteSpalte = 3;
  if (ErsteSpalte > LetzteSpalte || Zeile < 1 || Zeile >= S_.Eingabezeilen) return Ergebnis;

  const TEingefuegterBlock Block =
      EingefuegterBlock(Text, S_.Eingabezeilen - Zeile, LetzteSpalte - ErsteSpalte + 1);
  if (!Block.Fehler.empty()) {
    Ergebnis.Fehler = Block.Fehler;
    return Ergebnis;
  }
  std::vector<TZellAenderung> Aenderungen;
  for (std::size_t r = 0; r < Block.Zeilen.size(); ++r) {
    for (std::size_t c = 0; c < Block.Zeilen[r].size(); ++c) {
      const int ZielSpalte = ErsteSpalte + static_cast<int>(c);
      const int ZielZeile = Zeile + static_cast<int>(r);
      std::string Nachher = Block.Zeilen[r][c];
      for (char& Zeichen : Nachher)
        if (Zeichen == '.') Zeichen = ',';
      std::string Vorher = Eingabezelle(ZielSpalte, ZielZeile);
      if (Nachher != Vorher)
        Aenderungen.push_back({ZielSpalte, ZielZeile, std::move(Vorher), std::move(Nachher)});
      ++Ergebnis.Uebernommen;
    }
  }
  Ergebnis.Verworfen = Block.Verworfen;
  if (Aenderungen.empty()) return Ergebnis;
  TSchritt Schritt{std::move(Aenderungen)};
  SchrittSchreiben(Schritt, false);
  S_.Schritte.push_back(std::move(Schritt));
  return Ergebnis;
}

std::string EinfuegenMeldung(const TEinfuegen& Ergebnis) {
  if (!Ergebnis.Fehler.empty()) return Ergebnis.Fehler;
  if (Ergebnis.Verworfen <= 0) return {};
  if (Ergebnis.Verworfen == 1) return "1 Wert passte nicht in die Tabelle und wurde verworfen.";
  return std::to_string(Ergebnis.Verworfen) + " Werte passten nicht in die Tabelle und wurden verworfen.";
}

void TFormular::SchrittSchreiben(const TSchritt& Schritt, bool Zurueck) {
  // The step's own writes keep the steps, which any other write forgets.
  std::vector<TSchritt> Schritte = std::move(S_.Schritte);
  for (const TZellAenderung& Aenderung : Schritt.Zellen)
    EingabezelleSetzen(Aenderung.Spalte, Aenderung.Zeile, Zurueck ? Aenderung.Vorher : Aenderung.Nachher);
  S_.Schritte = std::move(Schritte);
}

bool TFormular::Rueckgaengig() {
  if (S_.Schritte.empty()) return false;
  const TSchritt Schritt = std::move(S_.Schritte.back());
  S_.Schritte.pop_back();
  SchrittSchreiben(Schritt, true);
  return true;
}
