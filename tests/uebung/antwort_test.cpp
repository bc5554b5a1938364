// Reading answers, rounding as the questions state, and the command line's
// choice of a task and its text.

#include <gtest/gtest.h>

#include <algorithm>
#include <variant>

#include "uebung/antwort.h"
#include "uebung/aufgabe.h"
#include "uebung/rundung.h"
#include "uebung/uebungsblatt.h"
#include "uebung/wahl.h"
#include "zahlen/zahlwert.h"

namespace {

using TArt = TAntwort::TArt;

// One reading case: the input, the unit the question expects, and the kind of answer expected.
struct NumberCase {
  const char* Name;
  const char* Text;
  const char* Unit;
  TArt Art;
  const char* Value;  // the value's text for ZahlWert, Zahl only
};

// Values are written with a comma even for point input, and ZahlWert compares them by value. Plain
// spellings such as "mm2", "*" and "^2" must match the unit's "²" and "·" forms.
const NumberCase NumberCases[] = {
    {"comma", "24,57", "A", TArt::Zahl, "24,57"},
    {"point", "24.57", "A", TArt::Zahl, "24,57"},
    {"integer", "460", "A·m", TArt::Zahl, "460"},
    {"sign", "-3,5", "V", TArt::Zahl, "-3,5"},
    {"plus", "+3,5", "V", TArt::Zahl, "3,5"},
    {"leading comma", ",5", "A", TArt::Zahl, "0,5"},
    {"trailing comma", "5,", "A", TArt::Zahl, "5"},
    {"blanks and tabs", " \t2,5\t ", "mm²", TArt::Zahl, "2,5"},
    {"unit", "2,5 mm²", "mm²", TArt::Zahl, "2,5"},
    {"unit without blank", "2,5mm²", "mm²", TArt::Zahl, "2,5"},
    {"unit spelled plainly", "2,5 mm2", "mm²", TArt::Zahl, "2,5"},
    {"moment unit", "460 A*m", "A·m", TArt::Zahl, "460"},
    {"square moment unit", "8840 A^2*m", "A²·m", TArt::Zahl, "8840"},
    {"percent", "2,86 %", "%", TArt::Zahl, "2,86"},
    {"tenth exactly", "0,1", "A", TArt::Zahl, "0,1"},
    {"empty", "", "A", TArt::Leer, nullptr},
    {"only blanks", "   ", "A", TArt::Leer, nullptr},
    {"thousands separator", "1.234,5", "A", TArt::Unlesbar, nullptr},
    {"two commas", "1,2,3", "A", TArt::Unlesbar, nullptr},
    {"exponent", "1e3", "A", TArt::Unlesbar, nullptr},
    {"other unit", "12 V", "A", TArt::Unlesbar, nullptr},
    {"word", "vierzehn", "A", TArt::Unlesbar, nullptr},
    {"sign alone", "-", "A", TArt::Unlesbar, nullptr},
    {"comma alone", ",", "A", TArt::Unlesbar, nullptr},
    {"blank inside digits", "1 000", "A", TArt::Unlesbar, nullptr},
};

TEST(Answer, NumbersAreReadOrRefused) {
  for (const NumberCase& C : NumberCases) {
    const TAntwort A = ZahlAntwortLesen(C.Text, C.Unit);
    EXPECT_EQ(A.Art, C.Art) << C.Name;
    // The value is checked only when the kind already matches, so a wrong kind fails once.
    if (C.Value && A.Art == TArt::Zahl) {
      EXPECT_TRUE(A.Wert == ZahlWert(C.Value)) << C.Name;
    }
  }
  // 100 digits are read and 101 are refused, which puts the length limit between them.
  EXPECT_EQ(ZahlAntwortLesen(std::string(101, '1'), "A").Art, TArt::Unlesbar);
  EXPECT_EQ(ZahlAntwortLesen(std::string(100, '1'), "A").Art, TArt::Zahl);
  // The string's length is 2, so the NUL is part of the text and must make it unreadable.
  EXPECT_EQ(ZahlAntwortLesen(std::string("1\0", 2), "A").Art, TArt::Unlesbar);
}

TEST(Answer, YesOrNo) {
  // Case and surrounding blanks don't matter, but "1" is not taken for yes.
  EXPECT_EQ(JaNeinAntwortLesen("ja").Art, TArt::Ja);
  EXPECT_EQ(JaNeinAntwortLesen(" Nein ").Art, TArt::Nein);
  EXPECT_EQ(JaNeinAntwortLesen("").Art, TArt::Leer);
  EXPECT_EQ(JaNeinAntwortLesen("jein").Art, TArt::Unlesbar);
  EXPECT_EQ(JaNeinAntwortLesen("1").Art, TArt::Unlesbar);
}

TEST(Rounding, HalfAwayFromZeroOnTheDecimalDigits) {
  struct Case {
    const char* Value;
    int Decimals;
    const char* Text;
  };
  // Half away from zero: 0,125 gives 0,13, -2,345 gives -2,35 and 99,995 carries to 100,00. -0,001
  // gives "0,00" without a sign, and 0 decimals gives no comma.
  for (const Case& C : {Case{"2,3809523809", 2, "2,38"}, Case{"459,95", 1, "460,0"}, Case{"0,125", 2, "0,13"},
                        Case{"0,005", 2, "0,01"}, Case{"0,0049", 2, "0,00"}, Case{"-0,001", 2, "0,00"},
                        Case{"-2,345", 2, "-2,35"}, Case{"6,9", 2, "6,90"}, Case{"99,995", 2, "100,00"},
                        Case{"0", 1, "0,0"}, Case{"25", 0, "25"}, Case{"123456,75", 1, "123456,8"}})
    EXPECT_EQ(GerundetText(ZahlWert(C.Value), C.Decimals), C.Text) << C.Value;
}

TEST(Choice, LevelAndNumberAreCheckedWhole) {
  const auto Good = UebungsWahlLesen("uebung:17");
  ASSERT_TRUE(std::holds_alternative<TUebungsWahl>(Good));
  EXPECT_EQ(std::get<TUebungsWahl>(Good).Stufe, TStufe::Uebung);
  EXPECT_EQ(std::get<TUebungsWahl>(Good).Nummer, 17);
  EXPECT_EQ(std::get<TUebungsWahl>(UebungsWahlLesen("pruefung:999999")).Nummer, 999999);
  EXPECT_EQ(std::get<TUebungsWahl>(UebungsWahlLesen("einstieg:1")).Nummer, 1);
  // The level is matched case by case, and the number must fill the rest of the text: no sign,
  // blank, leading zero, extra colon or more than six digits.
  for (const char* Bad : {"uebung", "uebung:", "leicht:3", "Uebung:3", "übung:3", "uebung:0", "uebung:017",
                          "uebung:1000000", "uebung:-3", "uebung:+3", "uebung:3a", "uebung: 3", "uebung:3:4",
                          ":3", "uebung:99999999999999999999"})
    EXPECT_TRUE(std::holds_alternative<std::string>(UebungsWahlLesen(Bad))) << Bad;
  // Messages from the option carry its name "--uebung:" in front.
  EXPECT_EQ(std::get<std::string>(UebungsWahlLesen("uebung:017")),
            "--uebung: Die Nummer „017“ ist ungültig. Die Nummer besteht nur aus Ziffern, von 1 bis 999999, "
            "ohne führende Null.");
  EXPECT_EQ(
      std::get<std::string>(UebungsWahlLesen("leicht:3")),
      "--uebung: Die Stufe „leicht“ gibt es nicht; möglich sind einstieg, uebung, pruefung und nachweis.");
}

// The number alone, as the page reads its field: the same rule, without the
// option's name in front of the message.
TEST(Choice, NumberAloneIsReadByTheSameRule) {
  EXPECT_EQ(std::get<int>(NummerLesen("1")), 1);
  EXPECT_EQ(std::get<int>(NummerLesen("999999")), 999999);
  // Blanks on either side of the number are refused here as well.
  for (const char* Bad : {"0", "017", "1000000", "-3", "+3", "3a", " 3", "3 ", "1,5", "99999999999999999999"})
    EXPECT_EQ(std::get<std::string>(NummerLesen(Bad)),
              std::string("Die Nummer „") + Bad +
                  "“ ist ungültig. Die Nummer besteht nur aus Ziffern, von 1 bis 999999, ohne führende Null.")
        << Bad;
  // An empty number gets its own "fehlt" message instead of the invalid-number text.
  EXPECT_EQ(std::get<std::string>(NummerLesen("")),
            "Die Nummer fehlt. Die Nummer besteht nur aus Ziffern, von 1 bis 999999, ohne führende Null.");
}

TEST(Choice, SheetCountIsOneToTheLargest) {
  EXPECT_EQ(std::get<int>(BlattAnzahlLesen("1")), 1);
  // Ties GroessteBlattAnzahl to the 100 written in the messages.
  EXPECT_EQ(std::get<int>(BlattAnzahlLesen("100")), GroessteBlattAnzahl);
  // As with the task number, a leading zero such as "01" is refused.
  for (const char* Bad : {"0", "01", "101", "1000", "-1", "1a", " 5", "2,5"})
    EXPECT_EQ(std::get<std::string>(BlattAnzahlLesen(Bad)),
              std::string("Die Anzahl „") + Bad + "“ ist ungültig. Erlaubt sind 1 bis 100 Aufgaben.")
        << Bad;
  EXPECT_EQ(std::get<std::string>(BlattAnzahlLesen("")),
            "Die Anzahl der Aufgaben fehlt. Erlaubt sind 1 bis 100 Aufgaben.");
}

TEST(Choice, TextQuestionsAndSolutionLines) {
  const TUebungsWahl Wahl{TStufe::Pruefung, 4};
  const TUebungsAufgabe A = UebungsAufgabe(Wahl.Stufe, Wahl.Nummer);
  // Without a solution: the task text, a blank line, then questions numbered from 1.
  std::string Expected = A.Text + "\n\n";
  for (std::size_t i = 0; i < A.Fragen.size(); ++i)
    Expected += std::to_string(i + 1) + ". " + A.Fragen[i].Text + "\n";
  EXPECT_EQ(UebungsText(Wahl, false), Expected);
  const std::string WithSolution = UebungsText(Wahl, true);
  // With a solution, the same text comes first and the solution follows it.
  ASSERT_EQ(WithSolution.substr(0, Expected.size()), Expected);
  const std::string Solution = WithSolution.substr(Expected.size());
  // The solution starts with a blank line, then the first question's key and a tab.
  EXPECT_EQ(Solution.substr(0, 6), "\nIges\t");
  // One line per question plus the leading newline gives Fragen.size() + 1 newlines.
  EXPECT_EQ(std::count(Solution.begin(), Solution.end(), '\n'), static_cast<long>(A.Fragen.size()) + 1);
  // Each solution line holds key, value and unit, so there are two tabs per question.
  EXPECT_EQ(std::count(Solution.begin(), Solution.end(), '\t'), 2 * static_cast<long>(A.Fragen.size()));
  // The permitted line has an empty unit; its value is "nein" exactly when the solution carries a
  // warning.
  EXPECT_NE(Solution.find(std::string("\nZulaessig\t") + (A.Loesung.Warnung ? "nein" : "ja") + "\t\n"),
            std::string::npos);
  for (const TFrage& F : A.Fragen)
    if (F.Schluessel == frage::Nennstrom) {
      // The rated-current line carries the full solution text with unit A.
      EXPECT_NE(Solution.find("\nNennstrom\t" + LoesungsText(F) + "\tA\n"), std::string::npos);
    }
}

}  // namespace
