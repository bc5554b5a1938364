#!/usr/bin/env bash
# Builds the fuzzers (preset "fuzz", clang-14) and runs each for a bounded
# time, starting from its committed seeds. Fails if any fuzzer finds a crash,
# a sanitizer report or a broken property; the input that did it is kept in
# build/fuzz/findings/ and reproduces with: build/fuzz/fuzz/<name> <file>
#   scripts/fuzz.sh          60 s per fuzzer
#   scripts/fuzz.sh 600      10 minutes per fuzzer
set -euo pipefail
cd "$(dirname "$0")/.."
seconds="${1:-60}"
fuzzers=(zahlwert_fuzz zahltext_fuzz umwandlung_fuzz berechnung_fuzz soft_extended_fuzz pasted_block_fuzz strang_datei_fuzz antwort_fuzz nachweis_fuzz)

scripts/setup.sh
cmake --preset fuzz >/dev/null
cmake --build --preset fuzz -j2

export ASAN_OPTIONS="halt_on_error=1:detect_leaks=1"
export UBSAN_OPTIONS="halt_on_error=1:print_stacktrace=1"
rm -rf build/fuzz/findings && mkdir -p build/fuzz/findings
failed=()
for name in "${fuzzers[@]}"; do
  # New inputs go to the build tree; the committed seeds stay as they are.
  corpus="build/fuzz/corpus/$name"
  mkdir -p "$corpus"
  echo "== $name: ${seconds} s"
  if ! "build/fuzz/fuzz/$name" -max_total_time="$seconds" -timeout=10 -max_len=4096 -use_value_profile=1 \
      -print_final_stats=1 -artifact_prefix="build/fuzz/findings/$name-" \
      "$corpus" "fuzz/corpus/$name" >"build/fuzz/$name.log" 2>&1; then
    failed+=("$name")
    tail -n 40 "build/fuzz/$name.log"
  fi
  grep -E '^(Done|stat::number_of_executed_units)' "build/fuzz/$name.log" || true
done

if [ ${#failed[@]} -gt 0 ]; then
  echo "fuzz: findings in ${failed[*]} (inputs in build/fuzz/findings/)" >&2
  exit 1
fi
echo "fuzz: no findings"
