#!/usr/bin/env bash
# Builds the benchmarks (preset default, release build with debug info) and
# runs them with repetitions; at the end each figure's median stands next to
# its goal. Figures are wall time, so run it on an otherwise idle machine.
#   scripts/bench.sh              10 repetitions, 15 start rounds
#   scripts/bench.sh 30 25        30 repetitions, 25 start rounds
#   scripts/bench.sh start [N]    the start figures alone, N rounds
#   scripts/bench.sh web          the web page's figures alone: bytes of a
#                                 first visit, the first and later clicks,
#                                 Lighthouse's scores beside those of a
#                                 one-heading page (median of five runs)
# The start figures are measured from outside, as the user sees them, on a
# virtual X display of their own (scripts/start_figures.sh).
# Then the long GUI soak: 100,000 random user actions on the window
# offscreen, with its throughput in actions/s. Alone, with another seed or
# count: STRANGWERK_SOAK_SEED=7 STRANGWERK_SOAK_ACTIONS=20000 \
#   QT_QPA_PLATFORM=offscreen build/default/tests/ui/soak_long
set -euo pipefail
cd "$(dirname "$0")/.."

if [ "${1:-}" = web ]; then
  scripts/web.sh build
  node web/tools/messen.mjs build/web/site
  # Lighthouse lives apart from the page's test packages: it brings some
  # 150 packages that the tests do not need.
  if ! cmp -s web/tools/lighthouse/package-lock.json web/tools/lighthouse/node_modules/.strangwerk-lock 2>/dev/null; then
    (cd web/tools/lighthouse && npm ci --no-audit --no-fund)
    cp web/tools/lighthouse/package-lock.json web/tools/lighthouse/node_modules/.strangwerk-lock
  fi
  exec node web/tools/lighthouse.mjs build/web/site
fi

scripts/setup.sh
cmake --preset default >/dev/null
if [ "${1:-}" = start ]; then
  cmake --build --preset default -j2 --target start_figure
  scripts/start_figures.sh build/default "${2:-15}"
  exit
fi
repetitions="${1:-10}"
start_rounds="${2:-15}"

cmake --build --preset default -j2 --target core_bench extended_bench window_bench blatt_bench start_figure soak_long
build/default/bench/core_bench --benchmark_repetitions="$repetitions" \
  --benchmark_report_aggregates_only=true
build/default/bench/extended_bench --benchmark_repetitions="$repetitions" \
  --benchmark_report_aggregates_only=true
QT_QPA_PLATFORM=offscreen build/default/bench/window_bench --benchmark_repetitions="$repetitions" \
  --benchmark_report_aggregates_only=true
QT_QPA_PLATFORM=offscreen build/default/bench/blatt_bench --benchmark_repetitions="$repetitions" \
  --benchmark_report_aggregates_only=true
scripts/start_figures.sh build/default "$start_rounds"
QT_QPA_PLATFORM=offscreen build/default/tests/ui/soak_long
