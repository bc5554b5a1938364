#pragma once

#include <QObject>

#include <functional>

class QEvent;
class QInputMethodEvent;
class QKeyEvent;
class QLineEdit;

// Passes every character typed into the line edits it watches through one key
// filter before it reaches them: typed keys and characters composed by an
// input method (dead keys, compose sequences) alike. The filter may replace a
// character or set it to QChar(0) to discard it. Pasted text and text the
// program writes are not filtered.
//
// One object serves any number of edits, such as all cell editors of a grid.
class TypedCharacterFilter : public QObject {
  Q_OBJECT

 public:
  using KeyFilter = std::function<void(QChar& key)>;

  explicit TypedCharacterFilter(QObject* parent = nullptr);

  void setKeyFilter(KeyFilter filter);
  bool hasKeyFilter() const { return static_cast<bool>(keyFilter_); }

  // Filters the edit's typed characters for as long as both live.
  void watch(QLineEdit* edit);

  // Filters a typed text character by character, dropping discarded ones.
  // Returns false when nothing is left.
  bool filterText(QString& text) const;

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  // Each returns true when the event was consumed (discarded or replaced).
  bool filterKey(QLineEdit* edit, const QKeyEvent& key);
  bool filterComposed(QLineEdit* edit, const QInputMethodEvent& input);
  void resend(QLineEdit* edit, QEvent& event);

  KeyFilter keyFilter_;
  bool resending_ = false;
};
