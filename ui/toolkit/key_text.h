#pragma once

#include <QKeyEvent>
#include <QString>

// Helpers for the typed-character filters of the widgets in this folder.

enum class TabDirection { None, Forward, Backward };

// Tab or Shift+Tab / Backtab without Ctrl or Alt; None for any other key.
TabDirection tabDirection(const QKeyEvent& key);

// True for a key press that types text: it carries text and is not a Ctrl
// (or Meta) shortcut such as Ctrl+V. Ctrl+Alt counts as typing, since that is
// how AltGr characters arrive on some platforms.
bool isFilteredKey(const QKeyEvent& key);

// A copy of the key press that types `text` instead.
QKeyEvent keyEventWithText(const QKeyEvent& key, const QString& text);

// Ctrl+Tab, Ctrl+Shift+Tab or Ctrl+Backtab without Alt: the keys that leave a
// control which keeps Tab for itself. None for any other key.
TabDirection leaveDirection(const QKeyEvent& key);
