/*
 * Benchmark hooks on the main window, each switched on by its own environment variable: one prints
 * the positions of named controls once the event loop runs, the other ends the process right after
 * a paint event.
 */
#include "ui/bench_probe.h"

#include <QCoreApplication>
#include <QEvent>
#include <QTimer>
#include <QWidget>

#include <cstdio>
#include <cstdlib>

namespace {

// Names are split at commas and trimmed. A name with no matching child prints "missing" and the
// others still print. Positions are mapped into the control's top-level window.
void printGeometry(const QWidget& window, const QByteArray& names) {
  for (const QByteArray& name : names.split(',')) {
    const auto* control = window.findChild<QWidget*>(QString::fromUtf8(name.trimmed()));
    if (!control) {
      std::printf("%s missing\n", name.trimmed().constData());
      continue;
    }
    const QPoint origin = control->mapTo(control->window(), QPoint(0, 0));
    std::printf("%s %d %d %d %d\n", name.trimmed().constData(), origin.x(), origin.y(), control->width(),
                control->height());
  }
  std::fflush(stdout);
}

// Ends the process once the first paint has been handed to the display;
// without tearing anything down, which the profile should not count.
class QuitAfterFirstPaint : public QObject {
 public:
  explicit QuitAfterFirstPaint(QWidget& window) : QObject(&window) { window.installEventFilter(this); }

 protected:
  bool eventFilter(QObject*, QEvent* event) override {
    if (event->type() == QEvent::Paint)
      QTimer::singleShot(0, [] {
        std::fflush(stdout);
        std::_Exit(0);
      });
    // Returning false lets every event, the paint too, go on to the window.
    return false;
  }
};

}  // namespace

void installBenchProbe(QWidget& window) {
  const QByteArray names = qgetenv("STRANGWERK_BENCH_GEOMETRY");
  // names is captured by value because the lambda runs after this function has returned.
  if (!names.isEmpty()) QTimer::singleShot(0, &window, [&window, names] { printGeometry(window, names); });
  if (qgetenv("STRANGWERK_BENCH_QUIT") == "first-paint") new QuitAfterFirstPaint(window);
}
