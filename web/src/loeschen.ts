// A slip costs nothing: "Löschen rückgängig" and Ctrl+Z outside a text field
// take back a clearing in one step, and Tab from the last shown input cell
// reaches "Berechnen" before any clearing button.
import { eingabe, knopf, neu } from "./elemente.js";
import { meldungOffen } from "./meldungen.js";
import type { Modell } from "./modell.js";

// In the page only while it can act, after "Einfügen rückgängig".
const zurueck = neu("button", "Löschen rückgängig");
zurueck.type = "button";
zurueck.id = "Loeschen-Rueckgaengig";
const platz = knopf("Einfuegen-Rueckgaengig");
const berechnen = knopf("Berechnen_cmd");
const loeschen1 = knopf("AllesLoeschen1");
const loeschen2 = knopf("AllesLoeschen2");

let zuletzt: HTMLButtonElement = loeschen1; // the clear button used last
let eingabezeilen = 4;
let vonDerTabelle = false; // "Berechnen" was reached by Tab from the last cell

// A field that keeps Ctrl+Z for its own undo.
function istTextfeld(e: EventTarget | null): boolean {
  if (e instanceof HTMLTextAreaElement) return true;
  if (e instanceof HTMLElement && e.isContentEditable) return true;
  return e instanceof HTMLInputElement && !["button", "checkbox", "radio", "submit", "reset", "file"].includes(e.type);
}

const letzteZelle = (): HTMLInputElement => eingabe(`StringGrid1-3-${Math.max(eingabezeilen - 1, 1)}`);

function rueckgaengig(modell: Modell): void {
  if (!modell.ansicht().kannLoeschenRueckgaengig) return;
  const fokusWeg = document.activeElement === zurueck;
  modell.handeln((f) => f.rueckgaengig());
  if (fokusWeg) zuletzt.focus(); // the button is gone now
}

function tabulator(e: KeyboardEvent): void {
  if (e.key !== "Tab" || e.ctrlKey || e.altKey || e.metaKey) return;
  const ziel = document.activeElement;
  if (!e.shiftKey && ziel === letzteZelle()) {
    e.preventDefault();
    berechnen.focus();
    vonDerTabelle = true;
  } else if (ziel === berechnen && vonDerTabelle) {
    // On from there as before: back to the buttons under the table.
    e.preventDefault();
    (e.shiftKey ? letzteZelle() : loeschen1).focus();
  }
}

export function loeschenBinden(modell: Modell): void {
  loeschen1.addEventListener("click", () => (zuletzt = loeschen1));
  loeschen2.addEventListener("click", () => (zuletzt = loeschen2));
  zurueck.addEventListener("click", () => rueckgaengig(modell));
  document.addEventListener("keydown", (e) => {
    tabulator(e);
    const ctrl = e.ctrlKey || e.metaKey;
    if (!ctrl || e.shiftKey || e.altKey || e.key.toLowerCase() !== "z") return;
    if (meldungOffen() || istTextfeld(e.target) || !modell.ansicht().kannLoeschenRueckgaengig) return;
    e.preventDefault();
    rueckgaengig(modell);
  });
  berechnen.addEventListener("blur", () => (vonDerTabelle = false));
  modell.beiAenderung((a) => {
    eingabezeilen = a.eingabezeilen;
    if (a.kannLoeschenRueckgaengig && !zurueck.isConnected) platz.after(zurueck);
    else if (!a.kannLoeschenRueckgaengig && zurueck.isConnected) zurueck.remove();
  });
}
