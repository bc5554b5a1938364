// The level "nachweis": its table over thousands of tasks, the mix of
// outcomes, every question's value from the Nachweis of the task's
// calculation, the follow-on errors of its steps and its named mistakes.

#include <gtest/gtest.h>

#include <cctype>
#include <functional>
#include <map>
#include <set>

#include "calc/berechnungs_ergebnis.h"
#include "nachweis/grundlage_aus_ergebnis.h"
#include "nachweis/nachweis.h"
#include "nachweis/referenzdaten.h"
#include "nachweis/zeilen.h"
#include "uebung/aufgabe.h"
#include "uebung/bewertung.h"
#include "uebung/bewertung_text.h"
#include "uebung/generator.h"
#include "uebung/nachweis_nachrechnen.h"
#include "uebung/rundung.h"
#include "uebung/uebungsblatt.h"
#include "zahlen/zahltext.h"

namespace {

constexpr int Tasks = 3000;

int Number(int n) { return n == 0 ? GroessteNummer : 1 + static_cast<int>((n * 7919LL) % GroessteNummer); }

bool InSteps(int Value, int From, int To, int Step) {
  return Value >= From && Value <= To && (Value - From) % Step == 0;
}

// The Nachweis as the calculator makes it for the task's inputs, typed as a
// trainee would type them into the form.
TNachweisErgebnis CalculatorNachweis(const TUebungsEingaben& E) {
  const TBerechnungsErgebnis R = BerechnungsErgebnis(BerechnungsEingabe(E), BerechnungsZustand(E));
  TNachweisEingaben N;
  N.Anordnung = E.Nachweis->Anordnung;
  N.Stromkreise = E.Nachweis->Stromkreise;
  N.Schutzorgan = E.Nachweis->Schutzorgan;
  const int Zv = E.Nachweis->ZvHundertstel;
  N.ZvText = "0," + std::to_string(Zv / 10) + std::to_string(Zv % 10);
  return Nachweis(*NachweisGrundlage(R), N);
}

bool Passed(const TNachweisPruefung& P) { return P.Status == TPruefStatus::Erfuellt; }

TEST(NachweisLevel, ThousandsOfTasksKeepTheTableAndTheMix) {
  int Failing = 0, Belastbarkeit = 0, Ueberlast = 0, Abschaltung = 0;
  std::set<int> Organs, Arrangements, Circuits, Zv;
  bool ThreePhase = false;
  for (int n = 0; n < Tasks; ++n) {
    const int Nummer = Number(n);
    SCOPED_TRACE(Nummer);
    const TUebungsEingaben E = AufgabenEingaben(TStufe::Nachweis, Nummer);
    ASSERT_TRUE(E.Nachweis.has_value());
    const TUebungsNachweis& N = *E.Nachweis;
    const auto Loads = static_cast<int>(E.Lasten.size());
    EXPECT_TRUE(Loads >= 1 && Loads <= 4);
    for (const TUebungsLast& L : E.Lasten) {
      EXPECT_TRUE(L.StromZehntel >= 5 && L.StromZehntel <= 320);
      EXPECT_TRUE(L.LaengeMeter >= 2 && L.LaengeMeter <= 60);
      EXPECT_TRUE(InSteps(L.CosPhiHundertstel, 80, 100, 5));
    }
    EXPECT_EQ(E.Spannung, E.Stromart == StromartDrehstrom ? 400 : 230);
    EXPECT_EQ(E.VerlustNachPv, VerlustAlsSpannungsfall);
    EXPECT_TRUE(InSteps(E.VerlustZehntelProzent, 20, 50, 5));
    EXPECT_TRUE(InSteps(E.Temperatur, 20, 40, 5));
    EXPECT_EQ(E.Gleichzeitigkeit, 100);
    EXPECT_TRUE(E.VerlegungsArt >= 0 && E.VerlegungsArt <= 5);
    EXPECT_TRUE(N.Anordnung >= 0 && N.Anordnung < AnzahlAnordnungen);
    EXPECT_TRUE(N.Anordnung == AnordnungGebuendelt || E.VerlegungsArt == 4 || E.VerlegungsArt == 5);
    EXPECT_TRUE(N.Stromkreise >= 1 && N.Stromkreise <= 9);
    EXPECT_TRUE(N.Schutzorgan == SchutzorganGg || N.Schutzorgan == SchutzorganLsB ||
                N.Schutzorgan == SchutzorganLsC);
    EXPECT_TRUE(InSteps(N.ZvHundertstel, 10, 80, 5));
    const TNachweisEingaben Inputs = NachweisEingaben(E);
    EXPECT_EQ(Inputs.Abschaltzeit, AbschaltzeitAutomatisch);
    EXPECT_EQ(Inputs.Leitertemperatur, Leitertemperatur80);
    EXPECT_EQ(Inputs.SchutzleiterText, "");
    EXPECT_EQ(Inputs.IaText, "");

    // Left out: a warning of the run, a fuse without Ia, above 70 mm², no recommendation.
    const TNachweisErgebnis R = CalculatorNachweis(E);
    ASSERT_EQ(R.Meldung, "");
    EXPECT_FALSE(Loesen(E).Warnung);
    EXPECT_LE(*R.Verlust.Wert, Extended(70));
    ASSERT_TRUE(R.Ia && R.Ir && R.Ik && R.EmpfehlungQuerschnitt && R.EmpfehlungNennstrom);
    for (int Without : {21, 107, 200}) EXPECT_NE(*R.In, Extended(Without));

    Failing += !R.Erfuellt;
    Belastbarkeit += !Passed(R.Belastbarkeit);
    Ueberlast += !Passed(R.Ueberlastschutz);
    Abschaltung += !Passed(R.Abschaltbedingung);
    Organs.insert(N.Schutzorgan);
    Arrangements.insert(N.Anordnung);
    Circuits.insert(N.Stromkreise);
    Zv.insert(N.ZvHundertstel);
    ThreePhase |= E.Stromart == StromartDrehstrom;
  }
  EXPECT_GT(Failing, Tasks * 4 / 10);  // about half
  EXPECT_LT(Failing, Tasks * 6 / 10);
  for (int Count : {Belastbarkeit, Ueberlast, Abschaltung}) EXPECT_GE(Count, Tasks / 10);
  EXPECT_EQ(Organs.size(), 3u);
  EXPECT_EQ(Arrangements.size(), 5u);
  EXPECT_EQ(Circuits.size(), 9u);
  EXPECT_EQ(Zv.size(), 15u);
  EXPECT_TRUE(ThreePhase);
}

// Every question, in its order, with the value and unit that the Nachweis's
// command line prints for the same key, and the line's own three values.
TEST(NachweisLevel, EveryValueIsTheCalculatorsNachweis) {
  const std::vector<std::string> Keys = {"Iges",
                                         "Querschnitt",
                                         "Nennstrom",
                                         "Haeufungsfaktor",
                                         "Iz",
                                         "Ueberlastschutz",
                                         "Leitungslaenge",
                                         "RSchleife",
                                         "Zs",
                                         "Ik",
                                         "Ia",
                                         "Abschaltbedingung",
                                         "Erfuellt",
                                         "EmpfehlungQuerschnitt",
                                         "EmpfehlungNennstrom"};
  for (int n = 0; n < 300; ++n) {
    const int Nummer = Number(n);
    SCOPED_TRACE(Nummer);
    const TUebungsAufgabe A = UebungsAufgabe(TStufe::Nachweis, Nummer);
    std::map<std::string, TNachweisZeile> Lines;
    for (const TNachweisZeile& Z : NachweisZeilen(CalculatorNachweis(A.Eingaben))) Lines[Z.Schluessel] = Z;
    ASSERT_EQ(A.Fragen.size(), Keys.size());
    for (std::size_t i = 0; i < Keys.size(); ++i) {
      const TFrage& F = A.Fragen[i];
      ASSERT_EQ(F.Schluessel, Keys[i]);
      if (i < 3) continue;
      EXPECT_EQ(LoesungsText(F), Lines[F.Schluessel].Wert) << F.Schluessel;
      EXPECT_EQ(F.Einheit, Lines[F.Schluessel].Einheit) << F.Schluessel;
    }
    EXPECT_EQ(LoesungsText(A.Fragen[0]), Lines["Ib"].Wert);
    EXPECT_EQ(LoesungsText(A.Fragen[2]), Lines["In"].Wert);
    EXPECT_EQ(LoesungsText(A.Fragen[1]), ZahlText(*A.Loesung.Nachweis->Verlust.Wert));
  }
}

// The steps worked out again from the Nachweis's own values, as the follow-on
// errors work them from a trainee's, give its results to the bit.
TEST(NachweisLevel, StepsFromItsOwnValuesGiveTheNachweisToTheBit) {
  for (int n = 0; n < 300; ++n) {
    const TUebungsAufgabe A = UebungsAufgabe(TStufe::Nachweis, Number(n));
    SCOPED_TRACE(A.Nummer);
    const TLoesung& L = A.Loesung;
    const TNachweisErgebnis& R = *L.Nachweis;
    EXPECT_TRUE(*IzMit(L, *R.Haeufungsfaktor) == *R.Iz);
    EXPECT_EQ(*UeberlastschutzMit(L, *R.Iz), R.Ueberlastschutz.Status == TPruefStatus::Erfuellt);
    EXPECT_TRUE(*RSchleifeMit(L, *R.Leitungslaenge) == *R.RSchleife);
    EXPECT_TRUE(*ZsMit(L, *R.RSchleife) == *R.Zs);
    EXPECT_TRUE(*IkMit(L, *R.Zs) == *R.Ik);
    EXPECT_EQ(*AbschaltungMit(*R.Ik, *R.Ia), R.Abschaltbedingung.Status == TPruefStatus::Erfuellt);
  }
}

// The window's picture loads (10 A/12 m, 8 A/8 m, 6 A/10 m) on B2, 230 V,
// 25 °C, with 4 circuits bundled, gG and Zv = 0,35 Ω, worked by hand:
// Iges 24 A on 2,5 mm² with 20 A; f_H 0,65, Iz = 24 A · 1 · 0,65 = 15,6 A, so
// no overload protection; L = 30 m, R = 1,24 · 30 m · 2 / (56 · 2,5 mm²) =
// 0,531 Ω, Zs = 0,881 Ω, Ik = 230 V / Zs = 260,94 A ≥ Ia(20 A, 0,4 s) = 145 A;
// recommended 25 A (the next gG above 24 A) on 6 mm² (40 A · 0,65 = 26 A).
TUebungsEingaben Picture() {
  TUebungsEingaben E;
  E.Lasten = {{100, 12, 100}, {80, 8, 100}, {60, 10, 100}};
  E.Nachweis = TUebungsNachweis{AnordnungGebuendelt, 4, SchutzorganGg, 35};
  return E;
}

TEST(NachweisLevel, HandWorkedTask) {
  const TUebungsAufgabe A = UebungsAufgabe(TStufe::Nachweis, 1, Picture());
  const std::map<std::string, std::string> Expected = {{"Iges", "24,00"},
                                                       {"Querschnitt", "2,5"},
                                                       {"Nennstrom", "20"},
                                                       {"Haeufungsfaktor", "0,650"},
                                                       {"Iz", "15,60"},
                                                       {"Ueberlastschutz", "nein"},
                                                       {"Leitungslaenge", "30,00"},
                                                       {"RSchleife", "0,531"},
                                                       {"Zs", "0,881"},
                                                       {"Ik", "260,94"},
                                                       {"Ia", "145,00"},
                                                       {"Abschaltbedingung", "ja"},
                                                       {"Erfuellt", "nein"},
                                                       {"EmpfehlungQuerschnitt", "6"},
                                                       {"EmpfehlungNennstrom", "25"}};
  std::vector<std::string> Answers;
  for (const TFrage& F : A.Fragen) {
    EXPECT_EQ(GerundeteLoesung(F), Expected.at(F.Schluessel)) << F.Schluessel;
    Answers.push_back(GerundeteLoesung(F));
  }
  EXPECT_EQ(A.Fragen[3].Text, "Wie groß ist der Häufungsfaktor f_H (auf drei Nachkommastellen)?");
  EXPECT_TRUE(
      A.Fragen[7].Text.ends_with("R_Schleife der Fehlerschleife in der Leitung (in Ω, auf drei "
                                 "Nachkommastellen)?"));
  const TBewertung B = Bewerten(A, Answers);
  EXPECT_EQ(B.Zusammenfassung.Richtig, 15);
  // With the units typed, in their usual spellings.
  Answers[7] = "0,531 Ohm";
  Answers[6] = "30 m";
  EXPECT_EQ(Bewerten(A, Answers).Zusammenfassung.Richtig, 15);
}

TEST(NachweisLevel, TheTextGivesTheTablesData) {
  const TUebungsAufgabe A = UebungsAufgabe(TStufe::Nachweis, 1, Picture());
  for (const char* Part : {"mit 3 weiteren Stromkreisen zusammen (Anordnung „Gebündelt, in Rohr oder Kanal",
                           "Schmelzsicherung gG", "Zv = 0,35 Ω", "4: 0,65", "2,5 mm²: 24 A", "70 mm²: 178 A",
                           "für 0,4 s: 6 A: 47 A", "20 A: 145 A", "für 5 s: 6 A: 27 A"})
    EXPECT_NE(A.Text.find(Part), std::string::npos) << Part;
  EXPECT_EQ(A.Text.find("95 mm²"), std::string::npos);
}

// The task's answers, rounded as asked, with some replaced.
class Sheet {
 public:
  explicit Sheet(const TUebungsAufgabe& A) : A_(A) {
    for (const TFrage& F : A.Fragen) Texts_.push_back(GerundeteLoesung(F));
  }
  const TFrage& Question(const std::string& Key) const { return A_.Fragen[Index(Key)]; }
  Sheet& Set(const std::string& Key, const std::string& Text) {
    Texts_[Index(Key)] = Text;
    return *this;
  }
  TFragenBewertung Marked(const std::string& Key) const { return Bewerten(A_, Texts_).Fragen[Index(Key)]; }

 private:
  std::size_t Index(const std::string& Key) const {
    for (std::size_t i = 0; i < A_.Fragen.size(); ++i)
      if (A_.Fragen[i].Schluessel == Key) return i;
    ADD_FAILURE() << Key;
    return 0;
  }
  const TUebungsAufgabe& A_;
  std::vector<std::string> Texts_;
};

std::string Round(Extended Value, int Digits) { return GerundetText(Value, Digits); }

// A task of the level that fits, searched from number 1.
TUebungsAufgabe TaskWhere(const std::function<bool(const TUebungsAufgabe&)>& Fits) {
  for (int Nummer = 1; Nummer < 2000; ++Nummer) {
    TUebungsAufgabe A = UebungsAufgabe(TStufe::Nachweis, Nummer);
    if (Fits(A)) return A;
  }
  ADD_FAILURE() << "no task";
  return UebungsAufgabe(TStufe::Nachweis, 1);
}

// Each follow-on error: a wrong but plausible earlier value, and the later
// value worked by hand from it, is a follow-on error; the same from a value 20
// times the exact one is wrong. The task fails the overload check on Iz alone
// (Ib ≤ In), so a larger Iz turns it.
TEST(NachweisLevel, EachFollowOnErrorAndNoneFromAnImplausibleAnswer) {
  const TUebungsAufgabe A = TaskWhere([](const TUebungsAufgabe& T) {
    return T.Loesung.Nachweis->Ueberlastschutz.Status == TPruefStatus::NichtErfuellt;
  });
  SCOPED_TRACE(A.Nummer);
  const TNachweisErgebnis& R = *A.Loesung.Nachweis;
  const Extended Zv = Extended(A.Eingaben.Nachweis->ZvHundertstel) / Extended(100);
  const Extended ProMeter = *R.Leiterfaktor * Extended(2) / (Extended(56) * A.Loesung.Querschnitt);
  const std::string Ja = "ja", Nein = "nein";
  struct TCase {
    const char* Earlier;
    int Digits;
    const char* Later;
    std::function<Extended(Extended)> Wrong;         // a plausible wrong earlier value from the exact one
    std::function<std::string(Extended)> LaterFrom;  // the later answer from the earlier value
  };
  const auto Double = [](Extended x) { return x * Extended(2); };
  const std::vector<TCase> Cases = {
      {"Haeufungsfaktor", 3, "Iz", Double,
       [&](Extended f) { return Round(*R.Ir * *R.Temperaturfaktor * f, 2); }},
      {"Iz", 2, "Ueberlastschutz", [&](Extended) { return *R.In * Extended(3) / Extended(2); },
       [&](Extended Iz) {
         return *R.Ib <= *R.In && *R.In <= Iz && *R.I2 <= Iz * Extended(145) / Extended(100) ? Ja : Nein;
       }},
      {"Leitungslaenge", 2, "RSchleife", Double, [&](Extended L) { return Round(L * ProMeter, 3); }},
      {"RSchleife", 3, "Zs", Double, [&](Extended Rs) { return Round(Zv + Rs, 3); }},
      {"Zs", 3, "Ik", Double, [&](Extended Zs) { return Round(*R.U0 / Zs, 2); }},
      {"Ia", 2, "Abschaltbedingung",
       [&](Extended Ia) { return *R.Ik >= Ia ? *R.Ik * Extended(3) / Extended(2) : *R.Ik / Extended(2); },
       [&](Extended Ia) { return *R.Ik >= Ia ? Ja : Nein; }},
      {"Ik", 2, "Abschaltbedingung",
       [&](Extended Ik) { return Ik >= *R.Ia ? *R.Ia / Extended(2) : *R.Ia * Extended(3) / Extended(2); },
       [&](Extended Ik) { return Ik >= *R.Ia ? Ja : Nein; }},
  };
  for (const TCase& C : Cases) {
    SCOPED_TRACE(std::string(C.Earlier) + " -> " + C.Later);
    Sheet S(A);
    const Extended Wrong = C.Wrong(S.Question(C.Earlier).Wert);
    const std::string Later = C.LaterFrom(Wrong);
    ASSERT_NE(Later, GerundeteLoesung(S.Question(C.Later)));
    S.Set(C.Earlier, Round(Wrong, C.Digits)).Set(C.Later, Later);
    EXPECT_EQ(S.Marked(C.Earlier).Urteil, TUrteil::Falsch);
    EXPECT_EQ(S.Marked(C.Later).Urteil, TUrteil::Folgefehler);

    const Extended Absurd = S.Question(C.Earlier).Wert * Extended(20);
    const std::string FromAbsurd = C.LaterFrom(Absurd);
    if (FromAbsurd == GerundeteLoesung(S.Question(C.Later))) continue;  // a yes/no that stays right
    S.Set(C.Earlier, Round(Absurd, C.Digits)).Set(C.Later, FromAbsurd);
    EXPECT_EQ(S.Marked(C.Later).Urteil, TUrteil::Falsch);
  }
  // No follow-on beyond these: Erfuellt stays wrong after a wrong Ueberlastschutz.
  Sheet S(A);
  S.Set("Ueberlastschutz", "ja").Set("Erfuellt", R.Erfuellt ? "nein" : "ja");
  EXPECT_EQ(S.Marked("Erfuellt").Urteil, TUrteil::Falsch);
}

bool Differs(Extended Mistaken, Extended Exact) { return Betrag(Mistaken - Exact) > Exact / 20; }

// Each named mistake, worked by hand on a task where it shows, is named.
TEST(NachweisLevel, EachNamedMistakeIsRecognised) {
  using TA = const TUebungsAufgabe&;
  const auto N = [](TA A) { return *A.Loesung.Nachweis; };
  const auto Organ = [](TA A) { return A.Eingaben.Nachweis->Schutzorgan; };
  const auto Kappa = [](TA A) { return Extended(56) * A.Loesung.Querschnitt; };
  struct TCase {
    const char* Key;
    int Digits;
    const char* Named;
    std::function<bool(TA)> Applies;
    std::function<Extended(TA)> Mistaken;
  };
  const std::vector<TCase> Cases = {
      {"RSchleife", 3, "den Schutzleiter vergessen", [](TA) { return true; },
       [&](TA A) { return *N(A).Leiterfaktor * *N(A).Leitungslaenge / Kappa(A); }},
      {"Ik", 2, "statt U0 = U / √3", [](TA A) { return A.Eingaben.Stromart == StromartDrehstrom; },
       [&](TA A) { return Extended(400) / *N(A).Zs; }},
      {"Zs", 3, "Zv vergessen", [](TA) { return true; }, [&](TA A) { return *N(A).RSchleife; }},
      {"Iz", 2, "durch den Häufungsfaktor geteilt",
       [&](TA A) { return A.Eingaben.Nachweis->Stromkreise > 1; },
       [&](TA A) { return *N(A).Ir * *N(A).Temperaturfaktor / *N(A).Haeufungsfaktor; }},
      {"Ia", 2, "falsche Abschaltzeit",
       [&](TA A) { return Organ(A) == SchutzorganGg && *N(A).In <= Extended(32); },
       [&](TA A) { return *AbschaltstromAusDaten(SchutzorganGg, *N(A).In, AbschaltzeitLang); }},
      {"Ia", 2, "falsche Abschaltzeit",
       [&](TA A) { return Organ(A) == SchutzorganGg && *N(A).In > Extended(32) && *N(A).In <= Extended(63); },
       [&](TA A) { return *AbschaltstromAusDaten(SchutzorganGg, *N(A).In, AbschaltzeitKurz); }},
      {"Ia", 2, "Charakteristik C statt B", [&](TA A) { return Organ(A) == SchutzorganLsB; },
       [&](TA A) { return *N(A).In * Extended(10); }},
      {"Ia", 2, "Charakteristik B statt C", [&](TA A) { return Organ(A) == SchutzorganLsC; },
       [&](TA A) { return *N(A).In * Extended(5); }},
  };
  for (const TCase& C : Cases) {
    SCOPED_TRACE(C.Named);
    const TUebungsAufgabe A = TaskWhere([&](TA T) {
      if (!C.Applies(T)) return false;
      for (const TFrage& F : T.Fragen)
        if (F.Schluessel == C.Key) return Differs(C.Mistaken(T), F.Wert);
      return false;
    });
    Sheet S(A);
    S.Set(C.Key, Round(C.Mistaken(A), C.Digits));
    const TFragenBewertung B = S.Marked(C.Key);
    EXPECT_EQ(B.Urteil, TUrteil::Falsch) << A.Nummer;
    EXPECT_NE(B.Fehlerbild.find(C.Named), std::string::npos) << A.Nummer << ": " << B.Fehlerbild;
  }
}

TEST(NachweisLevel, AMistakeThatGivesTheRightValueIsNeverNamed) {
  // gG has no characteristic, alternating current no U0 of its own: a value
  // 3 % off stays a plain wrong answer.
  const TUebungsAufgabe A = UebungsAufgabe(TStufe::Nachweis, 1, Picture());
  Sheet S(A);
  for (const char* Key : {"Ia", "Ik"}) {
    S.Set(Key, Round(S.Question(Key).Wert * Extended(103) / 100, 2));
    EXPECT_EQ(S.Marked(Key).Urteil, TUrteil::Falsch) << Key;
    EXPECT_EQ(S.Marked(Key).Fehlerbild, "") << Key;
  }
}

}  // namespace

// The number as a number of its own, not as digits of "1,45".
bool HasNumber(const std::string& Text, const std::string& Number) {
  const auto Part = [](char c) { return std::isdigit(static_cast<unsigned char>(c)) || c == ','; };
  for (std::size_t At = Text.find(Number); At != std::string::npos; At = Text.find(Number, At + 1)) {
    const std::size_t End = At + Number.size();
    if ((At == 0 || !Part(Text[At - 1])) && (End >= Text.size() || !Part(Text[End]))) return true;
  }
  return false;
}

// A wrong answer to each question of the Nachweis gets its step's formula in
// symbols and the step's name in the part "Nachweis", never a number of the
// task; „Lösung zeigen“ then gives the value and the step with its numbers,
// and the task's own worked solution ends with the part "Nachweis".
TEST(NachweisLevel, HintsNameTheStepAndGiveNoValueAway) {
  const std::map<std::string, std::pair<std::string, std::string>> Fixed = {
      {frage::Haeufungsfaktor, {"f_H", "Häufungsfaktor"}},
      {frage::Iz, {"Iz = (Ir · f_T) · f_H", "Belastbarkeit bei Umgebungstemperatur und Häufung"}},
      {frage::Ueberlastschutz, {"Ib ≤ In ≤ Iz und I2 ≤ 1,45 · Iz", "Überlastschutz"}},
      {frage::Leitungslaenge, {"L = Σ l", "Leitungslänge"}},
      {frage::RSchleife,
       {"R_Schleife = (c · L) · (1 / (56 · A) + 1 / (56 · A_PE))", "Widerstand der Fehlerschleife"}},
      {frage::Zs, {"Zs = Zv + R_Schleife", "Schleifenimpedanz am Ende der Leitung"}},
      {frage::Ik, {"Ik = U0 / Zs", "Kurzschlussstrom am Ende der Leitung"}},
      {frage::Ia, {"Ia", "Abschaltstrom aus den Daten"}},
      {frage::Abschaltbedingung, {"Ik ≥ Ia oder Zs = 0", "Abschaltbedingung"}},
      {frage::Erfuellt, {"jede gemachte Prüfung erfüllt, keine nicht tabelliert", "Nachweis"}},
  };
  std::set<std::string> Seen;
  for (int n = 0; n < 300; ++n) {
    const TUebungsAufgabe A = UebungsAufgabe(TStufe::Nachweis, Number(n));
    std::vector<std::string> Wrong;
    for (const TFrage& F : A.Fragen)
      Wrong.push_back(F.Rundung == TRundung::JaNein ? (F.Wert != 0 ? "nein" : "ja") : "98765");
    const TBewertung B = Bewerten(A, Wrong);
    const std::vector<std::string> Loesungen = LoesungsTexte(A);
    for (std::size_t i = 0; i < A.Fragen.size(); ++i) {
      const TFrage& F = A.Fragen[i];
      if (!F.AusNachweis) continue;
      const std::string Text = BewertungsText(B.Fragen[i]);
      ASSERT_TRUE(B.Fragen[i].HatSchritt) << F.Schluessel;
      const std::size_t From = Text.find("Hinweis: "), To = Text.find("“.");
      ASSERT_NE(From, std::string::npos) << Text;
      ASSERT_NE(To, std::string::npos) << Text;
      const std::string Hint = Text.substr(From, To - From);
      Seen.insert(F.Schluessel);
      if (const auto It = Fixed.find(F.Schluessel); It != Fixed.end()) {
        EXPECT_EQ(Hint, "Hinweis: " + It->second.first + " – im Rechenweg der Schritt „" + It->second.second)
            << Text;
      } else {
        // The recommendations: the row "Empfehlung", or the choice with its condition.
        std::string Rest = Hint;
        for (const std::string Bound : {"70 mm²", "1,9 · ", "1,45 · "})
          if (const std::size_t At = Rest.find(Bound); At != std::string::npos) Rest.erase(At, Bound.size());
        EXPECT_EQ(Rest.find_first_of("0123456789"), std::string::npos) << Text;
        EXPECT_NE(Hint.find("„Empf"), std::string::npos) << Text;
      }
      if (F.Rundung != TRundung::JaNein) {
        EXPECT_FALSE(HasNumber(Hint, GerundeteLoesung(F))) << Text;
      }
      EXPECT_NE(Loesungen[i].find(SchrittEinzeilig(B.Fragen[i].Schritt)), std::string::npos) << Loesungen[i];
      EXPECT_NE(Loesungen[i].find(B.Fragen[i].Schritt.Ergebnis), std::string::npos) << Loesungen[i];
    }
    const std::vector<TAufgabenRechenwegGruppe> Weg = AufgabenRechenweg(A);
    ASSERT_FALSE(Weg.empty());
    EXPECT_EQ(Weg.back().Titel, "Nachweis");
  }
  EXPECT_EQ(Seen.size(), Fixed.size() + 2);
}

// The solution sheet carries the step behind every answer, the Nachweis's
// questions included.
TEST(NachweisStufe, TheSolutionSheetShowsEveryAnswersStep) {
  const TUebungsblattInhalt Inhalt = BlattInhalt({TStufe::Nachweis, 1, 5, true});
  ASSERT_EQ(Inhalt.Aufgaben.size(), 5u);
  for (const TBlattAufgabe& Aufgabe : Inhalt.Aufgaben) {
    ASSERT_FALSE(Aufgabe.Loesungen.empty());
    for (const TBlattLoesung& Loesung : Aufgabe.Loesungen)
      EXPECT_FALSE(Loesung.Schritt.empty()) << Aufgabe.Titel << ": " << Loesung.Wert;
  }
}
