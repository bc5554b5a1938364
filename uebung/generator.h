#pragma once

#include "uebung/eingaben.h"

// The inputs of task Nummer (1 .. 999999) of a level: the same on every
// platform, drawn with integer choices only from a generator seeded by the
// level and the number. Every task calculates without an error. In
// "Prüfung" about one task in five carries an "Achtung" warning in its
// report; every other task stays inside the tables: Iges at most the
// corrected ampacity of 70 mm² of its row, the cross-section by loss at most
// 150 mm², the fuse at least Iges. In "Nachweis" every task also has Nachweis
// inputs, calculates without a warning, lays at most 70 mm², has a fuse with
// its Ia in the data and a recommendation; about half of them fail the
// Nachweis, and each of Belastbarkeit, Überlastschutz and Abschaltbedingung
// fails in one task in five or more.
// Throws std::out_of_range for a number outside 1 .. 999999.
TUebungsEingaben AufgabenEingaben(TStufe Stufe, int Nummer);

// Whether the task of that number is one of the warning tasks of "Prüfung".
bool IstWarnaufgabe(TStufe Stufe, int Nummer);
