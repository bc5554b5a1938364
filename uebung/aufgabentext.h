#pragma once

#include <string>

#include "uebung/aufgabe.h"

// The exercise in words, as a textbook sets it: what the line feeds, the
// loads along it, how it is laid, what is permitted and what is wanted.
std::string AufgabenText(TStufe Stufe, int Nummer, const TUebungsEingaben& E);

// The line as the drawing shows it before anything is calculated.
TLeitungsbildDaten AufgabenBild(const TUebungsEingaben& E);
