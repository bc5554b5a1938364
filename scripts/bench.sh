#!/usr/bin/env bash
# Builds the benchmarks (preset default, release build with debug info) and
# runs them with repetitions; at the end each figure's median stands next to
# its goal. Figures are wall time, so run it on an otherwise idle machine.
#   scripts/bench.sh         10 repetitions
#   scripts/bench.sh 30      30 repetitions
# Then the long GUI soak: 100,000 random user actions on the window
# offscreen, with its throughput in actions/s. Alone, with another seed or
# count: STRANGWERK_SOAK_SEED=7 STRANGWERK_SOAK_ACTIONS=20000 \
#   QT_QPA_PLATFORM=offscreen build/default/tests/ui/soak_long
set -euo pipefail
cd "$(dirname "$0")/.."
repetitions="${1:-10}"

scripts/setup.sh
cmake --preset default >/dev/null
cmake --build --preset default -j2 --target core_bench extended_bench window_bench soak_long
build/default/bench/core_bench --benchmark_repetitions="$repetitions" \
  --benchmark_report_aggregates_only=true
build/default/bench/extended_bench --benchmark_repetitions="$repetitions" \
  --benchmark_report_aggregates_only=true
QT_QPA_PLATFORM=offscreen build/default/bench/window_bench --benchmark_repetitions="$repetitions" \
  --benchmark_report_aggregates_only=true
QT_QPA_PLATFORM=offscreen build/default/tests/ui/soak_long
