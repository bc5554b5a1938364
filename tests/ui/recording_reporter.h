#pragma once

#include <QStringList>

#include <utility>

#include "ui/toolkit/error_reporter.h"

// Records handler errors instead of showing the modal box, for as long as it
// lives; the reporter it replaced comes back afterwards.
class RecordingReporter : public ErrorReporter {
 public:
  RecordingReporter() : previous_(ErrorReporter::install(this)) {}
  ~RecordingReporter() override { ErrorReporter::install(previous_); }
  RecordingReporter(const RecordingReporter&) = delete;
  RecordingReporter& operator=(const RecordingReporter&) = delete;

  void report(const QString& message) override { messages_.append(message); }
  void reportWithHint(const QString& message, const QString& hint) override {
    messages_.append(message);
    hints_.append(hint);
  }

  // The messages recorded so far; they count as expected from now on.
  QStringList take() { return std::exchange(messages_, {}); }
  // The second lines of the messages that had one.
  QStringList takeHints() { return std::exchange(hints_, {}); }

 private:
  ErrorReporter* previous_;
  QStringList messages_;
  QStringList hints_;
};
