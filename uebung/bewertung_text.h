#pragma once

#include <string>
#include <vector>

#include "calc/rechenweg_text.h"
#include "uebung/aufgabe.h"
#include "uebung/bewertung.h"

// The marking of one question in words, the same on every face, without the
// right value: the verdict with its points and, for an answer that is not
// right, a hint (the step's formula in symbols and the name of its step in
// the worked solution, no numbers), then the mistake the answer shows.
//   "falsch (0 Punkte). Hinweis: UvMax = U · p / 100 – im Rechenweg der Schritt „Zulässiger Spannungsfall“."
std::string BewertungsText(const TFragenBewertung& Bewertung);
// "richtig", "falsch", "Folgefehler", "nicht beantwortet"
std::string UrteilWort(TUrteil Urteil);
// The step in one line: "Querschnitt nach Spannungsfall: A = … = 2,38 mm²"
std::string SchrittEinzeilig(const TSchrittText& Schritt);

// What „Lösung zeigen“ shows for each question, in the task's order: the
// right value and its whole step.
//   "Lösung: 6,90 V. Rechenweg: Zulässiger Spannungsfall: UvMax = U · p / 100 = 230 V · 3 / 100 = 6,9 V."
std::vector<std::string> LoesungsTexte(const TUebungsAufgabe& Aufgabe);

// The summary a face shows: the marking's (Marking null before the first
// „Prüfen“), and once the solution was shown the note that it was, kept by
// every later „Prüfen“. Before that, a pointer to the task's own Rechenweg
// where the marking asks to read in it again.
std::string ZusammenfassungsText(const TZusammenfassung* Zusammenfassung, bool LoesungGezeigt);

// The task's own worked solution, group by group, each step in one line as
// the calculator's page words it; a task with a Nachweis ends with its part
// "Nachweis".
struct TAufgabenRechenwegGruppe {
  std::string Titel;
  std::vector<std::string> Zeilen;
};
std::vector<TAufgabenRechenwegGruppe> AufgabenRechenweg(const TUebungsAufgabe& Aufgabe);
// The heading above it: "Rechenweg der Aufgabe"
std::string AufgabenRechenwegTitel();
