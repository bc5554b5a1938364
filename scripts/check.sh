#!/usr/bin/env bash
# The checks beyond the normal build and tests: the code's formatting, the
# whole suite, window included, built and run under AddressSanitizer and
# UndefinedBehaviorSanitizer, then every fuzzer for a bounded time. Fails at the first failing step.
#   scripts/check.sh         60 s per fuzzer
#   scripts/check.sh 300     5 minutes per fuzzer
set -euo pipefail
cd "$(dirname "$0")/.."
fuzz_seconds="${1:-60}"

scripts/setup.sh
echo "== formatting (.clang-format)"
git ls-files -z '*.cpp' '*.h' | xargs -0 clang-format-14 --dry-run --Werror

echo "== sanitizers: build and test (preset asan)"
cmake --preset asan >/dev/null
cmake --build --preset asan -j2
ctest --preset asan

echo "== fuzzing: ${fuzz_seconds} s per fuzzer"
scripts/fuzz.sh "$fuzz_seconds"
echo "check: all clean"
