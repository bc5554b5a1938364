/*
 * Tests the individual checks of Nachweis on lines built with Leitung: ampacity and overload
 * protection and the scaling of Ir by grouping and temperature, the higher fusing current of small
 * gG fuses, the loss check, untabulated sizes, the fault-loop resistance with either conductor
 * temperature and a smaller protective conductor, and the disconnection condition without Zv,
 * without Ia, with a typed Ia and with Zs = 0. Each test runs Nachweis on a basis and inputs and
 * compares values through Text, so a missing value compares as "leer". Boundaries are probed with
 * values a millionth above the limit, showing that each comparison passes at equality.
 */
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "nachweis/nachweis.h"
#include "tests/nachweis/grundlagen.h"
#include "tests/support/extended_werte.h"
#include "zahlen/zahltext.h"

namespace {

// B2 Wechselstrom carries 32 A at 4 mm².
struct StromFall {
  // Name printed on failure, the two current texts and the expected statuses of both checks.
  const char* Name;
  const char* Iges;
  const char* Nennstrom;
  TPruefStatus Belastbarkeit, Ueberlastschutz;
};

// With one circuit and factor 1, Ir = Iz = 32 A in every case. "Ib above Iz" fails both checks,
// since Ib then also exceeds In.
TEST(Nachweis, AmpacityAndOverloadPassAtEquality) {
  using S = TPruefStatus;
  const std::vector<StromFall> Faelle = {
      {"Ib = In = Iz", "32", "32", S::Erfuellt, S::Erfuellt},
      {"Ib above Iz", "32,000001", "32", S::NichtErfuellt, S::NichtErfuellt},
      {"Ib = In below Iz", "25", "25", S::Erfuellt, S::Erfuellt},
      {"Ib above In", "25,000001", "25", S::Erfuellt, S::NichtErfuellt},
      {"In above Iz", "25", "32,000001", S::Erfuellt, S::NichtErfuellt},
  };
  for (const StromFall& F : Faelle) {
    const TNachweisErgebnis R = Nachweis(Leitung(3, 0, "4", F.Iges, F.Nennstrom), MitZv("0"));
    EXPECT_EQ(R.Meldung, "") << F.Name;
    EXPECT_EQ(Text(R.Ir), "32") << F.Name;
    EXPECT_EQ(Text(R.Iz), "32") << F.Name;
    EXPECT_EQ(R.Belastbarkeit.Status, F.Belastbarkeit) << F.Name;
    EXPECT_EQ(R.Ueberlastschutz.Status, F.Ueberlastschutz) << F.Name;
    // Belastbarkeit compares Ib against Iz; Ueberlastschutz carries In as its value.
    EXPECT_EQ(Text(R.Belastbarkeit.Wert), Text(R.Ib)) << F.Name;
    EXPECT_EQ(Text(R.Belastbarkeit.Grenze), "32") << F.Name;
    EXPECT_EQ(Text(R.Ueberlastschutz.Wert), Text(R.In)) << F.Name;
  }
}

TEST(Nachweis, GroupingAndTemperatureScaleIr) {
  // C Drehstrom, 10 mm²: the supplementary column holds 63 A above the 60 A.
  TNachweisGrundlage G = Leitung(4, 1, "10", "20", "20");
  G.TempFaktor = ZahlWert("0,94");
  TNachweisEingaben E;
  E.Anordnung = AnordnungWanne;
  E.Stromkreise = 13;  // takes the column of 16: 0,72
  const TNachweisErgebnis R = Nachweis(G, E);
  EXPECT_EQ(Text(R.Ir), "63");
  EXPECT_EQ(Text(R.Temperaturfaktor), "0,94");
  EXPECT_EQ(Text(R.Haeufungsfaktor), "0,72");
  // Traced: 63 · 0,94 = 59,22, then 59,22 · 0,72 = 42,6384 A.
  EXPECT_EQ(Text(R.Iz), "42,6384");  // (63 × 0,94) × 0,72 = 59,22 × 0,72
}

// A 13 A gG fuse uses 1,9 · In; from 16 A up, and for circuit breakers, 1,45 · In is used.
TEST(Nachweis, SmallGgFusesNeedTheirHigherFusingCurrent) {
  // A1 Wechselstrom, 1,5 mm²: Iz = 16,5 A, 1,45 × Iz = 23,925 A.
  TNachweisEingaben E = MitZv("0");
  const TNachweisErgebnis Gg13 = Nachweis(Leitung(0, 0, "1,5", "10", "13"), E);
  EXPECT_EQ(Text(Gg13.I2), "24,7");  // 1,9 × 13 > 23,925
  EXPECT_EQ(Text(Gg13.I2Grenze), "23,925");
  EXPECT_EQ(Gg13.Ueberlastschutz.Status, TPruefStatus::NichtErfuellt);
  EXPECT_FALSE(Gg13.Erfuellt);

  const TNachweisErgebnis Gg16 = Nachweis(Leitung(0, 0, "1,5", "10", "16"), E);
  EXPECT_EQ(Text(Gg16.I2), "23,2");  // 1,45 × 16 from 16 A up
  EXPECT_EQ(Gg16.Ueberlastschutz.Status, TPruefStatus::Erfuellt);

  E.Schutzorgan = SchutzorganLsB;
  const TNachweisErgebnis Ls13 = Nachweis(Leitung(0, 0, "1,5", "10", "13"), E);
  EXPECT_EQ(Text(Ls13.I2), "18,85");  // 1,45 × 13 for circuit breakers
  EXPECT_EQ(Ls13.Ueberlastschutz.Status, TPruefStatus::Erfuellt);
}

// Passes when the laid 4 mm² equals the loss-based size and fails when that size is larger by
// 0,0000001 mm².
TEST(Nachweis, LossPassesAtEquality) {
  EXPECT_EQ(Nachweis(Leitung(3, 0, "4", "20", "20", {10}, "4"), {}).Verlust.Status, TPruefStatus::Erfuellt);
  const TNachweisErgebnis R = Nachweis(Leitung(3, 0, "4", "20", "20", {10}, "4,0000001"), {});
  EXPECT_EQ(R.Verlust.Status, TPruefStatus::NichtErfuellt);
  EXPECT_EQ(Text(R.Verlust.Wert), "4");
  EXPECT_EQ(Text(R.Verlust.Grenze), "4,0000001");
}

// 95 mm² on method C has no table value, so Ir and Iz stay empty.
TEST(Nachweis, WithoutATableEntryTheCurrentChecksAreNotTabulated) {
  const TNachweisErgebnis R = Nachweis(Leitung(4, 0, "95", "250", "160", {10}, "80"), MitZv("0"));
  EXPECT_FALSE(R.Ir.has_value());
  EXPECT_FALSE(R.Iz.has_value());
  EXPECT_EQ(R.Belastbarkeit.Status, TPruefStatus::NichtTabelliert);
  EXPECT_EQ(R.Ueberlastschutz.Status, TPruefStatus::NichtTabelliert);
  EXPECT_EQ(R.Verlust.Status, TPruefStatus::Erfuellt);
  EXPECT_EQ(R.Abschaltbedingung.Status, TPruefStatus::Erfuellt);  // 230 V / (10 m of 95 mm²) is plenty
  EXPECT_FALSE(R.Erfuellt);
  // No gG rating reaches Ib = 250 A, so there is no In' and no recommendation.
  EXPECT_FALSE(R.EmpfehlungNennstrom.has_value());
  // Without In' no size can be tried, so the headline reports that none up to 70 mm² passes.
  EXPECT_EQ(R.Ueberschrift, "Nachweis nicht erfüllt – kein Querschnitt bis 70 mm² erfüllt den Nachweis");
}

// C Wechselstrom 2,5 mm², Iz = 29 A, In = 20 A, two sections of 10 m:
// L = 20 m, U0 = 230 V; automatically 0,4 s, Ia = 145 A.
TEST(Nachweis, TheLoopWithBothConductorTemperaturesAndASmallerProtectiveConductor) {
  // Expected texts for A_PE, the conductor factor c, R_Schleife and LMax.
  struct Fall {
    const char* Name;
    int Temperatur;
    const char* Schutzleiter;
    const char *APe, *c, *R, *LMax;
  };
  const std::vector<Fall> Faelle = {
      // R = (1 × 20) × (1/140 + 1/140) = 40/140; LMax = (230/145) / (2/140)
      {"20 °C", Leitertemperatur20, "", "2,5", "1", "0,285714285714286", "111,034482758621"},
      // R = (1,24 × 20) × (2/140) = 49,6/140; LMax = (230/145) × 140/2,48
      {"80 °C", Leitertemperatur80, "", "2,5", "1,24", "0,354285714285714", "89,5439377085651"},
      // R = 20 × (1/140 + 1/84) = 20 × 16/840 = 8/21; LMax = (230/145) × 840/16
      {"PE 1,5 mm²", Leitertemperatur20, "1,5", "1,5", "1", "0,380952380952381", "83,2758620689655"},
  };
  for (const Fall& F : Faelle) {
    TNachweisEingaben E;
    E.Leitertemperatur = F.Temperatur;
    E.SchutzleiterText = F.Schutzleiter;
    // LMax = ZsMax / (c · (1/(56 · A) + 1/(56 · A_PE))); for 20 °C: 1,5862 / (2/140) = 111,03 m.
    const TNachweisErgebnis R = Nachweis(Leitung(4, 0, "2,5", "20", "20"), E);
    EXPECT_EQ(Text(R.Leitungslaenge), "20") << F.Name;
    EXPECT_EQ(Text(R.U0), "230") << F.Name;
    EXPECT_EQ(Text(R.Schutzleiter), F.APe) << F.Name;
    EXPECT_EQ(Text(R.Leiterfaktor), F.c) << F.Name;
    EXPECT_EQ(Text(R.RSchleife), F.R) << F.Name;
    EXPECT_EQ(Text(R.Abschaltzeit), "0,4") << F.Name;
    EXPECT_EQ(Text(R.Ia), "145") << F.Name;
    EXPECT_EQ(Text(R.ZsMax), "1,58620689655172") << F.Name;      // 230 / 145
    EXPECT_EQ(Text(R.ZsMessung), "1,05747126436782") << F.Name;  // 460 / 435
    EXPECT_EQ(Text(R.LMax), F.LMax) << F.Name;
  }
}

// Without Zv the condition is not checked, yet the Nachweis counts as met and the headline names
// the missing Zv.
TEST(Nachweis, WithoutZvTheDisconnectionIsNotCheckedAndLMaxIsAnUpperBound) {
  const TNachweisErgebnis R = Nachweis(Leitung(4, 0, "2,5", "20", "20"), {});
  EXPECT_EQ(R.Abschaltbedingung.Status, TPruefStatus::NichtGeprueft);
  EXPECT_EQ(R.Abschaltbedingung.Grund, "Zv fehlt");
  EXPECT_FALSE(R.ZvBekannt);
  EXPECT_FALSE(R.Zs.has_value());
  EXPECT_FALSE(R.Ik.has_value());
  EXPECT_TRUE(R.LMax.has_value());
  EXPECT_TRUE(R.Erfuellt);
  EXPECT_EQ(R.Ueberschrift, "Nachweis erfüllt – Abschaltbedingung nicht geprüft: Zv fehlt");
  EXPECT_EQ(Text(R.EmpfehlungQuerschnitt), "2,5");  // a line that passes keeps its own
  EXPECT_EQ(Text(R.EmpfehlungNennstrom), "20");
}

// Ia and the values derived from it stay empty, while Zs and Ik are still computed from Zv.
TEST(Nachweis, AFuseWithoutIaIsNotCheckedForDisconnection) {
  // 21 A, a rating of MaxSicherung that the data do not hold.
  const TNachweisErgebnis R = Nachweis(Leitung(4, 0, "2,5", "20", "21"), MitZv("0,3"));
  EXPECT_FALSE(R.Ia.has_value());
  EXPECT_FALSE(R.ZsMax.has_value());
  EXPECT_FALSE(R.ZsMessung.has_value());
  EXPECT_FALSE(R.LMax.has_value());
  EXPECT_TRUE(R.Zs.has_value());
  EXPECT_TRUE(R.Ik.has_value());
  EXPECT_EQ(R.Abschaltbedingung.Status, TPruefStatus::NichtGeprueft);
  EXPECT_EQ(R.Abschaltbedingung.Grund, "Ia unbekannt");
  EXPECT_EQ(R.Ueberschrift, "Nachweis erfüllt – Abschaltbedingung nicht geprüft: Ia unbekannt");
  // Chosen 0,4 s: gG 80 A has no value there.
  TNachweisEingaben E = MitZv("0,3");
  // The short disconnection time is chosen instead of the automatic one.
  E.Abschaltzeit = AbschaltzeitKurz;
  EXPECT_FALSE(Nachweis(Leitung(4, 0, "25", "70", "80"), E).Ia.has_value());
  E.Schutzorgan = SchutzorganLsC;  // LS have no 35 A
  EXPECT_FALSE(Nachweis(Leitung(4, 0, "6", "30", "35"), E).Ia.has_value());
}

// Zv 2 Ω with a zero-length line gives Ik exactly equal to the typed Ia, so the check must pass at
// equality.
TEST(Nachweis, DisconnectionPassesAtEqualityAndWithATypedIa) {
  // No line length: Zs = Zv = 2 Ω, Ik = 230 / 2 = 115 A.
  TNachweisEingaben E = MitZv("2");
  E.IaText = "115";
  TNachweisErgebnis R = Nachweis(Leitung(4, 0, "2,5", "20", "20", {0}), E);
  EXPECT_TRUE(R.IaGetippt);
  EXPECT_EQ(Text(R.Ia), "115");
  EXPECT_EQ(Text(R.Zs), "2");
  EXPECT_EQ(Text(R.Ik), "115");
  EXPECT_EQ(Text(R.ZsMax), "2");  // 230 / 115
  // LMax = (ZsMax − Zv) / …, and 2 − 2 = 0.
  EXPECT_EQ(Text(R.LMax), "0");   // (2 - 2) / ...
  EXPECT_EQ(R.Abschaltbedingung.Status, TPruefStatus::Erfuellt);
  EXPECT_EQ(Text(R.Abschaltbedingung.Wert), "115");
  EXPECT_EQ(Text(R.Abschaltbedingung.Grenze), "115");
  EXPECT_EQ(R.Ueberschrift, "Nachweis erfüllt");

  E.IaText = "115,0001";
  R = Nachweis(Leitung(4, 0, "2,5", "20", "20", {0}), E);
  EXPECT_EQ(R.Abschaltbedingung.Status, TPruefStatus::NichtErfuellt);
  // ZsMax = 230 / 115,0001 falls below Zv = 2 Ω; LMax is then 0 rather than negative.
  EXPECT_EQ(Text(R.LMax), "0");  // at least 0
  EXPECT_FALSE(R.Erfuellt);
}

// Zero line length and Zv 0 give Zs = 0: Ik stays empty, IkUnbegrenzt is set and the condition
// passes.
TEST(Nachweis, ZsZeroIsUnlimitedAndPasses) {
  const TNachweisErgebnis R = Nachweis(Leitung(4, 0, "2,5", "20", "20", {0, 0}), MitZv("0"));
  EXPECT_EQ(Text(R.Zs), "0");
  EXPECT_FALSE(R.Ik.has_value());
  EXPECT_TRUE(R.IkUnbegrenzt);
  EXPECT_EQ(R.Abschaltbedingung.Status, TPruefStatus::Erfuellt);
  EXPECT_EQ(R.Ueberschrift, "Nachweis erfüllt");
}

// Three-phase lines use U0 = U / √3 with 400 V from Leitung.
TEST(Nachweis, DrehstromTakesThePhaseVoltage) {
  // 400 V / √3 = 230,940107675850...
  const TNachweisErgebnis R = Nachweis(Leitung(4, 1, "2,5", "20", "20"), {});
  EXPECT_EQ(Text(R.U0), "230,94010767585");
}

}  // namespace
