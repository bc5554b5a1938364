// A text that is no number leaves the calculation with its place attached and
// its message unchanged.

#include <gtest/gtest.h>

#include <ostream>
#include <string>

#include "calc/berechnung.h"
#include "calc/eingabe_ort.h"
#include "tables/tabellen.h"
#include "tests/support/recording_output.h"

namespace {

// Six loads that all read cleanly, at 25 °C, 3,0 % and 230 V, so that in each case the one spoiled
// text is the only thing that can make the run fail.
TBerechnungsEingabe SechsLasten() {
  TBerechnungsEingabe e;
  e.TemperaturText = "25";
  e.Anzahl = 6;
  e.VerlustText = "3,0";
  e.SpannungText = "230";
  for (int i = 0; i < 6; ++i) e.Zeilen.push_back({"4,0", "5", "1"});
  return e;
}

// One case: verderben spoils the valid input in place, and Ort and Meldung are the place and the
// exact text the thrown error must carry.
struct Fall {
  const char* name;
  void (*verderben)(TBerechnungsEingabe&);
  // For a table cell, Spalte is 1 for the current, 2 for the length and 3 for the power factor,
  // and Zeile counts rows from 1, so Zeilen[3] is row 4; the single fields give only Feld and
  // leave the rest to the aggregate's defaults, which the error must match too.
  TEingabeOrt Ort;
  std::string Meldung;
};

// Lets gtest show a failing parameter by its name rather than by its raw bytes.
void PrintTo(const Fall& f, std::ostream* os) { *os << f.name; }

class EingabeOrt : public ::testing::TestWithParam<Fall> {
 protected:
  void SetUp() override { InitTabellen(); }
};

TEST_P(EingabeOrt, ErrorNamesTheTextsPlaceAndKeepsItsMessage) {
  TBerechnungsEingabe e = SechsLasten();
  GetParam().verderben(e);
  TBerechnungsZustand zustand;
  RecordingOutput aus;
  try {
    // Berechnen must throw TEingabeFehler here; reaching the next line means the spoiled text was
    // accepted.
    Berechnen(e, zustand, aus);
    FAIL() << "no error";
  } catch (const TEingabeFehler& f) {
    EXPECT_EQ(f.Meldung(), GetParam().Meldung);
    // what() must give the same text as Meldung(), not a decorated copy.
    EXPECT_EQ(std::string(f.what()), GetParam().Meldung);
    EXPECT_EQ(f.Ort().Feld, GetParam().Ort.Feld);
    EXPECT_EQ(f.Ort().Spalte, GetParam().Ort.Spalte);
    EXPECT_EQ(f.Ort().Zeile, GetParam().Ort.Zeile);
  }
}

// The cases cover a decimal point where a comma belongs, an empty text, a lone blank, a second
// comma and an exponent too large to hold, which is refused rather than read as infinity; the last
// lambda turns each case's name into its test name.
INSTANTIATE_TEST_SUITE_P(
    Felder, EingabeOrt,
    ::testing::Values(Fall{"Temperatur",
                           [](TBerechnungsEingabe& e) { e.TemperaturText = "x"; },
                           {TEingabeFeld::Temperatur},
                           "'x' ist kein gültiger Integerwert"},
                      Fall{"Verlust",
                           [](TBerechnungsEingabe& e) { e.VerlustText = "3.0"; },
                           {TEingabeFeld::Verlust},
                           "'3.0' ist kein gültiger Fließkommawert"},
                      Fall{"Spannung",
                           [](TBerechnungsEingabe& e) { e.SpannungText = ""; },
                           {TEingabeFeld::Spannung},
                           "'' ist kein gültiger Fließkommawert"},
                      Fall{"StromZeile1",
                           [](TBerechnungsEingabe& e) { e.Zeilen[0].StromText = " "; },
                           {TEingabeFeld::Zelle, 1, 1},
                           "' ' ist kein gültiger Fließkommawert"},
                      // Row 4 stops the run before rows 5 and 6, whose texts are bad too.
                      Fall{"LaengeZeile4",
                           [](TBerechnungsEingabe& e) {
                             e.Zeilen[3].LaengeText = "1,2,3";
                             e.Zeilen[4].StromText = "";
                             e.Zeilen[5].CosPhiText = "";
                           },
                           TEingabeOrt{TEingabeFeld::Zelle, 2, 4},
                           "'1,2,3' ist kein gültiger Fließkommawert"},
                      Fall{"CosPhiZeile6", [](TBerechnungsEingabe& e) { e.Zeilen[5].CosPhiText = "1e99999"; },
                           TEingabeOrt{TEingabeFeld::Zelle, 3, 6},
                           "'1e99999' ist kein gültiger Fließkommawert"}),
    [](const ::testing::TestParamInfo<Fall>& Param) { return std::string(Param.param.name); });

}  // namespace
