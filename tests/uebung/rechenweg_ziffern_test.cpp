// The worked solution's numbers add up as written: for every sum and product
// a step writes, the numbers it puts in, read as shown, give its result as
// shown, in the calculator's example tasks and in generated exercises.

#include <gtest/gtest.h>

#include <cctype>
#include <cmath>
#include <string>
#include <vector>

#include "calc/rechenweg_text.h"
#include "formular/beispiel_aufgaben.h"
#include "formular/formular.h"
#include "formular/rechenweg_nachweis.h"
#include "uebung/aufgabe.h"

namespace {

double Dezimal(const std::string& Ziffern);

// Reads the arithmetic of a step's text as written: decimal commas, "+",
// "·", "(x)²" and "x²" of a number, units after the numbers ignored. Only
// what the sum and product steps write.
class Rechnung {
 public:
  explicit Rechnung(const std::string& Text) : Text_(Text) {}
  bool Lesen(double& Wert) {
    Wert = Summe();
    Leer();
    return Gut_ && Pos_ == Text_.size();
  }

 private:
  bool Da(const char* Zeichen) {
    Leer();
    const std::string Z(Zeichen);
    if (Text_.compare(Pos_, Z.size(), Z) != 0) return false;
    Pos_ += Z.size();
    return true;
  }
  void Leer() {
    while (Pos_ < Text_.size() && Text_[Pos_] == ' ') ++Pos_;
  }
  // Units are letters, "²" and "·" between letters ("A·m", "A²·m").
  void Einheit() {
    Leer();
    for (;;) {
      const std::size_t Vorher = Pos_;
      while (Pos_ < Text_.size() && std::isalpha(static_cast<unsigned char>(Text_[Pos_]))) ++Pos_;
      if (Text_.compare(Pos_, 2, "Ω") == 0) Pos_ += 2;
      if (Pos_ == Vorher) return;
      if (Text_.compare(Pos_, 2, "²") == 0) Pos_ += 2;
      if (Text_.compare(Pos_, 2, "·") == 0 && Pos_ + 2 < Text_.size() &&
          std::isalpha(static_cast<unsigned char>(Text_[Pos_ + 2])))
        Pos_ += 2;
      else
        return;
    }
  }
  double Zahl() {
    Leer();
    if (Da("(")) {
      const double Innen = Summe();
      if (!Da(")")) Gut_ = false;
      return Quadriert(Innen);
    }
    std::string Ziffern;
    if (Pos_ < Text_.size() && Text_[Pos_] == '-') Ziffern += Text_[Pos_++];
    while (Pos_ < Text_.size() &&
           (std::isdigit(static_cast<unsigned char>(Text_[Pos_])) || Text_[Pos_] == ',')) {
      Ziffern += Text_[Pos_] == ',' ? '.' : Text_[Pos_];
      ++Pos_;
    }
    if (Ziffern.empty()) Gut_ = false;
    const double Wert = Ziffern.empty() ? 0 : Dezimal(Ziffern);
    return Quadriert(Wert);
  }
  double Quadriert(double Wert) {
    if (Text_.compare(Pos_, 2, "²") == 0) {
      Pos_ += 2;
      Wert *= Wert;
    }
    Einheit();
    return Wert;
  }
  double Produkt() {
    double Wert = Zahl();
    while (Da("·")) Wert *= Zahl();
    return Wert;
  }
  double Summe() {
    double Wert = Produkt();
    while (Da("+")) Wert += Produkt();
    return Wert;
  }

  std::string Text_;
  std::size_t Pos_ = 0;
  bool Gut_ = true;
};

// "-12.5" in any locale.
double Dezimal(const std::string& Ziffern) {
  double Wert = 0, Stelle = 0;
  for (char c : Ziffern) {
    if (c == '.') {
      Stelle = 1;
    } else if (c != '-') {
      Wert = Wert * 10 + (c - '0');
      Stelle *= 10;
    }
  }
  if (Stelle > 0) Wert /= Stelle;
  return !Ziffern.empty() && Ziffern[0] == '-' ? -Wert : Wert;
}

// The number a result shows and the unit of its last digit: "1158,3 A·m" -> 1158.3, 0.1.
bool ErgebnisLesen(const std::string& Text, double& Wert, double& Stelle) {
  std::string Ziffern;
  for (char c : Text) {
    if (c == ' ') break;
    Ziffern += c == ',' ? '.' : c;
  }
  if (Ziffern.empty() || Ziffern.find_first_not_of("-0123456789.") != std::string::npos) return false;
  Wert = Dezimal(Ziffern);
  const std::size_t Komma = Ziffern.find('.');
  Stelle = std::pow(10.0, Komma == std::string::npos ? 0 : -static_cast<double>(Ziffern.size() - Komma - 1));
  return true;
}

// The steps whose text writes a plain sum or product.
bool SummeOderProdukt(TSchrittArt Art) {
  using A = TSchrittArt;
  for (A Eine : {A::Iw, A::Ibl, A::SummeIw, A::SummeIbl, A::MomentIw, A::MomentIQuadrat, A::IAbschnittM,
                 A::IAbschnittQuadrat, A::IAbschnittQuadratM})
    if (Art == Eine) return true;
  return false;
}

// Each sum and product of the steps reproduces its result within the shown
// digits: rounded to the result's last digit, it is the result. Returns how many.
int Pruefen(const TRechenweg& Schritte, const std::string& Wo) {
  int Geprueft = 0;
  for (const TRechenSchritt& S : Schritte) {
    if (!SummeOderProdukt(S.Art)) continue;
    const TSchrittText T = SchrittText(S);
    if (T.Eingesetzt.empty()) continue;
    double Geschrieben = 0, Ergebnis = 0, Stelle = 1;
    Rechnung R(T.Eingesetzt);
    if (!R.Lesen(Geschrieben) || !ErgebnisLesen(T.Ergebnis, Ergebnis, Stelle)) {
      ADD_FAILURE() << Wo << ": unreadable " << T.Eingesetzt << " = " << T.Ergebnis;
      continue;
    }
    EXPECT_LE(std::fabs(Geschrieben - Ergebnis), Stelle / 2 * (1 + 1e-9))
        << Wo << ": " << T.Was << ": " << T.Eingesetzt << " = " << T.Ergebnis << " (written " << Geschrieben
        << ")";
    ++Geprueft;
  }
  return Geprueft;
}

TEST(RechenwegZiffern, TheExampleTasksAddUpAsWritten) {
  int Geprueft = 0;
  for (int i = 0; i < static_cast<int>(BeispielAufgaben.size()); ++i) {
    TMeldungsSammler Meldungen;
    TFormular Form(Meldungen);
    Form.Aufgabe(i);
    Geprueft += Pruefen(Form.Rechenweg(), BeispielAufgaben[static_cast<std::size_t>(i)].Button);
  }
  EXPECT_GT(Geprueft, 100);
}

TEST(RechenwegZiffern, GeneratedExercisesAddUpAsWritten) {
  for (const TStufe Stufe : {TStufe::Einstieg, TStufe::Uebung, TStufe::Pruefung})
    for (int Nummer = 1; Nummer <= 300; ++Nummer)
      Pruefen(UebungsAufgabe(Stufe, Nummer).Loesung.Schritte,
              std::string(StufenName(Stufe)) + ":" + std::to_string(Nummer));
}

// The Nachweis's sum and product rows on the calculator's page, for the
// example tasks with a known Zv and a grouping.
TEST(RechenwegZiffern, TheNachweisRowsAddUpAsWritten) {
  int Geprueft = 0;
  for (int i = 0; i < static_cast<int>(BeispielAufgaben.size()); ++i)
    for (const char* Zv : {"0,35", "0,123"}) {
      TMeldungsSammler Meldungen;
      TFormular Form(Meldungen);
      Form.Aufgabe(i);
      Form.NachweisStromkreiseEingeben("4");
      Form.NachweisZvEingeben(Zv);
      for (const TRechenwegGruppe& G : RechenwegAnzeige(Form).Gruppen)
        for (const TRechenwegZeile& Z : G.Zeilen) {
          if (Z.Rechnung.size() != 2 || (Z.Was != "Belastbarkeit bei Umgebungstemperatur und Häufung" &&
                                         Z.Was != "Schleifenimpedanz am Ende der Leitung"))
            continue;
          double Geschrieben = 0, Ergebnis = 0, Stelle = 1;
          Rechnung R(Z.Rechnung[1]);
          ASSERT_TRUE(R.Lesen(Geschrieben) && ErgebnisLesen(Z.Ergebnis, Ergebnis, Stelle)) << Z.Rechnung[1];
          EXPECT_LE(std::fabs(Geschrieben - Ergebnis), Stelle / 2 * (1 + 1e-9))
              << BeispielAufgaben[static_cast<std::size_t>(i)].Button << ": " << Z.Was << ": "
              << Z.Rechnung[1] << " = " << Z.Ergebnis;
          ++Geprueft;
        }
    }
  EXPECT_GT(Geprueft, 30);
}

// The issue's own case: a moment whose three-digit numbers gave 1158 for 1158,3.
TEST(RechenwegZiffern, MoreDigitsOnlyWhereThreeDoNotAddUp) {
  TRechenSchritt S;
  S.Art = TSchrittArt::MomentIw;
  S.Nummer = 2;
  S.Werte = {Extended(1548) / 10, Extended(223) / 10, Extended(45), Extended(0)};
  S.Ergebnis = S.Werte[0] + S.Werte[1] * S.Werte[2];
  EXPECT_EQ(SchrittText(S).Eingesetzt, "154,8 A·m + 22,3 A · 45 m");
  EXPECT_EQ(SchrittText(S).Ergebnis, "1158,3 A·m");
  S.Werte = {Extended(172), Extended(24), Extended(12), Extended(0)};
  S.Ergebnis = S.Werte[0] + S.Werte[1] * S.Werte[2];
  EXPECT_EQ(SchrittText(S).Eingesetzt, "172 A·m + 24 A · 12 m");
  EXPECT_EQ(SchrittText(S).Ergebnis, "460 A·m");
}

}  // namespace
