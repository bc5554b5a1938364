/*
 * Parents itself to the edit, watches the edit's focus-out events itself and hands typed-character
 * filtering to an owned TypedCharacterFilter watching the same edit.
 */
#include "ui/toolkit/line_edit_hooks.h"

#include <QFocusEvent>
#include <QLineEdit>

LineEditHooks::LineEditHooks(QLineEdit* edit) : QObject(edit), typed_(new TypedCharacterFilter(this)) {
  edit->installEventFilter(this);
  typed_->watch(edit);
}

void LineEditHooks::setKeyFilter(KeyFilter filter) { typed_->setKeyFilter(std::move(filter)); }

bool LineEditHooks::eventFilter(QObject*, QEvent* event) {
  if (event->type() == QEvent::FocusOut) {
    const Qt::FocusReason reason = static_cast<const QFocusEvent*>(event)->reason();
    if (reason != Qt::ActiveWindowFocusReason && reason != Qt::PopupFocusReason) emit focusLeft();
  }
  // Never consumes the event, so the edit still handles its focus-out.
  return false;
}
