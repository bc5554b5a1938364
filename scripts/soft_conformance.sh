#!/usr/bin/env bash
# The software extended real against the x87, bit for bit, on a million random
# operand pairs per operation (ctest runs 100,000). Another seed or count:
#   scripts/soft_conformance.sh [pairs] [seed]
set -euo pipefail
cd "$(dirname "$0")/.."
pairs="${1:-1000000}"
seed="${2:-20261215}"

cmake --preset default >/dev/null
cmake --build --preset default --target zahlen_tests
STRANGWERK_SOFT_PAARE="$pairs" STRANGWERK_SOFT_SEED="$seed" build/default/tests/zahlen_tests
