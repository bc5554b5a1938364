// The input table: typed cells through the key filter, a pasted block of
// several cells into the form as one undoable step, its undo, the row labels
// and the rows the number of lines shows.
import { eingabe, element, knopf, textSetzen, wertSetzen, zeilenZeigen } from "./elemente.js";
import type { Modell } from "./modell.js";
import type { Ansicht } from "./strangwerk.js";
import { tastenfilterBinden } from "./tastenfilter.js";

const Spalten = [1, 2, 3];
const Zeilen = [1, 2, 3, 4, 5, 6];

const tabelle = element("StringGrid1", HTMLTableElement);
const rueckgaengig = knopf("Einfuegen-Rueckgaengig");
const status = element("Einfuegen-Status", HTMLElement);

const zelle = (spalte: number, zeile: number): HTMLInputElement => eingabe(`StringGrid1-${spalte}-${zeile}`);

// A text of several cells: a spreadsheet's block with tabs or line breaks.
const istBlock = (text: string): boolean => /[\t\r\n]/.test(text);

function einfuegenRueckgaengig(modell: Modell): void {
  modell.handeln((f) => f.rueckgaengig());
  status.textContent = "";
}

function zelleBinden(modell: Modell, spalte: number, zeile: number): void {
  const feld = zelle(spalte, zeile);
  tastenfilterBinden(feld, modell.zahlZeichenFiltern);
  feld.addEventListener("input", () => modell.handeln((f) => f.zelleEingeben(spalte, zeile, feld.value)));
  feld.addEventListener("paste", (e) => {
    const text = e.clipboardData?.getData("text/plain") ?? "";
    if (!istBlock(text)) return; // one cell's text goes into the field as it is
    e.preventDefault();
    const ergebnis = modell.handeln((f) => f.blockEinfuegen(spalte, zeile, text));
    status.textContent = ergebnis.meldung;
  });
  feld.addEventListener("keydown", (e) => {
    const ctrl = e.ctrlKey || e.metaKey;
    if (!ctrl || e.shiftKey || e.altKey || e.key.toLowerCase() !== "z") return;
    // A clearing's undo is the page's key, outside the text fields.
    const a = modell.ansicht();
    if (!a.kannRueckgaengig || a.kannLoeschenRueckgaengig) return;
    e.preventDefault();
    einfuegenRueckgaengig(modell);
  });
}

export function eingabetabelleBinden(modell: Modell): void {
  for (const zeile of Zeilen) for (const spalte of Spalten) zelleBinden(modell, spalte, zeile);
  rueckgaengig.addEventListener("click", () => einfuegenRueckgaengig(modell));
}

export function eingabetabelleZeichnen(a: Ansicht): void {
  for (const spalte of Spalten)
    textSetzen(element(`StringGrid1-${spalte}-0`, HTMLElement), a.eingabe[0]?.[spalte] ?? "");
  for (const zeile of Zeilen) {
    textSetzen(element(`StringGrid1-0-${zeile}`, HTMLElement), a.eingabe[zeile]?.[0] ?? "");
    for (const spalte of Spalten) wertSetzen(zelle(spalte, zeile), a.eingabe[zeile]?.[spalte] ?? "");
  }
  zeilenZeigen(tabelle, a.eingabezeilen);
  rueckgaengig.disabled = !a.kannRueckgaengig || a.kannLoeschenRueckgaengig;
}
