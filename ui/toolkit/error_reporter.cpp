/*
 * Holds one process-wide reporter pointer; current() falls back to a message-box reporter built on
 * first use while none is installed, and install swaps the pointer and returns the old one for
 * restoring.
 */
#include "ui/toolkit/error_reporter.h"

#include <QApplication>
#include <QMessageBox>

#include "ui/toolkit/program_name.h"

namespace {

ErrorReporter* installedReporter = nullptr;

}  // namespace

ErrorReporter& ErrorReporter::current() {
  static MessageBoxReporter messageBox;
  return installedReporter != nullptr ? *installedReporter : messageBox;
}

ErrorReporter* ErrorReporter::install(ErrorReporter* reporter) {
  return std::exchange(installedReporter, reporter);
}

void MessageBoxReporter::report(const QString& message) { reportWithHint(message, {}); }

void MessageBoxReporter::reportWithHint(const QString& message, const QString& hint) {
  QMessageBox box(QMessageBox::Critical, ApplicationName, errorBoxText(message), QMessageBox::Ok,
                  QApplication::activeWindow());
  // An empty hint leaves the box with the message alone.
  if (!hint.isEmpty()) box.setInformativeText(hint);
  box.exec();
}
