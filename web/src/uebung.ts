// The section "Übung": a generated task of a level and a number, its
// questions, the marking of the answers and the sheets for a class. The
// exercise module is loaded when the section first comes near the screen or
// is used; it decides every rule (which number is valid, the task, the
// verdicts and their words), the section shows what it returns.
import { eingabenUebernehmen } from "./datei.js";
import { auswahl, eingabe, element, knopf, neu, textSetzen } from "./elemente.js";
import { leitungsbildSvg } from "./leitungsbild.js";
import type { Modell } from "./modell.js";
import type { UebungsAufgabe, UebungsFeld, UebungsFrage, UebungsModul } from "./stranguebung.js";
import { uebungsblattDrucken } from "./uebungsblatt.js";

const stufe = auswahl("Uebung-Stufe");
const nummer = eingabe("Uebung-Nummer");
const anzahl = eingabe("Uebung-Anzahl");
const meldung = element("Uebung-Meldung", HTMLElement);
const titel = element("Uebung-Titel", HTMLElement);
const text = element("Uebung-Text", HTMLElement);
const bild = element("Uebung-Bild", HTMLElement);
const fragen = element("Uebung-Fragen", HTMLOListElement);
const pruefen = knopf("Uebung-Pruefen");
const uebernehmen = knopf("Uebung-Uebernehmen");
const loesungZeigen = knopf("Uebung-Loesung-Zeigen");
const zusammenfassung = element("Uebung-Zusammenfassung", HTMLElement);
const rechenweg = element("Uebung-Rechenweg", HTMLElement);

let modul: Promise<UebungsModul> | null = null;
let aufgabe: UebungsAufgabe | null = null;
// The answers last marked (null before the first „Prüfen“) and whether the
// solution was shown: the module words the summary from both.
let bewertet: string[] | null = null;
let geloest = false;

function uebungsmodul(): Promise<UebungsModul> {
  modul ??= import("./stranguebung.js").then((m) => m.default());
  // A failed load may succeed on the next try.
  modul.catch(() => (modul = null));
  return modul;
}

// The message under the choice; the field it concerns is marked invalid
// and, after the user's own action, gets the focus.
function melden(inhalt: string, feld: HTMLInputElement | null = null, fokus = true): void {
  textSetzen(meldung, inhalt);
  for (const f of [nummer, anzahl])
    if (f === feld) f.setAttribute("aria-invalid", "true");
    else f.removeAttribute("aria-invalid");
  if (fokus) feld?.focus();
}

const feldVon = (feld: UebungsFeld): HTMLInputElement | null =>
  feld === "nummer" ? nummer : feld === "anzahl" ? anzahl : null;

function antwortFeld(f: UebungsFrage, id: string): HTMLInputElement | HTMLSelectElement {
  if (f.jaNein) {
    const wahl = neu("select");
    for (const [wert, anzeige] of [
      ["", "–"],
      ["ja", "ja"],
      ["nein", "nein"],
    ] as const) {
      const option = neu("option", anzeige);
      option.value = wert;
      wahl.append(option);
    }
    wahl.id = id;
    return wahl;
  }
  const feld = neu("input");
  Object.assign(feld, { id, type: "text", autocomplete: "off", spellcheck: false, inputMode: "decimal" });
  return feld;
}

function frageZeile(f: UebungsFrage, i: number): HTMLLIElement {
  const li = neu("li");
  const frage = neu("label", f.text);
  frage.id = `Uebung-Frage-${i}`;
  frage.htmlFor = `Uebung-Antwort-${i}`;
  const antwort = antwortFeld(f, `Uebung-Antwort-${i}`);
  antwort.setAttribute("aria-describedby", `Uebung-Bewertung-${i}`);
  const feld = neu("span", "", "antwort");
  feld.append(antwort);
  if (f.einheit !== "") {
    const einheit = neu("span", f.einheit, "einheit");
    einheit.setAttribute("aria-hidden", "true");
    feld.append(einheit);
  }
  const bewertung = neu("p", "", "uebung-bewertung");
  bewertung.id = `Uebung-Bewertung-${i}`;
  bewertung.hidden = true;
  // Uebung-Loesung-I is added only once the solution is shown.
  li.append(frage, feld, bewertung);
  return li;
}

function zeigen(a: UebungsAufgabe): void {
  aufgabe = a;
  textSetzen(titel, a.titel);
  textSetzen(text, a.text);
  text.classList.remove("hinweis");
  const svg = leitungsbildSvg(a.bild, "Uebung-Leitungsbild");
  // At most one and a half times its own size: a line of one load stays small.
  if (svg !== null) svg.setAttribute("width", String(1.5 * svg.viewBox.baseVal.width));
  bild.replaceChildren(...(svg !== null ? [svg] : []));
  fragen.replaceChildren(...a.fragen.map((f, i) => frageZeile(f, i + 1)));
  textSetzen(zusammenfassung, "");
  rechenweg.replaceChildren();
  rechenweg.hidden = true;
  bewertet = null;
  geloest = false;
  pruefen.disabled = false;
  uebernehmen.disabled = false;
  loesungZeigen.disabled = false;
}

// The score in view, a phone's screen too, and read out by its live region.
function zusammenfassungZeigen(inhalt: string): void {
  textSetzen(zusammenfassung, inhalt);
  zusammenfassung.scrollIntoView({ block: "nearest" });
}

// fokus: false when the section loads its first task by itself.
async function laden(fokus = true): Promise<void> {
  const ergebnis = (await uebungsmodul()).laden(stufe.value, nummer.value);
  if (ergebnis.aufgabe === null) {
    melden(ergebnis.meldung, feldVon(ergebnis.feld), fokus);
    return;
  }
  melden("");
  zeigen(ergebnis.aufgabe);
}

function antworten(): string[] {
  return Array.from(fragen.querySelectorAll<HTMLInputElement | HTMLSelectElement>("input, select"), (f) => f.value);
}

async function bewerten(): Promise<void> {
  if (aufgabe === null) return;
  const texte = antworten();
  const ergebnis = (await uebungsmodul()).bewerten(aufgabe.stufe, aufgabe.nummer, texte, geloest);
  if (ergebnis === null) return;
  bewertet = texte;
  ergebnis.fragen.forEach((b, i) => {
    const feld = element(`Uebung-Bewertung-${i + 1}`, HTMLElement);
    textSetzen(feld, b.text);
    feld.dataset["bewertung"] = b.urteil;
    feld.hidden = false;
  });
  zusammenfassungZeigen(ergebnis.zusammenfassung);
}

async function loesen(): Promise<void> {
  if (aufgabe === null) return;
  const ergebnis = (await uebungsmodul()).loesung(aufgabe.stufe, aufgabe.nummer, bewertet);
  if (ergebnis === null) return;
  geloest = true;
  ergebnis.fragen.forEach((text, i) => {
    const id = `Uebung-Loesung-${i + 1}`;
    let feld = document.getElementById(id);
    if (feld === null) {
      feld = neu("p", "", "uebung-loesung");
      feld.id = id;
      element(`Uebung-Bewertung-${i + 1}`, HTMLElement).after(feld);
    }
    textSetzen(feld, text);
  });
  const titel = neu("h4", ergebnis.rechenweg.titel);
  const gruppen = ergebnis.rechenweg.gruppen.map((g) => {
    const liste = neu("ul");
    liste.append(...g.zeilen.map((z) => neu("li", z)));
    const gruppe = neu("section");
    gruppe.append(neu("h5", g.titel), liste);
    return gruppe;
  });
  rechenweg.replaceChildren(titel, ...gruppen);
  rechenweg.hidden = false;
  textSetzen(zusammenfassung, ergebnis.zusammenfassung);
}

async function blattDrucken(loesungen: boolean): Promise<void> {
  const ergebnis = (await uebungsmodul()).blatt(stufe.value, nummer.value, anzahl.value, loesungen);
  if (ergebnis.blatt === null) {
    melden(ergebnis.meldung, feldVon(ergebnis.feld));
    return;
  }
  melden("");
  uebungsblattDrucken(ergebnis.blatt, loesungen);
}

function ladefehler(fehler: unknown): void {
  console.warn(fehler);
  melden("Die Übungen konnten nicht geladen werden. Bitte die Seite neu laden.");
}

export function uebungBinden(modell: Modell): void {
  const abschnitt = element("uebung-titel", HTMLElement).closest("section");
  knopf("Uebung-Laden").addEventListener("click", () => laden().catch(ladefehler));
  nummer.addEventListener("keydown", (e) => {
    if (e.key === "Enter") laden().catch(ladefehler);
  });
  pruefen.addEventListener("click", () => bewerten().catch(ladefehler));
  loesungZeigen.addEventListener("click", () => loesen().catch(ladefehler));
  fragen.addEventListener("keydown", (e) => {
    if (e.key === "Enter" && e.target instanceof HTMLInputElement) bewerten().catch(ladefehler);
  });
  uebernehmen.addEventListener("click", () => {
    if (aufgabe === null) return;
    eingabenUebernehmen(modell, aufgabe.eingaben).then((weiter) => {
      if (!weiter) return;
      element("eingabe-titel", HTMLElement).scrollIntoView();
      auswahl("VerlegungsArtComboBox").focus({ preventScroll: true });
    }, ladefehler);
  });
  knopf("Uebung-Aufgabenblatt").addEventListener("click", () => blattDrucken(false).catch(ladefehler));
  knopf("Uebung-Loesungsblatt").addEventListener("click", () => blattDrucken(true).catch(ladefehler));
  // The first task appears once the section comes near the screen, so the
  // page's start does not wait for the exercises.
  if (abschnitt === null) return;
  const beobachter = new IntersectionObserver(
    (eintraege) => {
      if (!eintraege.some((e) => e.isIntersecting)) return;
      beobachter.disconnect();
      if (aufgabe === null) laden(false).catch(ladefehler);
    },
    { rootMargin: "200px" },
  );
  beobachter.observe(abschnitt);
}
