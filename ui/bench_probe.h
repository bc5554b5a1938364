#pragma once

class QWidget;

// Hooks for scripts/bench.sh, asleep unless their environment variable is set:
//   STRANGWERK_BENCH_GEOMETRY=Aufgabe_1,Berechnen_cmd  prints "name x y w h"
//     per named control, in the top-level window's coordinates, once the
//     window is shown, so a benchmark can click it wherever the window's
//     bars have put it;
//   STRANGWERK_BENCH_QUIT=first-paint  ends the program at once after the
//     window's first paint, so that a profile counts the start alone.
void installBenchProbe(QWidget& window);
