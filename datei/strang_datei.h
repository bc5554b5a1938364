#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <variant>

#include "calc/strang_eingaben.h"

// The line file (.strang): UTF-8 JSON, one object with the fields
// "format" ("strangwerk-leitung"), "version" (1) and every input of
// TStrangEingaben; docs/strang-format.md describes it field by field.

// The file's format name and the version this program writes and reads.
inline constexpr char StrangFormatName[] = "strangwerk-leitung";
inline constexpr int StrangFormatVersion = 1;
// Larger files are refused before they are read.
inline constexpr std::size_t StrangDateiHoechstgroesse = 1024 * 1024;

// The file's text: the fields in alphabetical order, indented by four
// blanks, a line feed at the end. Texts that are no valid UTF-8 are written
// with U+FFFD in place of each bad sequence.
std::string StrangDateiText(const TStrangEingaben& Eingaben);

// Reads a whole file's bytes. Either every input, checked, or the German
// message that names what is wrong; nothing in between. Fields the format
// does not know are ignored.
//   a file as StrangDateiText writes it   -> its inputs
//   "{}"                                  -> "Das Feld „format“ fehlt."
//   "Ampere;Länge"                        -> "Die Datei ist kein gültiges JSON (Fehler bei Byte 1)."
// N in "Fehler bei Byte N" counts the file's bytes from 1 and names the byte
// at which the text stopped being JSON; where it ends too early, the byte
// after its end (an empty file: 1). A number beyond a double's range is a
// wrong value for its field; lists and objects nested deeper than 16 are
// not JSON.
std::variant<TStrangEingaben, std::string> StrangDateiLesen(std::string_view Bytes);
