/*
 * Writes a reproducible transcript of random user actions on a TFormular. A Zufall seeded with a
 * fixed number picks each action's kind and values, and draws its texts from a fixed list or
 * builds a pasted block from them. Each action is applied and named, and the messages collected
 * since the previous action are written out. After that come all the form's shown values. The
 * number and order of Z calls decide every later action, so adding or moving one draw changes the
 * rest of the transcript.
 */
#include "tests/transcript/formular_ablauf.h"

#include <iterator>
#include <string>

#include "formular/formular.h"
#include "tests/support/formular_text.h"
#include "tests/support/zufall.h"

namespace {

constexpr int Aktionen = 400;

// Inputs mix comma and point decimals, empty and blank-padded text, a lone sign, a word and
// several commas, so both readable and refused entries occur.
const char* const Texte[] = {"",    "4,0", "5",    "1",  "0,8",   "12,5", "x",     "3.0", "-",   "100",
                             "150", "0,5", "55,5", "80", "1,2,3", "230",  "400,0", "0",   "2,0", " 7 "};

std::string Text(Zufall& Z) { return Texte[Z.Bis(static_cast<int>(std::size(Texte)))]; }

std::string Block(Zufall& Z) {
  std::string B;
  const int Zeilen = 1 + Z.Bis(4);
  for (int r = 0; r < Zeilen; ++r) {
    const int Spalten = 1 + Z.Bis(4);
    for (int c = 0; c < Spalten; ++c) B += (c > 0 ? "\t" : "") + Text(Z);
    B += '\n';
  }
  // The block is built before the rare unclosed quote replaces it, so the number of draws stays
  // the same either way.
  return Z.Selten(10) ? "\"offen" : B;
}

// Runs one random action and names it.
std::string Handeln(TFormular& F, Zufall& Z) {
  // Both values are drawn on every action, even where Wert goes unused.
  const int Art = Z.Bis(18);
  const int Wert = Z.Bis(14);
  // Kinds 9/10 and 13/14 share a branch and come twice as often; every Art above 15 falls to the
  // block paste.
  switch (Art) {
    case 0:
      F.AnzahlLeitungenWaehlen(Wert % 6);
      return "AnzahlLeitungenWaehlen " + std::to_string(Wert % 6);
    case 1:
      F.VerlusteWaehlen(Wert % 2);
      return "VerlusteWaehlen " + std::to_string(Wert % 2);
    case 2:
      F.StromartWaehlen(Wert % 2);
      return "StromArtWaehlen " + std::to_string(Wert % 2);
    case 3:
      F.VerlegungsArtWaehlen(Wert % 6);
      return "VerlegungsArtWaehlen " + std::to_string(Wert % 6);
    case 4: {
      const std::string T = Text(Z);
      F.SpannungEingeben(T);
      return "SpannungEingeben \"" + T + "\"";
    }
    case 5: {
      const std::string T = Text(Z);
      F.VerlusteEingeben(T);
      return "VerlusteEingeben \"" + T + "\"";
    }
    case 6: {
      const std::string T = Text(Z);
      F.GleichzeitigkeitEingeben(T);
      return "GleichzeitigkeitEingeben \"" + T + "\"";
    }
    case 7:
      F.GleichzeitigkeitVerlassen();
      return "GleichzeitigkeitVerlassen";
    case 8: {
      // Moves five steps up or down from the current position, so repeated moves can walk past
      // either end.
      const int Position = F.TemperaturUpDown() + (Wert % 2 ? 5 : -5);
      F.TemperaturAendern(Position);
      return "TemperaturAendern " + std::to_string(Position);
    }
    case 9:
    case 10: {
      const int Spalte = 1 + Z.Bis(3);
      const int Zeile = 1 + Z.Bis(6);
      const std::string T = Text(Z);
      F.ZelleEingeben(Spalte, Zeile, T);
      return "ZelleEingeben " + std::to_string(Spalte) + "," + std::to_string(Zeile) + " \"" + T + "\"";
    }
    case 11:
      F.Berechnen();
      return "Berechnen";
    case 12:
      if (Wert % 2)
        F.AllesLoeschen1();
      else
        F.AllesLoeschen2();
      return Wert % 2 ? "AllesLoeschen1" : "AllesLoeschen2";
    case 13:
    case 14:
      F.Aufgabe(Wert);
      return "Aufgabe " + std::to_string(Wert);
    case 15:
      // Starts a new form in rare cases and otherwise undoes, so most runs keep their entered
      // state.
      if (Z.Selten(4)) {
        F.Neu();
        return "Neu";
      }
      F.Rueckgaengig();
      return "EinfuegenRueckgaengig";
    default: {
      const int Spalte = 1 + Z.Bis(3);
      const int Zeile = 1 + Z.Bis(6);
      // The returned counts of accepted and discarded cells and the error text go into the
      // action's line.
      const TEinfuegen E = F.BlockEinfuegen(Spalte, Zeile, Block(Z));
      return "BlockEinfuegen " + std::to_string(Spalte) + "," + std::to_string(Zeile) + ": " +
             std::to_string(E.Uebernommen) + " " + std::to_string(E.Verworfen) + " " + E.Fehler;
    }
  }
}

}  // namespace

void FormularAblaufSchreiben(std::ostream& Aus) {
  Aus << "== Formular\n";
  Zufall Z(1130);
  TMeldungsSammler Meldungen;
  TFormular F(Meldungen);
  // The untouched form is written before the first action.
  Aus << FormularText(F);
  for (int n = 1; n <= Aktionen; ++n) {
    Aus << "-- " << n << ' ' << Handeln(F, Z) << '\n';
    // Messages come after the action's name and before the form's values.
    for (const TMeldung& M : Meldungen.Abholen()) Aus << "Meldung: " << M.Text << '\n';
    Aus << FormularText(F);
  }
}
