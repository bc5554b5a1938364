#pragma once

#include <QList>
#include <QString>
#include <QStringList>

#include <limits>

// A block of cell texts as a spreadsheet puts it on the clipboard: rows
// separated by line breaks (LF, CRLF or CR), cells by tabs or, when the text
// has no tab, by semicolons; a cell in double quotes may hold separators and
// doubled quotes. A final line break ends the last row and adds none.
struct PastedBlock {
  QList<QStringList> rows;  // the cells inside the target area; empty when refused
  int dropped = 0;          // non-empty cells outside the target area
  QString error;            // why the text was refused (German), else empty
};

// Pasted text is untrusted: the form model's reader (EingefuegterBlock) reads
// it whole before any cell changes. Only the first maxRows rows and
// maxColumns cells of each row are kept, so a huge paste costs no more
// memory than the area it can fill.
PastedBlock parsePastedBlock(const QString& text, int maxRows = std::numeric_limits<int>::max(),
                             int maxColumns = std::numeric_limits<int>::max());
