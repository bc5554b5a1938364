#!/usr/bin/env bash
# Builds the fuzzers (preset "fuzz", clang-14) and runs each for a bounded
# time, starting from its committed seeds, as many at once as there are
# processors. Fails if any fuzzer finds a crash, a sanitizer report or a
# broken property; the input that did it is kept in build/fuzz/findings/ and
# reproduces with: build/fuzz/fuzz/<name> <file>
#   scripts/fuzz.sh          60 s per fuzzer
#   scripts/fuzz.sh 600      10 minutes per fuzzer
set -euo pipefail
cd "$(dirname "$0")/.."
. scripts/step.sh
seconds="${1:-60}"
fuzzers=(zahlwert_fuzz zahltext_fuzz umwandlung_fuzz berechnung_fuzz soft_extended_fuzz pasted_block_fuzz strang_datei_fuzz antwort_fuzz nachweis_fuzz link_datei_fuzz)

scripts/setup.sh
cmake --preset fuzz >/dev/null
step "fuzz: build (preset fuzz)" cmake --build --preset fuzz -j"$jobs"

export ASAN_OPTIONS="halt_on_error=1:detect_leaks=1"
export UBSAN_OPTIONS="halt_on_error=1:print_stacktrace=1"
rm -rf build/fuzz/findings && mkdir -p build/fuzz/findings

# One fuzzer, its log in build/fuzz/<name>.log; a failure leaves <name>.failed.
fuzz_one() {
  local name=$1
  # New inputs go to the build tree; the committed seeds stay as they are.
  local corpus="build/fuzz/corpus/$name"
  mkdir -p "$corpus"
  rm -f "build/fuzz/$name.failed"
  "build/fuzz/fuzz/$name" -max_total_time="$seconds" -timeout=10 -max_len=4096 -use_value_profile=1 \
    -print_final_stats=1 -artifact_prefix="build/fuzz/findings/$name-" \
    "$corpus" "fuzz/corpus/$name" >"build/fuzz/$name.log" 2>&1 || touch "build/fuzz/$name.failed"
}

# Each fuzzer runs on one processor for its whole time; at most $jobs at once.
start=$SECONDS
for name in "${fuzzers[@]}"; do
  while [ "$(jobs -rp | wc -l)" -ge "$jobs" ]; do wait -n || true; done
  echo "== $name: ${seconds} s"
  fuzz_one "$name" &
done
wait
echo "== fuzz: ${#fuzzers[@]} fuzzers, $jobs at once: $((SECONDS - start)) s"

failed=()
for name in "${fuzzers[@]}"; do
  if [ -f "build/fuzz/$name.failed" ]; then
    failed+=("$name")
    echo "== $name: FAILED"
    tail -n 40 "build/fuzz/$name.log"
  fi
  grep -E '^(Done|stat::number_of_executed_units)' "build/fuzz/$name.log" | sed "s/^/$name: /" || true
done

if [ ${#failed[@]} -gt 0 ]; then
  echo "fuzz: findings in ${failed[*]} (inputs in build/fuzz/findings/)" >&2
  exit 1
fi
echo "fuzz: no findings"
