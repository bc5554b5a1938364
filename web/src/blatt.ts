// The printed sheet: on printing (the "Drucken" button or the browser's own
// print) the page lays out the sheet the desktop prints — heading, notes,
// inputs, the line drawing, the report, the output table, the worked
// solution and the disclaimer — and the print style sheet shows only it,
// on A4 portrait.
import { offeneDatei } from "./datei.js";
import { auswahl, element, knopf, neu } from "./elemente.js";
import type { Modell } from "./modell.js";
import { rechenwegAktualisieren } from "./rechenweg.js";
import type { Ansicht } from "./strangwerk.js";

const blatt = element("Blatt", HTMLElement);

// A table of text rows; the first row and column are headers where kopf is set.
function tabelle(zeilen: string[][], kopf: boolean): HTMLTableElement {
  const t = neu("table", "", kopf ? "gitter" : "werte");
  for (const [r, zeile] of zeilen.entries()) {
    const tr = t.insertRow();
    for (const [c, text] of zeile.entries()) {
      const zelle = neu(kopf && (r === 0 || c === 0) ? "th" : "td", text);
      tr.append(zelle);
    }
  }
  return t;
}

const auswahlText = (id: string): string => auswahl(id).selectedOptions[0]?.textContent ?? "";

// The inputs as label and value, as the controls show them.
export function eingabenAlsZeilen(a: Ansicht): string[][] {
  const verlust = a.VerlusteRadio === 1 ? "Pv in %" : "Uv in %";
  return [
    ["Stromart", auswahlText("StromArt_ComboBox")],
    ["Spannung", `${a.Edit_U} V`],
    ["Verluste", verlust],
    ["Zulässige Verluste", `${a.Edit_Verluste} %`],
    ["Verlegeart", auswahlText("VerlegungsArtComboBox")],
    ["Umgebungstemperatur", `${a.Temperatur_txt} °C`],
    ["Umrechnungsfaktor", a.TempFaktor_txt],
    ["Gleichzeitigkeitsfaktor", `${a.GleichzeitigkeitsFaktor_txt} %`],
  ];
}

function eingaben(a: Ansicht): HTMLElement[] {
  const gitter = a.eingabe.slice(0, a.eingabezeilen);
  return [neu("h2", "Eingaben"), tabelle(eingabenAlsZeilen(a), false), tabelle(gitter, true)];
}

export const blattDatum = (): string =>
  new Date().toLocaleDateString("de-DE", { day: "2-digit", month: "2-digit", year: "numeric" });

function bericht(zeilen: string[]): HTMLElement[] {
  const t = neu("table", "", "bericht");
  // An empty line keeps its height, as in the list.
  for (const zeile of zeilen)
    t.insertRow().append(neu("td", zeile === "" ? "\u00a0" : zeile, zeile.startsWith("Achtung") ? "warnung" : ""));
  return [neu("h2", "Ergebnis"), t];
}

export function blattZeichnen(a: Ansicht): void {
  const teile: Node[] = [];
  const kopf = neu("header", "", "blattkopf");
  kopf.append(neu("p", offeneDatei() === "" ? "Neue Berechnung" : offeneDatei(), "titel"), neu("p", blattDatum()));
  teile.push(kopf);
  if (a.eingabenGeaendert) teile.push(neu("p", "Eingaben nach der Berechnung geändert", "blatthinweis"));
  if (a.blattFehler !== "") teile.push(neu("p", a.blattFehler, "blatthinweis"));
  teile.push(...eingaben(a));
  const bild = document.getElementById("Leitungsbild");
  if (bild !== null) {
    const kopie = bild.cloneNode(true) as Element;
    kopie.removeAttribute("id");
    teile.push(neu("h2", "Leitung"), kopie);
  }
  if (a.bericht.length > 0) teile.push(...bericht(a.bericht));
  // After a failed run the output table may still hold an older result.
  if (a.blattFehler === "")
    teile.push(neu("h2", "Ausgabetabelle"), tabelle(a.ausgabe.slice(0, a.ausgabezeilen), true));
  if (a.rechenwegSchritte > 0) {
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
    blattZeichnen(modell.ansicht());
  });
  knopf("Drucken").addEventListener("click", () => window.print());
}
