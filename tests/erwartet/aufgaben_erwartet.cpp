// The expected texts of the fourteen example tasks as one JSON file, shared
// by the page's tests: each task's report lines from the worked results the
// core's and the window's tests check (beispiel_ergebnisse.h), and its whole
// output grid as the desktop's form shows it after the task's button was
// clicked first thing in a fresh window. The form must show exactly those
// report lines, or nothing is written. Beside them, every control's help
// text, which the page carries in its markup and must not let drift. And
// each task's Nachweis with the default inputs: the command line's 24 lines
// as [key, value, unit], which the command line and the page must give.
//
//   aufgaben_erwartet              the JSON on stdout
//   aufgaben_erwartet --pruefen F  exit status 1 when file F differs from it

#include <cstdio>
#include <fstream>
#include <iostream>
#include <sstream>
#include <string>
#include <vector>

#include "formular/formular.h"
#include "formular/hilfe_texte.h"
#include "formular/meldungen.h"
#include "nachweis/zeilen.h"
#include "tests/support/beispiel_ergebnisse.h"

namespace {

std::string JsonText(const std::string& Text) {
  std::string Ergebnis = "\"";
  for (const char c : Text) {
    if (c == '"' || c == '\\') {
      Ergebnis += '\\';
      Ergebnis += c;
    } else if (static_cast<unsigned char>(c) < 0x20) {
      char Escape[8];
      std::snprintf(Escape, sizeof Escape, "\\u%04x", static_cast<unsigned>(c));
      Ergebnis += Escape;
    } else {
      Ergebnis += c;
    }
  }
  return Ergebnis + '"';
}

std::string JsonListe(const std::vector<std::string>& Texte, const std::string& Einzug) {
  std::string Ergebnis = "[";
  for (std::size_t i = 0; i < Texte.size(); ++i)
    Ergebnis += (i == 0 ? "\n" : ",\n") + Einzug + "  " + JsonText(Texte[i]);
  return Ergebnis + "\n" + Einzug + "]";
}

// One row of the output grid, columns 0..4.
std::vector<std::string> Gitterzeile(const TFormular& Formular, int Zeile) {
  std::vector<std::string> Zellen;
  for (int Spalte = 0; Spalte < TFormular::Ausgabespalten; ++Spalte)
    Zellen.push_back(Formular.Ausgabezelle(Spalte, Zeile));
  return Zellen;
}

bool AufgabeSchreiben(std::ostream& Json, std::size_t Nummer) {
  const TBeispielAufgabe& Aufgabe = BeispielAufgaben[Nummer];
  const std::vector<std::string> Bericht = ErwarteterBericht(Aufgabe, AufgabenErgebnisse[Nummer]);
  TMeldungsSammler Meldungen;
  TFormular Formular(Meldungen);
  Formular.Aufgabe(static_cast<int>(Nummer));
  if (Formular.Bericht() != Bericht || !Meldungen.Leer()) {
    std::cerr << Aufgabe.Caption << ": the form's report differs from the worked results\n";
    return false;
  }
  Json << "    {\n      \"button\": " << JsonText(Aufgabe.Button)
       << ",\n      \"caption\": " << JsonText(Aufgabe.Caption) << ",\n      \"anzahl\": " << Aufgabe.Anzahl
       << ",\n      \"bericht\": " << JsonListe(Bericht, "      ") << ",\n      \"ausgabe\": [";
  for (int Zeile = 0; Zeile <= Aufgabe.Anzahl; ++Zeile)
    Json << (Zeile == 0 ? "\n" : ",\n") << "        " << JsonListe(Gitterzeile(Formular, Zeile), "        ");
  Json << "\n      ],\n      \"nachweis\": [";
  if (!Formular.Nachweis() || !Formular.Nachweis()->Meldung.empty()) {
    std::cerr << Aufgabe.Caption << ": the form has no Nachweis\n";
    return false;
  }
  const std::vector<TNachweisZeile> Zeilen = NachweisZeilen(*Formular.Nachweis());
  for (std::size_t i = 0; i < Zeilen.size(); ++i)
    Json << (i == 0 ? "\n" : ",\n") << "        [" << JsonText(Zeilen[i].Schluessel) << ", "
         << JsonText(Zeilen[i].Wert) << ", " << JsonText(Zeilen[i].Einheit) << "]";
  Json << "\n      ]\n    }";
  return true;
}

}  // namespace

int main(int argc, char** argv) {
  std::ostringstream Json;
  Json << "{\n  \"aufgaben\": [\n";
  for (std::size_t i = 0; i < BeispielAufgaben.size(); ++i) {
    if (i > 0) Json << ",\n";
    if (!AufgabeSchreiben(Json, i)) return 1;
  }
  Json << "\n  ],\n  \"bedienhilfen\": {";
  bool Erste = true;
  for (const THilfeText& Hilfe : Bedienhilfen()) {
    Json << (Erste ? "\n" : ",\n") << "    " << JsonText(Hilfe.Name) << ": " << JsonText(Hilfe.Text);
    Erste = false;
  }
  Json << "\n  }\n}\n";

  if (argc == 3 && std::string(argv[1]) == "--pruefen") {
    std::ifstream Datei(argv[2], std::ios::binary);
    std::ostringstream Inhalt;
    Inhalt << Datei.rdbuf();
    if (Inhalt.str() == Json.str()) return 0;
    std::cerr << argv[2] << " differs from the expected texts; renew it with: aufgaben_erwartet > " << argv[2]
              << "\n";
    return 1;
  }
  std::cout << Json.str();
  return 0;
}
