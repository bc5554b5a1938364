// The core's speed: one whole calculation of each example task through a
// recording output that keeps every report line and grid text, and the two
// number formats per call. A second figure per task uses the tests'
// RecordingOutput, which also logs every call as text; it shows what that
// test tool adds and has no goal.

#include <benchmark/benchmark.h>

#include <array>
#include <string>
#include <vector>

#include "bench/goal_reporter.h"
#include "calc/berechnung.h"
#include "zahlen/zahltext.h"
#include "tables/tabellen.h"
#include "tests/support/beispiel_ergebnisse.h"
#include "tests/support/extended_werte.h"
#include "tests/support/recording_output.h"

namespace {

// One example task, report and grid included: 5 us native, 50 us with the
// software extended type.
constexpr double AufgabeZielNs = STRANGWERK_X87_EXTENDED ? 5000 : 50000;
constexpr const char* AufgabeZiel = STRANGWERK_X87_EXTENDED ? "<= 5 us" : "<= 50 us (software extended)";

// Keeps every text as the window would: the report lines in order, the grid
// cells by column and row.
class TextAusgabe : public TErgebnisAusgabe {
 public:
  std::vector<std::string> Bericht;
  std::array<std::array<std::string, 7>, 5> Gitter;  // columns 0..4, rows 0..6

  void BerichtLeeren() override { Bericht.clear(); }
  void BerichtZeile(const std::string& Text) override { Bericht.push_back(Text); }
  void AusgabeZelle(int Spalte, int Zeile, const std::string& Text) override {
    Gitter.at(static_cast<std::size_t>(Spalte)).at(static_cast<std::size_t>(Zeile)) = Text;
  }
};

template <class Ausgabe>
void Aufgabe(benchmark::State& State, const TBeispielAufgabe* A) {
  const TBerechnungsEingabe Eingabe = AufgabenEingabe(*A);
  TBerechnungsZustand Start;
  Start.VerlustNachPv = A->VerlustNachPv;
  for (auto _ : State) {
    TBerechnungsZustand Zustand = Start;
    Ausgabe Aus;
    Berechnen(Eingabe, Zustand, Aus);
    benchmark::DoNotOptimize(Aus.Bericht.data());
    if (Aus.Bericht.size() < 9) State.SkipWithError("the task did not complete");
  }
}

// Values as the report shows them: results of the example tasks, small and
// large magnitudes, both notations.
const std::array<Extended, 8> Werte = {Dez("2.38095238095238095"),
                                       Dez("126.285714285714286"),
                                       24,
                                       Extended(2) / 3,
                                       Dez("1e-5"),
                                       Dez("1e15"),
                                       Dez("-0.0004"),
                                       Dez("6928.203230275509")};

template <std::string (*Format)(Extended)>
void ProAufruf(benchmark::State& State) {
  std::size_t i = 0;
  for (auto _ : State) {
    std::string Text = Format(Werte[i]);
    benchmark::DoNotOptimize(Text.data());
    i = (i + 1) % Werte.size();
  }
}

}  // namespace

int main(int argc, char** argv) {
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
  InitTabellen();

  GoalReporter Reporter;
  for (const TBeispielAufgabe& A : BeispielAufgaben) {
    const std::string Name = std::string("Berechnen/") + A.Button;
    benchmark::RegisterBenchmark(Name.c_str(), Aufgabe<TextAusgabe>, &A)->Unit(benchmark::kMicrosecond);
    Reporter.SetGoal(Name, {AufgabeZielNs, AufgabeZiel});
  }
  for (const TBeispielAufgabe& A : BeispielAufgaben) {
    const std::string Name = std::string("MitAufrufprotokoll/") + A.Button;
    benchmark::RegisterBenchmark(Name.c_str(), Aufgabe<RecordingOutput>, &A)->Unit(benchmark::kMicrosecond);
    Reporter.SetGoal(Name, {std::nullopt, "reported (tests' RecordingOutput)"});
  }
  benchmark::RegisterBenchmark("ZahlText", ProAufruf<ZahlText>);
  benchmark::RegisterBenchmark("GitterZahlText", ProAufruf<GitterZahlText>);
  Reporter.SetGoal("ZahlText", {std::nullopt, "ns per call, reported"});
  Reporter.SetGoal("GitterZahlText", {std::nullopt, "ns per call, reported"});

  benchmark::RunSpecifiedBenchmarks(&Reporter);
  // A missed goal is printed, not failed: figures depend on the machine's load.
  Reporter.PrintSummary();
  benchmark::Shutdown();
  return 0;
}
