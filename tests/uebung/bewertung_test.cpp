// Marking: right, wrong, stated rounding, standard series, follow-on errors,
// implausible and empty earlier answers, named typical mistakes, empty and
// unreadable answers, the summary. The fixed tasks use the loads of the
// window's picture (10 A/12 m, 8 A/8 m, 6 A/10 m), whose values are worked
// by hand in the comments.

#include <gtest/gtest.h>

#include <map>

#include "uebung/aufgabe.h"
#include "uebung/bewertung.h"
#include "uebung/bewertung_text.h"
#include "uebung/fehlerbilder.h"
#include "uebung/rundung.h"
#include "zahlen/zahlwert.h"

namespace {

TUebungsEingaben Bildlasten(int VerlustNachPv = VerlustAlsSpannungsfall) {
  TUebungsEingaben E;
  E.VerlustNachPv = VerlustNachPv;
  E.Lasten = {{100, 12, 100}, {80, 8, 100}, {60, 10, 100}};
  return E;
}

class Bogen {
 public:
  explicit Bogen(const TUebungsAufgabe& A) : A_(A), Texte_(A.Fragen.size()) {}
  Bogen& operator()(const std::string& Key, const std::string& Text) {
    Texte_[Index(Key)] = Text;
    return *this;
  }
  TBewertung Marked() const { return Bewerten(A_, Texte_); }
  std::size_t Index(const std::string& Key) const {
    for (std::size_t i = 0; i < A_.Fragen.size(); ++i)
      if (A_.Fragen[i].Schluessel == Key) return i;
    ADD_FAILURE() << "no question " << Key;
    return 0;
  }

 private:
  const TUebungsAufgabe& A_;
  std::vector<std::string> Texte_;
};

TUrteil Verdict(const TBewertung& B, const Bogen& S, const std::string& Key) {
  return B.Fragen[S.Index(Key)].Urteil;
}

TEST(Marking, HandWorkedValuesAreTheCoresAndAllRight) {
  const TUebungsAufgabe A = UebungsAufgabe(TStufe::Pruefung, 1, Bildlasten());
  // Iges 24 A, Σ Iw·l 460 A·m, Uv,max 6,9 V, 920 / 386,4 mm², 2,5 mm² twice,
  // fuse 20 A below Iges (so not permitted), Uv 920 / 140 V.
  const std::map<std::string, std::string> Expected = {{"Iges", "24,00"},
                                                       {"MomentIw", "460,0"},
                                                       {"UvMax", "6,90"},
                                                       {"QuerschnittVerlust", "2,38"},
                                                       {"BelastbarkeitErforderlich", "24,00"},
                                                       {"QuerschnittStrom", "2,5"},
                                                       {"Querschnitt", "2,5"},
                                                       {"Nennstrom", "20"},
                                                       {"Uv", "6,57"},
                                                       {"UvProzent", "2,86"},
                                                       {"SpannungLetzterVerbraucher", "223,43"},
                                                       {"Zulaessig", "nein"}};
  Bogen S(A);
  for (const TFrage& F : A.Fragen) {
    EXPECT_EQ(GerundeteLoesung(F), Expected.at(F.Schluessel)) << F.Schluessel;
    S(F.Schluessel, GerundeteLoesung(F));
  }
  const TBewertung B = S.Marked();
  EXPECT_EQ(B.Zusammenfassung.Punkte, 12);
  EXPECT_EQ(B.Zusammenfassung.Richtig, 12);
  EXPECT_EQ(B.Zusammenfassung.Text,
            "12 von 12 Punkten: 12 richtig, 0 Folgefehler, 0 falsch, 0 nicht beantwortet.");
}

// Every generated task: its exact values (rounded as asked, and in full) are
// all right; each number 2 % off is wrong, each series choice one step off too.
TEST(Marking, GeneratedTasksExactRightTwoPercentOffWrong) {
  for (TStufe Stufe : {TStufe::Einstieg, TStufe::Uebung, TStufe::Pruefung})
    for (int Nummer = 1; Nummer <= 40; ++Nummer) {
      const TUebungsAufgabe A = UebungsAufgabe(Stufe, Nummer);
      std::vector<std::string> Rounded, Full;
      for (const TFrage& F : A.Fragen) {
        Rounded.push_back(GerundeteLoesung(F) + (F.Einheit.empty() ? "" : " " + F.Einheit));
        Full.push_back(LoesungsText(F));
      }
      EXPECT_EQ(Bewerten(A, Rounded).Zusammenfassung.Punkte, static_cast<int>(A.Fragen.size())) << Nummer;
      EXPECT_EQ(Bewerten(A, Full).Zusammenfassung.Punkte, static_cast<int>(A.Fragen.size())) << Nummer;
      for (std::size_t i = 0; i < A.Fragen.size(); ++i) {
        const TFrage& F = A.Fragen[i];
        std::vector<std::string> Off = Full;
        if (F.Rundung == TRundung::JaNein) {
          Off[i] = F.Wert != 0 ? "nein" : "ja";
        } else if (F.Rundung == TRundung::Normreihe) {
          Off[i] = GerundetText(F.Wert * Extended(2), 2);  // never the same step
        } else if (F.Schluessel == frage::SpannungLetzterVerbraucher) {
          // 2 % more drop than the exact one
          Off[i] = GerundetText(
              A.Loesung.Spannung - (A.Loesung.Spannung - F.Wert) * Extended(102) / Extended(100), 6);
        } else {
          Off[i] = GerundetText(F.Wert * Extended(102) / Extended(100), 6);
        }
        EXPECT_EQ(Bewerten(A, Off).Fragen[i].Urteil, TUrteil::Falsch) << Nummer << " " << F.Schluessel;
      }
    }
}

TEST(Marking, WithinOnePercentRightBeyondWrong) {
  const TUebungsAufgabe A = UebungsAufgabe(TStufe::Uebung, 1, Bildlasten());
  Bogen S(A);
  S("Iges", "24,2")("MomentIw", "464,5 A·m")("UvMax", "7,0")("Uv", "6,51");
  const TBewertung B = S.Marked();
  EXPECT_EQ(Verdict(B, S, "Iges"), TUrteil::Richtig);      // 0,83 % off
  EXPECT_EQ(Verdict(B, S, "MomentIw"), TUrteil::Richtig);  // 0,98 % off
  EXPECT_EQ(Verdict(B, S, "UvMax"), TUrteil::Falsch);      // 1,4 % off
  EXPECT_EQ(Verdict(B, S, "Uv"), TUrteil::Richtig);        // 0,93 % off
  const TFragenBewertung& Wrong = B.Fragen[S.Index("UvMax")];
  EXPECT_EQ(Wrong.RichtigerWert, "6,90 V");
  ASSERT_TRUE(Wrong.HatSchritt);
  EXPECT_NE(Wrong.Schritt.Eingesetzt.find("230"), std::string::npos) << Wrong.Schritt.Eingesetzt;
}

// The voltage at the last load is marked on its drop: 223,43 V is right,
// 225 V (1 % of 230 V away) is wrong.
TEST(Marking, VoltageAtTheLastLoadByItsDrop) {
  const TUebungsAufgabe A = UebungsAufgabe(TStufe::Einstieg, 1, Bildlasten());
  for (const auto& [Answer, Verdict_] :
       std::vector<std::pair<std::string, TUrteil>>{{"223,43", TUrteil::Richtig},
                                                    {"223,45 V", TUrteil::Richtig},
                                                    {"225", TUrteil::Falsch},
                                                    {"221,2", TUrteil::Falsch}}) {
    Bogen S(A);
    S("SpannungLetzterVerbraucher", Answer);
    EXPECT_EQ(Verdict(S.Marked(), S, "SpannungLetzterVerbraucher"), Verdict_) << Answer;
  }
}

// A value rounded as the question says is right even where that is more than
// 1 % away: found among generated tasks, where small percentages do it.
TEST(Marking, StatedRoundingIsRightBeyondOnePercent) {
  int Found = 0;
  for (int Nummer = 1; Nummer <= 3000 && Found < 3; ++Nummer) {
    const TUebungsAufgabe A = UebungsAufgabe(TStufe::Pruefung, Nummer);
    for (std::size_t i = 0; i < A.Fragen.size(); ++i) {
      const TFrage& F = A.Fragen[i];
      if (F.Rundung != TRundung::ZweiStellen || F.Schluessel == frage::SpannungLetzterVerbraucher) continue;
      const std::string Rounded = GerundeteLoesung(F);
      const Extended R = ZahlWert(Rounded);
      if (Betrag(R - F.Wert) <= Betrag(F.Wert) / Extended(100)) continue;
      ++Found;
      std::vector<std::string> Answers(A.Fragen.size());
      Answers[i] = Rounded;
      EXPECT_EQ(Bewerten(A, Answers).Fragen[i].Urteil, TUrteil::Richtig) << Nummer << " " << F.Schluessel;
      // One hundredth further is wrong.
      Answers[i] = GerundetText(R + (R > F.Wert ? Extended(1) : Extended(-1)) / Extended(100), 2);
      EXPECT_EQ(Bewerten(A, Answers).Fragen[i].Urteil, TUrteil::Falsch) << Nummer << " " << Answers[i];
    }
  }
  EXPECT_EQ(Found, 3);
}

TEST(Marking, StandardSeriesOneStepOffIsWrong) {
  const TUebungsAufgabe A = UebungsAufgabe(TStufe::Pruefung, 1, Bildlasten());
  Bogen S(A);
  S("QuerschnittStrom", "4")("Querschnitt", "1,5")("Nennstrom", "25")("Zulaessig", "ja");
  const TBewertung B = S.Marked();
  EXPECT_EQ(Verdict(B, S, "QuerschnittStrom"), TUrteil::Falsch);
  EXPECT_EQ(Verdict(B, S, "Querschnitt"), TUrteil::Falsch);
  EXPECT_EQ(Verdict(B, S, "Nennstrom"), TUrteil::Falsch);  // 25 is right only for 4 mm²
  EXPECT_EQ(Verdict(B, S, "Zulaessig"), TUrteil::Falsch);
  EXPECT_EQ(B.Fragen[S.Index("Zulaessig")].RichtigerWert, "nein");
  Bogen T(A);
  T("Zulaessig", " NEIN ");
  EXPECT_EQ(Verdict(T.Marked(), T, "Zulaessig"), TUrteil::Richtig);
}

TEST(FollowOn, CrossSectionByLossFromOwnMomentAndPermittedDrop) {
  const TUebungsAufgabe A = UebungsAufgabe(TStufe::Pruefung, 1, Bildlasten());
  Bogen S(A);
  // 500 A·m: (500 · 2) / (6,9 · 56) = 2,588 mm²
  S("MomentIw", "500")("UvMax", "6,9")("QuerschnittVerlust", "2,59");
  const TBewertung B = S.Marked();
  EXPECT_EQ(Verdict(B, S, "MomentIw"), TUrteil::Falsch);
  EXPECT_EQ(Verdict(B, S, "QuerschnittVerlust"), TUrteil::Folgefehler);
  EXPECT_EQ(B.Zusammenfassung.Punkte, 2);
  EXPECT_EQ(B.Zusammenfassung.Folgefehler, 1);
}

TEST(FollowOn, CrossSectionToLayFuseAndLossesFromOwnCrossSections) {
  const TUebungsAufgabe A = UebungsAufgabe(TStufe::Pruefung, 1, Bildlasten());
  Bogen S(A);
  // A wrong 4 mm² by ampacity lays 4 mm²; on 4 mm² (B2, fuse limit 32 A) the
  // fuse for 24 A is 25 A, Uv = 920 / 224 = 4,107 V = 1,786 %, 225,89 V left.
  S("QuerschnittStrom", "4")("QuerschnittVerlust", "2,38")("Querschnitt", "4")("Nennstrom", "25");
  S("Uv", "4,11")("UvProzent", "1,79")("SpannungLetzterVerbraucher", "225,89");
  const TBewertung B = S.Marked();
  EXPECT_EQ(Verdict(B, S, "QuerschnittStrom"), TUrteil::Falsch);
  EXPECT_EQ(Verdict(B, S, "QuerschnittVerlust"), TUrteil::Richtig);
  for (const char* Key : {"Querschnitt", "Nennstrom", "Uv", "UvProzent", "SpannungLetzterVerbraucher"})
    EXPECT_EQ(Verdict(B, S, Key), TUrteil::Folgefehler) << Key;
}

TEST(FollowOn, PowerLossModeFromOwnValues) {
  const TUebungsAufgabe A = UebungsAufgabe(TStufe::Pruefung, 1, Bildlasten(VerlustAlsLeistungsverlust));
  // Σ I²·l 8840 A²·m, Pges 5520 W, Pv,max 165,6 W; with 9000 A²·m the loss
  // needs 18000 / 9273,6 = 1,941 mm². On 4 mm²: Pv = 17680 / 224 = 78,93 W = 1,430 %.
  Bogen S(A);
  S("MomentIQuadrat", "9000")("PvMax", "165,6")("QuerschnittVerlust", "1,94");
  S("Querschnitt", "4")("Pv", "78,9")("PvProzent", "1,43");
  const TBewertung B = S.Marked();
  EXPECT_EQ(Verdict(B, S, "MomentIQuadrat"), TUrteil::Falsch);
  EXPECT_EQ(Verdict(B, S, "PvMax"), TUrteil::Richtig);
  EXPECT_EQ(Verdict(B, S, "QuerschnittVerlust"), TUrteil::Folgefehler);
  EXPECT_EQ(Verdict(B, S, "Querschnitt"), TUrteil::Falsch);
  EXPECT_EQ(Verdict(B, S, "Pv"), TUrteil::Folgefehler);
  EXPECT_EQ(Verdict(B, S, "PvProzent"), TUrteil::Folgefehler);
}

// Zero, negative, or more than ten times off either way, and an empty answer:
// no follow-on credit for what rests on it.
TEST(FollowOn, NoneFromImplausibleOrEmptyEarlierAnswers) {
  const TUebungsAufgabe A = UebungsAufgabe(TStufe::Pruefung, 1, Bildlasten());
  struct Case {
    const char* Querschnitt;
    const char* Uv;  // what that cross-section would give
  };
  for (const Case& C : {Case{"30", "0,55"}, Case{"0,2", "82,14"}, Case{"0", "4,11"}, Case{"-4", "4,11"},
                        Case{"", "4,11"}, Case{"x", "4,11"}}) {
    Bogen S(A);
    S("Querschnitt", C.Querschnitt)("Uv", C.Uv);
    EXPECT_EQ(Verdict(S.Marked(), S, "Uv"), TUrteil::Falsch) << C.Querschnitt;
  }
  Bogen S(A);
  // 5000 A·m is more than ten times 460: 10000 / 386,4 = 25,88 mm² gets nothing.
  S("MomentIw", "5000")("UvMax", "6,9")("QuerschnittVerlust", "25,88");
  EXPECT_EQ(Verdict(S.Marked(), S, "QuerschnittVerlust"), TUrteil::Falsch);
}

// The picture's loads with cos φ 0,8 at load 1 and 40 °C (f = 0,82): Iw 22, 14,
// 6 A; Ibl 6 A in section 1; Iges = √520 = 22,80 A; Σ Iw·l = 436 A·m; 4 mm²,
// fuse 25 A. Each mistake's value, worked by hand:
TEST(NamedMistakes, EachIsRecognisedFromTheValueItGives) {
  TUebungsEingaben E = Bildlasten();
  E.Lasten[0].CosPhiHundertstel = 80;
  E.Temperatur = 40;
  const TUebungsAufgabe A = UebungsAufgabe(TStufe::Uebung, 1, E);
  struct Case {
    const char* Key;
    const char* Answer;
    TAbwandlung Mistake;
  };
  const Case Cases[] = {
      {"QuerschnittVerlust", "1,95", TAbwandlung::FaktorVertauscht},            // √3 · 436 / 386,4
      {"Uv", "3,37", TAbwandlung::FaktorVertauscht},                            // √3 · 436 / 224
      {"MomentIw", "460", TAbwandlung::OhneCosPhi},                             // 24·12 + 14·8 + 6·10
      {"BelastbarkeitErforderlich", "30,49", TAbwandlung::SicherungStattIges},  // 25 / 0,82
      {"MomentIw", "660", TAbwandlung::GanzeLaenge},                            // 22 · 30
      {"BelastbarkeitErforderlich", "18,70", TAbwandlung::TemperaturVerkehrt},  // 22,80 · 0,82
      {"UvMax", "690", TAbwandlung::ProzentAlsBruch},                           // 230 · 3
      {"UvProzent", "0,0169", TAbwandlung::ProzentAlsBruch},                    // 3,893 / 230
  };
  for (const Case& C : Cases) {
    Bogen S(A);
    S(C.Key, C.Answer);
    const TBewertung B = S.Marked();
    const TFragenBewertung& F = B.Fragen[S.Index(C.Key)];
    EXPECT_EQ(F.Urteil, TUrteil::Falsch) << C.Key;
    EXPECT_EQ(F.Fehlerbild, FehlerbildSatz(C.Mistake, StromartWechselstrom)) << C.Key << " " << C.Answer;
    EXPECT_EQ(B.Zusammenfassung.Fehlerbilder, std::vector<std::string>{F.Fehlerbild});
    // The words name it too: it says what went wrong, not the value.
    const std::string Text = BewertungsText(F);
    EXPECT_EQ(Text.substr(Text.size() - F.Fehlerbild.size()), F.Fehlerbild);
  }
  // A wrong value no mistake explains names none.
  Bogen S(A);
  S("MomentIw", "500");
  EXPECT_EQ(S.Marked().Fragen[S.Index("MomentIw")].Fehlerbild, "");
}

TEST(NamedMistakes, NotNamedWhereTheMistakeChangesNothing) {
  // cos φ 1 everywhere and 25 °C: leaving out cos φ or turning the factor
  // round gives the right value, which is never a mistake.
  const TUebungsAufgabe A = UebungsAufgabe(TStufe::Uebung, 1, Bildlasten());
  Bogen S(A);
  S("MomentIw", "460")("BelastbarkeitErforderlich", "24");
  const TBewertung B = S.Marked();
  EXPECT_EQ(Verdict(B, S, "MomentIw"), TUrteil::Richtig);
  EXPECT_EQ(B.Zusammenfassung.Fehlerbilder.size(), 0u);
}

TEST(Marking, EmptyAndUnreadableAnswersAreNotAnswered) {
  const TUebungsAufgabe A = UebungsAufgabe(TStufe::Pruefung, 1, Bildlasten());
  Bogen S(A);
  S("Iges", "  ")("MomentIw", "vierhundert")("UvMax", "6,9 A")("Uv", "1.234,5")("Zulaessig", "vielleicht");
  const TBewertung B = S.Marked();
  EXPECT_FALSE(B.Fragen[S.Index("Iges")].Unlesbar);
  for (const char* Key : {"MomentIw", "UvMax", "Uv", "Zulaessig"}) {
    EXPECT_EQ(Verdict(B, S, Key), TUrteil::NichtBeantwortet) << Key;
    EXPECT_TRUE(B.Fragen[S.Index(Key)].Unlesbar) << Key;
  }
  EXPECT_EQ(B.Zusammenfassung.Punkte, 0);
  EXPECT_EQ(B.Zusammenfassung.NichtBeantwortet, 12);
  // Fewer answers than questions: the rest count as empty.
  EXPECT_EQ(Bewerten(A, {"24"}).Zusammenfassung.Text.substr(0, 17), "1 von 12 Punkten:");
}

TEST(Marking, SummaryNamesPointsMistakesAndWhatToReadAgain) {
  TUebungsEingaben E = Bildlasten();
  E.Lasten[0].CosPhiHundertstel = 80;
  E.Temperatur = 40;
  const TUebungsAufgabe A = UebungsAufgabe(TStufe::Uebung, 1, E);
  Bogen S(A);
  S("Iges", "22,8")("MomentIw", "460")("UvMax", "6,9")("QuerschnittVerlust", "2,38")("Nennstrom", "20");
  const TBewertung B = S.Marked();
  EXPECT_EQ(Verdict(B, S, "QuerschnittVerlust"), TUrteil::Folgefehler);  // 920 / 386,4 from the own 460
  EXPECT_EQ(
      B.Zusammenfassung.Text,
      "3 von 11 Punkten: 2 richtig, 1 Folgefehler, 2 falsch, 6 nicht beantwortet. " +
          FehlerbildSatz(TAbwandlung::OhneCosPhi, 0) +
          " Im Rechenweg noch einmal lesen: Ströme und Momente der Leitungsabschnitte; Querschnitt nach "
          "Belastbarkeit; Zu verlegender Querschnitt; Sicherung; Tatsächliche Verluste; Spannung an jedem "
          "Verbraucher.");
  EXPECT_STREQ(UrteilName(TUrteil::NichtBeantwortet), "nicht-beantwortet");
  EXPECT_STREQ(UrteilName(TUrteil::Folgefehler), "folgefehler");
}

// Typing 0 everywhere, or nothing, shows no value: each answer that is not
// right gets its step's name and formula only. „Lösung zeigen“ shows every
// value with the step's numbers; its note outlives later marking.
TEST(Marking, TextsGiveNoValueAwayUntilTheSolutionIsShown) {
  for (const TStufe Stufe : {TStufe::Einstieg, TStufe::Uebung, TStufe::Pruefung})
    for (int Nummer : {1, 17, 4711}) {
      const TUebungsAufgabe A = UebungsAufgabe(Stufe, Nummer);
      const std::vector<std::string> Nullen(A.Fragen.size(), "0");
      const std::vector<std::string> Loesungen = LoesungsTexte(A);
      ASSERT_EQ(Loesungen.size(), A.Fragen.size());
      for (const std::vector<std::string>& Antworten : {Nullen, std::vector<std::string>{}}) {
        const TBewertung B = Bewerten(A, Antworten);
        for (std::size_t i = 0; i < A.Fragen.size(); ++i) {
          const TFrage& F = A.Fragen[i];
          const std::string Text = BewertungsText(B.Fragen[i]);
          EXPECT_EQ(Text.find("Richtig wäre"), std::string::npos) << Text;
          if (B.Fragen[i].HatSchritt) {
            EXPECT_NE(Text.find("Hinweis: "), std::string::npos) << Text;
            EXPECT_NE(Text.find(B.Fragen[i].Schritt.Was), std::string::npos) << Text;
            // Neither the value nor the step's numbers put in.
            if (!B.Fragen[i].Schritt.Eingesetzt.empty()) {
              EXPECT_EQ(Text.find(B.Fragen[i].Schritt.Eingesetzt), std::string::npos) << Text;
            }
          }
          if (F.Rundung != TRundung::JaNein && F.Wert != 0) {
            EXPECT_EQ(Text.find(GerundeteLoesung(F)), std::string::npos) << Nummer << " " << Text;
          }
          EXPECT_EQ(Loesungen[i].rfind("Lösung: " + B.Fragen[i].RichtigerWert + ".", 0), 0u) << Loesungen[i];
          if (B.Fragen[i].HatSchritt) {
            EXPECT_NE(Loesungen[i].find(SchrittEinzeilig(B.Fragen[i].Schritt)), std::string::npos);
          }
        }
        const TZusammenfassung& Z = B.Zusammenfassung;
        EXPECT_EQ(ZusammenfassungsText(&Z, false),
                  Z.Text + " „Lösung zeigen“ zeigt den Rechenweg dieser Aufgabe.");
        EXPECT_EQ(ZusammenfassungsText(&Z, true),
                  Z.Text + " Die Lösung wurde gezeigt; der Rechenweg der Aufgabe steht unter den Fragen.");
      }
      EXPECT_FALSE(AufgabenRechenweg(A).empty());
    }
  EXPECT_EQ(ZusammenfassungsText(nullptr, false), "");
  EXPECT_EQ(ZusammenfassungsText(nullptr, true),
            "Die Lösung wurde gezeigt; der Rechenweg der Aufgabe steht unter den Fragen.");
  // All right: nothing to read again, no pointer.
  const TUebungsAufgabe A = UebungsAufgabe(TStufe::Pruefung, 1, Bildlasten());
  std::vector<std::string> Richtig;
  for (const TFrage& F : A.Fragen) Richtig.push_back(GerundeteLoesung(F));
  const TBewertung B = Bewerten(A, Richtig);
  EXPECT_EQ(ZusammenfassungsText(&B.Zusammenfassung, false), B.Zusammenfassung.Text);
  EXPECT_EQ(BewertungsText(B.Fragen[0]), "richtig (1 Punkt).");
  EXPECT_EQ(BewertungsText(Bewerten(A, {}).Fragen[0]),
            "nicht beantwortet (0 Punkte). Hinweis: Iges = I₁ – im Rechenweg der Schritt "
            "„Gesamtstrom: der Strom im ersten Abschnitt“.");
}

}  // namespace
