#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <variant>

#include "uebung/eingaben.h"

// The argument of --uebung, "STUFE:NUMMER": a level's name, a colon and the
// task's number, digits only, 1 to 999999, without a leading zero.
struct TUebungsWahl {
  TStufe Stufe = TStufe::Einstieg;
  int Nummer = 0;
};

// A level by its name ("einstieg", "uebung", "pruefung", "nachweis"), else the German
// message that names what is wrong.
std::variant<TStufe, std::string> StufeLesen(std::string_view Name);

// A task's number as typed on any face: digits only, 1 to 999999, without a
// leading zero; else the German message that names what is wrong.
//   "17" -> 17   "017" -> message   "" -> message   "1000000" -> message
std::variant<int, std::string> NummerLesen(std::string_view Ziffern);

// The choice, or the German message that names what is wrong.
//   "uebung:17" -> {Uebung, 17}   "pruefung:017" -> message   "leicht:3" -> message
std::variant<TUebungsWahl, std::string> UebungsWahlLesen(std::string_view Argument);

// The task's text, an empty line and its questions ("1. …"), each line ended
// by a newline; with Loesung, then an empty line and per question its key,
// the exact value's text and its unit, separated by tabs.
std::string UebungsText(const TUebungsWahl& Wahl, bool Loesung);
