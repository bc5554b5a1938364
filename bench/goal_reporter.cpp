/*
 * Extends the console reporter. ReportRuns records each benchmark's figure in nanoseconds as its
 * runs arrive, and PrintSummary, called after all runs, prints those figures beside the goals
 * given to SetGoal.
 */
#include "bench/goal_reporter.h"

#include <cstdio>

void GoalReporter::ReportRuns(const std::vector<Run>& Runs) {
  ConsoleReporter::ReportRuns(Runs);
  for (const Run& R : Runs) {
    // With repetitions only the median aggregate counts; without them the single iteration run
    // does.
    const bool Median = R.run_type == Run::RT_Aggregate && R.aggregate_name == "median";
    const bool Single = R.run_type == Run::RT_Iteration && R.repetitions <= 1;
    if (!Median && !Single) continue;
    const std::string Name = R.run_name.function_name;
    // A name's first sighting fixes its place in the summary.
    if (!MedianNs_.count(Name)) Order_.push_back(Name);
    // Converts to nanoseconds: 12.5 reported in milliseconds gives 12.5 * 1e9 / 1e3 = 12,500,000.
    MedianNs_[Name] = R.GetAdjustedRealTime() * benchmark::GetTimeUnitMultiplier(benchmark::kNanosecond) /
                      benchmark::GetTimeUnitMultiplier(R.time_unit);
  }
}

bool GoalReporter::PrintSummary() const {
  bool AllMet = true;
  std::printf("\nfigure / goal (median wall time per iteration)\n");
  // A goal whose benchmark recorded no run is not listed.
  for (const std::string& Name : Order_) {
    const double Ns = MedianNs_.at(Name);
    const auto G = Goals_.find(Name);
    // Figures without a goal, or with only a text, are printed and never affect the result.
    if (G == Goals_.end() || !G->second.MaxNs) {
      std::printf("  %-28s %10.1f ns / %s\n", Name.c_str(), Ns,
                  G == Goals_.end() ? "reported" : G->second.Text.c_str());
      continue;
    }
    const bool Met = Ns <= *G->second.MaxNs;
    AllMet = AllMet && Met;
    std::printf("  %-28s %10.1f ns / %s  %s\n", Name.c_str(), Ns, G->second.Text.c_str(),
                Met ? "met" : "MISSED");
  }
  return AllMet;
}
