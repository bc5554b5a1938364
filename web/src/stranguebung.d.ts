// The exercise module as em++ builds it from web/binding/uebung.cpp: the
// exercise library, loaded when the section "Übung" is first used.
import type { Leitungsbild, StrangEingaben } from "./strangwerk.js";

export type Stufe = "einstieg" | "uebung" | "pruefung" | "nachweis";
export type Urteil = "richtig" | "falsch" | "folgefehler" | "nicht-beantwortet";

export interface UebungsFrage {
  schluessel: string; // "Iges", "MomentIw", …, "Zulaessig"
  text: string;
  einheit: string; // empty for ja/nein
  jaNein: boolean;
}

export interface UebungsAufgabe {
  stufe: Stufe;
  nummer: number;
  titel: string; // "Übung 17"
  text: string;
  bild: Leitungsbild; // lengths, currents and cos φ; no result
  fragen: UebungsFrage[];
  eingaben: StrangEingaben; // for "In den Rechner übernehmen"
}

export interface Bewertung {
  fragen: { urteil: Urteil; text: string }[]; // one per question, same order
  zusammenfassung: string;
}

// What „Lösung zeigen“ shows: each right value with its step, the task's own
// worked solution and the summary with the note that the solution was shown.
export interface Loesung {
  fragen: string[]; // one per question, same order
  rechenweg: { titel: string; gruppen: { titel: string; zeilen: string[] }[] };
  zusammenfassung: string;
}

export interface BlattAufgabe {
  titel: string;
  text: string; // task sheet only
  lasten: string; // task sheet only
  bild: Leitungsbild; // task sheet only: the line without results
  fragen: { text: string; einheit: string; jaNein: boolean }[]; // task sheet only
  loesungen: { wert: string; schritt: string }[]; // solution sheet only
}

// Where a message points: the level, the task's number or the sheet's count;
// empty with no message.
export type UebungsFeld = "" | "stufe" | "nummer" | "anzahl";

export interface UebungsblattInhalt {
  titel: string; // "Aufgabenblatt Einstieg 1–5"
  kopffelder: string[]; // task sheet only: "Name", "Klasse", "Datum"
  aufgaben: BlattAufgabe[];
}

export interface UebungsModul {
  // The task of a level and a number as typed; meldung names what is wrong.
  laden(stufe: string, nummer: string): { meldung: string; feld: UebungsFeld; aufgabe: UebungsAufgabe | null };
  // null only for a level and number no task has.
  // The summary keeps the note once the solution was shown.
  bewerten(stufe: string, nummer: number, antworten: string[], loesungGezeigt: boolean): Bewertung | null;
  // antworten: those last marked, null before the first „Prüfen“.
  loesung(stufe: string, nummer: number, antworten: string[] | null): Loesung | null;
  blatt(
    stufe: string,
    start: string,
    anzahl: string,
    loesungen: boolean,
  ): { meldung: string; feld: UebungsFeld; blatt: UebungsblattInhalt | null };
  // "STUFE:NUMMER" of the address "#uebung=…" checked as the command line's
  // --uebung: its message without "--uebung: ", empty when it names a task.
  wahlPruefen(argument: string): string;
}

declare function ladeStrangUebung(optionen?: object): Promise<UebungsModul>;
export default ladeStrangUebung;
