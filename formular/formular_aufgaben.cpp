// The fourteen example tasks and the other actions that write many inputs
// at once: opening a file's inputs, pasting a block and taking back a step.

#include <algorithm>
#include <array>
#include <cstddef>
#include <string>
#include <utility>
#include <vector>

#include "calc/fehler.h"
#include "formular/beispiel_aufgaben.h"
#include "formular/eingefuegter_block.h"
#include "formular/formular.h"
#include "zahlen/zahlwert.h"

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

namespace {

// A cell text as the calculation reads it, a point counting as a comma.
std::string MitKomma(std::string Text) {
  for (char& Zeichen : Text)
    if (Zeichen == '.') Zeichen = ',';
  return Text;
}

bool IstZahl(const std::string& Text) {
  try {
    ZahlWert(MitKomma(Text));
    return true;
  } catch (const TRechenFehler&) {
    return false;
  }
}

// A first row with text in which no cell is a number names the columns.
bool IstKopfzeile(const std::vector<std::string>& Zeile) {
  bool HatText = false;
  for (const std::string& Zelle : Zeile) {
    if (IstZahl(Zelle)) return false;
    HatText = HatText || !Zelle.empty();
  }
  return HatText;
}

int NichtLeere(const std::vector<std::string>& Zeile, std::size_t Ab) {
  int Zahl = 0;
  for (std::size_t c = Ab; c < Zeile.size(); ++c) Zahl += Zeile[c].empty() ? 0 : 1;
  return Zahl;
}

// Wider than any row a pasted text can hold, so the reader keeps whole rows
// and a header row's cells are never counted as dropped.
constexpr int GanzeZeile = 1 << 21;

}  // namespace

TEinfuegen TFormular::BlockEinfuegen(int Spalte, int Zeile, const std::string& Text) {
  TEinfuegen Ergebnis;
  const int ErsteSpalte = std::max(Spalte, 1);
  const int LetzteSpalte = 3;
  if (ErsteSpalte > LetzteSpalte || Zeile < 1 || Zeile >= S_.Eingabezeilen) return Ergebnis;
  const std::size_t Breite = static_cast<std::size_t>(LetzteSpalte - ErsteSpalte + 1);
  const std::size_t Hoehe = static_cast<std::size_t>(Lastzeilen - Zeile + 1);

  // One row more than fits, in case the first is a header.
  TEingefuegterBlock Block = EingefuegterBlock(Text, static_cast<int>(Hoehe) + 1, GanzeZeile);
  if (!Block.Fehler.empty()) {
    Ergebnis.Fehler = Block.Fehler;
    return Ergebnis;
  }
  if (!Block.Zeilen.empty() && IstKopfzeile(Block.Zeilen.front())) {
    Block.Zeilen.erase(Block.Zeilen.begin());
    Ergebnis.KopfzeileUebersprungen = true;
  }
  Ergebnis.Verworfen = Block.Verworfen;
  while (Block.Zeilen.size() > Hoehe) {
    Ergebnis.Verworfen += NichtLeere(Block.Zeilen.back(), 0);
    Block.Zeilen.pop_back();
  }
  for (const std::vector<std::string>& Reihe : Block.Zeilen) Ergebnis.Verworfen += NichtLeere(Reihe, Breite);

  Eingegeben();
  // A block below the shown rows chooses the number of lines it needs.
  TSchritt Schritt;
  const int Gebraucht = Zeile - 1 + static_cast<int>(Block.Zeilen.size());
  if (Gebraucht > S_.Eingabezeilen - 1) {
    Schritt.Vorher = std::make_shared<const TStand>(S_);
    Ergebnis.ZeilenVorher = S_.AnzahlIndex + 1;
    AnzahlSetzen(Gebraucht - 1);
  }
  for (std::size_t r = 0; r < Block.Zeilen.size(); ++r) {
    for (std::size_t c = 0; c < Block.Zeilen[r].size() && c < Breite; ++c) {
      const int ZielSpalte = ErsteSpalte + static_cast<int>(c);
      const int ZielZeile = Zeile + static_cast<int>(r);
      std::string Nachher = MitKomma(Block.Zeilen[r][c]);
      std::string Vorher = Eingabezelle(ZielSpalte, ZielZeile);
      if (Nachher != Vorher)
        Schritt.Zellen.push_back({ZielSpalte, ZielZeile, std::move(Vorher), std::move(Nachher)});
      ++Ergebnis.Uebernommen;
    }
  }
  if (Schritt.Zellen.empty() && !Schritt.Vorher) return Ergebnis;
  SchrittSchreiben(Schritt, false);
  S_.Schritte.push_back(std::move(Schritt));
  return Ergebnis;
}

std::string EinfuegenMeldung(const TEinfuegen& Ergebnis) {
  if (!Ergebnis.Fehler.empty()) return Ergebnis.Fehler;
  std::string Meldung;
  if (Ergebnis.KopfzeileUebersprungen)
    Meldung = "Die erste Zeile enthielt keine Zahl und wurde als Überschrift übersprungen.";
  if (Ergebnis.Verworfen <= 0) return Meldung;
  if (!Meldung.empty()) Meldung += ' ';
  if (Ergebnis.Verworfen == 1) return Meldung + "1 Wert passte nicht in die Tabelle und wurde verworfen.";
  return Meldung + std::to_string(Ergebnis.Verworfen) +
         " Werte passten nicht in die Tabelle und wurden verworfen.";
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
  if (Schritt.Vorher) {
    S_ = *Schritt.Vorher;  // everything as before the step, its own history included
    return true;
  }
  SchrittSchreiben(Schritt, true);
  return true;
}
