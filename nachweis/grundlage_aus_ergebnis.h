#pragma once

#include <optional>

#include "calc/berechnungs_ergebnis.h"
#include "nachweis/grundlage.h"

// What the Nachweis takes from a calculation's result; nothing when the run
// failed, since a failed calculation has no Nachweis.
std::optional<TNachweisGrundlage> NachweisGrundlage(const TBerechnungsErgebnis& Ergebnis);
