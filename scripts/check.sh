#!/usr/bin/env bash
# The checks beyond the normal build and tests: the code's formatting, the
# whole suite, window included, built and run under AddressSanitizer and
# UndefinedBehaviorSanitizer (the program linked with link-time optimisation,
# which fails on a type defined twice under one name), then every fuzzer for
# a bounded time. Fails at the first failing step.
#   scripts/check.sh         60 s per fuzzer
#   scripts/check.sh 300     5 minutes per fuzzer
# STRANGWERK_FORMAT_CHECKED=1 skips the formatting (CI checks it first).
set -euo pipefail
cd "$(dirname "$0")/.."
. scripts/step.sh
fuzz_seconds="${1:-60}"

scripts/setup.sh
[ "${STRANGWERK_FORMAT_CHECKED:-}" = 1 ] || step "check: formatting" scripts/format.sh --check

cmake --preset asan >/dev/null
step "check: sanitizers, build (preset asan)" cmake --build --preset asan -j"$jobs"
step "check: sanitizers, ctest (preset asan)" ctest --preset asan -j"$jobs"

step "check: fuzzing, ${fuzz_seconds} s per fuzzer" scripts/fuzz.sh "$fuzz_seconds"
echo "check: all clean"
