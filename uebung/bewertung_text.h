#pragma once

#include <string>

#include "calc/rechenweg_text.h"
#include "uebung/bewertung.h"

// The marking of one question in words, the same on every face: the verdict,
// the right value, the worked solution's step with the task's numbers and the
// mistake the answer shows.
//   "Folgefehler – richtig mit Ihren eigenen früheren Werten (1 Punkt). Richtig wäre: 2,38 mm². …"
std::string BewertungsText(const TFragenBewertung& Bewertung);
// "richtig", "falsch", "Folgefehler", "nicht beantwortet"
std::string UrteilWort(TUrteil Urteil);
// The step in one line: "Querschnitt nach Spannungsfall: A = … = 2,38 mm²"
std::string SchrittEinzeilig(const TSchrittText& Schritt);
