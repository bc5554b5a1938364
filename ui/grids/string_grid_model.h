#pragma once

#include <QAbstractTableModel>
#include <QList>
#include <QString>
#include <QStringList>

// The texts of a StringGrid. It stores every cell, fixed ones included, for
// more rows than are shown, so hiding rows keeps their texts.
//
// To the view it offers only the data cells: model row r - 1 and column c - 1
// are grid cell (c, r). Grid row 0 and column 0 are its header data.
class StringGridModel : public QAbstractTableModel {
  Q_OBJECT

 public:
  // Rows 0..MinimumStoredRows - 1 exist from the start.
  static constexpr int MinimumStoredRows = 11;

  StringGridModel(int gridColumns, int gridRows, QObject* parent = nullptr);

  int rowCount(const QModelIndex& parent = {}) const override;
  int columnCount(const QModelIndex& parent = {}) const override;
  QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
  bool setData(const QModelIndex& index, const QVariant& value, int role = Qt::EditRole) override;
  Qt::ItemFlags flags(const QModelIndex& index) const override;
  QVariant headerData(int section, Qt::Orientation orientation, int role = Qt::DisplayRole) const override;

  QString cell(int column, int row) const;
  void setCell(int column, int row, const QString& text);

  int gridRows() const { return shownRows_; }
  void setGridRows(int rows);
  int gridColumns() const { return columns_; }

  // Whether the view may open editors on the data cells; setCell always writes.
  void setEditable(bool editable) { editable_ = editable; }

 signals:
  // Any cell's text changed, shown or hidden, fixed cells included.
  void cellTextChanged(int column, int row);

 private:
  bool isStored(int column, int row) const;
  void ensureStoredRows(int rows);
  void notifyCellChanged(int column, int row);

  int columns_;
  int shownRows_;
  bool editable_ = true;
  QList<QStringList> texts_;  // texts_[row][column]
};
