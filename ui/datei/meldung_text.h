#pragma once

#include <QString>

// The text of the error box: the message with a full stop appended when its
// last character has a higher code than '.'.
//   "'' ist kein gültiger Fließkommawert" -> "'' ist kein gültiger Fließkommawert."
//   "Fehler." -> "Fehler."   "" -> ""
QString errorBoxText(const QString& message);
