// The worked solution of the last calculation: what it comes to, the line
// drawing, then every step by group with the report's exact texts beside it.
import { element } from "./elemente.js";
import { leitungsbildSvg } from "./leitungsbild.js";
import type { Ansicht, RechenwegPunkt, RechenwegSchritt } from "./strangwerk.js";

const bereich = element("Rechenweg", HTMLElement);
const hinweis = bereich.querySelector("p.hinweis");

let gezeichnet = -1; // the calculation run shown

function neu<K extends keyof HTMLElementTagNameMap>(name: K, text = "", klasse = ""): HTMLElementTagNameMap[K] {
  const e = document.createElement(name);
  if (text !== "") e.textContent = text;
  if (klasse !== "") e.className = klasse;
  return e;
}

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

export function rechenwegZeichnen(a: Ansicht): void {
  const leer = a.rechenweg.gruppen.length === 0;
  const kennung = leer ? 0 : a.rechenlaeufe;
  if (kennung === gezeichnet) return;
  gezeichnet = kennung;
  if (leer) {
    bereich.replaceChildren(...(hinweis !== null ? [hinweis] : []));
    return;
  }
  const teile: Node[] = [];
  if (a.rechenweg.ergebnis.length > 0) {
    const kasten = neu("div", "", "ergebnis");
    kasten.append(neu("h3", "Ergebnis"), neu("ul"));
    kasten.querySelector("ul")?.append(...a.rechenweg.ergebnis.map(punkt));
    teile.push(kasten);
  }
  const bild = leitungsbildSvg(a.leitungsbild);
  if (bild !== null) teile.push(bild);
  for (const gruppe of a.rechenweg.gruppen) {
    const tabelle = neu("table");
    tabelle.append(neu("tbody"));
    tabelle.tBodies[0]?.append(...gruppe.schritte.map(schritt));
    teile.push(neu("h3", gruppe.titel), tabelle);
  }
  bereich.replaceChildren(...teile);
}
