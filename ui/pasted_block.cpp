#include "ui/pasted_block.h"

namespace {

// More than a spreadsheet ever copies for a grid of a few cells, and small
// enough to read at once.
constexpr qsizetype MaximumLength = 1 << 20;

PastedBlock refused(const QString& message) { return {{}, message}; }

bool isLineBreak(QChar character) { return character == u'\n' || character == u'\r'; }

QChar separatorOf(const QString& text) {
  if (text.contains(u'\t')) return u'\t';
  if (text.contains(u';')) return u';';
  return QChar(0);  // one column
}

// Reads a cell in double quotes starting at position, the opening quote;
// leaves position after the closing quote. Returns false when it never closes.
bool readQuoted(const QString& text, qsizetype& position, QString& cell) {
  ++position;
  while (position < text.size()) {
    const QChar character = text[position++];
    if (character != u'"') {
      cell.append(character);
      continue;
    }
    if (position < text.size() && text[position] == u'"') {
      cell.append(u'"');
      ++position;
      continue;
    }
    return true;
  }
  return false;
}

}  // namespace

PastedBlock parsePastedBlock(const QString& text) {
  if (text.size() > MaximumLength)
    return refused(
        QStringLiteral("Der eingefügte Text ist zu lang (mehr als %1 Zeichen); es wurde nichts eingefügt.")
            .arg(MaximumLength));
  PastedBlock block;
  if (text.isEmpty()) return block;

  const QChar separator = separatorOf(text);
  QStringList row;
  QString cell;
  qsizetype position = 0;
  bool cellStart = true;
  while (position < text.size()) {
    if (cellStart && text[position] == u'"') {
      if (!readQuoted(text, position, cell))
        return refused(
            QStringLiteral("Im eingefügten Text fehlt das schließende Anführungszeichen einer Zelle; es "
                           "wurde nichts eingefügt."));
      cellStart = false;
      continue;
    }
    const QChar character = text[position++];
    cellStart = false;
    if (separator != QChar(0) && character == separator) {
      row.append(cell);
      cell.clear();
      cellStart = true;
    } else if (isLineBreak(character)) {
      if (character == u'\r' && position < text.size() && text[position] == u'\n') ++position;
      row.append(cell);
      block.rows.append(row);
      row.clear();
      cell.clear();
      cellStart = true;
    } else {
      cell.append(character);
    }
  }
  // A final line break ends the last row; it starts no new one.
  if (!cellStart || !row.isEmpty()) {
    row.append(cell);
    block.rows.append(row);
  }
  return block;
}
