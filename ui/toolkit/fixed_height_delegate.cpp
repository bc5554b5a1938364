/*
 * Keeps the base delegate's width and drawing but replaces the height of every size hint with the
 * fixed one.
 */
#include "ui/toolkit/fixed_height_delegate.h"

FixedHeightDelegate::FixedHeightDelegate(int height, QObject* parent)
    : QStyledItemDelegate(parent), height_(height) {}

QSize FixedHeightDelegate::sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const {
  QSize size = QStyledItemDelegate::sizeHint(option, index);
  size.setHeight(height_);
  return size;
}
