#pragma once

#include <QList>
#include <QString>
#include <QStringList>

// A block of cell texts as a spreadsheet puts it on the clipboard: rows
// separated by line breaks (LF, CRLF or CR), cells by tabs or, when the text
// has no tab, by semicolons; a cell in double quotes may hold separators and
// doubled quotes. A final line break ends the last row and adds none.
struct PastedBlock {
  QList<QStringList> rows;  // empty when refused
  QString error;            // why the text was refused (German), else empty
};

// Pasted text is untrusted: it is read whole before any cell changes.
PastedBlock parsePastedBlock(const QString& text);
