// The help on installation methods and factors: the "Hilfe" button and F1
// open it, as a modal dialog that Escape or its button closes.
import { element, knopf } from "./elemente.js";

const dialog = element("Hilfe", HTMLDialogElement);

export function hilfeBinden(): void {
  knopf("Hilfe-Oeffnen").addEventListener("click", () => dialog.showModal());
  knopf("Hilfe-Schliessen").addEventListener("click", () => dialog.close());
  document.addEventListener("keydown", (e) => {
    if (e.key !== "F1" || document.querySelector("dialog[open]") !== null) return;
    e.preventDefault();
    dialog.showModal();
  });
}
