#pragma once

#include <map>
#include <string>
#include <utility>
#include <vector>

#include "calc/berechnung.h"

// Records the calculation's output operations: the report as the list would
// show it, the grid cells as last written, and every call in order.
class RecordingOutput : public TErgebnisAusgabe {
 public:
  std::vector<std::string> Bericht;
  std::map<std::pair<int, int>, std::string> Zellen;  // (column, row) -> text
  std::vector<std::string> Aufrufe;                   // "leeren", "zeile:<text>", "zelle:c,r:<text>"

  void BerichtLeeren() override {
    Bericht.clear();
    Aufrufe.push_back("leeren");
  }
  void BerichtZeile(const std::string& Text) override {
    Bericht.push_back(Text);
    Aufrufe.push_back("zeile:" + Text);
  }
  void AusgabeZelle(int Spalte, int Zeile, const std::string& Text) override {
    Zellen[{Spalte, Zeile}] = Text;
    Aufrufe.push_back("zelle:" + std::to_string(Spalte) + "," + std::to_string(Zeile) + ":" + Text);
  }
  std::string Zelle(int Spalte, int Zeile) const {
    auto it = Zellen.find({Spalte, Zeile});
    return it == Zellen.end() ? std::string() : it->second;
  }
};
