// The WebAssembly module as em++ builds it from web/binding/: the form model
// behind one class. Every shape here is what the binding builds.

export type Feld = "Temperatur" | "Verlust" | "Spannung" | "Zelle";

// Where a failing input text stands; spalte and zeile for a cell only.
export interface EingabeOrt {
  feld: Feld;
  spalte: number;
  zeile: number;
}

export interface Meldung {
  text: string; // exactly as the desktop's box shows it
  ort: EingabeOrt | null;
  // [Unterwegs: Meldung-Hinweis] a calculation's error: the step, its inputs and what is wrong; else ""
  hinweis?: string;
}

export interface RechenwegPunkt {
  vorne: string;
  stark: string;
  hinten: string;
  warnung: boolean;
}

export interface RechenwegSchritt {
  was: string;
  rechnung: string[]; // formula, numbers put in
  ergebnis: string;
  eingabe: boolean; // a value the user entered
  belege: string[]; // the report's and the output table's exact texts
  folgerung: string;
  warnung: boolean;
}

export interface RechenwegDaten {
  ergebnis: RechenwegPunkt[];
  gruppen: { titel: string; schritte: RechenwegSchritt[] }[];
}

export interface LeitungsbildLast {
  laenge: string;
  abschnittsstrom: string;
  strom: string;
  cosPhi: string;
  spannung: string; // empty when not known
  fall: string;
}

export interface Leitungsbild {
  einspeisung: string;
  lasten: LeitungsbildLast[];
}

// What the form shows, after any action.
export interface Ansicht {
  Edit_U: string;
  Edit_Verluste: string;
  Temperatur_txt: string;
  TempFaktor_txt: string;
  GleichzeitigkeitsFaktor_txt: string;
  StromArt_ComboBox: number;
  VerlegungsArtComboBox: number;
  VerlusteRadio: number;
  AnzahlLeitungenRadio: number;
  TemperaturUpDown: number;
  eingabe: string[][]; // rows 0..6, columns 0..3, also hidden rows
  ausgabe: string[][]; // rows 0..6, columns 0..4
  eingabezeilen: number; // shown rows, the header row included
  ausgabezeilen: number;
  bericht: string[];
  veraltet: boolean;
  kannRueckgaengig: boolean;
  kannLoeschenRueckgaengig: boolean; // [Unterwegs: Loeschen-Rueckgaengig] the last step is a clearing
  rechenlaeufe: number;
  fehlerOrt: EingabeOrt | null;
  rechenwegSchritte: number; // steps of the worked solution, 0 after clearing
  rechenwegNachweis: string; // the Nachweis inputs in one text; its part of the worked solution follows them
}

export interface Rechenweg {
  rechenweg: RechenwegDaten;
  leitungsbild: Leitungsbild;
}

// What the printed sheet and "Alles kopieren" show, as the form model puts it.
export interface Blatt {
  titel: string; // the title, else the file's name, else "Neue Berechnung"
  notizen: string; // under the title; may be empty
  kurz: RechenwegPunkt[]; // the plain summary, above the report
  veraltet: string; // the note when the inputs changed after the calculation; empty when not
  fehler: string; // "Noch nicht berechnet." or the last calculation's error; empty when it ended well
  eingaben: [string, string][]; // label and value, as the controls show them
  eingabetabelle: string[][]; // the shown rows of the input grid, header first
  bericht: { text: string; warnung: boolean }[];
  ausgabetabelle: string[][]; // the shown rows of the output grid; empty when the sheet leaves it out
  nachweis: BlattNachweis | null; // none without a good run, unless a Nachweis input is bad
  rechenweg: RechenwegDaten;
}

// The sheet's section "Nachweis".
export interface BlattNachweis {
  eingaben: [string, string][]; // label and value
  meldung: string; // a bad input's message, in place of the table; empty when there is none
  pruefungen: {
    pruefung: string;
    wert: string;
    grenze: string;
    statusText: string; // "erfüllt", "nicht geprüft: Zv fehlt", …
    status: "erfuellt" | "nichtErfuellt" | "nichtGeprueft" | "nichtTabelliert";
  }[];
  ueberschrift: string;
  erfuellt: boolean;
  annahmen: string[];
}

export interface Hilfe {
  name: string; // the control's id
  text: string;
}

export interface Einfuegen {
  uebernommen: number;
  verworfen: number;
  fehler: string; // why the whole block was refused; empty when taken
  meldung: string; // the note for the status line; empty when there is none
}

// The Nachweis's inputs as the line file's object "nachweis" holds them.
export interface NachweisDateiEingaben {
  anordnung: number; // 0..4
  stromkreise: number; // 1..20
  schutzorgan: number; // 0..3
  abschaltzeit: number; // 0..2
  zv: string; // as typed
  schutzleiter: string;
  leitertemperatur: number; // 0..1
  ia: string;
}

// A line's inputs as they pass between the form and the file module, with
// the line file's field names.
export interface StrangEingaben {
  stromart: number;
  spannung: string;
  verlustart: number;
  verluste: string;
  verlegungsart: number;
  temperatur: number;
  gleichzeitigkeit: string;
  gleichzeitigkeitswert: string; // 20 hex digits
  leitungen: number;
  zeilen: string[][];
  // The Nachweis's inputs as the file's object "nachweis" holds them; an
  // exercise's inputs come without (the defaults).
  nachweis?: NachweisDateiEingaben;
  // The file's "titel" and "notizen"; absent or empty for none.
  titel?: string;
  notizen?: string;
}

// ---- The section "Nachweis"
// The Nachweis's inputs as the form holds them: choices as item indices,
// texts as typed.
export interface NachweisEingaben {
  anordnung: number;
  stromkreise: string;
  schutzorgan: number;
  abschaltzeit: number;
  zv: string;
  schutzleiter: string;
  leitertemperatur: number;
  ia: string;
}

export type NachweisFeld =
  "" | "Anordnung" | "Stromkreise" | "Schutzorgan" | "Abschaltzeit" | "Zv" | "Schutzleiter" | "Leitertemperatur" | "Ia";

export type PruefArt = "erfuellt" | "nicht-erfuellt" | "nicht-geprueft" | "nicht-tabelliert";

export interface NachweisPruefung {
  name: string;
  wert: string; // with its unit; "–" for none
  grenze: string;
  status: string; // in words, with the reason when not checked
  art: PruefArt;
}

export interface NachweisZeile {
  schluessel: string; // "Haeufungsfaktor" .. "EmpfehlungNennstrom"
  wert: string; // exactly the command line's value text
  anzeige: string; // as the page shows it, with its unit
}

// What the section shows. vorhanden is false before a calculation, after a
// failed one and while meldung stands; then the lists are empty.
export interface Nachweis {
  eingaben: NachweisEingaben;
  meldung: string; // the bad input's message; empty for none
  meldungFeld: NachweisFeld; // the input it concerns, the id's suffix
  vorhanden: boolean;
  pruefungen: NachweisPruefung[];
  ueberschrift: string;
  erfuellt: boolean;
  zeilen: NachweisZeile[];
}
// ---- End of the Nachweis's types

export interface Strangwerk {
  ansicht(): Ansicht;
  rechenweg(): Rechenweg;
  meldungen(): Meldung[]; // since the last call, oldest first
  anzahlLeitungenWaehlen(index: number): void;
  verlusteWaehlen(index: number): void;
  stromartWaehlen(index: number): void;
  verlegungsArtWaehlen(index: number): void;
  spannungEingeben(text: string): void;
  verlusteEingeben(text: string): void;
  gleichzeitigkeitEingeben(text: string): void;
  gleichzeitigkeitVerlassen(): void;
  temperaturAendern(position: number): void;
  temperaturSchritt(richtung: number): void; // an arrow: > 0 up, else down, one step within the range
  zelleEingeben(spalte: number, zeile: number, text: string): void;
  berechnen(): void;
  allesLoeschen1(): void;
  allesLoeschen2(): void;
  aufgabe(nummer: number): void;
  neu(): void;
  blockEinfuegen(spalte: number, zeile: number, text: string): Einfuegen;
  rueckgaengig(): boolean; // takes back the last undoable step (a paste or a clearing)
  eingaben(): StrangEingaben; // what the form holds, as a line file keeps it
  eingabenOeffnen(eingaben: StrangEingaben): void; // opens and calculates them; they count as saved
  eingabenUebernehmen(eingaben: StrangEingaben): void; // opens and calculates them; they belong to no file
  gespeichert(): void; // the inputs count as saved
  geaendert(): boolean; // a file was opened or saved and the inputs differ from it
  blatt(dateiname: string, stromArt: string, verlegungsArt: string): Blatt; // the texts the two lists show
  // The file session's texts, the desktop's.
  vorgabename(): string; // the name of a file never saved or opened
  verlustFrage(name: string): string;
  verlustFrageZusatz(): string;
  geoeffnetMeldung(name: string): string;
  gespeichertMeldung(name: string): string;
  // ---- The section "Nachweis": each input forwards to the form, which
  // updates the Nachweis at once and never marks the results out of date.
  nachweis(): Nachweis;
  nachweisAnordnungWaehlen(index: number): void;
  nachweisStromkreiseEingeben(text: string): void;
  nachweisSchutzorganWaehlen(index: number): void;
  nachweisAbschaltzeitWaehlen(index: number): void;
  nachweisZvEingeben(text: string): void;
  nachweisSchutzleiterEingeben(text: string): void;
  nachweisLeitertemperaturWaehlen(index: number): void;
  nachweisIaEingeben(text: string): void;
  // ---- Title, notes and the plain summary
  titel(): string;
  notizen(): string;
  titelNotizenSetzen(titel: string, notizen: string): void; // marks the file as modified
  ergebnisKurz(): RechenwegPunkt[]; // the points of the worked solution's "Ergebnis"
  linkOeffnen(eingaben: StrangEingaben): void; // a shared link's file; it belongs to no file
  // ---- End of title, notes and summary
  // ---- End of the Nachweis's functions
  delete(): void;
}

export interface StrangwerkModul {
  Strangwerk: {
    new (): Strangwerk;
    zahlZeichenFiltern(text: string): string;
    hilfeTexte(): Hilfe[]; // every input control's help, in the window's order
    hilfeAbschnitte(): { titel: string; text: string }[]; // the help dialog's sections; a line each paragraph, "- " a list item
  };
}

declare function ladeStrangwerk(optionen?: object): Promise<StrangwerkModul>;
export default ladeStrangwerk;
