/*
 * An event filter on one QLineEdit, which it is parented to, that lets keyFilter_ change or drop
 * each character before the edit sees it. Both single key presses and input-method commits are
 * filtered, because composed text never arrives as a key press. A changed character is sent to the
 * edit again as a rebuilt event while resending_ is set, so the filter lets that event through.
 * focusLeft is emitted when focus leaves, except when it leaves only because the window was
 * deactivated or a popup opened.
 */
#include "ui/line_edit_hooks.h"

#include <QCoreApplication>
#include <QFocusEvent>
#include <QInputMethodEvent>
#include <QKeyEvent>
#include <QLineEdit>

#include "ui/key_text.h"

LineEditHooks::LineEditHooks(QLineEdit* edit) : QObject(edit) { edit->installEventFilter(this); }

void LineEditHooks::setKeyFilter(KeyFilter filter) { keyFilter_ = std::move(filter); }

bool LineEditHooks::eventFilter(QObject* watched, QEvent* event) {
  // With no key filter set, or while an event is being resent, key and input-method events pass
  // untouched.
  if (event->type() == QEvent::KeyPress && keyFilter_ && !resending_)
    return filterKey(static_cast<QLineEdit*>(watched), static_cast<const QKeyEvent&>(*event));
  if (event->type() == QEvent::InputMethod && keyFilter_ && !resending_)
    return filterComposed(static_cast<QLineEdit*>(watched), static_cast<const QInputMethodEvent&>(*event));
  if (event->type() == QEvent::FocusOut) {
    const Qt::FocusReason reason = static_cast<const QFocusEvent*>(event)->reason();
    if (reason != Qt::ActiveWindowFocusReason && reason != Qt::PopupFocusReason) emit focusLeft();
  }
  return false;
}

bool LineEditHooks::filterKey(QLineEdit* edit, const QKeyEvent& key) {
  const QString text = key.text();
  // Keys with no text or with several characters, and keys that isFilteredKey rejects, pass
  // unchanged.
  if (!isFilteredKey(key) || text.size() != 1) return false;
  QChar typed = text.front();
  keyFilter_(typed);
  if (typed == text.front()) return false;
  // A filter that sets the character to null drops the key. Returning true stops the edit from
  // receiving it.
  if (typed.isNull()) return true;
  QKeyEvent replaced = keyEventWithText(key, QString(typed));
  resend(edit, replaced);
  return true;
}

bool LineEditHooks::filterComposed(QLineEdit* edit, const QInputMethodEvent& input) {
  const QString committed = input.commitString();
  QString kept;
  for (QChar typed : committed) {
    // Each committed character is filtered in turn, and those the filter sets to null are left
    // out.
    keyFilter_(typed);
    if (!typed.isNull()) kept.append(typed);
  }
  if (kept == committed) return false;
  // The rebuilt event keeps the preedit text, its attributes and the replacement range, and
  // changes only the committed text.
  QInputMethodEvent replaced(input.preeditString(), input.attributes());
  replaced.setCommitString(kept, input.replacementStart(), input.replacementLength());
  resend(edit, replaced);
  return true;
}

void LineEditHooks::resend(QLineEdit* edit, QEvent& event) {
  // sendEvent delivers the event before it returns, so the flag covers exactly that one delivery.
  resending_ = true;
  QCoreApplication::sendEvent(edit, &event);
  resending_ = false;
}
