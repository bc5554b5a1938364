// The window's click figures, offscreen (QT_QPA_PLATFORM, offscreen unless
// set): a click on an example button until its report is written, and the
// same until the window has painted the result. The start and the peak
// memory are measured from outside, as the user sees them: start_figure,
// run by scripts/bench.sh.
//
//   window_bench [benchmark flags]       the figures and their goals

#include <benchmark/benchmark.h>

#include <QApplication>
#include <QListWidget>
#include <QPushButton>
#include <QScrollArea>
#include <QTest>

#include <chrono>
#include <cstdio>
#include <optional>

#include "bench/goal_reporter.h"
#include "ui/toolkit/error_reporter.h"
#include "ui/window/frm_strangwerk.h"

namespace {

constexpr char ClickFigure[] = "Aufgabenklick/Bericht";
constexpr char ClickPaintFigure[] = "Aufgabenklick/Darstellung";
constexpr double ClickGoalNs = 1e6;

using Clock = std::chrono::steady_clock;

// Notes whether the watched window got an event of one type: Paint for its
// first picture (every child is painted in the same pass), UpdateRequest for
// a later one (its handling paints the changed controls).
class PaintWatch : public QObject {
 public:
  PaintWatch(QWidget& window, QEvent::Type type) : type_(type) { window.installEventFilter(this); }
  bool painted = false;

 protected:
  bool eventFilter(QObject*, QEvent* event) override {
    if (event->type() == type_) painted = true;
    return false;
  }

 private:
  QEvent::Type type_;
};

// Processes events until the watch saw its event; the event has been
// handled by the time processEvents returns.
bool processUntilPainted(const PaintWatch& watch) {
  const auto deadline = Clock::now() + std::chrono::seconds(5);
  while (!watch.painted && Clock::now() < deadline) QCoreApplication::processEvents();
  return watch.painted;
}

// Processes events until a pass brings no update request: the item views
// lay out new rows on a zero timer and ask for another picture then, so
// one pass is not enough to have the result on the screen.
void processUntilSettled(PaintWatch& watch) {
  for (int pass = 0; pass < 100; ++pass) {
    watch.painted = false;
    QCoreApplication::processEvents();
    if (!watch.painted) return;
  }
}

// Example tasks must not fail; were one to, its message box would stall the
// run, so the message is counted instead.
class CountingReporter : public ErrorReporter {
 public:
  CountingReporter() : previous_(ErrorReporter::install(this)) {}
  ~CountingReporter() override { ErrorReporter::install(previous_); }
  void report(const QString&) override { ++count; }
  int count = 0;

 private:
  ErrorReporter* previous_;
};

// Clicks the fourteen example buttons in turn, so each click changes the
// controls as a user's would. With `paint`, the time runs on until the
// window has laid out and painted the new report and table. Either way the
// window settles before the next click, as it does between a user's clicks;
// otherwise the button's immediate repaint on the next press would paint
// the previous result too.
void exampleClick(benchmark::State& state, bool paint) {
  CountingReporter errors;
  TFrm_Strangwerk window;
  PaintWatch shown(window, QEvent::Paint);
  window.show();
  processUntilPainted(shown);
  PaintWatch updates(window, QEvent::UpdateRequest);
  processUntilSettled(updates);
  const QList<QPushButton*> buttons =
      window.findChild<QScrollArea*>("ScrollBox1")->widget()->findChildren<QPushButton*>();
  auto* report = window.findChild<QListWidget*>("ListBox1");
  qsizetype next = 0;
  for (auto _ : state) {
    QPushButton* button = buttons[next];
    next = (next + 1) % buttons.size();
    const auto start = Clock::now();
    QTest::mouseClick(button, Qt::LeftButton);
    if (paint) processUntilSettled(updates);
    state.SetIterationTime(std::chrono::duration<double>(Clock::now() - start).count());
    if (report->count() < 9 || errors.count > 0) state.SkipWithError("the task wrote no report");
    processUntilSettled(updates);
  }
}

}  // namespace

int main(int argc, char** argv) {
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
  QApplication application(argc, argv);

  benchmark::RegisterBenchmark(ClickFigure, exampleClick, false)
      ->UseManualTime()
      ->Unit(benchmark::kMicrosecond);
  benchmark::RegisterBenchmark(ClickPaintFigure, exampleClick, true)
      ->UseManualTime()
      ->Unit(benchmark::kMicrosecond);

  GoalReporter reporter;
  reporter.SetGoal(ClickFigure, {ClickGoalNs, "<= 1 ms"});
  reporter.SetGoal(ClickPaintFigure, {std::nullopt, "reported"});
  benchmark::RunSpecifiedBenchmarks(&reporter);
  // A missed goal is printed, not failed: figures depend on the machine's load.
  reporter.PrintSummary();
  benchmark::Shutdown();
  return 0;
}
