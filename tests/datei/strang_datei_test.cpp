// The line file's format without any file: the reader's checks and
// messages, the exact simultaneity value, and what the writer writes.

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include <functional>
#include <string>
#include <utility>
#include <variant>
#include <vector>

#include "datei/extended_hex.h"
#include "datei/strang_datei.h"
#include "tests/datei/beispiel_eingaben.h"

namespace {

using nlohmann::json;

// Parses the writer's text of the example inputs back into a JSON object, so a test can change one
// field and serialize the object again. This works only while the writer's output stays valid
// JSON.
json BeispielObjekt() { return json::parse(StrangDateiText(Beispiel())); }

// Turns both outcomes of reading into one string: the reader's message when it refuses, or the
// marker "(gelesen)" when it returns inputs. A single EXPECT_EQ can then check either outcome.
std::string Lesefehler(std::string_view bytes) {
  const auto result = StrangDateiLesen(bytes);
  return std::holds_alternative<std::string>(result) ? std::get<std::string>(result) : "(gelesen)";
}

std::string Json(const json& object) { return object.dump(4); }

// Writes the example inputs, reads the text back, and compares with operator==, so every field the
// writer omits or the reader drops shows up here.
TEST(StrangDatei, WritesAndReadsEveryInput) {
  const auto result = StrangDateiLesen(StrangDateiText(Beispiel()));
  ASSERT_TRUE(std::holds_alternative<TStrangEingaben>(result));
  EXPECT_TRUE(std::get<TStrangEingaben>(result) == Beispiel());
}

TEST(StrangDatei, TheFileNamesItsFormatAndVersion) {
  // The format name and version are fixed strings. The simultaneity is stored as the text of its
  // 80-bit pattern rather than as a JSON number.
  const json object = BeispielObjekt();
  EXPECT_EQ(object["format"], "strangwerk-leitung");
  EXPECT_EQ(object["version"], 1);
  EXPECT_EQ(object["gleichzeitigkeitswert"], "4004de00000000000000");  // 55.5
}

// Every 80-bit pattern comes back bit for bit, also those a decimal text
// of 17 digits would not hold.
TEST(StrangDatei, ExtendedValuesExactly) {
  for (const char* hex :
       {"4005c800000000000000", "3fff8000000000000000", "3fff8000000000000001", "4004855555555555554f"}) {
    SCOPED_TRACE(hex);
    // Each pattern is checked twice: first from text to value and back alone, then through a full
    // write and read of the example inputs with only Gleichzeitigkeit replaced.
    const std::optional<Extended> value = ExtendedAusHex(hex);
    ASSERT_TRUE(value.has_value());
    EXPECT_EQ(ExtendedHex(*value), hex);
    TStrangEingaben e = Beispiel();
    e.Gleichzeitigkeit = *value;
    const auto result = StrangDateiLesen(StrangDateiText(e));
    ASSERT_TRUE(std::holds_alternative<TStrangEingaben>(result));
    EXPECT_EQ(ExtendedHex(std::get<TStrangEingaben>(result).Gleichzeitigkeit), hex);
  }
  // Ties the list to a value the code can build directly: the integer 100 must give exactly the
  // first pattern.
  EXPECT_EQ(ExtendedHex(100), "4005c800000000000000");
}

TEST(StrangDatei, UnknownFieldsAreIgnored) {
  json object = BeispielObjekt();
  // Extra top-level keys, one of them a nested object, must not make reading fail.
  object["kommentar"] = "von Hand";
  object["zukunft"] = {{"a", 1}};
  EXPECT_EQ(Lesefehler(Json(object)), "(gelesen)");
}

// Each bad file gives the message that names what is wrong.
TEST(StrangDatei, BadFiles) {
  // Builds the example object with one field replaced by the given value, or removed when the
  // value is a discarded JSON value. A discarded value serves only as the "remove" marker; mit
  // checks is_discarded before it assigns anything.
  auto mit = [](const char* field, const json& value) {
    json object = BeispielObjekt();
    if (value.is_discarded())
      object.erase(field);
    else
      object[field] = value;
    return Json(object);
  };
  const json fehlt = json::value_t::discarded;
  // Applies a change to the "zeilen" array of a fresh example object and serializes the result.
  auto zeilen = [](const std::function<void(json&)>& change) {
    json object = BeispielObjekt();
    change(object["zeilen"]);
    return Json(object);
  };
  const std::string good = StrangDateiText(Beispiel());
  // The reader reports a parse error at the 1-based byte after the end of a text that stops too
  // early. For a cut of size/2 bytes that is size/2 + 1; for example, 600 bytes cut to 300 give
  // byte 301.
  const std::string halbe = std::to_string(good.size() / 2 + 1);
  // One message is shared by every pattern whose value is not a number from 1 to 100, whatever the
  // reason.
  const std::string wert = "Das Feld „gleichzeitigkeitswert“ muss einen Wert von 1 bis 100 enthalten.";

  // Each pair holds the file bytes and the exact message. The spaces file gets the size message
  // rather than a JSON error, so the size is checked before parsing. A range check comes before
  // the step check: 65 is a multiple of 5 but out of range, while 27 is in range but off the grid.
  // Row numbers in messages count from 1, so rows[2] is "Zeile 3". A wrong length, a non-hex digit
  // and a sign all get the same 20-digit message.
  const std::vector<std::pair<std::string, std::string>> cases = {
      // The byte after the end, where the text ends too early.
      {"", "Die Datei ist kein gültiges JSON (Fehler bei Byte 1)."},
      {good.substr(0, good.size() / 2), "Die Datei ist kein gültiges JSON (Fehler bei Byte " + halbe + ")."},
      {"Ampere;Länge\n4,0;5\n", "Die Datei ist kein gültiges JSON (Fehler bei Byte 1)."},
      {"[1, 2]", "Die Datei ist keine Strangwerk-Datei: sie enthält kein JSON-Objekt."},
      {std::string(1024 * 1024 + 1, ' '),
       "Die Datei ist größer als 1 MiB; eine Strangwerk-Datei ist viel kleiner."},
      {mit("format", "tabelle"),
       "Die Datei ist keine Strangwerk-Datei: das Feld „format“ lautet „tabelle“ statt "
       "„strangwerk-leitung“."},
      {mit("format", fehlt), "Das Feld „format“ fehlt."},
      {mit("version", 2),
       "Die Datei hat die Formatversion 2; dieses Programm liest Dateien bis Version 1. Eine neuere Version "
       "von "
       "Strangwerk kann sie öffnen."},
      {mit("version", 0), "Das Feld „version“ nennt die unbekannte Formatversion 0."},
      {mit("version", "1"), "Das Feld „version“ muss eine ganze Zahl sein."},
      {mit("spannung", fehlt), "Das Feld „spannung“ fehlt."},
      {mit("spannung", 230), "Das Feld „spannung“ muss ein Text sein."},
      {mit("verluste", nullptr), "Das Feld „verluste“ muss ein Text sein."},
      {mit("stromart", 2), "Das Feld „stromart“ muss zwischen 0 und 1 liegen, nicht 2."},
      {mit("stromart", 0.5), "Das Feld „stromart“ muss eine ganze Zahl sein."},
      {mit("verlustart", -1), "Das Feld „verlustart“ muss zwischen 0 und 1 liegen, nicht -1."},
      {mit("verlegungsart", 6), "Das Feld „verlegungsart“ muss zwischen 0 und 5 liegen, nicht 6."},
      {mit("verlegungsart", 1e300),
       "Das Feld „verlegungsart“ muss zwischen 0 und 5 liegen, nicht 1.0000000000000001e+300."},
      {mit("temperatur", 65), "Das Feld „temperatur“ muss zwischen 10 und 60 liegen, nicht 65."},
      {mit("temperatur", 27), "Das Feld „temperatur“ muss 10 bis 60 in Schritten von 5 sein, nicht 27."},
      {mit("leitungen", 0), "Das Feld „leitungen“ muss zwischen 1 und 6 liegen, nicht 0."},
      {mit("leitungen", 7), "Das Feld „leitungen“ muss zwischen 1 und 6 liegen, nicht 7."},
      {mit("gleichzeitigkeit", fehlt), "Das Feld „gleichzeitigkeit“ fehlt."},
      {mit("gleichzeitigkeitswert", 100), "Das Feld „gleichzeitigkeitswert“ muss ein Text sein."},
      {mit("gleichzeitigkeitswert", "4005c8"),
       "Das Feld „gleichzeitigkeitswert“ muss 20 Hexadezimalziffern enthalten."},
      {mit("gleichzeitigkeitswert", "4005c80000000000000g"),
       "Das Feld „gleichzeitigkeitswert“ muss 20 Hexadezimalziffern enthalten."},
      {mit("gleichzeitigkeitswert", "+4005c8000000000000"),
       "Das Feld „gleichzeitigkeitswert“ muss 20 Hexadezimalziffern enthalten."},
      {mit("gleichzeitigkeitswert", "00000000000000000000"), wert},  // 0
      {mit("gleichzeitigkeitswert", "3ffe8000000000000000"), wert},  // 0.5
      {mit("gleichzeitigkeitswert", "4005ca00000000000000"), wert},  // 101
      {mit("gleichzeitigkeitswert", "7fffc000000000000000"), wert},  // NaN
      {mit("gleichzeitigkeitswert", "40054800000000000000"), wert},  // unnormal 100
      {mit("zeilen", fehlt), "Das Feld „zeilen“ fehlt."},
      {zeilen([](json& rows) { rows.erase(rows.size() - 1); }),
       "Das Feld „zeilen“ muss eine Liste von 6 Zeilen sein."},
      {mit("zeilen", json::object()), "Das Feld „zeilen“ muss eine Liste von 6 Zeilen sein."},
      {zeilen([](json& rows) {
         rows[2] = {"1", "2"};
       }),
       "Das Feld „zeilen“, Zeile 3, muss eine Liste von 3 Texten sein."},
      {zeilen([](json& rows) { rows[5] = "1;2;3"; }),
       "Das Feld „zeilen“, Zeile 6, muss eine Liste von 3 Texten sein."},
      {zeilen([](json& rows) {
         rows[1] = {"1", 2, "3"};
       }),
       "Das Feld „zeilen“, Zeile 2, Spalte 2, muss ein Text sein."},
  };
  // Each case uses EXPECT_EQ, so one wrong message does not stop the others from being checked.
  for (const auto& [bytes, message] : cases) {
    // The trace is cut to 200 bytes so the case of more than 1 MiB does not flood the output.
    SCOPED_TRACE(bytes.substr(0, 200));
    EXPECT_EQ(Lesefehler(bytes), message);
  }
}

}  // namespace
