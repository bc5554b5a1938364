// The section "Nachweis": its inputs forward every change to the form, which
// makes the Nachweis of the last calculation at once; the section shows what
// the form returns. A bad input's message stands in place of the results,
// never in the page's message box, since the section follows every keystroke.
import { auswahl, eingabe, element, neu, textSetzen, wertSetzen } from "./elemente.js";
import type { Modell } from "./modell.js";
import type { Nachweis, NachweisFeld, NachweisPruefung, Strangwerk } from "./strangwerk.js";

const anordnung = auswahl("Nachweis-Anordnung");
const stromkreise = eingabe("Nachweis-Stromkreise");
const schutzorgan = auswahl("Nachweis-Schutzorgan");
const abschaltzeit = auswahl("Nachweis-Abschaltzeit");
const zv = eingabe("Nachweis-Zv");
const schutzleiter = eingabe("Nachweis-Schutzleiter");
const leitertemperatur = auswahl("Nachweis-Leitertemperatur");
const ia = eingabe("Nachweis-Ia");
const meldung = element("Nachweis-Meldung", HTMLElement);
const leer = element("Nachweis-Leer", HTMLElement);
const ergebnisse = element("Nachweis-Ergebnisse", HTMLElement);
const pruefungen = element("Nachweis-Pruefungen", HTMLTableElement);
const ergebnis = element("Nachweis-Ergebnis", HTMLElement);

// Each control with the input its message names.
const felder: [NachweisFeld, HTMLInputElement | HTMLSelectElement][] = [
  ["Anordnung", anordnung],
  ["Stromkreise", stromkreise],
  ["Schutzorgan", schutzorgan],
  ["Abschaltzeit", abschaltzeit],
  ["Zv", zv],
  ["Schutzleiter", schutzleiter],
  ["Leitertemperatur", leitertemperatur],
  ["Ia", ia],
];

function auswahlSetzen(liste: HTMLSelectElement, index: number): void {
  if (liste.selectedIndex !== index) liste.selectedIndex = index;
}

function attributSetzen(e: Element, name: string, wert: string | null): void {
  if (wert === null) e.removeAttribute(name);
  else if (e.getAttribute(name) !== wert) e.setAttribute(name, wert);
}

function verbergen(e: HTMLElement, verborgen: boolean): void {
  if (e.hidden !== verborgen) e.hidden = verborgen;
}

// A row of the checks' table; each cell names its column for the narrow
// screen's layout, where the head row is not shown.
function pruefungZeile(): HTMLTableRowElement {
  const reihe = neu("tr");
  const name = neu("th");
  name.scope = "row";
  const spalten = Array.from(pruefungen.tHead?.rows[0]?.cells ?? [], (c) => c.textContent ?? "");
  const zellen = [1, 2, 3].map((i) => {
    const zelle = neu("td", "", i === 3 ? "pruefstatus" : "");
    zelle.dataset["spalte"] = spalten[i] ?? "";
    return zelle;
  });
  reihe.append(name, ...zellen);
  return reihe;
}

function pruefungenZeichnen(liste: NachweisPruefung[]): void {
  const koerper = pruefungen.tBodies[0];
  if (koerper === undefined) return;
  while (koerper.rows.length < liste.length) koerper.append(pruefungZeile());
  while (koerper.rows.length > liste.length) koerper.rows[koerper.rows.length - 1]?.remove();
  liste.forEach((p, i) => {
    const zellen = koerper.rows[i]?.cells;
    if (zellen === undefined) return;
    [p.name, p.wert, p.grenze, p.status].forEach((text, j) => {
      const zelle = zellen[j];
      if (zelle !== undefined) textSetzen(zelle, text);
    });
    const status = zellen[3];
    if (status !== undefined) attributSetzen(status, "data-status", p.art);
  });
}

function werteZeichnen(n: Nachweis): void {
  const werte = new Map(n.zeilen.map((z) => [z.schluessel, z]));
  for (const dd of element("Nachweis-Werte", HTMLElement).querySelectorAll<HTMLElement>("dd[id^='Nachweis-Wert-']")) {
    const zeile = werte.get(dd.id.slice("Nachweis-Wert-".length));
    attributSetzen(dd, "data-wert", zeile?.wert ?? "");
    textSetzen(dd, zeile?.anzeige ?? "–");
  }
}

export function nachweisZeichnen(n: Nachweis): void {
  auswahlSetzen(anordnung, n.eingaben.anordnung);
  wertSetzen(stromkreise, n.eingaben.stromkreise);
  auswahlSetzen(schutzorgan, n.eingaben.schutzorgan);
  auswahlSetzen(abschaltzeit, n.eingaben.abschaltzeit);
  wertSetzen(zv, n.eingaben.zv);
  wertSetzen(schutzleiter, n.eingaben.schutzleiter);
  auswahlSetzen(leitertemperatur, n.eingaben.leitertemperatur);
  wertSetzen(ia, n.eingaben.ia);

  textSetzen(meldung, n.meldung);
  for (const [feld, control] of felder) attributSetzen(control, "aria-invalid", feld === n.meldungFeld ? "true" : null);
  verbergen(leer, n.vorhanden || n.meldung !== "");
  verbergen(ergebnisse, !n.vorhanden);

  pruefungenZeichnen(n.pruefungen);
  textSetzen(ergebnis, n.ueberschrift);
  attributSetzen(ergebnis, "data-erfuellt", n.erfuellt ? "ja" : "nein");
  werteZeichnen(n);
}

export function nachweisBinden(modell: Modell): void {
  // A native list fires change only for a new entry; every change is a pick.
  const waehlen = (liste: HTMLSelectElement, setzen: (f: Strangwerk, index: number) => void): void =>
    liste.addEventListener("change", () => modell.handeln((f) => setzen(f, liste.selectedIndex)));
  const tippen = (feld: HTMLInputElement, setzen: (f: Strangwerk, text: string) => void): void =>
    feld.addEventListener("input", () => modell.handeln((f) => setzen(f, feld.value)));
  waehlen(anordnung, (f, i) => f.nachweisAnordnungWaehlen(i));
  tippen(stromkreise, (f, t) => f.nachweisStromkreiseEingeben(t));
  waehlen(schutzorgan, (f, i) => f.nachweisSchutzorganWaehlen(i));
  waehlen(abschaltzeit, (f, i) => f.nachweisAbschaltzeitWaehlen(i));
  tippen(zv, (f, t) => f.nachweisZvEingeben(t));
  tippen(schutzleiter, (f, t) => f.nachweisSchutzleiterEingeben(t));
  waehlen(leitertemperatur, (f, i) => f.nachweisLeitertemperaturWaehlen(i));
  tippen(ia, (f, t) => f.nachweisIaEingeben(t));
}
