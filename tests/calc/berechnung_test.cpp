/*
 * Drives Berechnen through whole runs with a RecordingOutput and checks the report lines, the grid
 * cells and the state it leaves behind. The inputs are the loads of the window's picture or single
 * loads. The fixture keeps one state and one output across all runs of a test. Rechnen turns a
 * TRechenFehler into its message, so a failing run can be compared as text. The error cases pin
 * down where each kind of failure stops the run and what it has already written.
 */
#include <gtest/gtest.h>

#include <vector>

#include "calc/berechnung.h"
#include "zahlen/fehler.h"
#include "tables/tabellen.h"
#include "tables/temperatur.h"
#include "tests/support/bildlasten.h"
#include "tests/support/recording_output.h"

namespace {

using Bericht = std::vector<std::string>;

// The loads of the window's picture: 10 A over 12 m, 8 A over 8 m, 6 A over 10 m.
TBerechnungsEingabe Bildlasten(int Stromart, const char* Spannung, const char* Verlust,
                               const char* Temperatur = "25", int VerlegungsArt = 3) {
  // Each row of Zeilen holds the current, length and cos phi texts. StromartIndex 0 is
  // Wechselstrom and VerlegungsArt 3 is B2.
  TBerechnungsEingabe e;
  e.StromartIndex = Stromart;
  e.VerlegungsArtIndex = VerlegungsArt;
  e.TemperaturText = Temperatur;
  e.Anzahl = 3;
  e.VerlustText = Verlust;
  e.SpannungText = Spannung;
  e.Zeilen = {{"10", "12", "1"}, {"8", "8", "1"}, {"6", "10", "1"}};
  return e;
}

TBerechnungsEingabe EineLast(const char* Strom, const char* Laenge, const char* CosPhi,
                             const char* Spannung = "230", const char* Verlust = "3,0") {
  // Starts from the picture's input, so it is B2, 25 °C and Wechselstrom, and then keeps only one
  // row.
  TBerechnungsEingabe e = Bildlasten(0, Spannung, Verlust);
  e.Anzahl = 1;
  e.Zeilen = {{Strom, Laenge, CosPhi}};
  return e;
}

class Berechnung : public ::testing::Test {
 protected:
  // Runs the calculation and returns the message it ended with, "" if none.
  std::string Rechnen(const TBerechnungsEingabe& e) {
    try {
      Berechnen(e, zustand, aus);
      return "";
    } catch (const TRechenFehler& f) {
      return f.what();
    }
  }

  TBerechnungsZustand zustand;
  RecordingOutput aus;
};

TEST_F(Berechnung, PictureLoadsVoltageDropSinglePhase) {
  ASSERT_EQ(Rechnen(Bildlasten(0, "230", "3,0")), "");
  EXPECT_EQ(aus.Bericht, BildlastenUvWechselstrom);
  // Row 1 carries all three loads: 24 A × 12 m = 288 A*m. Row 2 carries 8 + 6 = 14 A × 8 m = 112
  // A*m.
  const char* erwartet[4][5] = {{"", "", "", "Iges     A", "Iges*m  A*m"},
                                {"", "10 A", "0 A", "24A", "288 A*m"},
                                {"", "8 A", "0 A", "14A", "112 A*m"},
                                {"", "6 A", "0 A", "6A", "60 A*m"}};
  for (int r = 0; r < 4; ++r)
    for (int c = 1; c < 5; ++c)
      if (r > 0 || c > 2) {
        EXPECT_EQ(aus.Zelle(c, r), erwartet[r][c]) << c << "," << r;
      }
  EXPECT_EQ(aus.Zelle(1, 0), "") << "headers 1 and 2 belong to the window";
}

TEST_F(Berechnung, PictureLoadsPowerLoss) {
  zustand.VerlustNachPv = 1;
  ASSERT_EQ(Rechnen(Bildlasten(0, "230", "3,0")), "");
  EXPECT_EQ(aus.Bericht, BildlastenPvWechselstrom);
  EXPECT_EQ(aus.Zelle(3, 0), "Iges²");
  EXPECT_EQ(aus.Zelle(4, 0), "Iges² * m");
  // Each Iges is squared before the length is applied: 24² = 576, and 576 × 12 m = 6912.
  const char* erwartet[3][2] = {{"576A²", "6912A²*m"}, {"196A²", "1568A²*m"}, {"36A²", "360A²*m"}};
  for (int r = 1; r <= 3; ++r) {
    EXPECT_EQ(aus.Zelle(3, r), erwartet[r - 1][0]);
    EXPECT_EQ(aus.Zelle(4, r), erwartet[r - 1][1]);
  }
}

TEST_F(Berechnung, LossDecidesAtOnePercent) {
  // At 1 %, Uv_Max is 2.3 V, and 2 × 460 / (2.3 × 56) = 7.14 mm² exceeds the table's 2.5 mm². So
  // the loss picks the next standard size, 10 mm², without "wegen VDE". The fuse limit at 10 mm²
  // in B2 is 50 A, and the first rating from 24 A up is 25 A.
  ASSERT_EQ(Rechnen(Bildlasten(0, "230", "1,0")), "");
  EXPECT_EQ(aus.Bericht, (Bericht{
                             "Uv_Max= 2,3V",
                             "Querschnitt unter Brücksichtigung von Uv:  A=7,14285714285714mm²",
                             "Iges=24A  cosPhiGes= 1",
                             "Nach VDE0100 Teil 430  Gruppe B2:   A=2,5mm²",
                             "",
                             "Zu Verlegender Querschnitt:  A=10mm²",
                             "Nennstrom der Sicherung In =25 A",
                             "Uv = 1,64285714285714 V",
                             "Pv = 31,5714285714286 W",
                         }));
}

TEST_F(Berechnung, PictureLoadsThreePhase) {
  ASSERT_EQ(Rechnen(Bildlasten(1, "400", "3,0")), "");
  EXPECT_EQ(aus.Bericht, BildlastenUvDrehstrom);
  EXPECT_EQ(zustand.Stromart, 1);
  EXPECT_EQ(zustand.VerlegungsArt, 3);
}

TEST_F(Berechnung, HotAmbientNeedsTheNextSize) {
  // At 40 °C the factor 0.82 gives 2.5 mm² only 24 × 0.82 = 19.68 A, too little for 24 A. 4 mm²
  // gives 32 × 0.82 = 26.24 A, and its fuse limit of 32 A yields 25 A.
  ASSERT_EQ(Rechnen(Bildlasten(0, "230", "3,0", "40")), "");
  EXPECT_EQ(aus.Bericht[3], "Nach VDE0100 Teil 430  Gruppe B2:   A=4mm²");
  EXPECT_EQ(aus.Bericht[5], "Zu Verlegender Querschnitt wegen VDE:  A=4mm²");
  EXPECT_EQ(aus.Bericht[6], "Nennstrom der Sicherung In =25 A");
  EXPECT_EQ(zustand.TempFaktor, TemperaturFaktor(40));
}

TEST_F(Berechnung, LossEqualToTableGoesToTheVdeBranch) {
  // 14 A over 9 m at 100 V and 3 %: (126 × 2) / (3 × 56) = 1,5 exactly, the
  // cross-section that method A1 needs for 14 A.
  TBerechnungsEingabe e = EineLast("14", "9", "1", "100", "3");
  e.VerlegungsArtIndex = 0;
  ASSERT_EQ(Rechnen(e), "");
  EXPECT_EQ(aus.Bericht[1], "Querschnitt unter Brücksichtigung von Uv:  A=1,5mm²");
  EXPECT_EQ(aus.Bericht[3], "Nach VDE0100 Teil 430  Gruppe A1:   A=1,5mm²");
  EXPECT_EQ(aus.Bericht[5], "Zu Verlegender Querschnitt wegen VDE:  A=1,5mm²");
}

TEST_F(Berechnung, PowerFactorsShapeTheCurrents) {
  // cos phi 0.8 splits 10 A into 8 A active and 6 A reactive. With -0.5 the active part turns
  // negative while Iges stays 10 A.
  ASSERT_EQ(Rechnen(EineLast("10", "1", "0,8")), "");
  EXPECT_EQ(aus.Zelle(1, 1), "8 A");
  EXPECT_EQ(aus.Zelle(2, 1), "6 A");
  EXPECT_EQ(aus.Zelle(3, 1), "10A");
  ASSERT_EQ(Rechnen(EineLast("10", "1", "-0,5")), "");
  EXPECT_EQ(aus.Zelle(1, 1), "-5 A");
  EXPECT_EQ(aus.Zelle(2, 1), "8,66 A");
  EXPECT_EQ(aus.Bericht[2], "Iges=10A  cosPhiGes= -0,5");
}

TEST_F(Berechnung, AllPowerFactorsZeroLeaveTheTableToDecide) {
  TBerechnungsEingabe e = Bildlasten(0, "230", "3,0");
  for (auto& z : e.Zeilen) z.CosPhiText = "0";
  // With every cos phi at 0 the loss asks for 0 mm², so the table alone sets the size, while Iges
  // still counts the full 24 A.
  ASSERT_EQ(Rechnen(e), "");
  EXPECT_EQ(aus.Bericht[1], "Querschnitt unter Brücksichtigung von Uv:  A=0mm²");
  EXPECT_EQ(aus.Bericht[2], "Iges=24A  cosPhiGes= 0");
  zustand.VerlustNachPv = 1;
  // The same input with power loss as the criterion ends in a division by zero instead.
  EXPECT_EQ(Rechnen(e), "Fließkommadivision durch Null");
}

TEST_F(Berechnung, RowOrderIsTheOrderAlongTheLine) {
  TBerechnungsEingabe e = Bildlasten(0, "230", "3,0");
  // After the swap, the first row's 10 m carries all 24 A.
  std::swap(e.Zeilen[0], e.Zeilen[2]);
  ASSERT_EQ(Rechnen(e), "");
  EXPECT_EQ(aus.Zelle(4, 1), "240 A*m");  // 24 A over 10 m instead of 12 m
}

TEST_F(Berechnung, SimultaneityScalesTheLoadCurrents) {
  zustand.Gleichzeitigkeit = 50;
  ASSERT_EQ(Rechnen(EineLast("4,0", "1", "1")), "");
  EXPECT_EQ(aus.Zelle(1, 1), "2 A");
}

TEST_F(Berechnung, ResultsThatMissTheirPurposeAreFlagged) {
  // At 0.1 % of 230 V the loss wants about 7764 mm², so the size stops at 150 mm². All three
  // warnings follow, which makes the report 12 lines long.
  TBerechnungsEingabe e = EineLast("500", "100", "1", "230", "0,1");
  e.VerlegungsArtIndex = 0;
  ASSERT_EQ(Rechnen(e), "");
  ASSERT_EQ(aus.Bericht.size(), 12u);
  EXPECT_EQ(aus.Bericht[5], "Zu Verlegender Querschnitt:  A=150mm²");
  EXPECT_EQ(aus.Bericht[9], "Achtung: Belastbarkeit überschritten, 70mm² tragen nur 160A");
  EXPECT_EQ(aus.Bericht[10], "Achtung: Der zulässige Verlust wird auch mit 150mm² nicht eingehalten");
  EXPECT_EQ(aus.Bericht[11], "Achtung: Nennstrom der Sicherung liegt unter Iges");
}

// Where a run fails, what it has written stays and nothing after it happens.
struct FehlerFall {
  const char* Name;
  TBerechnungsEingabe Eingabe;
  int VerlustNachPv;
  std::string Meldung;
  // Whether any grid cell was written before the failure.
  bool GitterGeschrieben;
  // Report lines written before the failure; only the overflow case has any.
  std::size_t BerichtZeilen;
};

std::vector<FehlerFall> FehlerFaelle() {
  auto alleCos = [](const char* c, TBerechnungsEingabe e) {
    for (auto& z : e.Zeilen) z.CosPhiText = c;
    return e;
  };
  auto alleStroeme = [](const char* s, TBerechnungsEingabe e) {
    for (auto& z : e.Zeilen) z.StromText = s;
    return e;
  };
  // With voltage, power factors and lengths all 0, the power-loss case fails with an invalid
  // operation rather than a division by zero.
  TBerechnungsEingabe ohneLaenge = alleCos("0", Bildlasten(0, "0", "3,0"));
  for (auto& z : ohneLaenge.Zeilen) z.LaengeText = "0";
  return {
      {"PowerFactorAboveOne", EineLast("10", "1", "1,01"), 0, "Fehler bei Fließkommaoperation", false, 0},
      {"NoCurrent", alleStroeme("0", Bildlasten(0, "230", "3,0")), 0, "Fehler bei Fließkommaoperation", false,
       0},
      {"NoVoltage", Bildlasten(0, "0", "3,0"), 0, "Fließkommadivision durch Null", true, 0},
      {"NoLossAndNoMoment", alleCos("0", Bildlasten(0, "230", "0")), 0, "Fehler bei Fließkommaoperation",
       true, 0},
      {"NoPowerLoss", Bildlasten(1, "400", "0"), 1, "Fließkommadivision durch Null", true, 0},
      {"NoPowerAndNoMoment", ohneLaenge, 1, "Fehler bei Fließkommaoperation", true, 0},
      {"EmptyCell", EineLast("", "1", "1"), 0, "'' ist kein gültiger Fließkommawert", false, 0},
      {"PointInVoltage", Bildlasten(0, "3.0", "3,0"), 0, "'3.0' ist kein gültiger Fließkommawert", false, 0},
      {"BlanksKeptInMessage", Bildlasten(0, "230", " 3 %"), 0, "' 3 %' ist kein gültiger Fließkommawert",
       false, 0},
      {"TemperatureNoInteger", Bildlasten(0, "230", "3,0", "2,5"), 0, "'2,5' ist kein gültiger Integerwert",
       false, 0},
      // The actual-loss step overflows after the report has begun: I² × 2.
      {"OverflowAfterReportBegan", EineLast("1E2466", "1", "1"), 0, "Überlauf bei Fließkommaoperation", true,
       8},
      {"OverflowInTheMoments", EineLast("1E2466", "1,1E4932", "1"), 0, "Überlauf bei Fließkommaoperation",
       false, 0},
      // Iges underflows to 0 while the active current does not.
      {"UnderflowingTotalCurrent", EineLast("1E-3000", "1", "1"), 0, "Fließkommadivision durch Null", false,
       0},
  };
}

TEST_F(Berechnung, ErrorsEndTheRunWhereTheyHappen) {
  for (const FehlerFall& f : FehlerFaelle()) {
    SCOPED_TRACE(f.Name);
    RecordingOutput frisch;
    // Only the output is replaced for each case. zustand carries over from case to case, except
    // VerlustNachPv, which each case sets.
    aus = frisch;
    zustand.VerlustNachPv = f.VerlustNachPv;
    EXPECT_EQ(Rechnen(f.Eingabe), f.Meldung);
    // Every run, failed or not, begins with the "leeren" call.
    EXPECT_EQ(aus.Aufrufe.front(), "leeren");
    EXPECT_EQ(aus.Zellen.empty(), !f.GitterGeschrieben);
    EXPECT_EQ(aus.Bericht.size(), f.BerichtZeilen);
  }
}

TEST_F(Berechnung, InputPhaseWritesTheStateBeforeItFails) {
  TBerechnungsEingabe e = Bildlasten(1, "3.0", "2,5", "30", 4);
  // The current type, method, temperature 30 and loss text 2,5 are all read before the voltage. So
  // the state already holds them when "3.0" fails.
  EXPECT_EQ(Rechnen(e), "'3.0' ist kein gültiger Fließkommawert");
  EXPECT_EQ(zustand.Stromart, 1);
  EXPECT_EQ(zustand.VerlegungsArt, 4);
  EXPECT_EQ(zustand.TempFaktor, TemperaturFaktor(30));
  EXPECT_EQ(zustand.VerlustProzent, Dyadisch(5, -1));
}

TEST_F(Berechnung, RowsAreReadInOrderAndOnlyUpToAnzahl) {
  TBerechnungsEingabe e = Bildlasten(0, "230", "3,0");
  e.Zeilen = {{"1", "1", "1"},  {"1", "1", "1"},  {"1", "1", "1"},
              {"x4", "1", "1"}, {"x5", "1", "1"}, {"x6", "1", "1"}};
  e.Anzahl = 6;
  // Rows are read in order, so x4 is the first bad cell. With Anzahl 1, rows 2 to 6 are never read
  // and their grid cells stay empty.
  EXPECT_EQ(Rechnen(e), "'x4' ist kein gültiger Fließkommawert");
  e.Anzahl = 1;
  EXPECT_EQ(Rechnen(e), "");
  EXPECT_EQ(aus.Zelle(1, 2), "");
}

}  // namespace
