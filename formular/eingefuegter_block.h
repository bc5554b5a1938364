#pragma once

#include <string>
#include <vector>

// A block of cell texts as a spreadsheet puts it on the clipboard: rows
// separated by line breaks (LF, CRLF or CR), cells by tabs or, when the text
// has no tab, by semicolons; a cell in double quotes may hold separators and
// doubled quotes. A final line break ends the last row and adds none.
struct TEingefuegterBlock {
  std::vector<std::vector<std::string>> Zeilen;  // the cells inside the target area; empty when refused
  int Verworfen = 0;                             // non-empty cells outside the target area
  std::string Fehler;                            // why the text was refused (German), else empty
};

// Pasted text (UTF-8) is untrusted: it is read whole before any cell
// changes. Only the first MaxZeilen rows and MaxSpalten cells of each row
// are kept, so a huge paste costs no more memory than the area it can fill.
//   "1\t2\n3\t4\n", 1 row, 1 column -> {{"1"}}, Verworfen 3
//   "\"a;b\";c"                     -> {{"a;b", "c"}}
//   "\"offen"                       -> refused
TEingefuegterBlock EingefuegterBlock(const std::string& Text, int MaxZeilen, int MaxSpalten);
