#pragma once

#include <string>

#include "uebung/eingaben.h"

// The part of a task of the level "Nachweis" after its line and its loss:
// how the line lies with others, its device and Zv, and the table data a
// textbook prints beside such a task (the grouping row of its Anordnung, the
// ampacity row of its method and current type, the Ia of its device), then
// what is wanted. Empty for a task without Nachweis inputs.
std::string NachweisAufgabenText(const TUebungsEingaben& E);
