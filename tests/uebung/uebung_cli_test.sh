#!/usr/bin/env bash
# strangwerk --uebung without any display: the task and its questions, with
# --loesung the exact solutions, with --als-datei the inputs as a line file
# that --bericht calculates to the same results; every bad combination only a
# German message on standard error, exit status 1, and no file.
# Usage: uebung_cli_test.sh PROGRAM WORKDIR
set -euo pipefail
program=$1 work=$2
rm -rf "$work" && mkdir -p "$work"
fail() { echo "FAIL: $*"; exit 1; }

# No display at all: a window would abort here.
run() { env -u DISPLAY -u WAYLAND_DISPLAY QT_QPA_PLATFORM=xcb "$program" "$@"; }

run --uebung pruefung:4 >"$work/aufgabe.out" 2>"$work/aufgabe.err" || fail "task: exit $?"
[ ! -s "$work/aufgabe.err" ] || fail "task: standard error not empty"
[ "$(sed -n 2p "$work/aufgabe.out")" = "" ] || fail "task: no empty line after the text"
grep -q "^Eine .* wird über eine Kupferleitung mit " "$work/aufgabe.out" || fail "task: text $(head -1 "$work/aufgabe.out")"
[ "$(sed -n 3p "$work/aufgabe.out")" = "1. Wie groß ist der Gesamtstrom Iges (in A, auf zwei Nachkommastellen)?" ] \
  || fail "task: first question $(sed -n 3p "$work/aufgabe.out")"
[ "$(tail -n 1 "$work/aufgabe.out")" = "13. Ist die Leitung so zulässig?" ] || fail "task: last question"

run --uebung pruefung:4 --loesung >"$work/loesung.out" 2>"$work/loesung.err" || fail "solution: exit $?"
[ ! -s "$work/loesung.err" ] || fail "solution: standard error not empty"
head -n 15 "$work/loesung.out" | diff -u "$work/aufgabe.out" - || fail "solution: task part differs"
[ "$(sed -n 16p "$work/loesung.out")" = "" ] || fail "solution: no empty line before the solutions"
[ "$(sed -n 17p "$work/loesung.out")" = "$(printf 'Iges\t79,7766287090311\tA')" ] || fail "solution: $(sed -n 17p "$work/loesung.out")"
[ "$(tail -n 1 "$work/loesung.out")" = "$(printf 'Zulaessig\tnein\t')" ] || fail "solution: last line"

# The same task and level give the same text on every call; another number another.
run --uebung pruefung:4 | cmp -s - "$work/aufgabe.out" || fail "task: not reproducible"
! run --uebung pruefung:5 | cmp -s - "$work/aufgabe.out" || fail "task: 5 equals 4"

# The file replaces an existing one and calculates to the solution's values.
echo "alt" >"$work/aufgabe.strang"
run --uebung uebung:17 --als-datei "$work/aufgabe.strang" >"$work/datei.out" 2>"$work/datei.err" \
  || fail "file: exit $?"
[ ! -s "$work/datei.out" ] && [ ! -s "$work/datei.err" ] || fail "file: printed something"
grep -q '"format": "strangwerk-leitung"' "$work/aufgabe.strang" || fail "file: not a line file"
run --bericht "$work/aufgabe.strang" >"$work/bericht.out" || fail "file: --bericht exit $?"
nennstrom=$(run --uebung uebung:17 --loesung | awk -F'\t' '$1 == "Nennstrom" { print $2 }')
grep -qx "Nennstrom der Sicherung In =$nennstrom A" "$work/bericht.out" || fail "file: fuse differs from $nennstrom"
querschnitt=$(run --uebung uebung:17 --loesung | awk -F'\t' '$1 == "QuerschnittVerlust" { print $2 }')
grep -q "A=${querschnitt}mm²$" "$work/bericht.out" || fail "file: cross-section by loss differs from $querschnitt"

# The level nachweis: its 15 questions and solutions, and a file whose
# Nachweis (strangwerk --nachweis) gives the solutions' values and units.
run --uebung nachweis:7 --loesung >"$work/nachweis.out" 2>"$work/nachweis.err" || fail "nachweis: exit $?"
[ ! -s "$work/nachweis.err" ] || fail "nachweis: standard error not empty"
[ "$(grep -c '^[0-9]*\. ' "$work/nachweis.out")" = 15 ] || fail "nachweis: not 15 questions"
[ "$(tail -n 1 "$work/nachweis.out" | cut -f1)" = EmpfehlungNennstrom ] || fail "nachweis: last solution"
run --uebung nachweis:7 --als-datei "$work/nachweis.strang" || fail "nachweis file: exit $?"
grep -q '"nachweis": {' "$work/nachweis.strang" || fail "nachweis file: no Nachweis inputs"
! grep -q '"nachweis"' "$work/aufgabe.strang" || fail "uebung file: Nachweis inputs"
keys='^(Haeufungsfaktor|Iz|Ueberlastschutz|Leitungslaenge|RSchleife|Zs|Ik|Ia|Abschaltbedingung|Erfuellt|EmpfehlungQuerschnitt|EmpfehlungNennstrom)\t'
run --nachweis "$work/nachweis.strang" | grep -P "$keys" | sort >"$work/nachweis_datei.txt"
grep -P "$keys" "$work/nachweis.out" | sort | diff -u "$work/nachweis_datei.txt" - || fail "nachweis file: values differ"
[ "$(wc -l <"$work/nachweis_datei.txt")" = 12 ] || fail "nachweis file: not 12 values"

# Every bad combination: message on stderr, nothing on stdout, no file.
bad() {
  local name=$1 message=$2
  shift 2
  local status=0
  run "$@" >"$work/$name.out" 2>"$work/$name.err" || status=$?
  [ "$status" = 1 ] || fail "$name: exit $status"
  [ ! -s "$work/$name.out" ] || fail "$name: standard output not empty"
  grep -qF -- "$message" "$work/$name.err" || fail "$name: message $(cat "$work/$name.err")"
}
bad stufe "Die Stufe „leicht“ gibt es nicht" --uebung leicht:3
bad null "Die Nummer „0“ ist ungültig" --uebung einstieg:0
bad fuehrende_null "Die Nummer „017“ ist ungültig" --uebung einstieg:017
bad zu_gross "Die Nummer „1000000“ ist ungültig" --uebung einstieg:1000000
bad ohne_doppelpunkt "hat keinen Doppelpunkt" --uebung einstieg
bad beides "--loesung und --als-datei lassen sich nicht zusammen angeben" \
  --uebung einstieg:3 --loesung --als-datei "$work/beides.strang"
bad loesung_allein "gelten nur zusammen mit --uebung" --loesung
bad datei_allein "gelten nur zusammen mit --uebung" --als-datei "$work/allein.strang"
bad zweimal "--uebung darf nur einmal angegeben werden" --uebung einstieg:3 --uebung einstieg:4
bad mit_bericht "--uebung und --bericht lassen sich nicht zusammen angeben" \
  --uebung einstieg:3 --bericht "$work/aufgabe.strang"
bad weitere "--uebung nimmt keine weiteren Argumente" --uebung einstieg:3 "$work/weitere.strang"
bad schlechte_nummer_mit_datei "Die Nummer „0“ ist ungültig" --uebung einstieg:0 --als-datei "$work/null.strang"
bad verzeichnis_fehlt "wurde nicht gespeichert" --uebung einstieg:3 --als-datei "$work/fehlt/x.strang"
for file in beides allein null weitere; do
  [ ! -e "$work/$file.strang" ] || fail "$file: a file was written"
done
[ ! -e "$work/fehlt" ] || fail "missing directory was created"
echo "uebung: task, solution, file and every bad combination as expected"
