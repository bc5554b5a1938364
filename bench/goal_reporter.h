#pragma once

#include <benchmark/benchmark.h>

#include <map>
#include <optional>
#include <string>
#include <vector>

// A goal for one benchmark figure: the most nanoseconds per iteration, or
// none where the figure is only reported.
struct Goal {
  std::optional<double> MaxNs;
  std::string Text;  // how the goal reads, "<= 5 us"
};

// Prints the usual console table and remembers each benchmark's median (the
// single run where there are no repetitions), so that the figures can be
// printed next to their goals at the end.
class GoalReporter : public benchmark::ConsoleReporter {
 public:
  void SetGoal(const std::string& Name, Goal G) { Goals_[Name] = std::move(G); }
  void ReportRuns(const std::vector<Run>& Runs) override;

  // Prints "name: median X / goal Y" lines; returns false if a goal is missed.
  bool PrintSummary() const;

 private:
  std::map<std::string, Goal> Goals_;
  std::map<std::string, double> MedianNs_;
  std::vector<std::string> Order_;
};
