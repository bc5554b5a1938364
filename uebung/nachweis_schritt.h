#pragma once

#include <optional>
#include <string>

#include "calc/rechenweg_text.h"
#include "uebung/aufgabe.h"

// The step of the part "Nachweis" of the worked solution that gives a
// question of the level "Nachweis" its value, with the task's numbers.
// Was is the step's name without the task's numbers ("Häufungsfaktor",
// "Überlastschutz"), Formel its formula or condition in symbols, Eingesetzt
// the numbers put in, Ergebnis the row's result. Nothing for other questions
// or where the task has no Nachweis.
//   {"Schleifenimpedanz am Ende der Leitung", "Zs = Zv + R_Schleife", "0,35 Ω + 0,1234 Ω", "0,4734 Ω"}
std::optional<TSchrittText> NachweisFragenSchritt(const TUebungsAufgabe& Aufgabe, const TFrage& Frage);
