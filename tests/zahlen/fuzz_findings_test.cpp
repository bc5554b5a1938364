#include <gtest/gtest.h>

#include <string>

#include "zahlen/fehler.h"
#include "zahlen/zahlwert.h"

// Inputs the fuzzers found, kept so the faults stay fixed.
namespace {

using namespace std::string_literals;

// A NUL in a typed text ended what() early, so the conversion message lost
// the rest of the text and its closing words.
TEST(FuzzFindings, ConversionMessageKeepsTextWithNul) {
  const std::string Texte[] = {"(\t\0((1E50"s, "25\4\0\0`p"s, "\0"s};
  for (const std::string& Text : Texte) {
    try {
      ZahlWert(Text);
      ADD_FAILURE() << "ZahlWert accepted a text with NUL";
    } catch (const TRechenFehler& f) {
      EXPECT_EQ(f.Meldung(), "'" + Text + "' ist kein gültiger Fließkommawert");
    }
    try {
      GanzzahlWert(Text);
      ADD_FAILURE() << "GanzzahlWert accepted a text with NUL";
    } catch (const TRechenFehler& f) {
      EXPECT_EQ(f.Meldung(), "'" + Text + "' ist kein gültiger Integerwert");
    }
  }
}

}  // namespace
