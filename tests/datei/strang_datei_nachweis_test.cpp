// The file's object "nachweis": the Nachweis's inputs come back as they were
// written, defaults leave the file as it was before the object existed, and
// each bad field rejects the whole file with the message that names it.

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include <string>
#include <utility>
#include <variant>
#include <vector>

#include "datei/strang_datei.h"
#include "tests/datei/beispiel_eingaben.h"

namespace {

using nlohmann::json;

// Every input away from its default, texts that are no number included:
// the file keeps them as typed.
TNachweisEingaben BeispielNachweis() {
  TNachweisEingaben n;
  n.Anordnung = AnordnungPritsche;
  n.Stromkreise = 20;
  n.Schutzorgan = SchutzorganLsD;
  n.Abschaltzeit = AbschaltzeitLang;
  n.ZvText = "0,35";
  n.SchutzleiterText = "1.5 mm²";
  n.Leitertemperatur = Leitertemperatur20;
  n.IaText = "\"x\"";
  return n;
}

std::variant<TStrangDatei, std::string> Lesen(const json& object) {
  return StrangDateiInhaltLesen(object.dump(4));
}

json MitNachweis(const json& nachweis) {
  json object = json::parse(StrangDateiText(Beispiel()));
  object["nachweis"] = nachweis;
  return object;
}

TEST(StrangDateiNachweis, WritesAndReadsEveryInput) {
  const TStrangDatei datei{Beispiel(), BeispielNachweis()};
  const std::string text = StrangDateiText(datei);
  const auto result = StrangDateiInhaltLesen(text);
  ASSERT_TRUE(std::holds_alternative<TStrangDatei>(result));
  EXPECT_TRUE(std::get<TStrangDatei>(result) == datei);
  // The plain reader gives the same calculation inputs.
  const auto plain = StrangDateiLesen(text);
  ASSERT_TRUE(std::holds_alternative<TStrangEingaben>(plain));
  EXPECT_TRUE(std::get<TStrangEingaben>(plain) == Beispiel());
  EXPECT_EQ(json::parse(text)["nachweis"],
            json::parse(R"({"abschaltzeit": 2, "anordnung": 4, "ia": "\"x\"", "leitertemperatur": 0,
                            "schutzleiter": "1.5 mm²", "schutzorgan": 3, "stromkreise": 20, "zv": "0,35"})"));
}

// Every single input away from its default writes the object; all at their
// defaults write the file as before, byte for byte.
TEST(StrangDateiNachweis, DefaultsWriteTheFileAsBefore) {
  EXPECT_EQ(StrangDateiText(TStrangDatei{Beispiel(), {}}), StrangDateiText(Beispiel()));
  const std::vector<void (*)(TNachweisEingaben&)> changes = {
      [](TNachweisEingaben& n) { n.Anordnung = AnordnungWand; },
      [](TNachweisEingaben& n) { n.Stromkreise = 2; },
      [](TNachweisEingaben& n) { n.Schutzorgan = SchutzorganLsB; },
      [](TNachweisEingaben& n) { n.Abschaltzeit = AbschaltzeitKurz; },
      [](TNachweisEingaben& n) { n.ZvText = " "; },
      [](TNachweisEingaben& n) { n.SchutzleiterText = "2,5"; },
      [](TNachweisEingaben& n) { n.Leitertemperatur = Leitertemperatur20; },
      [](TNachweisEingaben& n) { n.IaText = "100"; },
  };
  for (std::size_t i = 0; i < changes.size(); ++i) {
    SCOPED_TRACE(i);
    TStrangDatei datei{Beispiel(), {}};
    changes[i](datei.Nachweis);
    const std::string text = StrangDateiText(datei);
    EXPECT_TRUE(json::parse(text).contains("nachweis"));
    const auto result = StrangDateiInhaltLesen(text);
    ASSERT_TRUE(std::holds_alternative<TStrangDatei>(result));
    EXPECT_TRUE(std::get<TStrangDatei>(result) == datei);
  }
}

// A file without the object, an empty object, or one with only some fields:
// the missing inputs have their defaults. Fields it does not know are ignored.
TEST(StrangDateiNachweis, MissingInputsHaveTheirDefaults) {
  const auto without = StrangDateiInhaltLesen(StrangDateiText(Beispiel()));
  ASSERT_TRUE(std::holds_alternative<TStrangDatei>(without));
  EXPECT_EQ(std::get<TStrangDatei>(without).Nachweis, TNachweisEingaben{});

  const auto empty = Lesen(MitNachweis(json::object()));
  ASSERT_TRUE(std::holds_alternative<TStrangDatei>(empty));
  EXPECT_EQ(std::get<TStrangDatei>(empty).Nachweis, TNachweisEingaben{});

  const auto some = Lesen(MitNachweis({{"zv", "0,2"}, {"stromkreise", 4}, {"kommentar", {1, 2}}}));
  ASSERT_TRUE(std::holds_alternative<TStrangDatei>(some));
  TNachweisEingaben expected;
  expected.ZvText = "0,2";
  expected.Stromkreise = 4;
  EXPECT_EQ(std::get<TStrangDatei>(some).Nachweis, expected);
}

TEST(StrangDateiNachweis, BadFieldsRejectTheFile) {
  const std::vector<std::pair<json, std::string>> cases = {
      {json::array({0, 1}), "Das Feld „nachweis“ muss ein Objekt sein."},
      {"0", "Das Feld „nachweis“ muss ein Objekt sein."},
      {nullptr, "Das Feld „nachweis“ muss ein Objekt sein."},
      {{{"anordnung", 5}}, "Das Feld „nachweis.anordnung“ muss zwischen 0 und 4 liegen, nicht 5."},
      {{{"anordnung", -1}}, "Das Feld „nachweis.anordnung“ muss zwischen 0 und 4 liegen, nicht -1."},
      {{{"anordnung", "1"}}, "Das Feld „nachweis.anordnung“ muss eine ganze Zahl sein."},
      {{{"stromkreise", 0}}, "Das Feld „nachweis.stromkreise“ muss zwischen 1 und 20 liegen, nicht 0."},
      {{{"stromkreise", 21}}, "Das Feld „nachweis.stromkreise“ muss zwischen 1 und 20 liegen, nicht 21."},
      {{{"stromkreise", 2.5}}, "Das Feld „nachweis.stromkreise“ muss eine ganze Zahl sein."},
      {{{"schutzorgan", 4}}, "Das Feld „nachweis.schutzorgan“ muss zwischen 0 und 3 liegen, nicht 4."},
      {{{"abschaltzeit", 3}}, "Das Feld „nachweis.abschaltzeit“ muss zwischen 0 und 2 liegen, nicht 3."},
      {{{"abschaltzeit", true}}, "Das Feld „nachweis.abschaltzeit“ muss eine ganze Zahl sein."},
      {{{"leitertemperatur", 2}},
       "Das Feld „nachweis.leitertemperatur“ muss zwischen 0 und 1 liegen, nicht 2."},
      {{{"zv", 0.35}}, "Das Feld „nachweis.zv“ muss ein Text sein."},
      {{{"schutzleiter", nullptr}}, "Das Feld „nachweis.schutzleiter“ muss ein Text sein."},
      {{{"ia", json::array()}}, "Das Feld „nachweis.ia“ muss ein Text sein."},
  };
  for (const auto& [nachweis, message] : cases) {
    SCOPED_TRACE(nachweis.dump());
    const json object = MitNachweis(nachweis);
    const auto result = Lesen(object);
    ASSERT_TRUE(std::holds_alternative<std::string>(result));
    EXPECT_EQ(std::get<std::string>(result), message);
    // The plain reader refuses it alike.
    const auto plain = StrangDateiLesen(object.dump(4));
    ASSERT_TRUE(std::holds_alternative<std::string>(plain));
    EXPECT_EQ(std::get<std::string>(plain), message);
  }
  // A number beyond a double's range is a wrong value here as well.
  std::string text = MitNachweis({{"anordnung", 0}}).dump(4);
  text.replace(text.find("\"anordnung\": 0"), 14, "\"anordnung\": 1e400");
  const auto huge = StrangDateiInhaltLesen(text);
  ASSERT_TRUE(std::holds_alternative<std::string>(huge));
  EXPECT_EQ(std::get<std::string>(huge), "Das Feld „nachweis.anordnung“ muss eine ganze Zahl sein.");
}

}  // namespace
