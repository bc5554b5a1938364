// Typed access to the page's elements by their ids.

export function element<T extends HTMLElement>(id: string, art: { new (): T }): T {
  const e = document.getElementById(id);
  if (!(e instanceof art)) throw new Error(`Element #${id} fehlt oder hat die falsche Art`);
  return e;
}

export const eingabe = (id: string): HTMLInputElement => element(id, HTMLInputElement);
export const knopf = (id: string): HTMLButtonElement => element(id, HTMLButtonElement);
export const auswahl = (id: string): HTMLSelectElement => element(id, HTMLSelectElement);

// Writes a text into an input only when it differs, so the caret of a field
// the user is typing in stays where it is.
export function wertSetzen(feld: HTMLInputElement, text: string): void {
  if (feld.value !== text) feld.value = text;
}

// A new element with its text and class, where given.
export function neu<K extends keyof HTMLElementTagNameMap>(name: K, text = "", klasse = ""): HTMLElementTagNameMap[K] {
  const e = document.createElement(name);
  if (text !== "") e.textContent = text;
  if (klasse !== "") e.className = klasse;
  return e;
}

export function textSetzen(e: Element, text: string): void {
  if (e.textContent !== text) e.textContent = text;
}

// Shows the rows 1..zeilen-1 of a table body's six rows, hides the others.
export function zeilenZeigen(tabelle: HTMLTableElement, zeilen: number): void {
  const koerper = tabelle.tBodies[0];
  if (koerper === undefined) return;
  Array.from(koerper.rows).forEach((reihe, i) => {
    const verborgen = i + 1 >= zeilen;
    if (reihe.hidden !== verborgen) reihe.hidden = verborgen;
  });
}
