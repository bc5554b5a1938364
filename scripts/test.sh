#!/usr/bin/env bash
# Installs what is missing, builds everything and runs the whole test suite,
# the web page's tests included.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/setup.sh
cmake --preset default >/dev/null
cmake --build --preset default
ctest --preset default
# The web page: its WebAssembly module, the site and its tests in Chromium.
scripts/web.sh test
