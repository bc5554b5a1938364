// The worked solution of the last calculation: what it comes to, the line
// drawing, then every step by group with the report's exact texts beside it.
import { element, neu } from "./elemente.js";
import { leitungsbildSvg } from "./leitungsbild.js";
import type { Modell } from "./modell.js";
import type { Ansicht, Rechenweg, RechenwegPunkt, RechenwegSchritt } from "./strangwerk.js";

const bereich = element("Rechenweg", HTMLElement);
const hinweis = bereich.querySelector("p.hinweis");

let gezeichnet = ""; // the calculation run and Nachweis inputs shown, "0" for none
let geplant = false;

function punkt(p: RechenwegPunkt): HTMLLIElement {
  const li = neu("li", "", p.warnung ? "warnung" : "");
  li.append(p.vorne);
  if (p.stark !== "") li.append(neu("strong", p.stark));
  li.append(p.hinten);
  return li;
}

function schritt(s: RechenwegSchritt): HTMLTableRowElement {
  const tr = neu("tr");
  const was = neu("th", s.was);
  was.scope = "row";
  const td = neu("td");
  const ergebnis = neu("strong", s.ergebnis, s.eingabe ? "eingabe" : "");
  td.append([...s.rechnung, ""].join(" = "), ergebnis);
  for (const beleg of s.belege) td.append(" ", neu("span", `(${beleg})`, "beleg"));
  if (s.folgerung !== "") td.append(neu("br"), neu("em", s.folgerung, s.warnung ? "warnung" : ""));
  tr.append(was, td);
  return tr;
}

function zeichnen(r: Rechenweg): void {
  if (r.rechenweg.gruppen.length === 0) {
    bereich.replaceChildren(...(hinweis !== null ? [hinweis] : []));
    return;
  }
  const teile: Node[] = [];
  if (r.rechenweg.ergebnis.length > 0) {
    const kasten = neu("div", "", "ergebnis");
    const liste = neu("ul");
    liste.append(...r.rechenweg.ergebnis.map(punkt));
    kasten.append(neu("h3", "Ergebnis"), liste);
    teile.push(kasten);
  }
  const bild = leitungsbildSvg(r.leitungsbild);
  if (bild !== null) teile.push(bild);
  for (const gruppe of r.rechenweg.gruppen) {
    const tabelle = neu("table");
    const koerper = neu("tbody");
    koerper.append(...gruppe.schritte.map(schritt));
    tabelle.append(koerper);
    teile.push(neu("h3", gruppe.titel), tabelle);
  }
  bereich.replaceChildren(...teile);
}

// The worked solution is long: it is worded and drawn after the frame that
// shows the report and the output table, so a click's result appears at
// once. The printed sheet asks for it at once.
// The part "Nachweis" follows its inputs without a new calculation.
function kennungVon(a: Ansicht): string {
  return a.rechenwegSchritte === 0 ? "0" : `${a.rechenlaeufe}|${a.rechenwegNachweis}`;
}

export function rechenwegZeichnen(a: Ansicht, modell: Modell): void {
  const kennung = kennungVon(a);
  if (kennung === gezeichnet || geplant) return;
  geplant = true;
  requestAnimationFrame(() => setTimeout(() => rechenwegAktualisieren(modell)));
}

export function rechenwegAktualisieren(modell: Modell): void {
  geplant = false;
  const kennung = kennungVon(modell.ansicht());
  if (kennung === gezeichnet) return;
  gezeichnet = kennung;
  zeichnen(modell.rechenweg());
}
