#pragma once

#include <span>
#include <string>

// The short help on each input control, as every face shows it (a tooltip,
// a title): what the control is, its unit and what it accepts.
struct THilfeText {
  const char* Name;  // the control's name, e.g. "Edit_U"
  const char* Text;  // UTF-8
};

// Every control's help, in the window's order of controls.
std::span<const THilfeText> Bedienhilfen();

// The help on installation method 0 (A1) to 5 (E) in plain words; empty
// outside.
//   0 -> "A1: Einzelne Adern (Aderleitungen) in einem Elektro-Installationsrohr, …"
std::string VerlegungsArtHilfe(int VerlegungsArt);

// One section of the help dialog: a heading and its paragraphs, one per line
// of Text. A line that starts with "- " is an item of a list.
struct THilfeAbschnitt {
  const char* Titel;  // UTF-8
  const char* Text;   // UTF-8, paragraphs separated by '\n'
};

// The help on every input and output, the losses, the power factor, the fuse,
// the warnings and the Nachweis, in the order the help shows them.
std::span<const THilfeAbschnitt> Hilfeabschnitte();
