#!/usr/bin/env bash
# Installs what is missing, builds everything and runs the whole test suite,
# the web page's tests included, with as many jobs as there are processors.
set -euo pipefail
cd "$(dirname "$0")/.."
. scripts/step.sh
scripts/setup.sh
cmake --preset default >/dev/null
step "test: build (preset default)" cmake --build --preset default -j"$jobs"
step "test: ctest (preset default)" ctest --preset default -j"$jobs"
# The web page: its WebAssembly module, the site and its tests in Chromium.
step "test: web page" scripts/web.sh test
