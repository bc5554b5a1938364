/*
 * Holds every grid text in texts_, indexed [row][column] with the fixed row and column included.
 * Qt views see only the data cells, shifted by one: model index (r, c) is grid cell (c + 1, r +
 * 1), and header section s is grid column or row s + 1. The store only grows, because setCell
 * enlarges it for any row and setGridRows only moves shownRows_, so hidden rows keep their texts.
 * Every write goes through setCell, which drops equal texts, notifies the view according to where
 * the cell lies and emits cellTextChanged.
 */
#include "ui/grids/string_grid_model.h"

#include <algorithm>

StringGridModel::StringGridModel(int gridColumns, int gridRows, QObject* parent)
    : QAbstractTableModel(parent), columns_(std::max(1, gridColumns)), shownRows_(std::max(1, gridRows)) {
  // A grid of 4 rows stores rows 0..10 but shows 3 data rows.
  ensureStoredRows(std::max(shownRows_, MinimumStoredRows));
}

int StringGridModel::rowCount(const QModelIndex& parent) const {
  // The fixed row 0 is the header, so shownRows_ grid rows show shownRows_ - 1 model rows; the
  // constructor's max(1, …) keeps this at least 0.
  return parent.isValid() ? 0 : shownRows_ - 1;
}

int StringGridModel::columnCount(const QModelIndex& parent) const {
  return parent.isValid() ? 0 : columns_ - 1;
}

QVariant StringGridModel::data(const QModelIndex& index, int role) const {
  if (!index.isValid() || (role != Qt::DisplayRole && role != Qt::EditRole)) return {};
  return cell(index.column() + 1, index.row() + 1);
}

bool StringGridModel::setData(const QModelIndex& index, const QVariant& value, int role) {
  if (!index.isValid() || role != Qt::EditRole) return false;
  setCell(index.column() + 1, index.row() + 1, value.toString());
  return true;
}

Qt::ItemFlags StringGridModel::flags(const QModelIndex& index) const {
  if (!index.isValid()) return Qt::NoItemFlags;
  const Qt::ItemFlags selectable = Qt::ItemIsEnabled | Qt::ItemIsSelectable;
  return editable_ ? selectable | Qt::ItemIsEditable : selectable;
}

QVariant StringGridModel::headerData(int section, Qt::Orientation orientation, int role) const {
  if (role != Qt::DisplayRole) return {};
  // Column headers are grid row 0 and row labels are grid column 0, each shifted past the corner.
  return orientation == Qt::Horizontal ? cell(section + 1, 0) : cell(0, section + 1);
}

QString StringGridModel::cell(int column, int row) const {
  return isStored(column, row) ? texts_[row][column] : QString();
}

void StringGridModel::setCell(int column, int row, const QString& text) {
  // Columns must already exist, but a row beyond the store is created together with every row
  // before it.
  if (column < 0 || column >= columns_ || row < 0) return;
  ensureStoredRows(row + 1);
  // An equal text emits nothing, so a repeated write-through or a commit of unchanged text
  // triggers no repaint.
  if (texts_[row][column] == text) return;
  texts_[row][column] = text;
  notifyCellChanged(column, row);
  emit cellTextChanged(column, row);
}

void StringGridModel::setGridRows(int rows) {
  rows = std::max(1, rows);
  if (rows == shownRows_) return;
  // The store grows first, so rows that become shown already have texts to report.
  ensureStoredRows(rows);
  // Model rows are grid rows minus the fixed row 0.
  if (rows > shownRows_) {
    // Going from 4 to 6 grid rows inserts model rows 3..4; going back from 6 to 4 removes model
    // rows 3..4.
    beginInsertRows({}, shownRows_ - 1, rows - 2);
    shownRows_ = rows;
    endInsertRows();
  } else {
    beginRemoveRows({}, rows - 1, shownRows_ - 2);
    shownRows_ = rows;
    endRemoveRows();
  }
}

bool StringGridModel::isStored(int column, int row) const {
  return column >= 0 && column < columns_ && row >= 0 && row < texts_.size();
}

void StringGridModel::ensureStoredRows(int rows) {
  while (texts_.size() < rows) texts_.append(QStringList(columns_, QString()));
}

void StringGridModel::notifyCellChanged(int column, int row) {
  if (row >= shownRows_) return;  // hidden: the view will ask when the row comes back
  // The corner (0, 0) matches no branch: it is stored but shown nowhere.
  if (row == 0 && column > 0)
    emit headerDataChanged(Qt::Horizontal, column - 1, column - 1);
  else if (column == 0 && row > 0)
    emit headerDataChanged(Qt::Vertical, row - 1, row - 1);
  else if (row > 0 && column > 0) {
    const QModelIndex changed = index(row - 1, column - 1);
    emit dataChanged(changed, changed, {Qt::DisplayRole, Qt::EditRole});
  }
}
