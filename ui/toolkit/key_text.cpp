/*
 * Classifies key presses for the typed-character filters: which presses are Tab or Ctrl+Tab
 * navigation, which type text to be filtered, and how a replaced text is rebuilt into a key press
 * with the same type, modifiers, repeat flag and count.
 */
#include "ui/toolkit/key_text.h"

TabDirection tabDirection(const QKeyEvent& key) {
  // Tab with Ctrl is left to leaveDirection.
  if (key.modifiers() & (Qt::ControlModifier | Qt::AltModifier)) return TabDirection::None;
  if (key.key() == Qt::Key_Backtab) return TabDirection::Backward;
  if (key.key() == Qt::Key_Tab)
    return key.modifiers() & Qt::ShiftModifier ? TabDirection::Backward : TabDirection::Forward;
  return TabDirection::None;
}

bool isFilteredKey(const QKeyEvent& key) {
  const auto modifiers = key.modifiers();
  const bool shortcut =
      (modifiers & (Qt::ControlModifier | Qt::MetaModifier)) && !(modifiers & Qt::AltModifier);
  return !key.text().isEmpty() && !shortcut;
}

QKeyEvent keyEventWithText(const QKeyEvent& key, const QString& text) {
  // For a single character the key code follows it (Qt's key codes of
  // Latin-1 characters are their upper-case code points).
  int code = key.key();
  // Example: text "a" gives 0x41, the code of Key_A; a text of several characters or one above
  // Latin-1 keeps the original key code.
  if (text.size() == 1 && text[0].isPrint() && text[0].unicode() < 0x100) code = text[0].toUpper().unicode();
  return QKeyEvent(key.type(), code, key.modifiers(), text, key.isAutoRepeat(),
                   static_cast<quint16>(key.count()));
}

TabDirection leaveDirection(const QKeyEvent& key) {
  const auto modifiers = key.modifiers();
  if (!(modifiers & Qt::ControlModifier) || (modifiers & Qt::AltModifier)) return TabDirection::None;
  if (key.key() == Qt::Key_Backtab) return TabDirection::Backward;
  if (key.key() == Qt::Key_Tab)
    return modifiers & Qt::ShiftModifier ? TabDirection::Backward : TabDirection::Forward;
  return TabDirection::None;
}
