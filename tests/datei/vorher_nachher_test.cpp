// Every file gives the result the reader gave while it was built on Qt:
// tests/datei/erwartet.json holds, for each committed .strang file, each
// seed of the reader's fuzzer and a table of hand-made bad files, either the
// exact message or the exact text the writer made of the inputs read. It
// was written once by the Qt reader. Where this reader answers otherwise on
// purpose, the entry holds the new result under "neu" and the reason under
// "grund" (docs/strang-format.md).

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include <fstream>
#include <iterator>
#include <string>
#include <variant>

#include "datei/strang_datei.h"

namespace {

using nlohmann::json;

std::string Lesen(const std::string& Pfad) {
  std::ifstream Datei(Pfad, std::ios::binary);
  if (!Datei) ADD_FAILURE() << "cannot read " << Pfad;
  return {std::istreambuf_iterator<char>(Datei), std::istreambuf_iterator<char>()};
}

std::string AusHex(const std::string& Hex) {
  std::string Bytes;
  for (std::size_t i = 0; i + 1 < Hex.size(); i += 2)
    Bytes += static_cast<char>(std::stoi(Hex.substr(i, 2), nullptr, 16));
  return Bytes;
}

std::string Bytes(const json& Eintrag) {
  if (Eintrag.contains("quelle"))
    return Lesen(std::string(STRANGWERK_SOURCE_DIR) + "/" + Eintrag["quelle"].get<std::string>());
  if (Eintrag.contains("hex")) return AusHex(Eintrag["hex"]);
  return Eintrag["text"];
}

// The message, or the writer's text of the inputs read.
json Ergebnis(const std::string& Bytes) {
  const auto Gelesen = StrangDateiLesen(Bytes);
  if (const auto* Meldung = std::get_if<std::string>(&Gelesen)) return {{"meldung", *Meldung}};
  return {{"geschrieben", StrangDateiText(std::get<TStrangEingaben>(Gelesen))}};
}

TEST(VorherNachher, EveryFileGivesItsFormerResult) {
  const json Tabelle = json::parse(Lesen(STRANGWERK_SOURCE_DIR "/tests/datei/erwartet.json"));
  ASSERT_GT(Tabelle.size(), 100u);
  int Neu = 0;
  for (const json& Eintrag : Tabelle) {
    const std::string Name = Eintrag.value("quelle", Eintrag.value("name", std::string("?")));
    SCOPED_TRACE(Name);
    json Erwartet;
    if (Eintrag.contains("neu")) {
      Erwartet = Eintrag["neu"];
      EXPECT_TRUE(Eintrag.contains("grund"));
      ++Neu;
    } else if (Eintrag.contains("meldung")) {
      Erwartet = {{"meldung", Eintrag["meldung"]}};
    } else {
      Erwartet = {{"geschrieben", Eintrag["geschrieben"]}};
    }
    EXPECT_EQ(Ergebnis(Bytes(Eintrag)).dump(), Erwartet.dump());
  }
  std::printf("%zu files, %d with a result changed on purpose\n", Tabelle.size(), Neu);
}

// Every text the Qt writer made opens to inputs that this writer writes
// byte for byte the same; not those with an unpaired surrogate, which the
// Qt writer escaped as it stood and this reader refuses.
TEST(VorherNachher, WrittenFilesComeBackByteForByte) {
  const json Tabelle = json::parse(Lesen(STRANGWERK_SOURCE_DIR "/tests/datei/erwartet.json"));
  for (const json& Eintrag : Tabelle) {
    if (!Eintrag.contains("geschrieben") || Eintrag.contains("neu")) continue;
    const std::string Text = Eintrag["geschrieben"];
    SCOPED_TRACE(Eintrag.value("quelle", Eintrag.value("name", std::string("?"))));
    const auto Gelesen = StrangDateiLesen(Text);
    ASSERT_TRUE(std::holds_alternative<TStrangEingaben>(Gelesen));
    EXPECT_EQ(StrangDateiText(std::get<TStrangEingaben>(Gelesen)), Text);
  }
}

}  // namespace
