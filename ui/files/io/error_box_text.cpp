/*
 * Adds a full stop where SchlusspunktFolgt accepts the last character.
 */
#include "ui/files/io/error_box_text.h"

#include "formular/meldungen.h"

QString errorBoxText(const QString& message) {
  if (!message.isEmpty() && SchlusspunktFolgt(message.back().unicode())) return message + QLatin1Char('.');
  return message;
}
