#pragma once

#include <QAbstractButton>
#include <QApplication>
#include <QListWidget>
#include <QMessageBox>
#include <QPushButton>
#include <QScrollArea>
#include <QStandardPaths>
#include <QTest>
#include <QTimer>

#include <memory>
#include <utility>
#include <string>
#include <vector>

#include "recording_reporter.h"
#include "ui/window/frm_strangwerk.h"
#include "ui/grids/string_grid.h"

// A fresh, shown and active window per test, with a recording reporter. A
// test takes the errors it expects; any other reported error fails it. So
// does a question box the test did not answer beforehand (answerBox); the
// box is closed with its escape button, so the test goes on to fail.
class WindowFixture {
 public:
  void start() {
    // "Zuletzt geöffnet" and other settings stay away from the user's own.
    QStandardPaths::setTestModeEnabled(true);
    QCoreApplication::setOrganizationName("Strangwerk-Test");
    errors_ = std::make_unique<RecordingReporter>();
    boxes_.clear();
    answers_.clear();
    boxWatch_ = std::make_unique<QTimer>();
    QObject::connect(boxWatch_.get(), &QTimer::timeout, [this] { answerOpenBox(); });
    boxWatch_->start(20);
    window_ = std::make_unique<TFrm_Strangwerk>();
    window_->show();
    window_->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(window_.get()));
  }

  // Ends the test: fails it when an error was reported that it did not take,
  // or a box came up that it did not answer.
  void finish() {
    const QStringList unexpected = errors_->take() + std::exchange(unexpectedBoxes_, {});
    const QStringList unanswered = std::exchange(answers_, {});
    window_.reset();
    boxWatch_.reset();
    errors_.reset();
    QVERIFY2(unexpected.isEmpty(), qPrintable("unexpected error: " + unexpected.join(" | ")));
    QVERIFY2(unanswered.isEmpty(), qPrintable("boxes expected, not shown: " + unanswered.join(" | ")));
  }

  // The next question box is answered with the button of this text.
  void answerBox(const QString& button) { answers_.append(button); }
  // The texts of the boxes answered so far (text and informative text).
  QStringList takeBoxes() { return std::exchange(boxes_, {}); }

  TFrm_Strangwerk& window() { return *window_; }
  RecordingReporter& errors() { return *errors_; }

  // A control of the window by its objectName; null when there is none.
  template <class Control = QWidget>
  Control* control(const char* name) {
    return window_->findChild<Control*>(QString::fromLatin1(name));
  }

  // Scrolls an example button into view, as a user would, and clicks it.
  void clickTask(const char* button) {
    auto* control = this->control<QPushButton>(button);
    QVERIFY2(control != nullptr, button);
    this->control<QScrollArea>("ScrollBox1")->ensureWidgetVisible(control);
    QTest::mouseClick(control, Qt::LeftButton);
  }

 private:
  void answerOpenBox() {
    auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
    if (!box || !box->isVisible()) return;
    const QString text = box->text() + (box->informativeText().isEmpty() ? "" : " " + box->informativeText());
    if (answers_.isEmpty()) {
      unexpectedBoxes_ << "box: " + text;
      if (box->escapeButton())
        box->escapeButton()->click();
      else
        box->reject();
      return;
    }
    const QString answer = answers_.takeFirst();
    boxes_ << text;
    for (QAbstractButton* button : box->buttons())
      if (button->text() == answer) return button->click();
    unexpectedBoxes_ << "box without button '" + answer + "': " + text;
    box->reject();
  }

  std::unique_ptr<RecordingReporter> errors_;
  std::unique_ptr<QTimer> boxWatch_;
  QStringList answers_;
  QStringList boxes_;
  QStringList unexpectedBoxes_;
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
