// The sheets for a class on the page's print: the task sheet (a head with
// lines for name, class and date, then each task's text beside its line
// drawing and its questions, each with a line for the answer and its unit or
// "ja" and "nein" to circle) or the solution
// sheet (each answer with the step that computes it), in the words the
// desktop's sheets use. Each task is one block the print keeps on one page
// where it fits; a task taller than a page starts on a new one. While it
// prints, the print style sheet shows it in place of the calculation sheet.
import { element, neu } from "./elemente.js";
import { leitungsbildSvg } from "./leitungsbild.js";
import type { BlattAufgabe, UebungsblattInhalt } from "./stranguebung.js";

const blatt = element("Uebungsblatt", HTMLElement);

// The printed page's body in CSS pixels: A4's 297 mm less the @page margins
// of web/style.css (15 mm top, 18 mm bottom).
const SeitenHoehe = ((297 - 15 - 18) / 25.4) * 96;

// Beside the words (64 % of the 180 mm line, 4 mm apart, the texts under the
// last load 8 mm past it) a drawing of many loads would be under 22 mm high;
// it goes under the words, the page wide, as on the desktop's sheet.
function zuKleinDaneben(bild: SVGSVGElement): boolean {
  const { width, height } = bild.viewBox.baseVal;
  const platz = 180 * (1 - 0.64) - 12;
  return Math.min(30, (platz * height) / width) < 22;
}

function kopf(felder: string[]): HTMLElement {
  const teil = neu("div", "", "blattfelder");
  for (const feld of felder) {
    const zeile = neu("span", `${feld}:`, "blattfeld");
    zeile.append(neu("span", "", "schreiblinie"));
    teil.append(zeile);
  }
  return teil;
}

function aufgabe(a: BlattAufgabe, nummer: number, loesungen: boolean): HTMLElement {
  const teil = neu("article", "", "blattaufgabe");
  teil.append(neu("h2", a.titel));
  const liste = neu("ol", "", loesungen ? "" : "blattfragen");
  if (loesungen)
    for (const l of a.loesungen) {
      const li = neu("li");
      li.append(neu("strong", l.wert));
      if (l.schritt !== "") li.append(neu("br"), l.schritt);
      liste.append(li);
    }
  else {
    // The drawing shows the loads; without one, they are listed in words.
    const bild = leitungsbildSvg(a.bild, `Uebungsblatt-Bild-${nummer}`);
    const kopf = neu("div", "", "blattaufgabe-kopf");
    kopf.append(neu("p", a.text));
    if (bild === null) kopf.append(neu("p", a.lasten));
    else {
      bild.querySelector("title")?.replaceChildren(a.lasten);
      kopf.classList.toggle("breit", zuKleinDaneben(bild));
      kopf.append(bild);
    }
    teil.append(kopf);
    for (const frage of a.fragen) {
      const li = neu("li");
      li.append(neu("span", frage.text, "frage"));
      const antwort = neu("span", "", "antwortfeld");
      if (frage.jaNein) antwort.append(neu("span", "ja", "wahl"), neu("span", "nein", "wahl"));
      else antwort.append(neu("span", "", "schreiblinie"), neu("span", frage.einheit, "blatteinheit"));
      li.append(antwort);
      liste.append(li);
    }
  }
  teil.append(liste);
  return teil;
}

// Chromium moves a block that avoids breaks to the next page only where it
// fits on one; a taller task is sent to a new page here. The sheet is laid out
// for the measure at the printed width, then hidden again.
function langeAufgabenTrennen(): void {
  blatt.classList.add("messen");
  for (const teil of blatt.querySelectorAll<HTMLElement>(".blattaufgabe"))
    teil.classList.toggle("lang", teil.getBoundingClientRect().height > SeitenHoehe);
  blatt.classList.remove("messen");
}

export function uebungsblattDrucken(inhalt: UebungsblattInhalt, loesungen: boolean): void {
  const teile: HTMLElement[] = [neu("h1", inhalt.titel)];
  if (inhalt.kopffelder.length > 0) teile.push(kopf(inhalt.kopffelder));
  teile.push(...inhalt.aufgaben.map((a, i) => aufgabe(a, i + 1, loesungen)));
  blatt.replaceChildren(...teile);
  langeAufgabenTrennen();
  document.body.dataset["druck"] = "uebung";
  window.addEventListener("afterprint", () => delete document.body.dataset["druck"], { once: true });
  window.print();
}
