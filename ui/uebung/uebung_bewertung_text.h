#pragma once

#include <QString>

#include "uebung/bewertung.h"

// The marking of one question as the page "Übung" shows it: the verdict, the
// right value, the worked solution's step with the task's numbers and the
// mistake the answer shows.
//   Folgefehler: "Folgefehler – richtig mit Ihren eigenen früheren Werten (1 Punkt). Richtig wäre: …"
QString BewertungText(const TFragenBewertung& Bewertung);
// "richtig", "falsch", "Folgefehler", "nicht beantwortet"
QString UrteilText(TUrteil Urteil);
// The step in one line: "Querschnitt nach Spannungsfall: A = … = 2,38 mm²"
QString SchrittZeile(const TSchrittText& Schritt);
