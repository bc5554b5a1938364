// The grid's clipboard: copying the selection, block paste and its undo.

#include "ui/grids/string_grid.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QItemSelectionModel>
#include <QKeyEvent>
#include <QUndoCommand>
#include <QUndoStack>

#include <algorithm>

#include "ui/grids/pasted_block.h"
#include "ui/grids/string_grid_model.h"

struct StringGrid::CellChange {
  int column;
  int row;
  QString before;
  QString after;
};

// One block paste: the texts of every cell it wrote, before and after.
class StringGridPasteCommand : public QUndoCommand {
  using CellChange = StringGrid::CellChange;

 public:
  StringGridPasteCommand(StringGrid& grid, QList<CellChange> changes)
      : QUndoCommand(QStringLiteral("Einfügen")), grid_(grid), changes_(std::move(changes)) {}

  void redo() override {
    for (const CellChange& change : std::as_const(changes_))
      grid_.writePastedCell(change.column, change.row, change.after);
  }
  void undo() override {
    for (const CellChange& change : std::as_const(changes_))
      grid_.writePastedCell(change.column, change.row, change.before);
  }

 private:
  StringGrid& grid_;
  QList<CellChange> changes_;
};

void StringGrid::copySelection() const {
  // The selection is one rectangle (ContiguousSelection); without one, the
  // current cell.
  QModelIndexList cells = selectionModel()->selectedIndexes();
  if (cells.isEmpty() && currentIndex().isValid()) cells.append(currentIndex());
  if (cells.isEmpty()) return;
  int top = cells.first().row(), bottom = top, left = cells.first().column(), right = left;
  for (const QModelIndex& index : std::as_const(cells)) {
    top = std::min(top, index.row());
    bottom = std::max(bottom, index.row());
    left = std::min(left, index.column());
    right = std::max(right, index.column());
  }
  QStringList lines;
  for (int row = top; row <= bottom; ++row) {
    QStringList texts;
    for (int column = left; column <= right; ++column) texts << cell(column + 1, row + 1);
    lines << texts.join(u'\t');
  }
  QGuiApplication::clipboard()->setText(lines.join(u'\n'));
}

void StringGrid::setPasteColumns(int firstColumn, int lastColumn) {
  firstPasteColumn_ = std::clamp(firstColumn, 1, columnCount() - 1);
  lastPasteColumn_ = std::clamp(lastColumn, firstPasteColumn_, columnCount() - 1);
}

int StringGrid::pasteBlock(const QString& text) {
  if (firstPasteColumn_ == 0) return -1;
  const QModelIndex current = currentIndex();
  const int startColumn = std::max(current.isValid() ? current.column() + 1 : 1, firstPasteColumn_);
  const int startRow = current.isValid() ? current.row() + 1 : 1;
  if (startColumn > lastPasteColumn_ || startRow >= rowCount()) return -1;

  const PastedBlock block = parsePastedBlock(text, rowCount() - startRow, lastPasteColumn_ - startColumn + 1);
  if (!block.error.isEmpty()) {
    emit pasteRefused(block.error);
    return -1;
  }
  QList<CellChange> changes;
  int taken = 0;
  for (int r = 0; r < block.rows.size(); ++r) {
    for (int c = 0; c < block.rows[r].size(); ++c) {
      const int column = startColumn + c;
      const int row = startRow + r;
      QString after = block.rows[r][c];
      after.replace(u'.', u',');
      const QString before = cell(column, row);
      if (after != before) changes.append({column, row, before, after});
      ++taken;
    }
  }
  if (!changes.isEmpty()) undoStack_->push(new StringGridPasteCommand(*this, std::move(changes)));
  emit blockPasted(taken, block.dropped);
  return block.dropped;
}

QUndoStack* StringGrid::undoStack() const { return undoStack_; }

void StringGrid::writePastedCell(int column, int row, const QString& text) {
  // The path of a typed text: through the model, as the cell editor writes.
  writingPaste_ = true;
  if (row < rowCount())
    model_->setData(model_->index(row - 1, column - 1), text, Qt::EditRole);
  else
    model_->setCell(column, row, text);
  writingPaste_ = false;
}

void StringGrid::forgetPastesOnOtherChange(int column, int row) {
  // An undo must never overwrite what was typed or loaded after the paste.
  if (!writingPaste_ && column > 0 && row > 0) undoStack_->clear();
}

bool StringGrid::isClipboardKey(const QKeyEvent& event) const {
  return event.matches(QKeySequence::Copy) ||
         (firstPasteColumn_ != 0 &&
          (event.matches(QKeySequence::Paste) || event.matches(QKeySequence::Undo)));
}

bool StringGrid::handleClipboardKey(const QKeyEvent& event) {
  if (!isClipboardKey(event)) return false;
  if (event.matches(QKeySequence::Copy))
    copySelection();
  else if (event.matches(QKeySequence::Paste))
    pasteBlock(QGuiApplication::clipboard()->text());
  else
    undoStack_->undo();
  return true;
}
