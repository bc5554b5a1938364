// The three first levels keep their tasks to the byte: stufen_heute.txt holds
// `strangwerk --uebung STUFE:N --loesung` for a spread of numbers of each, as
// the program printed them before the level "nachweis" came, each block after
// a line "== STUFE:N". Sheets printed then and numbers handed out since must
// still give the same task, questions and solutions.

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <string>
#include <utility>
#include <variant>
#include <vector>

#include "uebung/wahl.h"

namespace {

struct TBlock {
  std::string Wahl;  // "uebung:17"
  std::string Text;  // the command's output
};

std::vector<TBlock> Bloecke(const std::string& Pfad) {
  std::ifstream Datei(Pfad, std::ios::binary);
  std::vector<TBlock> Liste;
  std::string Zeile;
  while (std::getline(Datei, Zeile)) {
    if (Zeile.rfind("== ", 0) == 0)
      Liste.push_back({Zeile.substr(3), {}});
    else if (!Liste.empty())
      Liste.back().Text += Zeile + "\n";
  }
  return Liste;
}

TEST(EarlierLevels, TextsAndSolutionsEqualTheCommittedOutputs) {
  const std::vector<TBlock> Liste = Bloecke(STUFEN_HEUTE);
  ASSERT_EQ(Liste.size(), 126u) << STUFEN_HEUTE;
  for (const TBlock& B : Liste) {
    const auto Wahl = UebungsWahlLesen(B.Wahl);
    ASSERT_TRUE(std::holds_alternative<TUebungsWahl>(Wahl)) << B.Wahl;
    EXPECT_EQ(UebungsText(std::get<TUebungsWahl>(Wahl), true), B.Text) << B.Wahl;
  }
}

}  // namespace
