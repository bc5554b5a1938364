// The buttons that act on the whole form: "Berechnen" (also Ctrl+Enter and
// F9 from anywhere), both clear buttons and the fourteen example tasks.
import { knopf } from "./elemente.js";
import { meldungOffen, rueckkehrSetzen } from "./meldungen.js";
import type { Modell } from "./modell.js";

// The example buttons from left to right; the form numbers its tasks so.
const Aufgaben = [
  "Aufgabe_1",
  "Aufgabe_2",
  "Aufgabe_3",
  "Aufgabe_4",
  "Aufgabe_5",
  "Aufgabe_6",
  "Aufgabe_7",
  "Aufgabe_8",
  "Aufgabe30_23",
  "Aufgabe30_24",
  "Aufgabe30_25",
  "Aufgabe30_34",
  "Aufgabe30_35",
  "Aufgabe30_36",
];

const berechnen = knopf("Berechnen_cmd");

const istRechentaste = (e: KeyboardEvent): boolean =>
  e.key === "F9" || (e.key === "Enter" && (e.ctrlKey || e.metaKey) && !e.altKey);

// As a click from the keyboard: the focus moves to the button first (so the
// simultaneity field's exit check runs), then returns where it was.
function ausTastatur(): void {
  const vorher = document.activeElement instanceof HTMLElement ? document.activeElement : null;
  berechnen.focus();
  berechnen.click();
  if (vorher === null || vorher === berechnen) return;
  if (meldungOffen()) rueckkehrSetzen(vorher);
  else vorher.focus();
}

export function knoepfeBinden(modell: Modell): void {
  berechnen.addEventListener("click", () => modell.handeln((f) => f.berechnen()));
  knopf("AllesLoeschen1").addEventListener("click", () => modell.handeln((f) => f.allesLoeschen1()));
  knopf("AllesLoeschen2").addEventListener("click", () => modell.handeln((f) => f.allesLoeschen2()));
  Aufgaben.forEach((id, nummer) => knopf(id).addEventListener("click", () => modell.handeln((f) => f.aufgabe(nummer))));
  document.addEventListener("keydown", (e) => {
    if (!istRechentaste(e) || meldungOffen() || e.repeat) return;
    e.preventDefault();
    ausTastatur();
  });
}
