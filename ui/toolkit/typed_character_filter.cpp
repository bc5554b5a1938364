/*
 * Intercepts key presses and input-method commits on watched line edits: the typed text runs
 * through the key filter, an unchanged text passes on, and a changed one is resent as a rebuilt
 * event while the resending flag keeps this filter from handling it again.
 */
#include "ui/toolkit/typed_character_filter.h"

#include <QCoreApplication>
#include <QInputMethodEvent>
#include <QKeyEvent>
#include <QLineEdit>

#include "ui/toolkit/key_text.h"

TypedCharacterFilter::TypedCharacterFilter(QObject* parent) : QObject(parent) {}

void TypedCharacterFilter::setKeyFilter(KeyFilter filter) { keyFilter_ = std::move(filter); }

void TypedCharacterFilter::watch(QLineEdit* edit) { edit->installEventFilter(this); }

bool TypedCharacterFilter::filterText(QString& text) const {
  // Without a filter the text is kept as it is.
  if (!keyFilter_) return !text.isEmpty();
  QString kept;
  for (QChar key : std::as_const(text)) {
    keyFilter_(key);
    if (!key.isNull()) kept.append(key);
  }
  text = kept;
  return !text.isEmpty();
}

bool TypedCharacterFilter::eventFilter(QObject* watched, QEvent* event) {
  auto* edit = qobject_cast<QLineEdit*>(watched);
  // resending_ lets the rebuilt event reach the edit unfiltered; otherwise it would pass through
  // filterKey or filterComposed again.
  if (edit == nullptr || !keyFilter_ || resending_) return false;
  if (event->type() == QEvent::KeyPress) return filterKey(edit, static_cast<const QKeyEvent&>(*event));
  if (event->type() == QEvent::InputMethod)
    return filterComposed(edit, static_cast<const QInputMethodEvent&>(*event));
  return false;
}

bool TypedCharacterFilter::filterKey(QLineEdit* edit, const QKeyEvent& key) {
  if (!isFilteredKey(key)) return false;
  QString text = key.text();
  // A text the filter emptied completely is swallowed, so the edit gets nothing.
  if (!filterText(text)) return true;
  if (text == key.text()) return false;
  QKeyEvent replaced = keyEventWithText(key, text);
  resend(edit, replaced);
  return true;
}

bool TypedCharacterFilter::filterComposed(QLineEdit* edit, const QInputMethodEvent& input) {
  QString text = input.commitString();
  // A pure preedit update has no committed text and passes untouched.
  if (text.isEmpty()) return false;
  // Unlike filterKey, an emptied commit is still resent, so the preedit the event carries is
  // applied.
  filterText(text);
  if (text == input.commitString()) return false;
  QInputMethodEvent replaced(input.preeditString(), input.attributes());
  replaced.setCommitString(text, input.replacementStart(), input.replacementLength());
  resend(edit, replaced);
  return true;
}

void TypedCharacterFilter::resend(QLineEdit* edit, QEvent& event) {
  resending_ = true;
  QCoreApplication::sendEvent(edit, &event);
  resending_ = false;
}
