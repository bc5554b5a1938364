#pragma once

#include <string>

// The text of the error box: the message with a full stop appended when its
// last character has a higher code than '.' (in UTF-8 the last byte of such
// a character is above '.' too).
//   "'' ist kein gültiger Fließkommawert" -> "'' ist kein gültiger Fließkommawert."
//   "Fehler." -> "Fehler."   "" -> ""
std::string errorBoxText(const std::string& message);
