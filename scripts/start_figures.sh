#!/usr/bin/env bash
# The start as the user sees it: bench/start_figure runs strangwerk, a Qt
# window of the same size with one label (the text floor) and the same
# window empty, on a virtual X display of their own, in interleaved rounds
# of shuffled order; the first round warms the disk cache and is dropped.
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
names=(strangwerk textboden leer)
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
probe=$(STRANGWERK_BENCH_GEOMETRY=Aufgabe_1 "$figure" -- "$program")
read -r _ bx by bw bh < <(grep '^Aufgabe_1 ' <<<"$probe")
size=$(grep -o 'size=[0-9]*x[0-9]*' <<<"$probe" | cut -d= -f2)
[ -n "${bx:-}" ] && [ -n "$size" ] || { echo "start_figures.sh: no geometry from the program: $probe" >&2; exit 1; }
width=${size%x*} height=${size#*x}
click=$((bx + bw / 2)),$((by + bh / 2))
echo
echo "start figures on $DISPLAY: window ${width}x${height}, \"Aufgabe: 1\" clicked at $click, $rounds rounds"

measure() {
  case $1 in
    strangwerk) "$figure" --click "$click" -- "$program" ;;
    textboden) "$figure" -- "$floor" label "$width" "$height" ;;
    leer) "$figure" -- "$floor" empty "$width" "$height" ;;
    vorher) "$figure" --click "$click" -- "$other" ;;
  esac
}

for round in $(seq 0 "$rounds"); do
  for name in $(printf '%s\n' "${names[@]}" | shuf); do
    line=$(measure "$name") || { echo "start_figures.sh: $name failed in round $round: $line" >&2; continue; }
    [ "$round" -eq 0 ] || echo "$name $line" >>"$work/figures"
  done
done

# name key -> the values of that key over the rounds, sorted
values() { awk -v name="$1" -v key="$2" '$1 == name { for (i = 2; i <= NF; i++) { split($i, kv, "="); if (kv[1] == key) print kv[2] } }' "$work/figures" | sort -g; }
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
for name in strangwerk ${other:+vorher}; do
  row "Aufgabenklick/$name/erstes Bild" "$name" click_first ms 1
  row "Aufgabenklick/$name/fertig gez." "$name" click_last ms 1
done

goal() {  # label figure goal-limit text unit
  awk -v label="$1" -v f="$2" -v limit="$3" -v text="$4" -v unit="$5" \
    'BEGIN { printf "  %-34s %10.2f %s / %s  %s\n", label, f, unit, text, (f <= limit ? "met" : "MISSED") }'
}
ratio() { awk -v a="$1" -v b="$2" 'BEGIN { print (b > 0 ? a / b : "nan") }'; }

frame=$(values strangwerk first_frame | median)
text_frame=$(values textboden first_frame | median)
peak=$(values strangwerk peak_kib | median)
empty_peak=$(values leer peak_kib | median)
click_last=$(values strangwerk click_last | median)
echo
echo "figure / goal (medians, as the user sees them)"
goal "Start/erstes Bild : Textboden" "$(ratio "$frame" "$text_frame")" 1.25 "<= 1.25 x the text floor" x
goal "Speicher : leeres Fenster" "$(ratio "$peak" "$empty_peak")" 1.3 "<= 1.3 x the empty window" x
goal "Aufgabenklick bis fertig gezeichnet" "$click_last" 5 "<= 5 ms" ms
if [ -n "$other" ]; then
  goal "vorher: erstes Bild : Textboden" \
    "$(ratio "$(values vorher first_frame | median)" "$text_frame")" 1.25 "<= 1.25 x the text floor" x
  goal "vorher: Speicher : leeres Fenster" \
    "$(ratio "$(values vorher peak_kib | median)" "$empty_peak")" 1.3 "<= 1.3 x the empty window" x
  goal "vorher: Aufgabenklick" "$(values vorher click_last | median)" 5 "<= 5 ms" ms
fi
