#include "ui/grids/pasted_block.h"

#include "formular/eingefuegter_block.h"

// The form model reads the block; the window only carries Qt's strings.
PastedBlock parsePastedBlock(const QString& text, int maxRows, int maxColumns) {
  const TEingefuegterBlock Block = EingefuegterBlock(text.toStdString(), maxRows, maxColumns);
  PastedBlock block;
  for (const std::vector<std::string>& Zeile : Block.Zeilen) {
    QStringList row;
    for (const std::string& Zelle : Zeile) row.append(QString::fromStdString(Zelle));
    block.rows.append(row);
  }
  block.dropped = Block.Verworfen;
  block.error = QString::fromStdString(Block.Fehler);
  return block;
}
