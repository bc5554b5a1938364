#pragma once

#include <string>
#include <vector>

#include "calc/rechenweg_text.h"
#include "uebung/aufgabe.h"

enum class TUrteil { Richtig, Falsch, Folgefehler, NichtBeantwortet };

// "richtig", "falsch", "folgefehler", "nicht-beantwortet"
const char* UrteilName(TUrteil Urteil);

struct TFragenBewertung {
  TUrteil Urteil = TUrteil::NichtBeantwortet;
  bool Unlesbar = false;      // text was given but is no answer in the question's form
  int Punkte = 0;             // 1 for richtig and folgefehler
  std::string RichtigerWert;  // "2,38 mm²", "nein": the value as the question asks for it
  bool HatSchritt = false;
  TSchrittText Schritt;    // the worked solution's step that computes the value, with the task's numbers
  std::string Fehlerbild;  // the typical mistake the wrong answer shows, one sentence; empty if none
};

struct TZusammenfassung {
  int Punkte = 0, Fragen = 0, Richtig = 0, Folgefehler = 0, Falsch = 0, NichtBeantwortet = 0;
  std::vector<std::string> Fehlerbilder;  // each named mistake once, in question order
  std::vector<std::string> NochmalLesen;  // titles of the worked solution's groups, in its order
  std::string Text;                       // all of it in words
};

struct TBewertung {
  std::vector<TFragenBewertung> Fragen;  // one per question of the task, same order
  TZusammenfassung Zusammenfassung;
};

// Marks the answers, one text per question in the task's order (missing ones
// count as empty), as an examiner does: a number within 1 % of the exact value
// or equal to it rounded as the question says is right; a choice from a
// standard series and ja/nein must be exact; the voltage at the last load is
// marked on the drop it implies. A later answer that is right for the
// trainee's own plausible earlier answers is a follow-on error and earns its
// point. A wrong answer that a typical mistake explains names it.
TBewertung Bewerten(const TUebungsAufgabe& Aufgabe, const std::vector<std::string>& Antworten);
