/*
 * Writes exercise transcripts from fixed tables of level and number. For each entry, the writer
 * prints the exercise text with its solution. It then rebuilds the task, marks a synthetic set of
 * answers, and writes each question's verdict, right value and mistake text, followed by the
 * summary. The "nachweis" level has its own table and entry point, and both share one writer.
 */
#include "tests/transcript/uebungen.h"

#include <string>
#include <vector>

#include "uebung/aufgabe.h"
#include "uebung/bewertung.h"
#include "uebung/rundung.h"
#include "uebung/wahl.h"

namespace {

// Numbers include 1, a mid value and 999999, the largest accepted; pruefung runs through 1 to 8 in
// a row.
const TUebungsWahl Tabelle[] = {
    {TStufe::Einstieg, 1},      {TStufe::Einstieg, 2},    {TStufe::Einstieg, 17},
    {TStufe::Einstieg, 999999}, {TStufe::Uebung, 1},      {TStufe::Uebung, 17},
    {TStufe::Uebung, 4711},     {TStufe::Uebung, 999999}, {TStufe::Pruefung, 1},
    {TStufe::Pruefung, 2},      {TStufe::Pruefung, 3},    {TStufe::Pruefung, 4},
    {TStufe::Pruefung, 5},      {TStufe::Pruefung, 6},    {TStufe::Pruefung, 7},
    {TStufe::Pruefung, 8},      {TStufe::Pruefung, 4711}, {TStufe::Pruefung, 123456},
    {TStufe::Pruefung, 999999},
};

// Rounded solutions, every third one 2 % too large, every fifth left empty:
// right, wrong, follow-on errors and named mistakes all take part.
std::vector<std::string> Antworten(const TUebungsAufgabe& A) {
  std::vector<std::string> Texte;
  for (std::size_t i = 0; i < A.Fragen.size(); ++i) {
    const TFrage& F = A.Fragen[i];
    // The empty case wins: at index 4 the answer is empty, at 1 and 7 it is 2 % high, and at 10 it
    // is 2 % high again.
    if (i % 5 == 4)
      Texte.emplace_back();
    else if (i % 3 == 1 && F.Rundung != TRundung::JaNein)
      Texte.push_back(GerundetText(F.Wert * Extended(102) / Extended(100), 2));
    else
      Texte.push_back(GerundeteLoesung(F));
  }
  return Texte;
}

// The level "nachweis", written after everything else.
const TUebungsWahl NachweisTabelle[] = {
    {TStufe::Nachweis, 1},  {TStufe::Nachweis, 2},    {TStufe::Nachweis, 3},      {TStufe::Nachweis, 4},
    {TStufe::Nachweis, 5},  {TStufe::Nachweis, 6},    {TStufe::Nachweis, 7},      {TStufe::Nachweis, 8},
    {TStufe::Nachweis, 17}, {TStufe::Nachweis, 4711}, {TStufe::Nachweis, 123456}, {TStufe::Nachweis, 999999},
};

// Takes the array by reference so N is deduced and both tables can be passed as they are.
template <std::size_t N>
void Schreiben(std::ostream& Aus, const TUebungsWahl (&Liste)[N]) {
  for (const TUebungsWahl& Wahl : Liste) {
    Aus << "== Übung " << StufenName(Wahl.Stufe) << ':' << Wahl.Nummer << '\n' << UebungsText(Wahl, true);
    // Builds the task again from level and number, so it matches the text printed just before.
    const TUebungsAufgabe A = UebungsAufgabe(Wahl.Stufe, Wahl.Nummer);
    const TBewertung B = Bewerten(A, Antworten(A));
    // One tab-separated line per question: verdict name, right value, mistake text.
    for (const TFragenBewertung& F : B.Fragen)
      Aus << UrteilName(F.Urteil) << '\t' << F.RichtigerWert << '\t' << F.Fehlerbild << '\n';
    Aus << B.Zusammenfassung.Text << '\n';
  }
}

}  // namespace

void UebungenSchreiben(std::ostream& Aus) { Schreiben(Aus, Tabelle); }

void NachweisUebungenSchreiben(std::ostream& Aus) { Schreiben(Aus, NachweisTabelle); }
