#pragma once

#include <emscripten/val.h>

#include <vector>

#include "formular/formular.h"
#include "formular/meldungen.h"

// The form's shown values as one plain JavaScript object, in the shape the
// page's web/src/strangwerk.d.ts declares; the page draws only from it.
emscripten::val Ansicht(const TFormular& Formular);

// The worked solution of the last calculation and its line drawing,
// {rechenweg, leitungsbild}: apart from the view, since wording every step
// costs more than all the rest.
emscripten::val Rechenweg(const TFormular& Formular);

// The messages of one action, oldest first: {text, ort} with ort null or
// {feld: "Temperatur" | "Verlust" | "Spannung" | "Zelle", spalte, zeile}.
emscripten::val Meldungen(const std::vector<TMeldung>& Liste);
