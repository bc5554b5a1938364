#pragma once

#include <nlohmann/json.hpp>

#include <cstddef>
#include <string_view>
#include <variant>

// Reads a whole text as one JSON document, on the terms of the line file:
// - only an object or a list is a document; a text that starts with
//   anything else is not JSON at its first character;
// - texts must be valid UTF-8, escapes of unpaired surrogates ("\ud800")
//   are not JSON;
// - lists and objects nest at most JsonHoechsteTiefe deep; a deeper one is
//   not JSON at its opening bracket;
// - a NUL byte outside quotes is not JSON, also after a whole document;
// - a number beyond the range of a double (1e400, 1e-400) reads as the
//   value 0.5: no field of the file takes it, so its field's check refuses
//   it as a wrong value, and an unknown field ignores it.
// Either the document, or the byte at which the text stopped being JSON:
// counted from 1; where the text ends too early, the byte after its end
// (its length + 1; 1 for an empty text).
//   "{}"        -> {}
//   ""          -> byte 1
//   "{\"a\": x" -> byte 7
//   "5"         -> byte 1
struct JsonFehlerByte {
  std::size_t Byte;
};
std::variant<nlohmann::json, JsonFehlerByte> JsonLesen(std::string_view Text);

// A line file nests 3 deep (the object, the list of rows, a row); the rest
// leaves room for fields a later version may add, so that such a file still
// reads far enough to name its version.
inline constexpr int JsonHoechsteTiefe = 16;
