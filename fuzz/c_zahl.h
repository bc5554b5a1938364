#pragma once

#include <locale.h>
#include <stdlib.h>

#include <cstdio>
#include <cstdlib>
#include <string>

#include "zahlen/extended.h"

// Helpers the fuzzers share: the C library's own reading of a number text,
// the independent reference the conversions and formats are checked against.

// The "C" locale, whatever locale the process runs under.
inline locale_t CLocale() {
  static const locale_t Locale = newlocale(LC_NUMERIC_MASK, "C", locale_t{});
  return Locale;
}

// The text with '.' in place of every ','.
inline std::string MitPunkt(std::string Text) {
  for (char& Zeichen : Text)
    if (Zeichen == ',') Zeichen = '.';
  return Text;
}

// strtold in the "C" locale; Ende receives the number of characters read.
inline Extended CWert(const std::string& Text, std::size_t& Ende) {
  char* Stop = nullptr;
  const Extended Wert = strtold_l(Text.c_str(), &Stop, CLocale());
  Ende = static_cast<std::size_t>(Stop - Text.c_str());
  return Wert;
}

// Runs the fuzzers under a German locale so that any hidden use of the
// process locale shows up as a finding.
inline void DeutschesGebietsschema() { setlocale(LC_ALL, "de_DE.UTF-8"); }

// Reports a broken property with the input that broke it and stops the run,
// so libFuzzer stores the input as a finding.
[[noreturn]] inline void Befund(const std::string& Was, const std::string& Eingabe) {
  std::fprintf(stderr, "\nFinding: %s\nInput text: '%s'\n", Was.c_str(), Eingabe.c_str());
  std::abort();
}
