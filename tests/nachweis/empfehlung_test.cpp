#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "nachweis/nachweis.h"
#include "nachweis/zeilen.h"
#include "tests/nachweis/grundlagen.h"
#include "zahlen/zahltext.h"

namespace {

// "Aufgabe: 30.25" with the defaults (gG, gebündelt, 1 circuit, 80 °C, no Zv):
//   Ir = 60 A (A2 Wechselstrom, 16 mm²), f_T = f_H = 1, Iz = 60 A;
//   Ib = 52,606 A ≤ 60 A, but In = 50 A < Ib: overload protection fails.
//   L = 14 + 16 + 20 = 50 m, U0 = 230 V, A_PE = 16 mm², c = 1,24:
//   R = (1,24 × 50) × (2 / 896) = 124 / 896 = 0,138392857142857... Ω.
//   In = 50 A > 32 A: 5 s, Ia = 250 A; ZsMax = 230 / 250 = 0,92 Ω;
//   ZsMessung = 460 / 750 = 0,6133... Ω; LMax = 0,92 / (1,24 × 2 / 896) = 332,387... m.
//   In' = 63 A; Iz(16) = 60 < 63, Iz(25) = 80 ≥ 63 and 25 ≥ 10,82: 25 mm².
TEST(NachweisZeilen, Aufgabe30_25WithTheDefaults) {
  const std::vector<std::string> Erwartet = {
      "Haeufungsfaktor\t1\t",
      "Temperaturfaktor\t1\t",
      "Ir\t60\tA",
      "Iz\t60\tA",
      "Ib\t52,6063623042157\tA",
      "In\t50\tA",
      "Belastbarkeit\tja\t",
      "Ueberlastschutz\tnein\t",
      "Verlust\tja\t",
      "Leitungslaenge\t50\tm",
      "U0\t230\tV",
      "Schutzleiter\t16\tmm²",
      "RSchleife\t0,138392857142857\tΩ",
      "Abschaltzeit\t5\ts",
      "Ia\t250\tA",
      "ZsMax\t0,92\tΩ",
      "ZsMessung\t0,613333333333333\tΩ",
      "Zs\t\tΩ",
      "Ik\t\tA",
      "LMax\t332,387096774194\tm",
      "Abschaltbedingung\t\t",
      "Erfuellt\tnein\t",
      "EmpfehlungQuerschnitt\t25\tmm²",
      "EmpfehlungNennstrom\t63\tA",
  };
  const TNachweisErgebnis R = Nachweis(Aufgabe30_25(), {});
  std::vector<std::string> Zeilen;
  for (const TNachweisZeile& Z : NachweisZeilen(R)) Zeilen.push_back(NachweisZeileText(Z));
  EXPECT_EQ(Zeilen, Erwartet);
  EXPECT_EQ(R.Ueberschrift, "Nachweis nicht erfüllt – Empfehlung: 25 mm², 63 A");
}

// With Zv the recommendation must also trip in time: In' = 63 A, 5 s, Ia(63) = 320 A;
// R(A') = 62 × 2 / (56 × A') = 124 / (56 × A').
//   Zv 0,5:  Ik(25) = 230 / (0,5 + 0,08857) = 390,8 A ≥ 320: 25 mm².
//   Zv 0,65: Ik(25) = 230 / 0,73857 = 311,4 A < 320; Ik(35) = 230 / 0,71327 = 322,5 A: 35 mm².
//   Zv 0,7:  Ik(70) = 230 / (0,7 + 0,03163) = 314,4 A < 320: nothing up to 70 mm².
TEST(Empfehlung, Aufgabe30_25WithZv) {
  struct Fall {
    const char* Zv;
    const char* Ik;  // of the line as laid, 16 mm²
    const char* Querschnitt;
    const char* Ueberschrift;
  };
  const std::vector<Fall> Faelle = {
      {"0,5", "360,27972027972", "25", "Nachweis nicht erfüllt – Empfehlung: 25 mm², 63 A"},
      {"0,65", "291,732729331823", "35", "Nachweis nicht erfüllt – Empfehlung: 35 mm², 63 A"},
      {"0,7", "274,33439829606", "leer",
       "Nachweis nicht erfüllt – kein Querschnitt bis 70 mm² erfüllt den Nachweis"},
  };
  for (const Fall& F : Faelle) {
    const TNachweisErgebnis R = Nachweis(Aufgabe30_25(), MitZv(F.Zv));
    EXPECT_EQ(Text(R.Ik), F.Ik) << F.Zv;
    EXPECT_EQ(R.Abschaltbedingung.Status, TPruefStatus::Erfuellt) << F.Zv;  // 250 A of the run's own fuse
    EXPECT_EQ(Text(R.EmpfehlungQuerschnitt), F.Querschnitt) << F.Zv;
    EXPECT_EQ(R.Ueberschrift, F.Ueberschrift) << F.Zv;
  }
}

// A typed Ia belongs to the run's own fuse: the recommendation keeps the
// data's Ia(63 A) = 320 A.
TEST(Empfehlung, ATypedIaDoesNotEnterTheRecommendation) {
  TNachweisEingaben E = MitZv("0,65");
  E.IaText = "100";
  const TNachweisErgebnis R = Nachweis(Aufgabe30_25(), E);
  EXPECT_EQ(Text(R.EmpfehlungQuerschnitt), "35");
  // A typed protective conductor does: with A_PE = 1,5 mm² no size comes near 320 A.
  E.SchutzleiterText = "1,5";
  EXPECT_FALSE(Nachweis(Aufgabe30_25(), E).EmpfehlungQuerschnitt.has_value());
}

// "Aufgabe: 30.36": Ir = 88 A (A2 Drehstrom, 35 mm²), Iz = 88 A; Ib = 83,24 A,
// In = 80 A < Ib. In' = 100 A; Iz(35) = 88 < 100, Iz(50) = 105: 50 mm².
// U0 = 400 / √3 = 230,94 V, L = 105 m, c × L = 130,2 m; 5 s, Ia(100) = 580 A.
//   Zv 0,3:  R(50) = 130,2 × 2 / 2800 = 0,093, Ik = 230,94 / 0,393 = 587,6 A ≥ 580: 50 mm².
//   Zv 0,31: Ik(50) = 230,94 / 0,403 = 573,1 A < 580; R(70) = 0,06643, Ik = 613,5 A: 70 mm².
TEST(Empfehlung, Aufgabe30_36) {
  const TNachweisErgebnis R = Nachweis(Aufgabe30_36(), {});
  EXPECT_EQ(Text(R.Ir), "88");
  EXPECT_EQ(R.Belastbarkeit.Status, TPruefStatus::Erfuellt);
  EXPECT_EQ(R.Ueberlastschutz.Status, TPruefStatus::NichtErfuellt);
  EXPECT_EQ(Text(R.U0), "230,94010767585");
  EXPECT_EQ(Text(R.Leitungslaenge), "105");
  EXPECT_EQ(Text(R.RSchleife), "0,132857142857143");  // 130,2 × 2 / 1960
  EXPECT_EQ(Text(R.Ia), "425");
  EXPECT_EQ(Text(R.ZsMax), "0,54338848864906");
  EXPECT_EQ(R.Ueberschrift, "Nachweis nicht erfüllt – Empfehlung: 50 mm², 100 A");

  EXPECT_EQ(Nachweis(Aufgabe30_36(), MitZv("0,3")).Ueberschrift,
            "Nachweis nicht erfüllt – Empfehlung: 50 mm², 100 A");
  EXPECT_EQ(Nachweis(Aufgabe30_36(), MitZv("0,31")).Ueberschrift,
            "Nachweis nicht erfüllt – Empfehlung: 70 mm², 100 A");

  // Circuit breakers: In' = 100 A as well, C trips at 1000 A, which 70 mm²
  // does not reach with Zv 0,31 (613,5 A).
  TNachweisEingaben E = MitZv("0,31");
  E.Schutzorgan = SchutzorganLsC;
  const TNachweisErgebnis Ls = Nachweis(Aufgabe30_36(), E);
  EXPECT_EQ(Text(Ls.Ia), "800");  // 10 × 80 A for the run's own breaker
  EXPECT_FALSE(Ls.EmpfehlungQuerschnitt.has_value());
}

// Grouping makes the recommendation larger: 4 circuits bundled, f_H = 0,65,
// Iz(A') = Ir × 0,65 ≥ 63 needs Ir ≥ 96,9: A2 Wechselstrom 35 mm² carries 98 A.
TEST(Empfehlung, GroupingEntersIzOfEveryCrossSection) {
  TNachweisEingaben E;
  E.Stromkreise = 4;
  const TNachweisErgebnis R = Nachweis(Aufgabe30_25(), E);
  EXPECT_EQ(Text(R.Iz), "39");  // 60 × 0,65
  EXPECT_EQ(R.Belastbarkeit.Status, TPruefStatus::NichtErfuellt);
  EXPECT_EQ(R.Ueberschrift, "Nachweis nicht erfüllt – Empfehlung: 35 mm², 63 A");
}

// The loss-based cross-section bounds A' from below: 25 mm² would carry 63 A.
TEST(Empfehlung, TheLossBasedCrossSectionStillHolds) {
  TNachweisGrundlage G = Aufgabe30_25();
  G.QuerschnittVerlust = ZahlWert("25,1");
  EXPECT_EQ(Nachweis(G, {}).Ueberschrift, "Nachweis nicht erfüllt – Empfehlung: 35 mm², 63 A");
}

// A1 Wechselstrom, Ib = 12 A, laid 1,5 mm² with 10 A (Ib above In). In' = 13 A:
// gG needs 1,9 × 13 = 24,7 ≤ 1,45 × Iz, so Iz ≥ 17,03: 1,5 mm² (16,5 A)
// does not do, 2,5 mm² (21 A) does. A circuit breaker of 13 A needs Iz ≥ 13 only.
TEST(Empfehlung, SmallGgFusesNeedTheLargerCrossSection) {
  const TNachweisGrundlage G = Leitung(0, 0, "1,5", "12", "10");
  EXPECT_EQ(Nachweis(G, {}).Ueberschrift, "Nachweis nicht erfüllt – Empfehlung: 2,5 mm², 13 A");
  TNachweisEingaben E;
  E.Schutzorgan = SchutzorganLsB;
  EXPECT_EQ(Nachweis(G, E).Ueberschrift, "Nachweis nicht erfüllt – Empfehlung: 1,5 mm², 13 A");
}

TEST(NachweisZeilen, AnEmptyUnitStillEndsWithATab) {
  EXPECT_EQ(NachweisZeileText({"Verlust", "ja", ""}), "Verlust\tja\t");
  EXPECT_EQ(NachweisZeileText({"Ir", "", "A"}), "Ir\t\tA");
  // Not tabulated, and Ik of an unlimited loop is empty.
  TNachweisEingaben E = MitZv("0");
  TNachweisGrundlage G = Leitung(4, 0, "95", "200", "200", {0});
  const std::vector<TNachweisZeile> Z = NachweisZeilen(Nachweis(G, E));
  ASSERT_EQ(Z.size(), 24u);
  EXPECT_EQ(NachweisZeileText(Z[2]), "Ir\t\tA");
  EXPECT_EQ(NachweisZeileText(Z[6]), "Belastbarkeit\tnicht tabelliert\t");
  EXPECT_EQ(NachweisZeileText(Z[7]), "Ueberlastschutz\tnicht tabelliert\t");
  EXPECT_EQ(NachweisZeileText(Z[14]), "Ia\t\tA");  // 200 A has no Ia
  EXPECT_EQ(NachweisZeileText(Z[17]), "Zs\t0\tΩ");
  EXPECT_EQ(NachweisZeileText(Z[18]), "Ik\t\tA");
  EXPECT_EQ(NachweisZeileText(Z[20]), "Abschaltbedingung\t\t");
}

}  // namespace
