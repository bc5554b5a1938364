#include "ui/window/bench_probe.h"

#include <QCoreApplication>
#include <QAbstractButton>
#include <QEvent>
#include <QTimer>
#include <QWidget>

#include <cstdio>
#include <cstdlib>

namespace {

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
    return false;
  }
};

// Clicks the named buttons, one after each paint, then ends the process after
// the paint that follows the last click: a profile of this run less one of
// the first paint counts the clicks until painted.
class QuitAfterClicks : public QObject {
 public:
  QuitAfterClicks(QWidget& window, const QByteArray& names) : QObject(&window), window_(window) {
    for (const QByteArray& name : names.split(',')) buttons_.append(QString::fromUtf8(name.trimmed()));
    window.installEventFilter(this);
  }

 protected:
  bool eventFilter(QObject*, QEvent* event) override {
    // The first frame comes with the window's own paint; a click's frame
    // with the repaint request that paints the changed controls.
    const QEvent::Type frame = painted_ ? QEvent::UpdateRequest : QEvent::Paint;
    if (event->type() != frame || pending_) return false;
    painted_ = true;
    pending_ = true;
    QTimer::singleShot(0, this, [this] { next(); });
    return false;
  }

 private:
  void next() {
    pending_ = false;
    if (buttons_.isEmpty()) {
      std::fflush(stdout);
      std::_Exit(0);
    }
    auto* button = window_.findChild<QAbstractButton*>(buttons_.takeFirst());
    if (button) button->click();
  }

  QWidget& window_;
  QStringList buttons_;
  bool painted_ = false;
  bool pending_ = false;
};

}  // namespace

void installBenchProbe(QWidget& window) {
  const QByteArray names = qgetenv("STRANGWERK_BENCH_GEOMETRY");
  if (!names.isEmpty()) QTimer::singleShot(0, &window, [&window, names] { printGeometry(window, names); });
  const QByteArray quit = qgetenv("STRANGWERK_BENCH_QUIT");
  if (quit == "first-paint") new QuitAfterFirstPaint(window);
  if (quit.startsWith("click:")) new QuitAfterClicks(window, quit.mid(6));
}
