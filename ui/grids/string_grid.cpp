#include "ui/grids/string_grid.h"

#include "ui/toolkit/key_text.h"
#include "ui/grids/string_grid_delegate.h"
#include "ui/grids/string_grid_model.h"
#include "ui/toolkit/typed_character_filter.h"

#include <QHeaderView>
#include <QInputMethodEvent>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPainter>

namespace {

constexpr int DefaultColumnWidth = 64;
constexpr Qt::Alignment FixedCellAlignment = Qt::AlignLeft | Qt::AlignVCenter;

// The headers play the fixed row 0 and column 0: plain, fixed-size sections
// that neither select nor highlight anything.
void makeFixedCells(QHeaderView* header) {
  header->setSectionsClickable(false);
  header->setHighlightSections(false);
  header->setSectionResizeMode(QHeaderView::Fixed);
  header->setDefaultAlignment(FixedCellAlignment);
  header->setMinimumSectionSize(1);
}

// A header that leaves the area beyond its last section in the grid's
// background colour instead of more button face, as past the last data cell.
class FixedCellHeader : public QHeaderView {
 public:
  FixedCellHeader(Qt::Orientation orientation, QWidget* parent) : QHeaderView(orientation, parent) {
    makeFixedCells(this);
  }

 protected:
  void paintEvent(QPaintEvent* event) override {
    QHeaderView::paintEvent(event);
    const int end = length() - offset();
    const QRect area = viewport()->rect();
    const QRect empty =
        orientation() == Qt::Horizontal ? area.adjusted(end, 0, 0, 0) : area.adjusted(0, end, 0, 0);
    if (empty.isValid()) QPainter(viewport()).fillRect(empty, palette().base());
  }
};

bool opensEditorWith(const QString& text) { return !text.isEmpty() && text[0].isPrint(); }

}  // namespace

StringGrid::StringGrid(int columnCount, int rowCount, QWidget* parent)
    : QTableView(parent),
      model_(new StringGridModel(columnCount, rowCount, this)),
      typed_(new TypedCharacterFilter(this)),
      delegate_(new StringGridDelegate(model_, typed_, this)),
      columnWidths_(model_->gridColumns(), DefaultColumnWidth) {
  // The headers before the model: the view's default headers go while
  // still unwired, and the model is wired to the final headers only once.
  setHorizontalHeader(new FixedCellHeader(Qt::Horizontal, this));
  setVerticalHeader(new FixedCellHeader(Qt::Vertical, this));
  setModel(model_);
  setItemDelegate(delegate_);
  connect(delegate_, &StringGridDelegate::neighbourCellRequested, this, &StringGrid::moveToNeighbourCell);
  connect(delegate_, &StringGridDelegate::leaveRequested, this, &StringGrid::leave);
  setCornerButtonEnabled(false);
  setShowGrid(true);
  setSelectionMode(QAbstractItemView::ContiguousSelection);
  setSelectionBehavior(QAbstractItemView::SelectItems);
  setEditTriggers(QAbstractItemView::AnyKeyPressed | QAbstractItemView::EditKeyPressed |
                  QAbstractItemView::DoubleClicked);
  setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
  setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
  setDefaultRowHeight(rowHeight_);
  applyColumnWidths();
  setCurrentIndex(model_->index(0, 0));
}

StringGrid::~StringGrid() = default;

QString StringGrid::cell(int column, int row) const { return model_->cell(column, row); }

void StringGrid::setCell(int column, int row, const QString& text) { model_->setCell(column, row, text); }

int StringGrid::rowCount() const { return model_->gridRows(); }

void StringGrid::setRowCount(int rows) {
  model_->setGridRows(rows);
  if (!currentIndex().isValid()) setCurrentIndex(model_->index(0, 0));
}

int StringGrid::columnCount() const { return model_->gridColumns(); }

void StringGrid::setColumnWidths(const QList<int>& pixels) {
  for (int column = 0; column < columnWidths_.size() && column < pixels.size(); ++column)
    columnWidths_[column] = pixels[column];
  applyColumnWidths();
}

void StringGrid::setDefaultRowHeight(int pixels) {
  rowHeight_ = pixels;
  verticalHeader()->setDefaultSectionSize(pixels);
  horizontalHeader()->setFixedHeight(pixels);
}

QRect StringGrid::cellRect(int column, int row) const {
  if (column < 0 || column >= columnCount() || row < 0 || row >= rowCount()) return {};
  const QHeaderView* top = horizontalHeader();
  const QHeaderView* left = verticalHeader();
  const int x = column == 0 ? left->x() : top->x() + top->sectionViewportPosition(column - 1);
  const int width = column == 0 ? left->width() : top->sectionSize(column - 1);
  const int y = row == 0 ? top->y() : left->y() + left->sectionViewportPosition(row - 1);
  const int height = row == 0 ? top->height() : left->sectionSize(row - 1);
  return {x, y, width, height};
}

void StringGrid::setKeyFilter(KeyFilter filter) { typed_->setKeyFilter(std::move(filter)); }

void StringGrid::setReadOnly(bool readOnly) {
  readOnly_ = readOnly;
  model_->setEditable(!readOnly);
  setEditTriggers(readOnly ? NoEditTriggers
                           : QAbstractItemView::AnyKeyPressed | QAbstractItemView::EditKeyPressed |
                                 QAbstractItemView::DoubleClicked);
}

bool StringGrid::isEditing() const { return state() == EditingState; }

bool StringGrid::editCell(int column, int row) {
  if (column < 1 || column >= columnCount() || row < 1 || row >= rowCount()) return false;
  const QModelIndex index = model_->index(row - 1, column - 1);
  setCurrentIndex(index);
  scrollTo(index);
  if (readOnly_ || !edit(index, AllEditTriggers, nullptr)) return true;
  if (auto* editor = qobject_cast<QLineEdit*>(indexWidget(index))) {
    editor->setFocus(Qt::OtherFocusReason);
    editor->selectAll();
  }
  return true;
}

void StringGrid::leave(bool forward) {
  if (state() == EditingState) setFocus(Qt::OtherFocusReason);
  // The base class's step through the focus chain, not the grid's own Tab.
  QWidget::focusNextPrevChild(forward);
}

bool StringGrid::event(QEvent* event) {
  // The grid's own clipboard keys win over window shortcuts while it has the focus.
  if (event->type() == QEvent::ShortcutOverride && state() != EditingState &&
      isClipboardKey(static_cast<const QKeyEvent&>(*event))) {
    event->accept();
    return true;
  }
  return QTableView::event(event);
}

void StringGrid::keyPressEvent(QKeyEvent* event) {
  if (state() != EditingState && handleClipboardKey(*event)) {
    event->accept();
    return;
  }
  const TabDirection out = leaveDirection(*event);
  if (out != TabDirection::None) {
    event->accept();
    leave(out == TabDirection::Forward);
    return;
  }
  // Keys the open editor passed on (Enter, arrows) are not typed into the
  // grid, and nothing is typed into a read-only grid.
  if (state() == EditingState || readOnly_ || !isFilteredKey(*event)) {
    QTableView::keyPressEvent(event);
    return;
  }
  event->accept();
  QString text = event->text();
  if (!typed_->filterText(text)) return;
  if (opensEditorWith(text)) {
    openEditorWith(text);
    return;
  }
  if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) {
    edit(currentIndex(), EditKeyPressed, nullptr);
    return;
  }
  QKeyEvent filtered = keyEventWithText(*event, text);
  QTableView::keyPressEvent(&filtered);
}

void StringGrid::inputMethodEvent(QInputMethodEvent* event) {
  // While composing, the editor opens and takes the rest of the input.
  if (state() == EditingState || readOnly_ || event->commitString().isEmpty() ||
      !event->preeditString().isEmpty()) {
    QTableView::inputMethodEvent(event);
    return;
  }
  event->accept();
  QString text = event->commitString();
  if (typed_->filterText(text)) openEditorWith(text);
}

bool StringGrid::focusNextPrevChild(bool next) {
  // Tab moves between the cells and never out of the grid.
  moveToNeighbourCell(next);
  return true;
}

void StringGrid::openEditorWith(const QString& text) {
  // The editor opens without the typed event, which would pass the filter a
  // second time there; the filtered text is typed into it instead.
  const QModelIndex current = currentIndex();
  if (!edit(current, AnyKeyPressed, nullptr)) return;
  if (auto* editor = qobject_cast<QLineEdit*>(indexWidget(current))) editor->insert(text);
}

void StringGrid::moveToNeighbourCell(bool forward) {
  const int rows = model_->rowCount();
  const int columns = model_->columnCount();
  if (rows == 0 || columns == 0) return;
  const int cells = rows * columns;
  const QModelIndex current = currentIndex();
  const int position =
      current.isValid() ? current.row() * columns + current.column() : (forward ? cells - 1 : 0);
  const int target = (position + (forward ? 1 : cells - 1)) % cells;
  setCurrentIndex(model_->index(target / columns, target % columns));
}

void StringGrid::applyColumnWidths() {
  verticalHeader()->setFixedWidth(columnWidths_[0]);
  for (int column = 1; column < columnWidths_.size(); ++column)
    horizontalHeader()->resizeSection(column - 1, columnWidths_[column]);
}
