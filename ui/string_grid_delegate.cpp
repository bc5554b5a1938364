#include "ui/string_grid_delegate.h"

#include "ui/key_text.h"
#include "ui/string_grid.h"

#include <QCoreApplication>
#include <QInputMethodEvent>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPersistentModelIndex>

StringGridDelegate::StringGridDelegate(StringGrid* grid) : QStyledItemDelegate(grid), grid_(grid) {}

QWidget* StringGridDelegate::createEditor(QWidget* parent, const QStyleOptionViewItem&,
                                          const QModelIndex& index) const {
  auto* editor = new QLineEdit(parent);
  editor->setFrame(false);
  // Write through on every change, so the cell is current whenever another
  // control reads it, even while the editor is still open.
  QAbstractItemModel* model = grid_->model();
  const QPersistentModelIndex cell(index);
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

bool StringGridDelegate::eventFilter(QObject* watched, QEvent* event) {
  auto* editor = qobject_cast<QLineEdit*>(watched);
  if (editor && event->type() == QEvent::KeyPress && !resendingFilteredInput_) {
    const auto& key = static_cast<const QKeyEvent&>(*event);
    if (handleTab(editor, key) || handleTypedText(editor, key)) return true;
  }
  if (editor && event->type() == QEvent::InputMethod && !resendingFilteredInput_ &&
      handleComposedText(editor, static_cast<const QInputMethodEvent&>(*event)))
    return true;
  return QStyledItemDelegate::eventFilter(watched, event);
}

bool StringGridDelegate::handleTab(QLineEdit* editor, const QKeyEvent& key) {
  const auto direction = tabDirection(key);
  if (direction == TabDirection::None) return false;
  emit commitData(editor);
  emit closeEditor(editor, QAbstractItemDelegate::NoHint);
  grid_->moveToNeighbourCell(direction == TabDirection::Forward);
  return true;
}

// Returns true when the key was swallowed or replaced.
bool StringGridDelegate::handleTypedText(QLineEdit* editor, const QKeyEvent& key) {
  if (!isFilteredKey(key)) return false;
  QString text = key.text();
  if (!grid_->filterTypedText(text)) return true;
  if (text == key.text()) return false;
  QKeyEvent replaced = keyEventWithText(key, text);
  resend(editor, replaced);
  return true;
}

// Characters an input method commits (dead keys, compose sequences) are typed
// too. Returns true when the commit was replaced.
bool StringGridDelegate::handleComposedText(QLineEdit* editor, const QInputMethodEvent& input) {
  QString text = input.commitString();
  if (text.isEmpty()) return false;
  grid_->filterTypedText(text);
  if (text == input.commitString()) return false;
  QInputMethodEvent replaced(input.preeditString(), input.attributes());
  replaced.setCommitString(text, input.replacementStart(), input.replacementLength());
  resend(editor, replaced);
  return true;
}

template <typename Event>
void StringGridDelegate::resend(QLineEdit* editor, Event& event) {
  resendingFilteredInput_ = true;
  QCoreApplication::sendEvent(editor, &event);
  resendingFilteredInput_ = false;
}
