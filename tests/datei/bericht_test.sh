#!/usr/bin/env bash
# strangwerk --bericht without any display: a good file prints the report
# and the output grid, a bad file only a message on standard error, a file
# whose calculation fails what was written so far and the error box's text.
# Usage: bericht_test.sh PROGRAM FILES_DIR WORKDIR
set -euo pipefail
program=$1 files=$2 work=$3
mkdir -p "$work"
fail() { echo "FAIL: $*"; exit 1; }

# No display at all: a window would abort here.
run() { env -u DISPLAY -u WAYLAND_DISPLAY QT_QPA_PLATFORM=xcb "$program" --bericht "$@"; }

status=0
run "$files/aufgabe_1.strang" >"$work/gut.out" 2>"$work/gut.err" || status=$?
[ "$status" = 0 ] || fail "good file: exit $status"
diff -u "$files/aufgabe_1.bericht" "$work/gut.out" || fail "good file: report differs"
[ ! -s "$work/gut.err" ] || fail "good file: standard error not empty"

status=0
run "$files/neuere_version.strang" >"$work/schlecht.out" 2>"$work/schlecht.err" || status=$?
[ "$status" = 1 ] || fail "bad file: exit $status"
[ ! -s "$work/schlecht.out" ] || fail "bad file: standard output not empty"
grep -q "lässt sich nicht öffnen. Die Datei hat die Formatversion 2;" "$work/schlecht.err" \
  || fail "bad file: message $(cat "$work/schlecht.err")"

status=0
run "$files/ueberlauf.strang" >"$work/fehler.out" 2>"$work/fehler.err" || status=$?
[ "$status" = 1 ] || fail "failing calculation: exit $status"
diff -u "$files/ueberlauf.bericht" "$work/fehler.out" || fail "failing calculation: output differs"
[ "$(cat "$work/fehler.err")" = "Überlauf bei Fließkommaoperation." ] \
  || fail "failing calculation: message $(cat "$work/fehler.err")"

status=0
run "$files/fehlt.strang" >"$work/fehlt.out" 2>"$work/fehlt.err" || status=$?
[ "$status" = 1 ] && [ ! -s "$work/fehlt.out" ] || fail "missing file: exit $status"
echo "bericht: good, bad, failing and missing file as expected"
