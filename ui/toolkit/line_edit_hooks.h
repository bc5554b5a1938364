#pragma once

#include <QObject>

#include "ui/toolkit/typed_character_filter.h"

class QEvent;
class QLineEdit;

// The two events of an edit that QLineEdit has no signal for: a typed
// character before it reaches the edit (to replace or discard it), and the
// keyboard focus moving on to another control of the window.
class LineEditHooks : public QObject {
  Q_OBJECT

 public:
  // Called for each character typed into the edit, also one composed by an
  // input method; setting it to QChar(0) discards it. Pasted text and text
  // the program writes are not filtered.
  using KeyFilter = TypedCharacterFilter::KeyFilter;

  // Watches the edit for as long as the edit lives.
  explicit LineEditHooks(QLineEdit* edit);

  void setKeyFilter(KeyFilter filter);

 signals:
  // The focus went to another control of the window; not when the whole
  // window lost the focus or a context menu opened.
  void focusLeft();

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  TypedCharacterFilter* typed_;
};
