// The grid's clipboard: copying the selection, and the keys that ask for a
// block paste and its undo.

#include "ui/grids/string_grid.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QItemSelectionModel>
#include <QKeyEvent>

#include <algorithm>

#include "ui/grids/string_grid_model.h"

// Each selected model index is a data cell shifted by one, so it is read as grid cell (column + 1,
// row + 1). The copy covers the bounding rectangle of all selected cells: two rows by three
// columns become two lines of three tab-joined texts, with no trailing newline.
void StringGrid::copySelection() const {
  // The selection is one rectangle (ContiguousSelection); without one, the
  // current cell.
  QModelIndexList cells = selectionModel()->selectedIndexes();
  if (cells.isEmpty() && currentIndex().isValid()) cells.append(currentIndex());
  if (cells.isEmpty()) return;
  // Start from the first index, then widen to the rows and columns of every other one.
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
  // Keeps the range inside the data columns. With five columns, setPasteColumns(0, 9) gives 1..4,
  // so firstPasteColumn_ is no longer 0 and block paste is on.
  firstPasteColumn_ = std::clamp(firstColumn, 1, columnCount() - 1);
  lastPasteColumn_ = std::clamp(lastColumn, firstPasteColumn_, columnCount() - 1);
}

void StringGrid::pasteBlock(const QString& text) {
  // A first paste column of 0 means setPasteColumns was never called.
  if (firstPasteColumn_ == 0) return;
  const QModelIndex current = currentIndex();
  // The current model index becomes grid coordinates, and a column left of the range moves right
  // to it. Current model cell (0, 0) with range 2..4 gives column max(1, 2) = 2, row 1; with no
  // current cell the paste starts in data row 1.
  const int column = std::max(current.isValid() ? current.column() + 1 : 1, firstPasteColumn_);
  const int row = current.isValid() ? current.row() + 1 : 1;
  // A current cell right of the last paste column asks for nothing.
  if (column > lastPasteColumn_) return;
  emit pasteRequested(column, row, text);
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
    emit undoRequested();
  // The key counts as handled even when pasteBlock asked for nothing, so the caller can consume
  // it.
  return true;
}
