#pragma once

class QWidget;

// Hooks for scripts/bench.sh, asleep unless their environment variable is set:
//   STRANGWERK_BENCH_GEOMETRY=Aufgabe_1,Berechnen_cmd  prints "name x y w h"
//     per named control, in the top-level window's coordinates, once the
//     window is shown, so a benchmark can click it wherever the window's
//     bars have put it;
//   STRANGWERK_BENCH_QUIT=first-paint  ends the program at once after the
//     window's first paint, so that a profile counts the start alone;
//   STRANGWERK_BENCH_QUIT=click:Aufgabe_1,Aufgabe_2  clicks these buttons,
//     each after a paint, and ends after the paint of the last click; its
//     profile less that of first-paint counts the clicks.
void installBenchProbe(QWidget& window);
