#pragma once

#include <QString>

#include <exception>
#include <utility>

#include "calc/fehler.h"
#include "ui/files/io/error_box_text.h"

// Receives the message of every error that ends a window handler. The
// program's reporter shows the modal error box; tests install one that
// records the messages instead, since a modal box would block them.
class ErrorReporter {
 public:
  virtual ~ErrorReporter() = default;
  virtual void report(const QString& message) = 0;
  // A calculation's error with its second line, which names the inputs it
  // came from; a reporter that has no place for it shows the message alone.
  virtual void reportWithHint(const QString& message, const QString& hint) {
    (void)hint;
    report(message);
  }

  // The reporter that handlers use: the installed one, otherwise the box.
  static ErrorReporter& current();
  // Installs a reporter (nullptr: back to the box) and returns the one it
  // replaces. The caller keeps ownership.
  static ErrorReporter* install(ErrorReporter* reporter);
};

// Shows a message as the program's error box: stop icon, one OK button,
// the application's name as title, modal.
class MessageBoxReporter : public ErrorReporter {
 public:
  void report(const QString& message) override;
  // The hint as the box's informative text, under the message.
  void reportWithHint(const QString& message, const QString& hint) override;
};

// Runs one handler; an exception that ends it stops here, at the handler's
// boundary, and goes to the current reporter. Exceptions must never reach
// Qt's event loop. A handler triggered from inside another handler has its
// own guard, so the outer one goes on after the report.
template <class Handler>
void guarded(Handler&& handler) {
  try {
    std::forward<Handler>(handler)();
  } catch (const TRechenFehler& error) {
    // The whole message, also where a quoted text holds a NUL character.
    ErrorReporter::current().report(QString::fromStdString(error.Meldung()));
  } catch (const std::exception& error) {
    ErrorReporter::current().report(QString::fromStdString(error.what()));
  }
}
