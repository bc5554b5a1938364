// The plain summary next to the report: the points of the worked solution's
// "Ergebnis" (cross-section and why, fuse, voltage drop, warnings, the
// Nachweis's headline), as the form gives them. On a narrow screen the page
// brings it into view after each calculation, wherever that was started.
import { element, neu } from "./elemente.js";
import type { Modell } from "./modell.js";
import type { Ansicht } from "./strangwerk.js";

const kurz = element("Ergebnis-Kurz", HTMLElement);
const schmal = window.matchMedia("(max-width: 599.98px)");

let gezeigteLaeufe = -1;
let gezeigt = "";

function zeichnen(modell: Modell): void {
  const punkte = modell.lesen((f) => f.ergebnisKurz());
  // Only a change is drawn, so a screen reader announces nothing twice.
  const schluessel = JSON.stringify(punkte);
  if (schluessel === gezeigt) return;
  gezeigt = schluessel;
  const liste = neu("ul");
  for (const p of punkte) {
    const li = neu("li", p.vorne, p.warnung ? "warnung" : "");
    li.append(neu("strong", p.stark), p.hinten);
    liste.append(li);
  }
  if (punkte.length > 0) kurz.replaceChildren(liste);
  else kurz.replaceChildren();
}

// Wherever the view is, the summary comes into it after a calculation.
export function kurzZeigen(): void {
  if (!schmal.matches || kurz.childElementCount === 0) return;
  kurz.scrollIntoView({ block: "nearest" });
}

export function kurzBinden(modell: Modell): void {
  modell.beiAenderung((ansicht: Ansicht) => {
    zeichnen(modell);
    if (ansicht.rechenlaeufe === gezeigteLaeufe) return;
    const erster = gezeigteLaeufe < 0;
    gezeigteLaeufe = ansicht.rechenlaeufe;
    if (!erster) requestAnimationFrame(kurzZeigen);
  });
}
