// The reader of blocks pasted into the input grid, on any text. Checked:
// no crash; a refused text yields no rows; an accepted block written back
// with every cell quoted reads back to the same rows.

#include <QString>
#include <QStringList>

#include <cstddef>
#include <cstdint>
#include <cstdlib>

#include "ui/pasted_block.h"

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

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const QString text = QString::fromUtf8(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
  const PastedBlock block = parsePastedBlock(text);
  if (!block.error.isEmpty()) {
    if (!block.rows.isEmpty()) std::abort();
    return 0;
  }
  if (text.isEmpty() != block.rows.isEmpty()) std::abort();
  const PastedBlock again = parsePastedBlock(quotedAgain(block.rows));
  if (!again.error.isEmpty() || again.rows != block.rows) std::abort();
  return 0;
}
