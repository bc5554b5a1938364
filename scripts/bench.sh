#!/usr/bin/env bash
# Builds the benchmarks (preset default, release build with debug info) and
# runs them with repetitions; at the end each figure's median stands next to
# its goal. Figures are wall time, so run it on an otherwise idle machine.
#   scripts/bench.sh         10 repetitions
#   scripts/bench.sh 30      30 repetitions
set -euo pipefail
cd "$(dirname "$0")/.."
repetitions="${1:-10}"

scripts/setup.sh
cmake --preset default >/dev/null
cmake --build --preset default -j2 --target core_bench
build/default/bench/core_bench --benchmark_repetitions="$repetitions" \
  --benchmark_report_aggregates_only=true
