#pragma once

#include <QString>

// The text of the error box, by the form model's rule (MeldungsText) on Qt's
// strings: a full stop appended when the last character's code is above '.'.
//   "'' ist kein gültiger Fließkommawert" -> "'' ist kein gültiger Fließkommawert."
//   "Fehler." -> "Fehler."   "" -> ""
QString errorBoxText(const QString& message);
