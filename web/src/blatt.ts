// The printed sheet: on printing (the "Drucken" button or the browser's own
// print) the page lays out the sheet the desktop prints — heading, notes,
// inputs, the line drawing, the report, the output table, the Nachweis, the
// worked solution and the disclaimer — and the print style sheet shows only it,
// on A4 portrait.
import { offeneDatei } from "./datei.js";
import { auswahl, element, knopf, neu } from "./elemente.js";
import type { Modell } from "./modell.js";
import { rechenwegAktualisieren } from "./rechenweg.js";
import type { Blatt, BlattNachweis } from "./strangwerk.js";

const blatt = element("Blatt", HTMLElement);

// A table of text rows; the first row and column are headers where kopf is set.
// The header row is the table's head, which print repeats on every page.
function tabelle(zeilen: string[][], kopf: boolean): HTMLTableElement {
  const t = neu("table", "", kopf ? "gitter" : "werte");
  const koerper = t.createTBody();
  for (const [r, zeile] of zeilen.entries()) {
    const tr = kopf && r === 0 ? t.createTHead().insertRow() : koerper.insertRow();
    for (const [c, text] of zeile.entries()) {
      const zelle = neu(kopf && (r === 0 || c === 0) ? "th" : "td", text);
      tr.append(zelle);
    }
  }
  return t;
}

const auswahlText = (id: string): string => auswahl(id).selectedOptions[0]?.textContent ?? "";

// What the sheet and "Alles kopieren" show, from the form, for the file the
// page has open.
export const blattInhalt = (modell: Modell): Blatt =>
  modell.lesen((form) =>
    form.blatt(offeneDatei(), auswahlText("StromArt_ComboBox"), auswahlText("VerlegungsArtComboBox")),
  );

function eingaben(b: Blatt): HTMLElement[] {
  return [neu("h2", "Eingaben"), tabelle(b.eingaben, false), tabelle(b.eingabetabelle, true)];
}

export const blattDatum = (): string =>
  new Date().toLocaleDateString("de-DE", { day: "2-digit", month: "2-digit", year: "numeric" });

function bericht(zeilen: Blatt["bericht"]): HTMLElement[] {
  const t = neu("table", "", "bericht");
  // An empty line keeps its height, as in the list.
  for (const { text, warnung } of zeilen)
    t.insertRow().append(neu("td", text === "" ? "\u00a0" : text, warnung ? "warnung" : ""));
  return [neu("h2", "Ergebnis"), t];
}

// The section "Nachweis", on a page of its own: its inputs, the table of the
// checks with their outcome in words and colour, the headline, the assumptions.
function nachweis(n: BlattNachweis): HTMLElement[] {
  const kopf = neu("h2", "Nachweis", "nachweisblatt");
  const teile: HTMLElement[] = [kopf, tabelle(n.eingaben, false)];
  if (n.meldung !== "") teile.push(neu("p", n.meldung, "warnung"));
  if (n.pruefungen.length > 0) {
    const t = tabelle([["Prüfung", "Wert", "Grenze", "Ergebnis"]], true);
    for (const p of n.pruefungen) {
      const tr = t.tBodies[0]?.insertRow() ?? t.insertRow();
      tr.append(neu("th", p.pruefung), neu("td", p.wert), neu("td", p.grenze));
      tr.append(neu("td", p.statusText, `pruefung-${p.status}`));
    }
    teile.push(t);
  }
  if (n.ueberschrift !== "") teile.push(neu("p", n.ueberschrift, n.erfuellt ? "nachweis-erfuellt" : "warnung"));
  const annahmen = neu("ul", "", "annahmen");
  annahmen.append(...n.annahmen.map((a) => neu("li", a)));
  teile.push(neu("p", "Annahmen:", "annahmen"), annahmen);
  return teile;
}

export function blattZeichnen(b: Blatt): void {
  const teile: Node[] = [];
  const kopf = neu("header", "", "blattkopf");
  kopf.append(neu("p", b.titel, "titel"), neu("p", blattDatum()));
  teile.push(kopf);
  if (b.notizen !== "") teile.push(neu("p", b.notizen, "blattnotizen"));
  // The plain summary on the first page, above the report.
  if (b.kurz.length > 0) {
    const kurz = neu("ul", "", "blattkurz");
    for (const p of b.kurz) {
      const li = neu("li", p.vorne, p.warnung ? "warnung" : "");
      li.append(neu("strong", p.stark), p.hinten);
      kurz.append(li);
    }
    teile.push(kurz);
  }
  for (const note of [b.veraltet, b.fehler]) if (note !== "") teile.push(neu("p", note, "blatthinweis"));
  teile.push(...eingaben(b));
  const bild = document.getElementById("Leitungsbild");
  if (bild !== null) {
    const kopie = bild.cloneNode(true) as Element;
    kopie.removeAttribute("id");
    teile.push(neu("h2", "Leitung"), kopie);
  }
  if (b.bericht.length > 0) teile.push(...bericht(b.bericht));
  if (b.ausgabetabelle.length > 0) teile.push(neu("h2", "Ausgabetabelle"), tabelle(b.ausgabetabelle, true));
  if (b.nachweis !== null) teile.push(...nachweis(b.nachweis));
  // The worked solution as the page's section draws it from the same run.
  if (b.rechenweg.ergebnis.length > 0 || b.rechenweg.gruppen.length > 0) {
    const weg = element("Rechenweg", HTMLElement).cloneNode(true) as HTMLElement;
    weg.removeAttribute("id");
    weg.querySelector("svg")?.remove();
    teile.push(neu("h2", "Rechenweg"), weg);
  }
  teile.push(neu("p", element("Label3", HTMLElement).textContent ?? "", "blattfuss"));
  blatt.replaceChildren(...teile);
}

export function blattBinden(modell: Modell): void {
  window.addEventListener("beforeprint", () => {
    rechenwegAktualisieren(modell);
    blattZeichnen(blattInhalt(modell));
  });
  knopf("Drucken").addEventListener("click", () => window.print());
}
