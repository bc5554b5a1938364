#!/usr/bin/env bash
# Proves that the core gives the same texts everywhere: builds the core, the
# line file library and their tests with the software 80-bit type on this
# machine (preset soft), cross-built for aarch64 and i686 (presets aarch64,
# i686; run under qemu-user) and for WebAssembly (preset wasm; em++, run
# under Node), runs each whole suite, then compares the transcripts of all of them with
# that of the long double build, the default one (build/default, whose
# transcript target alone is built when scripts/test.sh has not built it),
# byte for byte. Installs the cross compilers, qemu and emscripten itself
# when they are missing. The tree of the preset wasm also holds the page's
# modules (scripts/web.sh).
#   scripts/cross.sh                  all of it
#   scripts/cross.sh soft aarch64     only these presets (the long double
#                                     transcript is always made)
set -euo pipefail
cd "$(dirname "$0")/.."
. scripts/step.sh

packages=(
  cmake ninja-build g++ googletest nlohmann-json3-dev locales
  g++-aarch64-linux-gnu g++-i686-linux-gnu qemu-user-static
  emscripten
)

scripts/install_packages.sh "${packages[@]}"

launcher=()
if command -v ccache >/dev/null; then
  launcher=(-DCMAKE_CXX_COMPILER_LAUNCHER=ccache -DCMAKE_C_COMPILER_LAUNCHER=ccache)
fi

presets=("$@")
[ ${#presets[@]} -gt 0 ] || presets=(soft aarch64 i686 wasm)

# em++ runs its own tools under the Node its configuration names; use the
# one on PATH, which also runs the tests. Without any, the preset wasm fails
# at configure with a message (cmake/toolchains/wasm-emscripten.cmake).
node_js=$(command -v node || command -v nodejs || true)
[ -z "$node_js" ] || export EM_NODE_JS="$node_js"

# The long double transcript comes from the default tree, which
# scripts/test.sh has built already; alone, only its transcript is built.
native=build/default/core_transcript.txt
transcript_of_default() {
  rm -f "$native"
  if [ ! -f build/default/build.ninja ]; then
    scripts/setup.sh
    cmake --preset default "${launcher[@]}" >/dev/null
  fi
  cmake --build --preset default --parallel "$jobs" --target core_transcript
  build/default/tests/transcript/core_transcript "$native"
}
step "cross: the transcript of the long double build (build/default)" transcript_of_default

# Every preset runs even when one fails, so one report shows all of them.
failed=()
for preset in "${presets[@]}"; do
  echo "== $preset: build and the whole core suite"
  start=$SECONDS
  rm -f "build/$preset/core_transcript.txt"  # never compare a stale one
  if ! { cmake --preset "$preset" "${launcher[@]}" >/dev/null &&
    cmake --build --preset "$preset" --parallel "$jobs" &&
    ctest --preset "$preset" --parallel "$jobs"; }; then
    failed+=("$preset")
  fi
  echo "== cross: $preset: $((SECONDS - start)) s"
done

echo "== transcripts compared with the long double build"
for preset in "${presets[@]}"; do
  transcript="build/$preset/core_transcript.txt"
  if [ ! -f "$transcript" ]; then
    echo "$preset: no transcript" >&2
  elif cmp -s "$native" "$transcript"; then
    echo "$preset: identical, $(wc -l <"$transcript") lines"
    continue
  else
    echo "$preset: differs from the long double build" >&2
    diff -u "$native" "$transcript" | head -60 >&2 || true
  fi
  [[ " ${failed[*]} " == *" $preset "* ]] || failed+=("$preset")
done

if [ ${#failed[@]} -gt 0 ]; then
  echo "cross: FAILED: ${failed[*]}" >&2
  exit 1
fi
echo "cross: every build passes and all transcripts agree byte for byte"
