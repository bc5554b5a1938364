// Figures of the ways results leave the window and blocks come in:
// - reading the largest pasted text the input grid accepts (1 MiB) in its
//   worst shapes; the grid must not freeze while it checks a paste;
// - laying out the printed sheet of a six-load line and writing it as PDF.
//
//   blatt_bench [benchmark flags]

#include <benchmark/benchmark.h>

#include <QBuffer>
#include <QGuiApplication>
#include <QPainter>

#include <cstdio>

#include "bench/goal_reporter.h"
#include "ui/blatt/berechnungsblatt.h"
#include "ui/grids/pasted_block.h"

namespace {

constexpr qsizetype Limit = (1 << 20) - 1;

QString filled(const QString& piece) { return piece.repeated(Limit / piece.size()); }

void readPaste(benchmark::State& state, const QString& text) {
  // Into the whole input grid: six rows, three columns.
  for (auto _ : state) benchmark::DoNotOptimize(parsePastedBlock(text, 6, 3));
}

TBerechnungsblattInhalt sixLoads() {
  TBerechnungsblattInhalt inhalt;
  inhalt.Titel = "Werkstatt.strang";
  inhalt.Datum = QDate(2026, 12, 15);
  inhalt.Eingaben = {{"Stromart", "Drehstrom"},
                     {"Spannung", "400 V"},
                     {"Verluste", "Uv in %"},
                     {"Zulässige Verluste", "3,0 %"},
                     {"Umgebungstemperatur", "25 °C"}};
  inhalt.Eingabetabelle = {{"", "Ampere", "Länge in m", "cosPhi"}};
  inhalt.Ausgabetabelle = {{"", "Iw in A", "Ibl in A", "Iges     A", "Iges*m  A*m"}};
  for (int row = 1; row <= 6; ++row) {
    inhalt.Eingabetabelle << QStringList{QString("%1. Leitung").arg(row), "12,5", "20", "0,85"};
    inhalt.Ausgabetabelle << QStringList{QString("%1. Leitung").arg(row), "10,625 A", "6,585 A", "75A",
                                         "1500 A*m"};
  }
  for (int line = 0; line < 10; ++line)
    inhalt.Berichtszeilen << "Querschnitt unter Brücksichtigung von Uv:  A=6,8mm²";
  inhalt.Leitungsbild = [](QPainter& painter, const QRectF& area) { painter.drawRect(area); };
  inhalt.Fusszeile = "Für die Richtigkeit der Lösungen übernimmt der Autor keine Garantie.";
  return inhalt;
}

void exportSheet(benchmark::State& state) {
  const TBerechnungsblattInhalt inhalt = sixLoads();
  for (auto _ : state) {
    QBuffer buffer;
    buffer.open(QIODevice::WriteOnly);
    if (!BlattAlsPdf(buffer, inhalt)) state.SkipWithError("export failed");
    benchmark::DoNotOptimize(buffer.size());
  }
}

}  // namespace

int main(int argc, char** argv) {
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
  QGuiApplication application(argc, argv);

  const struct {
    const char* name;
    QString text;
  } pastes[] = {{"Einfuegen/1 MiB Zahlen", filled("12,5\t30\t0,85\r\n")},
                {"Einfuegen/1 MiB Zeilenumbrueche", filled("\n")},
                {"Einfuegen/1 MiB Tabs", filled("\t")},
                {"Einfuegen/1 MiB Anfuehrungszeichen", filled("\"\"\"\"\t")}};
  GoalReporter reporter;
  for (const auto& paste : pastes) {
    benchmark::RegisterBenchmark(paste.name, readPaste, paste.text)->Unit(benchmark::kMillisecond);
    reporter.SetGoal(paste.name, {100e6, "<= 100 ms"});
  }
  benchmark::RegisterBenchmark("Berechnungsblatt/PDF sechs Lasten", exportSheet)
      ->Unit(benchmark::kMillisecond);
  reporter.SetGoal("Berechnungsblatt/PDF sechs Lasten", {500e6, "<= 500 ms"});

  benchmark::RunSpecifiedBenchmarks(&reporter);
  // A missed goal is printed, not failed: figures depend on the machine's load.
  reporter.PrintSummary();
  benchmark::Shutdown();
  return 0;
}
