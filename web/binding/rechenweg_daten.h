#pragma once

#include <emscripten/val.h>

#include "formular/leitungsbild_daten.h"
#include "formular/rechenweg_anzeige.h"

// The form model's worked solution as the page's plain object:
//   {ergebnis: [{vorne, stark, hinten, warnung}], gruppen: [{titel, schritte:
//    [{was, rechnung: [formula, numbers put in], ergebnis, eingabe, belege,
//    folgerung, warnung}]}]}
// empty lists for no steps.
emscripten::val RechenwegObjekt(const TRechenwegAnzeige& Anzeige);

// The model's line drawing record as {einspeisung, lasten: [{laenge,
// abschnittsstrom, strom, cosPhi, spannung, fall}]}.
emscripten::val LeitungsbildObjekt(const TLeitungsbildDaten& Daten);
