#!/usr/bin/env bash
# The code's formatting: C++ with clang-format-14 (.clang-format), the page's
# TypeScript, scripts and CSS with the prettier pinned in web/package.json
# (web/.prettierrc.json). web/index.html is never reflowed: its texts stand
# as written.
#   scripts/format.sh          rewrites every file that differs
#   scripts/format.sh --check  changes nothing, fails on any file that differs
set -euo pipefail
cd "$(dirname "$0")/.."
mode=${1:-write}
case "$mode" in
  write | --check) ;;
  *)
    echo "usage: scripts/format.sh [--check]" >&2
    exit 2
    ;;
esac

scripts/install_packages.sh clang-format-14
command -v npm >/dev/null || { echo "scripts/format.sh needs Node.js 20 or newer with npm (see scripts/web.sh)" >&2; exit 1; }
# npm ci only when the lock file changed since the last install (as scripts/web.sh).
if ! cmp -s web/package-lock.json web/node_modules/.strangwerk-lock 2>/dev/null; then
  (cd web && PLAYWRIGHT_SKIP_BROWSER_DOWNLOAD=1 npm ci --no-audit --no-fund)
  cp web/package-lock.json web/node_modules/.strangwerk-lock
fi

mapfile -d '' cpp < <(git ls-files -z '*.cpp' '*.h')
mapfile -t web < <(cd web && git ls-files src tests dienst tools style.css | grep -E '\.(ts|mts|mjs|js|css)$')

if [ "$mode" = --check ]; then
  printf '%s\0' "${cpp[@]}" | xargs -0 -P "$(nproc)" -n 50 clang-format-14 --dry-run --Werror
  (cd web && node_modules/.bin/prettier --check "${web[@]}")
else
  printf '%s\0' "${cpp[@]}" | xargs -0 -P "$(nproc)" -n 50 clang-format-14 -i
  (cd web && node_modules/.bin/prettier --write --log-level warn "${web[@]}")
fi
