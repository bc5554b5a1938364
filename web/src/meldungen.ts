// The messages of an action in the modal dialog, one after another in the
// order the form raised them, with the text exactly as the desktop's box
// shows it and, for a calculation's error, a second line that names its
// inputs. The focus then goes to the first of those inputs with its text
// selected.
import { element, knopf } from "./elemente.js";
import type { EingabeOrt, Meldung } from "./strangwerk.js";

const dialog = element("Meldung", HTMLDialogElement);
const text = element("Meldung-Text", HTMLElement);
const hinweis = element("Meldung-Hinweis", HTMLElement);
const ok = knopf("Meldung-OK");

const warteschlange: Meldung[] = [];
let fehlerOrt: EingabeOrt | null = null;
let rueckkehr: HTMLElement | null = null;
let auswahl: { feld: HTMLInputElement; von: number; bis: number } | null = null;

function ortFeld(ort: EingabeOrt): HTMLInputElement | null {
  const id =
    ort.feld === "Zelle"
      ? `StringGrid1-${ort.spalte}-${ort.zeile}`
      : { Temperatur: "Temperatur_txt", Verlust: "Edit_Verluste", Spannung: "Edit_U" }[ort.feld];
  const feld = document.getElementById(id);
  return feld instanceof HTMLInputElement ? feld : null;
}

// Focus on the failing field, its whole text selected.
export function fehlerOrtZeigen(ort: EingabeOrt): void {
  const feld = ortFeld(ort);
  if (feld === null) return;
  feld.focus();
  feld.select();
}

// The field the user typed in gets its focus and caret back, as a desktop
// edit keeps them behind its message box.
function merken(): void {
  const aktiv = document.activeElement;
  if (rueckkehr === null && aktiv instanceof HTMLElement && aktiv !== document.body) rueckkehr = aktiv;
  auswahl =
    aktiv instanceof HTMLInputElement && aktiv.selectionStart !== null
      ? { feld: aktiv, von: aktiv.selectionStart, bis: aktiv.selectionEnd ?? aktiv.selectionStart }
      : null;
}

function naechste(): void {
  const m = warteschlange.shift();
  if (m === undefined) return;
  if (m.ort !== null) fehlerOrt = m.ort;
  text.textContent = m.text;
  hinweis.textContent = m.hinweis ?? "";
  hinweis.hidden = hinweis.textContent === "";
  if (!dialog.open) {
    merken();
    dialog.showModal();
  }
  ok.focus();
}

function geschlossen(): void {
  if (warteschlange.length > 0) {
    naechste();
    return;
  }
  const ort = fehlerOrt;
  const ziel = rueckkehr;
  const markiert = auswahl;
  fehlerOrt = null;
  rueckkehr = null;
  auswahl = null;
  if (ort !== null) {
    fehlerOrtZeigen(ort);
  } else if (ziel !== null && ziel.isConnected) {
    ziel.focus();
    if (markiert !== null && markiert.feld === ziel) markiert.feld.setSelectionRange(markiert.von, markiert.bis);
  }
}

// Where the focus goes back to when the last message closes without an
// error place (the field a keyboard calculation started from).
export function rueckkehrSetzen(ziel: HTMLElement | null): void {
  rueckkehr = ziel;
}

export function meldungenZeigen(meldungen: Meldung[]): void {
  if (meldungen.length === 0) return;
  warteschlange.push(...meldungen);
  if (!dialog.open) naechste();
}

export function meldungenBinden(): void {
  ok.addEventListener("click", () => dialog.close());
  dialog.addEventListener("close", geschlossen);
}

export const meldungOffen = (): boolean => dialog.open;
