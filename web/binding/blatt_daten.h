#pragma once

#include <emscripten/val.h>

#include "formular/berechnungsblatt.h"

// The form model's sheet record as the page's plain object:
//   {titel, veraltet, fehler, eingaben: [[label, value]], eingabetabelle:
//    [[cell]], bericht: [{text, warnung}], ausgabetabelle: [[cell]] (empty
//    for none), nachweis: null or {eingaben: [[label, value]], meldung,
//    pruefungen: [{pruefung, wert, grenze, statusText, status: "erfuellt" |
//    "nichtErfuellt" | "nichtGeprueft" | "nichtTabelliert"}], ueberschrift,
//    erfuellt, annahmen: [text]}, rechenweg: as RechenwegObjekt}
emscripten::val BlattObjekt(const TBerechnungsblatt& Blatt);

// The model's help on every input control as [{name, text}], in the
// window's order of controls.
emscripten::val HilfeObjekt();
