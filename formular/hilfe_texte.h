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
