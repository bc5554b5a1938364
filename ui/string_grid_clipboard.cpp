// The grid's clipboard: copying the selection, block paste and its undo.

#include "ui/string_grid.h"

#include <QUndoStack>

void StringGrid::copySelection() const {}

void StringGrid::setPasteColumns(int firstColumn, int lastColumn) {
  firstPasteColumn_ = firstColumn;
  lastPasteColumn_ = lastColumn;
}

int StringGrid::pasteBlock(const QString&) { return -1; }

QUndoStack* StringGrid::undoStack() const { return undoStack_; }
