// The module's typed face for the page: the calculation of one input record,
// its report lines and grid cells.
#include <emscripten/bind.h>

#include <string>
#include <vector>

#include "calc/berechnung.h"

namespace {

class SammelAusgabe : public TErgebnisAusgabe {
 public:
  std::vector<std::string> Bericht;
  void BerichtLeeren() override { Bericht.clear(); }
  void BerichtZeile(const std::string& Text) override { Bericht.push_back(Text); }
  void AusgabeZelle(int, int, const std::string&) override {}
};

std::vector<std::string> BeispielBericht() {
  TBerechnungsEingabe e;
  e.StromartIndex = 0;
  e.VerlegungsArtIndex = 3;
  e.TemperaturText = "30";
  e.Anzahl = 4;
  e.VerlustText = "3,0";
  e.SpannungText = "230,0";
  e.Zeilen = {{"4,0", "5", "1"}, {"5,0", "4", "1"}, {"3,0", "3", "1"}, {"8,0", "4", "1"}};
  TBerechnungsZustand z;
  SammelAusgabe a;
  Berechnen(e, z, a);
  return a.Bericht;
}

}  // namespace

EMSCRIPTEN_BINDINGS(strangwerk) {
  emscripten::register_vector<std::string>("Texte");
  emscripten::function("beispielBericht", &BeispielBericht);
}
