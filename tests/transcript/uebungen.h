#pragma once

#include <ostream>

// The exercises of a fixed table of levels and numbers: text, questions,
// exact solutions and the marking of a fixed set of answers.
void UebungenSchreiben(std::ostream& Aus);
