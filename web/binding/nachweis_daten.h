#pragma once

#include <emscripten/val.h>

#include "formular/formular.h"

// The form's Nachweis as the page's plain object:
//   {eingaben: {anordnung, stromkreise, schutzorgan, abschaltzeit, zv,
//    schutzleiter, leitertemperatur, ia}, meldung, meldungFeld (the input's
//    id suffix, "" for none), vorhanden, pruefungen: [{name, wert, grenze,
//    status, art}], ueberschrift, erfuellt, zeilen: [{schluessel, wert,
//    anzeige}]}
// vorhanden is false before a calculation, after a failed one and while a
// message stands; then pruefungen and zeilen are empty.
emscripten::val NachweisObjekt(const TFormular& F);
