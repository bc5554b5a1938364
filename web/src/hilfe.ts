// The help on installation methods, factors, inputs and outputs: the "Hilfe"
// button and F1 open it, as a modal dialog that Escape or its button closes.
// It opens at its start with the focus on its heading, so a screen reader
// and a phone both begin reading at the top.
// Every control's tooltip can also be opened by a tap: an "i" button next to
// it shows the same text under it, for touch screens that show no tooltips.
import { element, knopf } from "./elemente.js";

const dialog = element("Hilfe", HTMLDialogElement);
const titel = element("Hilfe-Titel", HTMLElement);

function oeffnen(): void {
  dialog.showModal();
  dialog.scrollTop = 0;
  titel.focus();
}

// The label's or the control's id names the explanation. The id starts with
// "Erklaerung-", so it never joins the family of ids that begin with the
// control's own (Uebung-Loesung-1, Nachweis-Wert-Ir, ...).
const kennungVon = (ziel: HTMLElement): string =>
  `Erklaerung-${ziel instanceof HTMLLabelElement && ziel.id === "" ? `${ziel.htmlFor}-Beschriftung` : ziel.id}`;

// A group's box gets its button at its top right, by its legend, and the
// text at its top; an input with a unit gets both after the unit; anything
// else right after itself.
function erklaerungEinrichten(ziel: HTMLElement): void {
  const kennung = kennungVon(ziel);
  const absatz = document.createElement("span");
  absatz.id = kennung;
  absatz.className = "erklaerung";
  absatz.textContent = ziel.title;
  absatz.hidden = true;
  const schalter = document.createElement("button");
  schalter.type = "button";
  schalter.id = `${kennung}-Knopf`;
  schalter.className = "erklaerung-knopf";
  schalter.textContent = "i";
  schalter.setAttribute("aria-label", "Erklärung");
  schalter.setAttribute("aria-describedby", kennung);
  schalter.setAttribute("aria-controls", kennung);
  schalter.setAttribute("aria-expanded", "false");
  schalter.addEventListener("click", () => {
    absatz.hidden = !absatz.hidden;
    schalter.setAttribute("aria-expanded", String(!absatz.hidden));
  });
  const legende = ziel instanceof HTMLFieldSetElement ? ziel.querySelector(":scope > legend") : null;
  if (legende !== null) {
    schalter.classList.add("gruppe");
    legende.after(schalter, absatz);
  } else (ziel.closest(".mit-einheit") ?? ziel).after(schalter, absatz);
}

export function hilfeBinden(): void {
  knopf("Hilfe-Oeffnen").addEventListener("click", oeffnen);
  knopf("Hilfe-Schliessen").addEventListener("click", () => dialog.close());
  document.addEventListener("keydown", (e) => {
    if (e.key !== "F1" || document.querySelector("dialog[open]") !== null) return;
    e.preventDefault();
    oeffnen();
  });
  const ziele = document.querySelectorAll<HTMLElement>("header [title], main [title]");
  ziele.forEach(erklaerungEinrichten);
}
