#include "formular/meldungen.h"

#include <utility>

std::string MeldungsText(const std::string& Fehler) {
  // In UTF-8 the last byte of a character above "." is above "." too.
  if (!Fehler.empty() && SchlusspunktFolgt(static_cast<unsigned char>(Fehler.back()))) return Fehler + '.';
  return Fehler;
}

std::vector<TMeldung> TMeldungsSammler::Abholen() { return std::exchange(Meldungen_, {}); }
