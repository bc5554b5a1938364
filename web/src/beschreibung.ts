// The calculation's title and notes at the head of the page: free texts the
// form keeps with the inputs (the line file's "titel" and "notizen"); the
// sheet's head and "Alles kopieren" show them. A change marks the file as
// modified, never the results as out of date.
import { element } from "./elemente.js";
import type { Modell } from "./modell.js";

const titel = element("Titel", HTMLInputElement);
const notizen = element("Notizen", HTMLTextAreaElement);

// The fields follow the form (an opened file, "Neu"), but never while the
// user types in them.
function zeigen(modell: Modell): void {
  const [t, n] = modell.lesen((f) => [f.titel(), f.notizen()] as const);
  if (document.activeElement !== titel && titel.value !== t) titel.value = t;
  if (document.activeElement !== notizen && notizen.value !== n) notizen.value = n;
}

export function beschreibungBinden(modell: Modell): void {
  const setzen = (): void => modell.handeln((f) => f.titelNotizenSetzen(titel.value, notizen.value));
  titel.addEventListener("input", setzen);
  notizen.addEventListener("input", setzen);
  modell.beiAenderung(() => zeigen(modell));
  titel.disabled = false;
  notizen.disabled = false;
}
