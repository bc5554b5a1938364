/*
 * Adds help around the main window, looking its controls up by object name: it makes the output
 * grid read-only, tracks stale results, reacts after each calculation, adds tooltips and
 * calculation keys, and opens help on F1. A control that is not found is skipped. An error place
 * left for it is shown once, after the next calculation.
 */
#include "ui/window_guide.h"

#include <QPushButton>
#include <QShortcut>

#include "ui/error_place.h"
#include "ui/focus_ring.h"
#include "ui/input_help.h"
#include "ui/keyboard_calculation.h"
#include "ui/stale_results.h"
#include "ui/string_grid.h"
#include "ui/verlegearten_hilfe.h"

WindowGuide::WindowGuide(QWidget& window)
    : QObject(&window),
      window_(window),
      stale_(new StaleResults(window)),
      focusRing_(new FocusRing(&window)) {
  // A missing control is skipped, so renaming "StringGrid2" leaves the output grid editable.
  if (auto* output = window.findChild<StringGrid*>("StringGrid2")) output->setReadOnly(true);

  // Connected after the window's own click handlers, so these run once the
  // handler (and any error box) has finished.
  if (auto* calculate = window.findChild<QPushButton*>("Berechnen_cmd")) {
    connect(calculate, &QPushButton::clicked, this, &WindowGuide::afterCalculation);
    installCalculationKeys(window, *calculate);
  }
  // The second clear button clicks the first.
  if (auto* clear = window.findChild<QPushButton*>("AllesLoeschen1"))
    connect(clear, &QPushButton::clicked, stale_, &StaleResults::cleared);

  addInputTooltips(window);
  // F1 works anywhere in the window, not only on the control with the focus.
  auto* help = new QShortcut(QKeySequence(Qt::Key_F1), &window);
  help->setContext(Qt::WindowShortcut);
  connect(help, &QShortcut::activated, this, &WindowGuide::showHelp);
}

void WindowGuide::showHelp() { VerlegeartenHilfe::showFor(window_); }

void WindowGuide::afterCalculation() {
  stale_->calculated();
  // Nothing to show unless an error place has been stored.
  if (!errorPlace_) return;
  const TEingabeOrt place = *errorPlace_;
  // Cleared before showing, so a later calculation does not show the same place again.
  errorPlace_.reset();
  showInputErrorPlace(window_, place);
}
