/*
 * Provides the grid's cell editor and the drawing of its cells. createEditor builds a frameless
 * QLineEdit, registers it with the shared typed-character filter and writes each text change
 * straight into the model. setEditorData then skips the model's echo of that write when the text
 * is already equal. Tab keys reaching the editor through eventFilter are turned by handleTab into
 * commit, close and one of two signals, which leave the next move to whoever listens. paint
 * replaces the style's focus frame with drawFocusRing.
 */
#include "ui/grids/string_grid_delegate.h"

#include <QKeyEvent>
#include <QLineEdit>
#include <QPainter>
#include <QPersistentModelIndex>

#include "ui/toolkit/focus_ring.h"
#include "ui/toolkit/key_text.h"
#include "ui/toolkit/typed_character_filter.h"

StringGridDelegate::StringGridDelegate(QAbstractItemModel* model, TypedCharacterFilter* typed,
                                       QObject* parent)
    : QStyledItemDelegate(parent), model_(model), typed_(typed) {}

QWidget* StringGridDelegate::createEditor(QWidget* parent, const QStyleOptionViewItem&,
                                          const QModelIndex& index) const {
  auto* editor = new QLineEdit(parent);
  editor->setFrame(false);
  typed_->watch(editor);
  // Write through on every change, so the cell is current whenever another
  // control reads it, even while the editor is still open.
  QAbstractItemModel* model = model_;
  // A persistent index follows row insertions and removals and turns invalid when its cell goes
  // away, so a late textChanged writes to the right cell or nowhere.
  const QPersistentModelIndex cell(index);
  // The editor is the connection's context object, so the write-through stops when the editor is
  // destroyed.
  connect(editor, &QLineEdit::textChanged, editor, [model, cell](const QString& text) {
    if (cell.isValid()) model->setData(cell, text, Qt::EditRole);
  });
  return editor;
}

void StringGridDelegate::setEditorData(QWidget* editor, const QModelIndex& index) const {
  // The model echoes each write-through back here; leaving an equal text
  // alone keeps the cursor where the user is typing.
  auto* lineEdit = qobject_cast<QLineEdit*>(editor);
  const QString text = index.data(Qt::EditRole).toString();
  if (lineEdit && lineEdit->text() != text) lineEdit->setText(text);
}

void StringGridDelegate::setModelData(QWidget* editor, QAbstractItemModel* model,
                                      const QModelIndex& index) const {
  if (auto* lineEdit = qobject_cast<QLineEdit*>(editor))
    model->setData(index, lineEdit->text(), Qt::EditRole);
}

void StringGridDelegate::paint(QPainter* painter, const QStyleOptionViewItem& option,
                               const QModelIndex& index) const {
  if (!(option.state & QStyle::State_HasFocus)) {
    QStyledItemDelegate::paint(painter, option, index);
    return;
  }
  // The style's thin dotted frame gives way to the window's focus ring.
  QStyleOptionViewItem plain(option);
  // Only the copy loses the focus flag; option keeps its rect for the ring drawn afterwards.
  plain.state &= ~QStyle::State_HasFocus;
  QStyledItemDelegate::paint(painter, plain, index);
  drawFocusRing(*painter, option.rect);
}

bool StringGridDelegate::eventFilter(QObject* watched, QEvent* event) {
  auto* editor = qobject_cast<QLineEdit*>(watched);
  // Only key presses on a line edit are examined. Other events, and keys handleTab declines, go on
  // to the base class's own editor handling.
  if (editor && event->type() == QEvent::KeyPress && handleTab(editor, static_cast<const QKeyEvent&>(*event)))
    return true;
  return QStyledItemDelegate::eventFilter(watched, event);
}

bool StringGridDelegate::handleTab(QLineEdit* editor, const QKeyEvent& key) {
  const TabDirection within = tabDirection(key);
  const TabDirection out = leaveDirection(key);
  // A key that is neither an in-grid Tab nor a leaving Tab falls through untouched.
  if (within == TabDirection::None && out == TabDirection::None) return false;
  // The text is committed before closeEditor removes the editor. NoHint leaves the choice of the
  // next cell to the receiver of neighbourCellRequested or leaveRequested.
  emit commitData(editor);
  emit closeEditor(editor, QAbstractItemDelegate::NoHint);
  if (within != TabDirection::None)
    emit neighbourCellRequested(within == TabDirection::Forward);
  else
    emit leaveRequested(out == TabDirection::Forward);
  // Consuming the key keeps the base filter from acting on the same Tab as well.
  return true;
}
