#pragma once

#include <ostream>

// The exercises of a fixed table of levels and numbers: text, questions,
// exact solutions and the marking of a fixed set of answers.
void UebungenSchreiben(std::ostream& Aus);

// The same for tasks of the level "nachweis".
void NachweisUebungenSchreiben(std::ostream& Aus);
