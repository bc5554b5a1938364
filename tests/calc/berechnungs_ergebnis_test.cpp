/*
 * Checks BerechnungsErgebnis, which runs the calculation on the window's inputs and returns a
 * result value. That value holds the output calls as a list, the values reached, the state, the
 * worked steps and any error. AusgabeAnwenden replays the recorded calls onto a RecordingOutput,
 * so reports and cells can be compared with a direct Berechnen run. Further tests cover where
 * errors stop, the flag for each warning, and the formula templates in Extended and CheckedReal
 * together with their mistake variants.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "calc/berechnungs_ergebnis.h"
#include "calc/formeln.h"
#include "calc/bericht.h"
#include "tables/tabellen.h"
#include "tables/temperatur.h"
#include "tests/support/bildlasten.h"
#include "tests/support/recording_output.h"

namespace {

using Art = TAusgabeAufruf::TArt;

// The loads of the window's picture as the window holds them: 10 A over 12 m,
// 8 A over 8 m, 6 A over 10 m, cos phi 1, B2, 25 °C, "230" V, "3,0" %.
TStrangEingaben Bildlasten() {
  // Zellen is indexed from 0, while Werte indexes the same loads from 1, so W[1] is Zellen[0].
  TStrangEingaben E;
  E.Spannung = "230";
  E.Verluste = "3,0";
  E.VerlegungsArt = 3;
  E.GleichzeitigkeitText = "100";
  E.Zellen[0] = {"10", "12", "1"};
  E.Zellen[1] = {"8", "8", "1"};
  E.Zellen[2] = {"6", "10", "1"};
  return E;
}

std::vector<std::string> BerichtAus(const TBerechnungsErgebnis& E) {
  RecordingOutput Aus;
  AusgabeAnwenden(E.Ausgaben, Aus);
  return Aus.Bericht;
}

TEST(BerechnungsErgebnis, HoldsTheValuesAWorkedCheckOfTheLineReads) {
  const TBerechnungsErgebnis E = BerechnungsErgebnis(Bildlasten());
  ASSERT_TRUE(E.Gelungen());
  EXPECT_EQ(BerichtAus(E), BildlastenUvWechselstrom);
  const TBerechnungsWerte& W = E.Werte;
  EXPECT_EQ(E.TempFaktor(), TemperaturFaktor(25));
  EXPECT_EQ(W.Spannung.value(), Extended(230));
  ASSERT_EQ(W.Anzahl, 3);
  EXPECT_EQ(W[1].Laenge.value(), Extended(12));
  EXPECT_EQ(W[3].Laenge.value(), Extended(10));
  EXPECT_EQ(W[2].IAbschnitt.value(), Extended(14));
  // 288 + 112 + 60 = 460 A*m, and the squared moment is 6912 + 1568 + 360 = 8840.
  EXPECT_EQ(W.MomentIw.value(), Extended(460));
  EXPECT_EQ(W.MomentIQuadrat.value(), Extended(8840));
  EXPECT_EQ(W.Iges.value(), Extended(24));
  // The expected value repeats the run's order of operations, 230 × percent first and then × 3, so
  // the comparison holds bit for bit.
  EXPECT_EQ(W.UvMax.value(), (Extended(230) * konstanten::Prozent) * Extended(3));
  EXPECT_EQ(W.PvMax.value(), Extended(0));  // voltage-drop mode
  EXPECT_EQ(W.QuerschnittVerlust.value(), (Extended(460) * Extended(2)) / (W.UvMax.value() * Extended(56)));
  EXPECT_EQ(W.QuerschnittStrom.value(), Extended(5) / Extended(2));
  // The loss needs about 2.38 mm², less than the table's 2.5 mm² for 24 A in B2, so the table
  // decides and WegenVde is set.
  EXPECT_EQ(W.Querschnitt.value(), Extended(5) / Extended(2));
  EXPECT_TRUE(W.WegenVde);
  EXPECT_EQ(W.TabellenZeile, TabellenZeile(3, StromartWechselstrom));
  EXPECT_EQ(W.SicherungsGrenze.value(), Extended(20));
  // The fuse limit at 2.5 mm² is 20 A, and no standard rating lies between 24 A and 20 A. So the
  // limit itself is taken, and it lies below Iges.
  EXPECT_EQ(W.Nennstrom.value(), Extended(20));
  EXPECT_FALSE(W.Warnungen.Belastbarkeit);
  EXPECT_FALSE(W.Warnungen.Ueber150);
  EXPECT_TRUE(W.Warnungen.SicherungUnterIges);
  ASSERT_EQ(E.Abgeleitet.Lastspannung.size(), 3u);
  // 5520 = 230 V × 24 A.
  EXPECT_EQ(E.Abgeleitet.Pges, Extended(5520));
  EXPECT_FALSE(E.Rechenweg.empty());
}

// The value is the run Berechnen makes: the same calls in the same order, the
// same steps and the same state, also for runs that fail.
TEST(BerechnungsErgebnis, IsTheRunOfBerechnen) {
  struct TFall {
    const char* Name;
    TStrangEingaben Eingaben;
  };
  std::vector<TFall> Faelle;
  Faelle.push_back({"picture", Bildlasten()});
  TStrangEingaben Pv = Bildlasten();
  Pv.VerlustNachPv = 1;
  Pv.Stromart = 1;
  Pv.Spannung = "400";
  Faelle.push_back({"power loss, Drehstrom", Pv});
  TStrangEingaben LeereZelle = Bildlasten();
  LeereZelle.Zellen[1][1] = "";
  Faelle.push_back({"empty cell", LeereZelle});
  TStrangEingaben NullVolt = Bildlasten();
  NullVolt.Spannung = "0";
  Faelle.push_back({"0 V", NullVolt});
  TStrangEingaben Gross = Bildlasten();
  Gross.Anzahl = 1;
  Gross.Zellen[0] = {"400", "200", "0,9"};
  Gross.Verluste = "1";
  // 400 A over 200 m at 1 % pushes the size to the 150 mm² cap. That is beyond both the 70 mm²
  // ampacity and the fuse limit, so all three flags are expected.
  Faelle.push_back({"every warning", Gross});

  for (const TFall& Fall : Faelle) {
    SCOPED_TRACE(Fall.Name);
    TBerechnungsZustand Zustand = GeoeffneterZustand(Fall.Eingaben);
    // Records the worked steps as well as the output calls, so the direct run's steps can be
    // compared with E.Rechenweg.
    struct TAufzeichnung : RecordingOutput {
      TRechenweg Schritte;
      void RechenSchritt(const TRechenSchritt& S) override { Schritte.push_back(S); }
    } Aus;
    std::string Meldung;
    try {
      Berechnen(BerechnungsEingabe(Fall.Eingaben), Zustand, Aus);
    } catch (const TRechenFehler& Fehler) {
      // A failing run leaves its message here; a successful one leaves it empty, matching an
      // absent E.Fehler.
      Meldung = Fehler.Meldung();
    }
    const TBerechnungsErgebnis E = BerechnungsErgebnis(Fall.Eingaben);
    RecordingOutput Wieder;
    AusgabeAnwenden(E.Ausgaben, Wieder);
    EXPECT_EQ(Wieder.Aufrufe, Aus.Aufrufe);
    EXPECT_EQ(E.Fehler ? E.Fehler->Meldung : "", Meldung);
    ASSERT_EQ(E.Rechenweg.size(), Aus.Schritte.size());
    for (std::size_t i = 0; i < Aus.Schritte.size(); ++i) {
      EXPECT_EQ(E.Rechenweg[i].Art, Aus.Schritte[i].Art);
      EXPECT_EQ(E.Rechenweg[i].Ergebnis, Aus.Schritte[i].Ergebnis);
    }
    EXPECT_EQ(E.Zustand.Stromart, Zustand.Stromart);
    EXPECT_EQ(E.Zustand.VerlustProzent, Zustand.VerlustProzent);
    EXPECT_EQ(E.Zustand.TempFaktor, Zustand.TempFaktor);
    // Each warning flag stands for its report line.
    const std::vector<std::string> Bericht = Wieder.Bericht;
    // rfind at position 0 matches Anfang only as a prefix of a line.
    auto Hat = [&](const std::string& Anfang) {
      for (const std::string& z : Bericht)
        if (z.rfind(Anfang, 0) == 0) return true;
      return false;
    };
    EXPECT_EQ(E.Werte.Warnungen.Ueber150, Hat(WarnungVerlust150));
    EXPECT_EQ(E.Werte.Warnungen.SicherungUnterIges, Hat(WarnungSicherungUnterIges));
    EXPECT_EQ(E.Werte.Warnungen.Belastbarkeit, Hat("Achtung: Belastbarkeit"));
  }
}

TEST(BerechnungsErgebnis, EveryWarningAsAFlag) {
  TStrangEingaben Gross = Bildlasten();
  Gross.Anzahl = 1;
  Gross.Zellen[0] = {"400", "200", "0,9"};
  Gross.Verluste = "1";
  const TBerechnungsErgebnis E = BerechnungsErgebnis(Gross);
  ASSERT_TRUE(E.Gelungen());
  EXPECT_TRUE(E.Werte.Warnungen.Belastbarkeit);
  EXPECT_TRUE(E.Werte.Warnungen.Ueber150);
  EXPECT_TRUE(E.Werte.Warnungen.SicherungUnterIges);
  // The size caps at 150 mm², the largest standard cross-section.
  EXPECT_EQ(E.Werte.Querschnitt.value(), Extended(150));
}

// The run takes the loss mode and the simultaneity value from the state
// before it, not from the inputs' controls.
TEST(BerechnungsErgebnis, TakesLossModeAndSimultaneityFromThePriorState) {
  TBerechnungsZustand Vorher;
  Vorher.VerlustNachPv = VerlustAlsLeistungsverlust;
  Vorher.Gleichzeitigkeit = 50;
  // Bildlasten sets GleichzeitigkeitText to 100, yet the currents come out halved, because the run
  // uses Vorher.
  const TBerechnungsErgebnis E = BerechnungsErgebnis(Bildlasten(), Vorher);
  ASSERT_TRUE(E.Gelungen());
  ASSERT_FALSE(BerichtAus(E).empty());
  EXPECT_EQ(BerichtAus(E)[0].rfind("Pv_Max= ", 0), 0u);
  // (10 × percent) × 50 is 5 A, computed in the run's own order of operations.
  EXPECT_EQ(E.Werte[1].Strom.value(), (Extended(10) * konstanten::Prozent) * Extended(50));
  EXPECT_EQ(E.Zustand.VerlustNachPv, VerlustAlsLeistungsverlust);
  EXPECT_EQ(E.Zustand.Gleichzeitigkeit, Extended(50));
}

TEST(BerechnungsErgebnis, AConversionErrorKeepsItsPlaceAndTheStateItDidNotReach) {
  TStrangEingaben Falsch = Bildlasten();
  Falsch.Stromart = 1;
  Falsch.Verluste = "3.0";
  TBerechnungsZustand Vorher;
  // 7 marks the prior state, so the test can see that VerlustProzent was never overwritten.
  Vorher.VerlustProzent = 7;
  const TBerechnungsErgebnis E = BerechnungsErgebnis(Falsch, Vorher);
  ASSERT_TRUE(E.Fehler);
  EXPECT_EQ(E.Fehler->Meldung, "'3.0' ist kein gültiger Fließkommawert");
  ASSERT_TRUE(E.Fehler->Ort);
  EXPECT_EQ(E.Fehler->Ort->Feld, TEingabeFeld::Verlust);
  EXPECT_FALSE(E.Fehler->AndererFehler);
  // Only the report was emptied; the grid keeps the previous run.
  ASSERT_EQ(E.Ausgaben.size(), 1u);
  EXPECT_EQ(E.Ausgaben[0].Art, Art::BerichtLeeren);
  EXPECT_EQ(E.Zustand.Stromart, StromartDrehstrom);       // written before the error
  EXPECT_EQ(E.Zustand.TempFaktor, TemperaturFaktor(25));  // written before the error
  EXPECT_EQ(E.Zustand.VerlustProzent, Extended(7));       // not reached
  EXPECT_EQ(E.Rechenweg.back().Art, TSchrittArt::Fehler);

  TStrangEingaben Zelle = Bildlasten();
  // Zellen[1][2] is the cos phi text of the second load, reported below as row 2, column 3.
  Zelle.Zellen[1][2] = "x";
  const TBerechnungsErgebnis Z = BerechnungsErgebnis(Zelle);
  ASSERT_TRUE(Z.Fehler && Z.Fehler->Ort);
  EXPECT_EQ(Z.Fehler->Ort->Feld, TEingabeFeld::Zelle);
  EXPECT_EQ(Z.Fehler->Ort->Spalte, 3);
  EXPECT_EQ(Z.Fehler->Ort->Zeile, 2);
}

TEST(BerechnungsErgebnis, ADivisionByZeroKeepsTheGridWrittenBeforeIt) {
  TStrangEingaben Null = Bildlasten();
  // A loss of 0 % makes UvMax 0, and the cross-section from the moment then divides by it.
  Null.Verluste = "0";
  const TBerechnungsErgebnis E = BerechnungsErgebnis(Null);
  ASSERT_TRUE(E.Fehler);
  EXPECT_EQ(E.Fehler->Meldung, MeldungDivisionDurchNull);
  EXPECT_FALSE(E.Fehler->Ort);
  RecordingOutput Aus;
  AusgabeAnwenden(E.Ausgaben, Aus);
  EXPECT_TRUE(Aus.Bericht.empty());
  // The grid is written before the cross-section is computed, so its cells survive while the
  // report stays empty.
  EXPECT_EQ(Aus.Zelle(4, 1), "288 A*m");
  EXPECT_EQ(E.Werte.MomentIw.value(), Extended(460));   // reached before the error
  EXPECT_EQ(E.Werte.Querschnitt.value(), Extended(0));  // not reached
}

TEST(BerechnungsErgebnis, ARefusedInputRecordIsAnotherError) {
  TStrangEingaben Falsch = Bildlasten();
  // 6 names no installation method (0 to 5), so the input record is refused before any output or
  // step.
  Falsch.VerlegungsArt = 6;
  const TBerechnungsErgebnis E = BerechnungsErgebnis(Falsch);
  ASSERT_TRUE(E.Fehler);
  EXPECT_TRUE(E.Fehler->AndererFehler);
  EXPECT_TRUE(E.Ausgaben.empty());
  EXPECT_TRUE(E.Rechenweg.empty());
}

// Each formula gives the same bits in both number types; CheckedReal throws
// where Extended goes on with a non-finite value.
TEST(Formeln, SameBitsInBothNumberTypesAndTheMistakesAsFlags) {
  const Extended M = 460, Z = 12, A = 4, Halb = Extended(1) / Extended(2);
  for (int Stromart : {StromartWechselstrom, StromartDrehstrom}) {
    for (int NachPv : {VerlustAlsSpannungsfall, VerlustAlsLeistungsverlust}) {
      EXPECT_EQ(formel::QuerschnittVerlust<Extended>(Stromart, NachPv, M, Z),
                formel::QuerschnittVerlust<CheckedReal>(Stromart, NachPv, M, Z).value());
    }
    EXPECT_EQ(formel::Uv<Extended>(Stromart, M, A), formel::Uv<CheckedReal>(Stromart, M, A).value());
    EXPECT_EQ(formel::Pv<Extended>(Stromart, M, A), formel::Pv<CheckedReal>(Stromart, M, A).value());
    EXPECT_EQ(formel::Leistung<Extended>(Stromart, 400, 10, Halb),
              formel::Leistung<CheckedReal>(Stromart, 400, 10, Halb).value());
  }
  const Extended W3 = Quadratwurzel(Extended(3));
  // Drehstrom with 2 in place of √3, Wechselstrom with √3 in place of 2.
  EXPECT_EQ(formel::QuerschnittVerlust<Extended>(StromartDrehstrom, VerlustAlsSpannungsfall, M, Z, true),
            (M * Extended(2)) / (Z * Extended(56)));
  EXPECT_EQ(formel::Uv<Extended>(StromartWechselstrom, M, A, true), (W3 / (A * Extended(56))) * M);
  // The power loss has no factor to swap.
  EXPECT_EQ(formel::QuerschnittVerlust<Extended>(StromartDrehstrom, VerlustAlsLeistungsverlust, M, Z, true),
            formel::QuerschnittVerlust<Extended>(StromartDrehstrom, VerlustAlsLeistungsverlust, M, Z));
  // The mistake flag drops the percent step: 230 × 3 = 690 in place of 6.9 V.
  EXPECT_EQ(formel::UvMax<Extended>(230, 3, true), Extended(690));
  // With the flag the result stays the bare ratio 69 / 230.
  EXPECT_EQ(formel::VerlustProzentVon<Extended>(Extended(69), 230, true), Extended(69) / Extended(230));
  // The flagged single-phase power leaves out cos phi: 230 × 10 = 2300, with the half unused.
  EXPECT_EQ(formel::Leistung<Extended>(StromartWechselstrom, 230, 10, Halb, true), Extended(2300));

  EXPECT_THROW(formel::QuerschnittVerlust<CheckedReal>(0, 0, M, Extended(0)), TRechenFehler);
  EXPECT_TRUE(IstUnendlich(formel::QuerschnittVerlust<Extended>(0, 0, M, Extended(0))));
}

}  // namespace
