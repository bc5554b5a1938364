/*
 * Builds the two German conversion error messages, quoting the offending text unchanged.
 */
#include "zahlen/fehler.h"

std::string MeldungKeinFliesskommawert(const std::string& Text) {
  return "'" + Text + "' ist kein gültiger Fließkommawert";
}

std::string MeldungKeinIntegerwert(const std::string& Text) {
  return "'" + Text + "' ist kein gültiger Integerwert";
}
