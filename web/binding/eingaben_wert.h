#pragma once

#include <emscripten/val.h>

#include <string>

#include "calc/strang_eingaben.h"
#include "nachweis/eingaben.h"

// A line's inputs as a plain JavaScript object, the one shape in which they
// pass between the page's two modules (the form and the file library): the
// line file's field names, the simultaneity value as its 20 hex digits, and
// the Nachweis's inputs in the object "nachweis" as the file names them.
emscripten::val EingabenWert(const TStrangEingaben& Eingaben, const TNachweisEingaben& Nachweis = {});

// The inputs back from such an object. Only objects EingabenWert built come
// here (the file module checked the file first); a field of another type
// keeps its default.
TStrangEingaben EingabenAusWert(const emscripten::val& Wert);

// The Nachweis's inputs back from such an object; without "nachweis" (an
// exercise's inputs), their defaults.
TNachweisEingaben NachweisAusWert(const emscripten::val& Wert);

// ---- Title and notes: the fields "titel" and "notizen" of such an object,
// as the file names them; a missing one is empty.
void TitelNotizenWert(emscripten::val& Wert, const std::string& Titel, const std::string& Notizen);
std::string TitelAusWert(const emscripten::val& Wert);
std::string NotizenAusWert(const emscripten::val& Wert);
// ---- End of title and notes
