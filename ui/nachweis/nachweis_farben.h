#pragma once

#include <QColor>

#include "nachweis/ergebnis.h"

// The colours of a check's outcome on the page "Nachweis": dark text on a
// light tint, each pair well above the contrast for small text (4.5 : 1),
// so the colour helps and the words still carry the meaning.
struct NachweisFarbe {
  QColor Schrift;
  QColor Grund;
};

NachweisFarbe StatusFarbe(TPruefStatus Status);
// The headline's colour: the one of "erfüllt" or of "nicht erfüllt".
NachweisFarbe ErgebnisFarbe(bool Erfuellt);
