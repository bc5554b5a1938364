// The reader of blocks pasted into the input grid, on any text. Checked:
// no crash; a refused text yields no rows; an accepted block written back
// with every cell quoted reads back to the same rows; read into a smaller
// area, it keeps exactly the cells inside and counts the non-empty others.

#include <QString>
#include <QStringList>

#include <cstddef>
#include <cstdint>
#include <cstdlib>

#include "ui/grids/pasted_block.h"

namespace {

QString quotedAgain(const QList<QStringList>& rows) {
  QStringList lines;
  for (const QStringList& row : rows) {
    QStringList cells;
    for (QString cell : row) cells << u'"' + cell.replace(u'"', QStringLiteral("\"\"")) + u'"';
    lines << cells.join(u'\t');
  }
  return lines.join(u'\n');
}

// The whole block cut to the area, and the count of non-empty cells outside.
PastedBlock cut(const PastedBlock& whole, int maxRows, int maxColumns) {
  PastedBlock part;
  for (int r = 0; r < whole.rows.size(); ++r) {
    if (r < maxRows) part.rows.append(whole.rows[r].mid(0, maxColumns));
    for (int c = 0; c < whole.rows[r].size(); ++c)
      if ((r >= maxRows || c >= maxColumns) && !whole.rows[r][c].isEmpty()) ++part.dropped;
  }
  return part;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const QString text = QString::fromUtf8(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
  const PastedBlock block = parsePastedBlock(text);
  if (!block.error.isEmpty()) {
    if (!block.rows.isEmpty()) std::abort();
    return 0;
  }
  if (text.isEmpty() != block.rows.isEmpty() || block.dropped != 0) std::abort();

  const PastedBlock again = parsePastedBlock(quotedAgain(block.rows));
  if (!again.error.isEmpty() || again.rows != block.rows) std::abort();

  const int maxRows = size > 0 ? data[0] % 8 : 1;
  const int maxColumns = size > 0 ? data[size - 1] % 5 : 1;
  const PastedBlock part = parsePastedBlock(text, maxRows, maxColumns);
  const PastedBlock expected = cut(block, maxRows, maxColumns);
  if (!part.error.isEmpty() || part.dropped != expected.dropped) std::abort();
  // Rows outside a zero-column area hold no cells and are not kept.
  QList<QStringList> kept = expected.rows;
  kept.removeIf([](const QStringList& row) { return row.isEmpty(); });
  if (part.rows != kept) std::abort();
  return 0;
}
