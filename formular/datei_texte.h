#pragma once

#include <string>

// The line file session's texts, the same on every face. Name is what the
// face shows of the file: the desktop its path, a page the file's name.

// The name a file gets when the inputs were never saved or opened.
inline constexpr const char* DateiVorgabename = "Leitung.strang";

// The question before inputs that came from or went to a file are lost, and
// the line below it.
//   "Leitung.strang" -> "Die Eingaben wurden gegenüber „Leitung.strang“ geändert."
std::string VerlustFrage(const std::string& Name);
inline constexpr const char* VerlustFrageZusatz = "Sollen die Änderungen gespeichert werden?";

// The status notes after opening and saving.
//   "Leitung.strang" -> "Geöffnet: Leitung.strang"
std::string GeoeffnetMeldung(const std::string& Name);
std::string GespeichertMeldung(const std::string& Name);

// A file that was read but is no sound line file; Grund is the reader's
// message.
//   "a.strang", "Kein JSON." -> "Die Datei „a.strang“ lässt sich nicht öffnen. Kein JSON."
std::string DateiNichtZuOeffnen(const std::string& Name, const std::string& Grund);
// A file that could not be read; Grund says why, in the system's words.
//   "a.strang", "x" -> "Die Datei „a.strang“ lässt sich nicht lesen (x)."
std::string DateiNichtZuLesen(const std::string& Name, const std::string& Grund);
