#pragma once

#include <QStyledItemDelegate>

class QAbstractItemModel;
class QKeyEvent;
class QLineEdit;
class TypedCharacterFilter;

// Cell editor of a StringGrid: a frameless line edit that writes every change
// to the cell at once and passes typed characters through the grid's filter.
// Tab and Shift+Tab close it and ask for the neighbouring cell, Ctrl+Tab and
// Ctrl+Shift+Tab close it and ask to leave the grid; the grid decides what
// follows. The current cell of a focused grid carries the focus ring.
class StringGridDelegate : public QStyledItemDelegate {
  Q_OBJECT

 public:
  StringGridDelegate(QAbstractItemModel* model, TypedCharacterFilter* typed, QObject* parent);

  QWidget* createEditor(QWidget* parent, const QStyleOptionViewItem& option,
                        const QModelIndex& index) const override;
  void setEditorData(QWidget* editor, const QModelIndex& index) const override;
  void setModelData(QWidget* editor, QAbstractItemModel* model, const QModelIndex& index) const override;
  void paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override;

 signals:
  void neighbourCellRequested(bool forward);
  void leaveRequested(bool forward);

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  bool handleTab(QLineEdit* editor, const QKeyEvent& key);

  QAbstractItemModel* model_;
  TypedCharacterFilter* typed_;
};
