#pragma once

#include <ostream>

// A seeded sequence of a few hundred random user actions on the form, each
// followed by every value the form shows and the messages it gave.
void FormularAblaufSchreiben(std::ostream& Aus);
