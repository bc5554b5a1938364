#!/usr/bin/env bash
# The calculator as a web page: installs what it needs (emscripten, chromium,
# the pinned npm packages of web/), builds the static site into
# build/web/site/ and serves it. The modules come from the tree of the preset
# wasm (build/wasm), which scripts/cross.sh also builds and tests.
#   scripts/web.sh          build, then serve at http://127.0.0.1:8080/
#   scripts/web.sh build    only build
#   scripts/web.sh test     build, then run the page's tests in headless Chromium
set -euo pipefail
cd "$(dirname "$0")/.."
root=$PWD
site="$root/build/web/site"
wasm_build="$root/build/wasm"
. scripts/step.sh
mode=${1:-serve}

case "$mode" in
  serve | build | test) ;;
  *)
    echo "usage: scripts/web.sh [build|test]" >&2
    exit 2
    ;;
esac

require_node() {
  if ! command -v node >/dev/null || ! command -v npm >/dev/null; then
    echo "scripts/web.sh needs Node.js 20 or newer with npm; none was found." >&2
    echo "Debian 12's own nodejs is 18; install Node.js 20 (for example from the NodeSource packages) and run again." >&2
    exit 1
  fi
  local major
  major=$(node -p 'process.versions.node.split(".")[0]')
  if [ "$major" -lt 20 ]; then
    echo "scripts/web.sh needs Node.js 20 or newer; this is Node.js $(node --version)." >&2
    echo "Playwright and the build tools of web/ do not run on it. Install Node.js 20 or newer and run again." >&2
    exit 1
  fi
}

install_tools() {
  scripts/install_packages.sh cmake ninja-build emscripten chromium python3 poppler-utils
  # npm ci only when the lock file changed since the last install.
  if ! cmp -s web/package-lock.json web/node_modules/.strangwerk-lock 2>/dev/null; then
    (cd web && PLAYWRIGHT_SKIP_BROWSER_DOWNLOAD=1 npm ci --no-audit --no-fund)
    cp web/package-lock.json web/node_modules/.strangwerk-lock
  fi
}

build_module() {
  # Debian's emscripten runs its JavaScript optimizer with the system's node
  # modules, and its tools under the Node on PATH, which also runs the tests.
  export NODE_PATH=/usr/share/nodejs
  EM_NODE_JS=$(command -v node)
  export EM_NODE_JS
  local launcher=()
  if command -v ccache >/dev/null; then
    launcher=(-DCMAKE_CXX_COMPILER_LAUNCHER=ccache -DCMAKE_C_COMPILER_LAUNCHER=ccache)
    export CCACHE_BASEDIR="$root"
  fi
  cmake --preset wasm "${launcher[@]}" >/dev/null
  cmake --build "$wasm_build" -j"$jobs" --target strangwerk_web strangwerk_web_datei strangwerk_web_uebung
}

build_site() {
  rm -rf "$site"
  mkdir -p "$site/js"
  (cd web && node_modules/.bin/tsc -p tsconfig.json --outDir "$site/js")
  cp "$wasm_build/web/binding/strangwerk.js" "$wasm_build/web/binding/strangwerk.wasm" "$site/js/"
  cp "$wasm_build/web/binding/strangdatei.js" "$wasm_build/web/binding/strangdatei.wasm" "$site/js/"
  cp "$wasm_build/web/binding/stranguebung.js" "$wasm_build/web/binding/stranguebung.wasm" "$site/js/"
  cp web/index.html web/style.css web/favicon.svg web/favicon.ico web/manifest.webmanifest "$site/"
  cp -r web/symbole "$site/"
  # The tooltips: the form model's help texts, from the module just copied.
  (cd web && node tools/hilfe_titel.mjs "$site")
  # The service worker last: it lists every other file with its hash.
  (cd web && node_modules/.bin/tsc -p dienst/tsconfig.json --outDir "$root/build/web/dienst" &&
    node tools/vorrat.mjs "$site" "$root/build/web/dienst/sw.js")
  echo "Site built in $site"
}

require_node
install_tools
step "web: modules (preset wasm)" build_module
step "web: site" build_site

case "$mode" in
  build) ;;
  test)
    page_tests() {
      (cd web && node_modules/.bin/tsc -p tests/tsconfig.json &&
        PLAYWRIGHT_SKIP_BROWSER_DOWNLOAD=1 STRANGWERK_SITE="$site" node_modules/.bin/playwright test --workers="$jobs")
    }
    step "web: page tests" page_tests
    ;;
  serve)
    echo "Strangwerk is served at http://127.0.0.1:8080/ (Ctrl+C ends)."
    exec python3 -m http.server 8080 --bind 127.0.0.1 --directory "$site"
    ;;
esac
