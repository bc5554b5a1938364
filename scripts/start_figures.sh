#!/usr/bin/env bash
# The start as the user sees it: bench/start_figure runs strangwerk, a Qt
# window of the same size with one label (the text floor), the same window
# empty and the click floor (two buttons at the places of "Aufgabe: 1" and
# "Aufgabe: 2" that fill a list and a table), on a virtual X display of their
# own, in interleaved rounds of shuffled order; the first round warms the
# disk cache and is dropped. The program and the click floor get the same
# clicks: "Aufgabe: 1", then ten alternating "Aufgabe: 2" and "Aufgabe: 1".
# Prints medians with minimum and maximum, then the ratios next to their
# goals. A missed goal is printed, not failed: figures depend on the load.
#   scripts/start_figures.sh BUILD_DIR [ROUNDS] [OTHER]
# ROUNDS >= 12, 15 if not given. OTHER, another build of strangwerk (the
# one before a change), joins the same rounds as "vorher", for a fair
# before/after comparison on a machine whose load varies.
set -euo pipefail

build=${1:?usage: start_figures.sh BUILD_DIR [ROUNDS] [OTHER]}
rounds=${2:-15}
other=${3:-}
names=(strangwerk textboden leer klickboden)
[ -z "$other" ] || names+=(vorher)
[ "$rounds" -ge 12 ] || { echo "start_figures.sh: at least 12 rounds" >&2; exit 2; }
figure=$build/bench/start_figure
program=$build/app/strangwerk
floor=$build/bench/qt_floor
for file in "$figure" "$program" "$floor" ${other:+"$other"}; do
  [ -x "$file" ] || { echo "start_figures.sh: $file is missing (build target start_figure)" >&2; exit 2; }
done

work=$(mktemp -d)
xvfb_pid=
cleanup() {
  [ -z "$xvfb_pid" ] || kill "$xvfb_pid" 2>/dev/null || true
  rm -rf "$work"
}
trap cleanup EXIT

# Xvfb picks a free display itself and names it once it listens.
Xvfb -displayfd 3 -screen 0 1280x1024x24 -nolisten tcp 3>"$work/display" 2>"$work/xvfb.log" &
xvfb_pid=$!
for _ in $(seq 100); do
  [ -s "$work/display" ] && break
  sleep 0.05
done
[ -s "$work/display" ] || { echo "start_figures.sh: Xvfb did not start" >&2; cat "$work/xvfb.log" >&2; exit 1; }
export DISPLAY=:$(head -n 1 "$work/display")
export QT_QPA_PLATFORM=xcb
export XDG_RUNTIME_DIR=$work/runtime
mkdir -m 700 "$XDG_RUNTIME_DIR"
unset STRANGWERK_BENCH_GEOMETRY STRANGWERK_BENCH_QUIT

# The window's size and the place of "Aufgabe: 1" come from the program
# itself, so bars above or below the notebook move the click with them.
probe=$(STRANGWERK_BENCH_GEOMETRY=Aufgabe_1,Aufgabe_2,ListBox1,StringGrid2 "$figure" -- "$program")
place() { awk -v name="$1" '$1 == name && NF == 5 { print $2 "," $3 "," $4 "," $5 }' <<<"$probe"; }
first_button=$(place Aufgabe_1) second_button=$(place Aufgabe_2)
list=$(place ListBox1) table=$(place StringGrid2)
size=$(grep -o 'size=[0-9]*x[0-9]*' <<<"$probe" | cut -d= -f2)
[ -n "$first_button" ] && [ -n "$second_button" ] && [ -n "$list" ] && [ -n "$table" ] && [ -n "$size" ] ||
  { echo "start_figures.sh: no geometry from the program: $probe" >&2; exit 1; }
width=${size%x*} height=${size#*x}
centre() { IFS=, read -r x y w h <<<"$1"; echo $((x + w / 2)),$((y + h / 2)); }
click=$(centre "$first_button") click2=$(centre "$second_button")
clicks=(--click "$click")
for _ in 1 2 3 4 5; do clicks+=(--click "$click2" --click "$click"); done
echo
echo "start figures on $DISPLAY: window ${width}x${height}, \"Aufgabe: 1\" at $click, \"Aufgabe: 2\" at $click2, $rounds rounds"

measure() {
  case $1 in
    strangwerk) "$figure" "${clicks[@]}" -- "$program" ;;
    textboden) "$figure" -- "$floor" label "$width" "$height" ;;
    leer) "$figure" -- "$floor" empty "$width" "$height" ;;
    klickboden) "$figure" "${clicks[@]}" -- "$floor" click "$width" "$height" "$first_button" "$second_button" "$list" "$table" ;;
    vorher) "$figure" "${clicks[@]}" -- "$other" ;;
  esac
}

for round in $(seq 0 "$rounds"); do
  for name in $(printf '%s\n' "${names[@]}" | shuf); do
    line=$(measure "$name") || { echo "start_figures.sh: $name failed in round $round: $line" >&2; continue; }
    [ "$round" -eq 0 ] || echo "$name $line" >>"$work/figures"
  done
done

# name key -> the values of that key over the rounds, sorted
# (a key with a list of values, later_last, gives each of them)
values() { awk -v name="$1" -v key="$2" '$1 == name { for (i = 2; i <= NF; i++) { split($i, kv, "="); if (kv[1] == key) { n = split(kv[2], list, ","); for (j = 1; j <= n; j++) print list[j] } } }' "$work/figures" | sort -g; }
median() { awk '{ v[NR] = $1 } END { if (NR == 0) print "nan"; else if (NR % 2) print v[(NR + 1) / 2]; else print (v[NR / 2] + v[NR / 2 + 1]) / 2 }'; }
row() {  # label name key unit divisor
  local sorted
  sorted=$(values "$2" "$3")
  awk -v label="$1" -v unit="$4" -v div="$5" -v med="$(median <<<"$sorted")" \
    '{ v[NR] = $1 } END { printf "  %-34s %10.2f %s  [%.2f .. %.2f]\n", label, med / div, unit, v[1] / div, v[NR] / div }' \
    <<<"$sorted"
}

echo "median [min .. max] over $rounds rounds, from exec"
for name in "${names[@]}"; do
  row "Start/$name/Fenster gezeigt" "$name" map ms 1
  row "Start/$name/erstes Bild" "$name" first_frame ms 1
  row "Start/$name/fertig gezeichnet" "$name" complete ms 1
  row "Speicher/$name (VmHWM)" "$name" peak_kib MiB 1024
done
for name in strangwerk klickboden ${other:+vorher}; do
  row "Speicher/$name vor den Klicks" "$name" start_kib MiB 1024
  row "Aufgabenklick/$name/erstes Bild" "$name" click_first ms 1
  row "Aufgabenklick/$name/fertig gez." "$name" click_last ms 1
  row "Aufgabenklick/$name/weitere (10)" "$name" later_last ms 1
done

goal() {  # label figure goal-limit text unit
  awk -v label="$1" -v f="$2" -v limit="$3" -v text="$4" -v unit="$5" \
    'BEGIN { printf "  %-40s %10.2f %s / %s  %s\n", label, f, unit, text, (f <= limit ? "met" : "MISSED") }'
}
ratio() { awk -v a="$1" -v b="$2" 'BEGIN { print (b > 0 ? a / b : "nan") }'; }
med() { values "$1" "$2" | median; }

# The figures of one build against the floors of the same rounds.
goals() {  # name prefix
  local name=$1 prefix=$2
  goal "${prefix}Start/erstes Bild : Textboden" "$(ratio "$(med "$name" first_frame)" "$(med textboden first_frame)")" \
    1.25 "<= 1.25 x the text floor" x
  goal "${prefix}Speicher vor den Klicks : leer" "$(ratio "$(med "$name" start_kib)" "$(med leer peak_kib)")" \
    1.3 "<= 1.3 x the empty window" x
  goal "${prefix}Speicher nach 11 Klicks : leer" "$(ratio "$(med "$name" peak_kib)" "$(med leer peak_kib)")" \
    1.3 "<= 1.3 x the empty window" x
  goal "${prefix}erster Klick bis fertig gezeichnet" "$(med "$name" click_last)" 5 "<= 5 ms" ms
  goal "${prefix}erster Klick : Klickboden" "$(ratio "$(med "$name" click_last)" "$(med klickboden click_last)")" \
    2.5 "<= 2.5 x the click floor" x
  goal "${prefix}weitere Klicks bis fertig gez." "$(med "$name" later_last)" 5 "<= 5 ms" ms
  goal "${prefix}weitere Klicks : Klickboden" "$(ratio "$(med "$name" later_last)" "$(med klickboden later_last)")" \
    2.5 "<= 2.5 x the click floor" x
}
echo
echo "figure / goal (medians, as the user sees them)"
goals strangwerk ""
[ -z "$other" ] || goals vorher "vorher: "
