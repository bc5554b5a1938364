// Title and notes in the line file, and the file shared by a link: the
// optional texts come back as written and leave a file without them byte
// for byte as before; the base64url decoder accepts exactly what the encoder
// writes; the link reader checks as the file reader does.

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include <optional>
#include <string>
#include <variant>

#include "datei/link_datei.h"
#include "datei/strang_datei.h"
#include "tests/datei/beispiel_eingaben.h"

namespace {

using nlohmann::json;

TEST(StrangDateiTitel, WrittenOnlyWhenNotEmptyAndReadBack) {
  const std::string ohne = StrangDateiText(Beispiel());
  EXPECT_EQ(StrangDateiText(TStrangDatei{Beispiel(), {}, "", ""}), ohne);

  const TStrangDatei datei{Beispiel(), {}, "Werkstatt „Nord“", "Zeile 1\nZeile 2\t\"x\""};
  const std::string text = StrangDateiText(datei);
  EXPECT_EQ(json::parse(text)["titel"], "Werkstatt „Nord“");
  EXPECT_EQ(json::parse(text)["notizen"], "Zeile 1\nZeile 2\t\"x\"");
  const auto gelesen = StrangDateiInhaltLesen(text);
  ASSERT_TRUE(std::holds_alternative<TStrangDatei>(gelesen));
  EXPECT_TRUE(std::get<TStrangDatei>(gelesen) == datei);

  // Only the notes: no "titel" field.
  const std::string nurNotizen = StrangDateiText(TStrangDatei{Beispiel(), {}, "", "n"});
  EXPECT_FALSE(json::parse(nurNotizen).contains("titel"));

  // An older file has neither and opens with both empty.
  const auto alt = StrangDateiInhaltLesen(ohne);
  ASSERT_TRUE(std::holds_alternative<TStrangDatei>(alt));
  EXPECT_EQ(std::get<TStrangDatei>(alt).Titel, "");
  EXPECT_EQ(std::get<TStrangDatei>(alt).Notizen, "");
}

TEST(StrangDateiTitel, AFieldThatIsNoTextRejectsTheFile) {
  for (const char* feld : {"titel", "notizen"})
    for (const json& wert : {json(3), json::array(), json(nullptr), json::object()}) {
      json objekt = json::parse(StrangDateiText(Beispiel()));
      objekt[feld] = wert;
      const auto gelesen = StrangDateiInhaltLesen(objekt.dump());
      ASSERT_TRUE(std::holds_alternative<std::string>(gelesen)) << feld << " " << wert;
      EXPECT_EQ(std::get<std::string>(gelesen), std::string("Das Feld „") + feld + "“ muss ein Text sein.");
    }
}

TEST(Base64Url, EncodesWithoutPaddingAndDecodesOnlyItsOwnTexts) {
  struct Fall {
    std::string Bytes, Text;
  };
  for (const Fall& f : {Fall{"", ""}, Fall{"a", "YQ"}, Fall{"ab", "YWI"}, Fall{"ab?", "YWI_"},
                        Fall{"\xfb\xff", "-_8"}, Fall{std::string("\0\0\0", 3), "AAAA"}}) {
    EXPECT_EQ(Base64UrlText(f.Bytes), f.Text);
    EXPECT_EQ(Base64UrlBytes(f.Text), std::optional<std::string>(f.Bytes)) << f.Text;
  }
  // Padding, the other alphabet's characters, blanks, a lone last character,
  // unused bits that are not zero.
  for (const char* schlecht : {"YQ==", "YWI=", "+/8", "YW I", "YWI_Y", "YR", "YWJ", "%41"})
    EXPECT_EQ(Base64UrlBytes(schlecht), std::nullopt) << schlecht;
}

TEST(LinkDatei, OpensTheFileOrSaysWhatIsWrong) {
  const TStrangDatei datei{Beispiel(), {}, "T", "N"};
  const auto gut = LinkDateiLesen(Base64UrlText(StrangDateiText(datei)));
  ASSERT_TRUE(std::holds_alternative<TStrangDatei>(gut));
  EXPECT_TRUE(std::get<TStrangDatei>(gut) == datei);

  EXPECT_EQ(std::get<std::string>(LinkDateiLesen("kein Link!")), LinkUngueltig);
  EXPECT_EQ(
      std::get<std::string>(LinkDateiLesen(Base64UrlText("Ampere;Länge"))),
      "Die Datei „Link“ lässt sich nicht öffnen. Die Datei ist kein gültiges JSON (Fehler bei Byte 1).");
  EXPECT_EQ(std::get<std::string>(LinkDateiLesen(Base64UrlText("{}"))),
            "Die Datei „Link“ lässt sich nicht öffnen. Das Feld „format“ fehlt.");
  // Longer than any file of the allowed size could be: refused unread.
  EXPECT_EQ(std::get<std::string>(LinkDateiLesen(std::string(StrangDateiHoechstgroesse * 4 / 3 + 8, 'A'))),
            LinkUngueltig);
}

}  // namespace
