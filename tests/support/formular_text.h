/*
 * Writes everything a form shows as "Name=Wert" lines, so that two forms can be compared as plain
 * strings. The fields come in a fixed order: the texts, the choices, the row counts, every grid
 * row, the report, the state and the flags. Any change to that order changes every transcript that
 * holds it.
 */
#pragma once

#include <string>

#include "calc/zahltext.h"
#include "formular/formular.h"

// Everything the form shows, one value per line, for comparing two forms or
// writing a transcript: the controls, both grids with all stored rows, the
// report, the state values and the out-of-date flag.
inline std::string FormularText(const TFormular& F) {
  std::string T;
  auto Zeile = [&T](const std::string& Name, const std::string& Wert) { T += Name + "=" + Wert + "\n"; };
  Zeile("Edit_U", F.Edit_U());
  Zeile("Edit_Verluste", F.Edit_Verluste());
  Zeile("Temperatur_txt", F.Temperatur_txt());
  Zeile("TempFaktor_txt", F.TempFaktor_txt());
  Zeile("GleichzeitigkeitsFaktor_txt", F.GleichzeitigkeitsFaktor_txt());
  Zeile("StromArt_ComboBox", std::to_string(F.StromArt_ComboBox()));
  Zeile("VerlegungsArtComboBox", std::to_string(F.VerlegungsArtComboBox()));
  Zeile("VerlusteRadio", std::to_string(F.VerlusteRadio()));
  Zeile("AnzahlLeitungenRadio", std::to_string(F.AnzahlLeitungenRadio()));
  Zeile("TemperaturUpDown", std::to_string(F.TemperaturUpDown()));
  Zeile("StringGrid1.Zeilen", std::to_string(F.Eingabezeilen()));
  Zeile("StringGrid2.Zeilen", std::to_string(F.Ausgabezeilen()));
  // Rows run from 0 through Lastzeilen inclusive, whatever the counts above say, so stored rows
  // beyond the visible ones still count.
  for (int Reihe = 0; Reihe <= TFormular::Lastzeilen; ++Reihe) {
    std::string Eingabe, Ausgabe;
    for (int Spalte = 0; Spalte < TFormular::Eingabespalten; ++Spalte)
      Eingabe += "|" + F.Eingabezelle(Spalte, Reihe);
    for (int Spalte = 0; Spalte < TFormular::Ausgabespalten; ++Spalte)
      Ausgabe += "|" + F.Ausgabezelle(Spalte, Reihe);
    Zeile("StringGrid1[" + std::to_string(Reihe) + "]", Eingabe);
    Zeile("StringGrid2[" + std::to_string(Reihe) + "]", Ausgabe);
  }
  // Each report line becomes its own ListBox1 line, in order, so this key may repeat or be
  // missing.
  for (const std::string& Bericht : F.Bericht()) Zeile("ListBox1", Bericht);
  const TBerechnungsZustand& Z = F.Zustand();
  Zeile("Zustand", std::to_string(Z.Stromart) + " " + std::to_string(Z.VerlegungsArt) + " " +
                       std::to_string(Z.VerlustNachPv) + " " + ZahlText(Z.VerlustProzent) + " " +
                       ZahlText(Z.TempFaktor) + " " + ZahlText(Z.Gleichzeitigkeit));
  Zeile("Veraltet", F.Veraltet() ? "ja" : "nein");
  Zeile("Rueckgaengig", F.KannRueckgaengig() ? "ja" : "nein");
  return T;
}
