#pragma once

#include <QList>
#include <QRect>
#include <QString>
#include <QTableView>

#include <functional>

class StringGridModel;
class StringGridDelegate;
class TypedCharacterFilter;

// A grid of texts with a fixed row 0 (column headers) and a fixed column 0
// (row labels). The fixed cells are the view's own headers, so they stay in
// place while the data cells scroll. Every cell keeps its text when its row is
// hidden by a smaller row count.
//
// Cells are addressed (column, row) from 0, fixed cells included:
// (c, 0) is the header of column c, (0, r) the label of row r, (0, 0) the
// corner, which is stored but never shown.
class StringGrid : public QTableView {
  Q_OBJECT

 public:
  // Called for every character typed into the grid or into an open cell
  // editor, also the one that opens the editor. The filter may replace the
  // character, or set it to QChar(0) to discard it. Pasted text and text the
  // program writes are not filtered.
  using KeyFilter = std::function<void(QChar& key)>;

  // The row count includes the fixed row 0; rowCount = 4 shows three data rows.
  StringGrid(int columnCount, int rowCount, QWidget* parent = nullptr);
  ~StringGrid() override;

  // Text of any cell, shown or hidden; empty outside the stored cells.
  Q_INVOKABLE QString cell(int column, int row) const;
  // Writes any cell, also in hidden rows. Rows up to at least 10 can always
  // be written; writes to rows beyond the store enlarge it. Writes to a
  // column outside the grid or a negative row are ignored.
  Q_INVOKABLE void setCell(int column, int row, const QString& text);

  // Shown rows including the fixed row 0.
  Q_INVOKABLE int rowCount() const;
  // Hides or shows rows; every text is kept. At least row 0 stays.
  Q_INVOKABLE void setRowCount(int rows);
  int columnCount() const;

  // One width per column, column 0 included.
  void setColumnWidths(const QList<int>& pixels);
  void setDefaultRowHeight(int pixels);

  // Rectangle of a cell in this widget's coordinates (not the viewport's),
  // as it is placed at the current scroll position. Data cells receive mouse
  // events through viewport(): map with viewport()->mapFrom(grid, point).
  QRect cellRect(int column, int row) const;

  void setKeyFilter(KeyFilter filter);

  // A read-only grid opens no cell editor by any means (typing, F2, Enter,
  // double-click); its cells can still be selected and copied, and the
  // program still writes them.
  void setReadOnly(bool readOnly);
  bool isReadOnly() const { return readOnly_; }

  // True while a cell editor is open.
  bool isEditing() const;

  // Makes a data cell current, scrolls it into view and opens its editor
  // with the whole text selected; in a read-only grid the cell is selected
  // instead. Returns false for a cell that is not shown.
  bool editCell(int column, int row);

  // Moves the keyboard focus out of the grid to the next or previous control
  // of the window's focus order (Ctrl+Tab, Ctrl+Shift+Tab).
  void leave(bool forward);

  // Ctrl+C copies the selected data cells as tab-separated text.
  void copySelection() const;

  // Lets Ctrl+V and Ctrl+Z with no editor open ask for a block paste and its
  // undo, from the data columns firstColumn..lastColumn on. Off until called.
  // What a paste writes and what an undo takes back is the owner's: the
  // grid only asks.
  void setPasteColumns(int firstColumn, int lastColumn);
  // Asks for text to be pasted as a block from the current cell (moved right
  // to the first paste column), as Ctrl+V does.
  void pasteBlock(const QString& text);

 signals:
  // Ctrl+V: the clipboard's text, to be pasted as a block to the right and
  // down from data cell (column, row).
  void pasteRequested(int column, int row, const QString& text);
  // Ctrl+Z: the last paste is to be taken back.
  void undoRequested();

 protected:
  bool event(QEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;
  // Characters composed by an input method (dead keys, compose sequences)
  // are typed characters too and pass the key filter like key presses.
  void inputMethodEvent(QInputMethodEvent* event) override;
  bool focusNextPrevChild(bool next) override;

 private:
  // Ctrl+C, and with block paste Ctrl+V and Ctrl+Z, with no editor open.
  bool isClipboardKey(const QKeyEvent& event) const;
  bool handleClipboardKey(const QKeyEvent& event);
  // Opens the current cell's editor with text in place of the cell's text.
  void openEditorWith(const QString& text);
  // Moves the current cell to the next / previous data cell, row by row,
  // wrapping around at the ends.
  void moveToNeighbourCell(bool forward);
  void applyColumnWidths();

  StringGridModel* model_;
  TypedCharacterFilter* typed_;
  StringGridDelegate* delegate_;
  bool readOnly_ = false;
  QList<int> columnWidths_;
  int rowHeight_ = 24;
  int firstPasteColumn_ = 0;  // 0: no block paste
  int lastPasteColumn_ = 0;
};
