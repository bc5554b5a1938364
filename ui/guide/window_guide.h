#pragma once

#include <QObject>
#include <optional>

#include "calc/eingabe_ort.h"

class FocusRing;
class QAbstractButton;
class QLabel;
class QWidget;
class VeralteteErgebnisse;

// What helps a user through the main window without changing any of its
// texts, positions or handlers: the read-only output grid, calculating from
// the keyboard, leaving the grids, the focus ring, the place of an input
// error, out-of-date results, tooltips and the help on installation methods.
// It finds the window's controls by their names and connects after the
// window's own handlers, so those run first and unchanged.
class WindowGuide : public QObject {
  Q_OBJECT

 public:
  explicit WindowGuide(QWidget& window);

  // After a calculation, once any error box is closed: the results are
  // current, and where an input text failed, that place is shown.
  void afterCalculation(const std::optional<TEingabeOrt>& errorPlace);

  VeralteteErgebnisse& veralteteErgebnisse() { return *stale_; }

  // Opens the help on installation methods and factors (F1).
  void showHelp();

 private:
  void addHelpEntry();
  static void reserveNoteLine(QWidget& window, QLabel& note);

  QWidget& window_;
  VeralteteErgebnisse* stale_;
  FocusRing* focusRing_;
};
