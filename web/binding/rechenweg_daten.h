#pragma once

#include <emscripten/val.h>

#include "calc/rechenweg.h"

// The worked solution of one run as plain texts for the page:
//   {ergebnis: [{text, stark, warnung}], gruppen: [{titel, schritte: [{was,
//    rechnung: [formula, numbers put in, result], eingabe, belege, folgerung,
//    warnung}]}]}
// in the page's order (NachGruppen); empty lists for no steps.
emscripten::val RechenwegDaten(const TRechenweg& Schritte);

// The user's line as a drawing record: {einspeisung, lasten: [{laenge,
// abschnittsstrom, strom, cosPhi, spannung, fall}]}, one load per load the
// run read; after an error only what was computed before it.
emscripten::val LeitungsbildDaten(const TRechenweg& Schritte);
