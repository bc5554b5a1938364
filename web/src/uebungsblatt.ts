// The sheets for a class on the page's print: the task sheet (each task's
// text, its loads and its questions with room for the answer) or the
// solution sheet (each answer with the step that computes it), in the words
// the desktop's sheets use. While it prints, the print style sheet shows it
// in place of the calculation sheet.
import { element, neu } from "./elemente.js";
import type { BlattAufgabe, UebungsblattInhalt } from "./stranguebung.js";

const blatt = element("Uebungsblatt", HTMLElement);

function aufgabe(a: BlattAufgabe, loesungen: boolean): HTMLElement {
  const teil = neu("article", "", "blattaufgabe");
  teil.append(neu("h2", a.titel));
  const liste = neu("ol");
  if (loesungen)
    for (const l of a.loesungen) {
      const li = neu("li");
      li.append(neu("strong", l.wert));
      if (l.schritt !== "") li.append(neu("br"), l.schritt);
      liste.append(li);
    }
  else {
    teil.append(neu("p", a.text), neu("p", a.lasten));
    for (const frage of a.fragen) {
      const li = neu("li", frage);
      li.append(neu("span", "", "antwortlinie"));
      liste.append(li);
    }
  }
  teil.append(liste);
  return teil;
}

export function uebungsblattDrucken(inhalt: UebungsblattInhalt, loesungen: boolean): void {
  blatt.replaceChildren(neu("h1", inhalt.titel), ...inhalt.aufgaben.map((a) => aufgabe(a, loesungen)));
  document.body.dataset["druck"] = "uebung";
  window.addEventListener("afterprint", () => delete document.body.dataset["druck"], { once: true });
  window.print();
}
