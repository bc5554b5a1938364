#pragma once

#include <QStyledItemDelegate>

// Draws list entries as plain text on lines of one fixed height (the report
// list's 13 px lines, the drop-down lists' 16 px entries).
class FixedHeightDelegate : public QStyledItemDelegate {
  Q_OBJECT

 public:
  FixedHeightDelegate(int height, QObject* parent);

  QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override;

 private:
  int height_;
};
