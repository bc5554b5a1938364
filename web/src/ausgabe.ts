// The results: the report list, the output table and the note that they are
// out of date.
import { element, textSetzen, zeilenZeigen } from "./elemente.js";
import type { Ansicht } from "./strangwerk.js";

const VeraltetText = "Eingaben geändert – Berechnen (Strg+Eingabe) rechnet neu";

const liste = element("ListBox1", HTMLOListElement);
const tabelle = element("StringGrid2", HTMLTableElement);
const platz = element("Veraltet-Platz", HTMLElement);

function berichtZeichnen(zeilen: string[]): void {
  const alt = Array.from(liste.children, (c) => c.textContent ?? "");
  if (alt.length === zeilen.length && alt.every((t, i) => t === zeilen[i])) return;
  liste.replaceChildren(
    ...zeilen.map((text) => {
      const li = document.createElement("li");
      li.textContent = text;
      return li;
    }),
  );
}

function veraltetZeichnen(veraltet: boolean): void {
  const hinweis = document.getElementById("Veraltet");
  document.body.classList.toggle("veraltet", veraltet);
  if (veraltet && hinweis === null) {
    const p = document.createElement("p");
    p.id = "Veraltet";
    p.textContent = VeraltetText;
    platz.append(p);
  } else if (!veraltet && hinweis !== null) {
    hinweis.remove();
  }
}

export function ausgabeZeichnen(a: Ansicht): void {
  berichtZeichnen(a.bericht);
  for (let zeile = 0; zeile <= 6; ++zeile)
    for (let spalte = 0; spalte <= 4; ++spalte)
      textSetzen(element(`StringGrid2-${spalte}-${zeile}`, HTMLElement), a.ausgabe[zeile]?.[spalte] ?? "");
  zeilenZeigen(tabelle, a.ausgabezeilen);
  veraltetZeichnen(a.veraltet);
}
