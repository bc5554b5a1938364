// The window's figures, offscreen (QT_QPA_PLATFORM, offscreen unless set):
// - constructing TFrm_Strangwerk until its first paint, beside an empty
//   QWidget window of the same size (the floor), in the same run;
// - a click on an example button until its report is written, and the same
//   until the window has painted the result;
// - the peak memory (VmHWM) of the running program after start, beside an
//   empty Qt window of the same size. Each runs as its own child process and
//   is watched from outside until its peak has settled.
//
//   window_bench [benchmark flags]       the figures and their goals
//   window_bench --empty-window W H      an empty W x H window until ended

#include <benchmark/benchmark.h>

#include <QApplication>
#include <QFile>
#include <QListWidget>
#include <QProcess>
#include <QPushButton>
#include <QScrollArea>
#include <QTest>
#include <QThread>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "bench/goal_reporter.h"
#include "ui/error_reporter.h"
#include "ui/frm_strangwerk.h"

namespace {

constexpr char WindowFigure[] = "Darstellung/TFrm_Strangwerk";
constexpr char FloorFigure[] = "Darstellung/leeres QWidget";
constexpr char ClickFigure[] = "Aufgabenklick/Bericht";
constexpr char ClickPaintFigure[] = "Aufgabenklick/Darstellung";
constexpr double MaxRatioToFloor = 1.5;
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

QSize windowSize() {
  static const QSize size = TFrm_Strangwerk().size();
  return size;
}

std::unique_ptr<QWidget> emptyWindow() {
  auto window = std::make_unique<QWidget>();
  window->setFixedSize(windowSize());
  return window;
}

// From the constructor to the first picture on the screen; taking the
// window down again is not timed.
void untilFirstPaint(benchmark::State& state, const std::function<std::unique_ptr<QWidget>()>& make) {
  for (auto _ : state) {
    const auto start = Clock::now();
    std::unique_ptr<QWidget> window = make();
    PaintWatch watch(*window, QEvent::Paint);
    window->show();
    const bool painted = processUntilPainted(watch);
    state.SetIterationTime(std::chrono::duration<double>(Clock::now() - start).count());
    if (!painted) state.SkipWithError("no paint within 5 s");
    window.reset();
    QCoreApplication::processEvents();
  }
}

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

// The peak resident memory of /proc/<pid>/status in KiB; 0 when unknown.
long peakKiB(qint64 pid) {
  QFile status(QString("/proc/%1/status").arg(pid));
  if (!status.open(QIODevice::ReadOnly)) return 0;
  for (const QByteArray& line : status.readAll().split('\n'))
    if (line.startsWith("VmHWM:")) return line.mid(6).trimmed().split(' ').front().toLong();
  return 0;
}

// Starts a program offscreen and watches its peak memory until it has not
// grown for two seconds (start-up done, first picture painted); then ends it.
long settledPeakKiB(const QString& program, const QStringList& arguments) {
  QProcess child;
  QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
  environment.insert("QT_QPA_PLATFORM", "offscreen");
  child.setProcessEnvironment(environment);
  child.setProcessChannelMode(QProcess::ForwardedErrorChannel);
  child.start(program, arguments);
  if (!child.waitForStarted()) return 0;
  long peak = 0;
  auto unchangedSince = Clock::now();
  const auto deadline = Clock::now() + std::chrono::seconds(20);
  while (Clock::now() - unchangedSince < std::chrono::seconds(2) && Clock::now() < deadline &&
         child.state() == QProcess::Running) {
    QThread::msleep(20);
    const long now = peakKiB(child.processId());
    if (now != peak) {
      peak = now;
      unchangedSince = Clock::now();
    }
  }
  child.kill();
  child.waitForFinished();
  return peak;
}

void printPeakMemory() {
  const long program = settledPeakKiB(STRANGWERK_PROGRAM, {});
  const QSize size = windowSize();
  const long floor =
      settledPeakKiB(QCoreApplication::applicationFilePath(),
                     {"--empty-window", QString::number(size.width()), QString::number(size.height())});
  std::printf("  %-28s %10.1f MiB / reported (VmHWM)\n", "Speicher/strangwerk",
              static_cast<double>(program) / 1024);
  std::printf("  %-28s %10.1f MiB / reported (floor)\n", "Speicher/leeres Qt-Fenster",
              static_cast<double>(floor) / 1024);
}

// Keeps the medians of the two first-paint figures for their ratio.
class WindowReporter : public GoalReporter {
 public:
  void ReportRuns(const std::vector<Run>& runs) override {
    GoalReporter::ReportRuns(runs);
    for (const Run& run : runs) {
      const bool median = run.run_type == Run::RT_Aggregate && run.aggregate_name == "median";
      const bool single = run.run_type == Run::RT_Iteration && run.repetitions <= 1;
      if (median || single)
        medianNs[run.run_name.function_name] =
            run.GetAdjustedRealTime() / benchmark::GetTimeUnitMultiplier(run.time_unit) * 1e9;
    }
  }
  std::map<std::string, double> medianNs;
};

int runEmptyWindow(int argc, char** argv) {
  QApplication application(argc, argv);
  QWidget window;
  window.setFixedSize(std::atoi(argv[2]), std::atoi(argv[3]));
  window.show();
  return QApplication::exec();
}

}  // namespace

int main(int argc, char** argv) {
  if (argc == 4 && std::string(argv[1]) == "--empty-window") return runEmptyWindow(argc, argv);
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
  QApplication application(argc, argv);

  benchmark::RegisterBenchmark(FloorFigure, untilFirstPaint, emptyWindow)
      ->UseManualTime()
      ->Unit(benchmark::kMillisecond);
  benchmark::RegisterBenchmark(WindowFigure, untilFirstPaint,
                               [] { return std::make_unique<TFrm_Strangwerk>(); })
      ->UseManualTime()
      ->Unit(benchmark::kMillisecond);
  benchmark::RegisterBenchmark(ClickFigure, exampleClick, false)
      ->UseManualTime()
      ->Unit(benchmark::kMicrosecond);
  benchmark::RegisterBenchmark(ClickPaintFigure, exampleClick, true)
      ->UseManualTime()
      ->Unit(benchmark::kMicrosecond);

  WindowReporter reporter;
  reporter.SetGoal(FloorFigure, {std::nullopt, "reported (floor)"});
  reporter.SetGoal(ClickFigure, {ClickGoalNs, "<= 1 ms"});
  reporter.SetGoal(ClickPaintFigure, {std::nullopt, "reported"});
  benchmark::RunSpecifiedBenchmarks(&reporter);

  const double floor = reporter.medianNs[FloorFigure];
  const double window = reporter.medianNs[WindowFigure];
  if (floor > 0)
    reporter.SetGoal(
        WindowFigure,
        {MaxRatioToFloor * floor,
         QString("<= 1.5 x floor = %1 ns").arg(MaxRatioToFloor * floor, 0, 'f', 1).toStdString()});
  // A missed goal is printed, not failed: figures depend on the machine's load.
  reporter.PrintSummary();
  if (floor > 0 && window > 0)
    std::printf("  %-28s %10.2f x  / <= %.1f x floor  %s\n", "Darstellung/Faktor", window / floor,
                MaxRatioToFloor, window <= MaxRatioToFloor * floor ? "met" : "MISSED");
  printPeakMemory();
  benchmark::Shutdown();
  return 0;
}
