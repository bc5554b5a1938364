#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <variant>

#include "calc/strang_eingaben.h"
#include "nachweis/eingaben.h"

// The line file (.strang): UTF-8 JSON, one object with the fields
// "format" ("strangwerk-leitung"), "version" (1) and every input of
// TStrangEingaben, and the optional object "nachweis" with the Nachweis's
// inputs; docs/strang-format.md describes it field by field.

// The file's format name and the version this program writes and reads.
inline constexpr char StrangFormatName[] = "strangwerk-leitung";
inline constexpr int StrangFormatVersion = 1;
// Larger files are refused before they are read.
inline constexpr std::size_t StrangDateiHoechstgroesse = 1024 * 1024;

// The file's text: the fields in alphabetical order, indented by four
// blanks, a line feed at the end. Texts that are no valid UTF-8 are written
// with U+FFFD in place of each bad sequence.
std::string StrangDateiText(const TStrangEingaben& Eingaben);

// A whole file: the calculation's inputs and the Nachweis's.
struct TStrangDatei {
  TStrangEingaben Eingaben;
  TNachweisEingaben Nachweis;
  // ---- Title and notes: the optional text fields "titel" and "notizen",
  // written only when not empty, so a file without them keeps its bytes.
  std::string Titel = {};
  std::string Notizen = {};
  // ---- End of title and notes

  bool operator==(const TStrangDatei&) const = default;
};

// The same text with the object "nachweis" (its fields sorted as well);
// Nachweis inputs that are all at their defaults write no object, so the
// text is StrangDateiText(Datei.Eingaben) byte for byte.
std::string StrangDateiText(const TStrangDatei& Datei);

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

// The same reader with the Nachweis's inputs: a file without the object
// "nachweis" has their defaults, and a field missing from it its default.
// A bad field in it rejects the file with the message that names it, also
// in StrangDateiLesen:
//   "nachweis": {"anordnung": 7} -> "Das Feld „nachweis.anordnung“ muss zwischen 0 und 4 liegen, nicht 7."
std::variant<TStrangDatei, std::string> StrangDateiInhaltLesen(std::string_view Bytes);
