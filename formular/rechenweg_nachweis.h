#pragma once

#include "formular/rechenweg_anzeige.h"
#include "nachweis/eingaben.h"
#include "nachweis/ergebnis.h"
#include "nachweis/grundlage.h"

class TFormular;

inline constexpr const char* RechenwegNachweisTitel = "Nachweis";

// The part "Nachweis" of the worked solution: its inputs, then every step
// from the factors to the recommendation with the user's numbers, in the
// rows of the other parts. A result that is a message (a bad input, an
// arithmetic error) gives one row with the message, as a warning.
// A check is a row of its own: its condition, the outcome as the result,
// the numbers put in below it.
//   {"Nachweis", [{"Häufung: Anordnung", {}, "Gebündelt, …", Eingabe}, …,
//                 {"Belastbarkeit: Ib ≤ Iz", {}, "erfüllt", Folgerung "52,6 A ≤ 60 A"}, …,
//                 {"Nachweis: jede gemachte Prüfung erfüllt, …", {}, "nicht erfüllt",
//                  Folgerung: the headline}, {"Empfohlener Nennstrom: …", {"In'"}, "63 A"}, …]}
TRechenwegGruppe RechenwegNachweis(const TNachweisGrundlage& Grundlage, const TNachweisEingaben& Eingaben,
                                   const TNachweisErgebnis& Ergebnis);

// The worked solution of the form: the last run's steps, and when the form
// holds a Nachweis, the part "Nachweis" after the others and its headline
// (or its message) as the last point of "Ergebnis". Without a Nachweis
// (before a run, after a failed one, after clearing) exactly
// RechenwegAnzeige(Form.Rechenweg()).
TRechenwegAnzeige RechenwegAnzeige(const TFormular& Form);
