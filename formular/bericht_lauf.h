#pragma once

#include <string>
#include <vector>

#include "calc/strang_eingaben.h"

// A file's calculation without a window, as opening the file in a freshly
// started window computes it: the report lines and the output grid's rows
// 0..number of lines, five cells each, with the headers and row labels the
// window shows. Texts are UTF-8.
struct TBerichtLauf {
  std::vector<std::string> Bericht;
  std::vector<std::vector<std::string>> Ausgabetabelle;
  std::string Fehler;  // the error box's text when the calculation failed, else empty
};

TBerichtLauf BerichtBerechnen(const TStrangEingaben& Eingaben);

// The text `strangwerk --bericht` prints: the report lines, an empty line,
// the grid rows with tab-separated cells; each line ends with a newline.
std::string BerichtAlsText(const TBerichtLauf& Lauf);
