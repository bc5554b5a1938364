#pragma once

#include <QApplication>
#include <QListWidget>
#include <QTest>

#include <memory>
#include <string>
#include <vector>

#include "recording_reporter.h"
#include "ui/frm_strangwerk.h"
#include "ui/string_grid.h"

// A fresh, shown and active window per test, with a recording reporter. A
// test takes the errors it expects; any other reported error fails it.
class WindowFixture {
 public:
  void start() {
    errors_ = std::make_unique<RecordingReporter>();
    window_ = std::make_unique<TFrm_Strangwerk>();
    window_->show();
    window_->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(window_.get()));
  }

  // Ends the test: fails it when an error was reported that it did not take.
  void finish() {
    const QStringList unexpected = errors_->take();
    window_.reset();
    errors_.reset();
    QVERIFY2(unexpected.isEmpty(), qPrintable("unexpected error: " + unexpected.join(" | ")));
  }

  TFrm_Strangwerk& window() { return *window_; }
  RecordingReporter& errors() { return *errors_; }

  // A control of the window by its objectName; null when there is none.
  template <class Control = QWidget>
  Control* control(const char* name) {
    return window_->findChild<Control*>(QString::fromLatin1(name));
  }

 private:
  std::unique_ptr<RecordingReporter> errors_;
  std::unique_ptr<TFrm_Strangwerk> window_;
};

// Types text as key presses into whatever has the keyboard focus, so an
// opened cell editor receives the keys after the first. QTest::keyClicks
// cannot send non-ASCII characters; the text of each key event can.
inline void typeText(const QString& text) {
  for (QChar character : text) {
    QWidget* target = QApplication::focusWidget();
    QVERIFY(target != nullptr);
    QTest::sendKeyEvent(QTest::Click, target, Qt::Key_unknown, QString(character), Qt::NoModifier);
  }
}

inline void pressKey(Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
  QWidget* target = QApplication::focusWidget();
  QVERIFY(target != nullptr);
  QTest::keyClick(target, key, modifiers);
}

// What a user reads: the lines of a list, the cells of one grid row.
inline QStringList linesOf(const QListWidget* list) {
  QStringList lines;
  for (int i = 0; i < list->count(); ++i) lines << list->item(i)->text();
  return lines;
}

inline QStringList linesOf(const std::vector<std::string>& utf8Lines) {
  QStringList lines;
  for (const std::string& line : utf8Lines) lines << QString::fromStdString(line);
  return lines;
}

inline QStringList cellsOf(const StringGrid* grid, int row, int firstColumn = 0) {
  QStringList cells;
  for (int column = firstColumn; column < grid->columnCount(); ++column) cells << grid->cell(column, row);
  return cells;
}
