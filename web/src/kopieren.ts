// Copy as the desktop's "Bearbeiten" entries do: the report as text, the
// output table as tab-separated text and an HTML table, and everything
// (heading, notes, inputs, report, output table, Nachweis) as text and HTML.
import { blattDatum, blattInhalt } from "./blatt.js";
import { element, knopf } from "./elemente.js";
import type { Modell } from "./modell.js";
import type { Ansicht, Blatt, BlattNachweis } from "./strangwerk.js";

const status = element("Kopieren-Status", HTMLElement);

const escape = (text: string): string =>
  text.replace(/&/g, "&amp;").replace(/</g, "&lt;").replace(/>/g, "&gt;").replace(/"/g, "&quot;");

const tabellenText = (zeilen: string[][]): string => zeilen.map((z) => z.join("\t")).join("\n");

// Blanks inside a cell stay as the page shows them ("Iges     A").
function tabellenHtml(zeilen: string[][]): string {
  const reihen = zeilen.map((zellen, i) => {
    const art = i === 0 ? "th" : "td";
    return `<tr>${zellen.map((t) => `<${art} style="white-space:pre">${escape(t)}</${art}>`).join("")}</tr>`;
  });
  return `<table border="1" cellspacing="0" cellpadding="3">${reihen.join("")}</table>`;
}

const htmlDokument = (inhalt: string): string =>
  `<html><head><meta charset="utf-8"></head><body>${inhalt}</body></html>`;

interface Inhalt {
  text: string;
  html?: string;
}

export function berichtInhalt(a: Ansicht): Inhalt {
  return { text: a.bericht.join("\n") };
}

export function tabellenInhalt(a: Ansicht): Inhalt {
  const zeilen = a.ausgabe.slice(0, a.ausgabezeilen);
  return { text: tabellenText(zeilen), html: htmlDokument(tabellenHtml(zeilen)) };
}

// The sheet's section "Nachweis": its inputs, a message or the table of the
// checks with the headline, the assumptions. Adds the text lines, returns the HTML.
function nachweisAnhaengen(n: BlattNachweis, text: string[]): string {
  text.push("", "Nachweis", tabellenText(n.eingaben));
  let html = `<h3>Nachweis</h3>${tabellenHtml(n.eingaben)}`;
  if (n.meldung !== "") {
    text.push("", n.meldung);
    html += `<p style="color:#c00000"><b>${escape(n.meldung)}</b></p>`;
  }
  if (n.pruefungen.length > 0) {
    const tabelle = [
      ["Prüfung", "Wert", "Grenze", "Ergebnis"],
      ...n.pruefungen.map((p) => [p.pruefung, p.wert, p.grenze, p.statusText]),
    ];
    text.push("", tabellenText(tabelle));
    html += `<br>${tabellenHtml(tabelle)}`;
  }
  if (n.ueberschrift !== "") {
    text.push("", n.ueberschrift);
    html += `<p><b>${escape(n.ueberschrift)}</b></p>`;
  }
  const annahmen = n.annahmen.join(" ");
  text.push("", `Annahmen: ${annahmen}`);
  return `${html}<p>Annahmen: ${escape(annahmen)}</p>`;
}

export function allesInhalt(b: Blatt): Inhalt {
  const kopf = `${b.titel}, ${blattDatum()}`;
  const text = [kopf];
  let html = `<h2>${escape(kopf)}</h2>`;
  if (b.notizen !== "") {
    text.push(b.notizen);
    html += `<p>${escape(b.notizen).replace(/\n/g, "<br>")}</p>`;
  }
  for (const note of [b.veraltet, b.fehler]) {
    if (note === "") continue;
    text.push(note);
    html += `<p style="color:#c00000"><b>${escape(note)}</b></p>`;
  }
  text.push("", "Eingaben", tabellenText(b.eingaben), "", tabellenText(b.eingabetabelle));
  html += `<h3>Eingaben</h3>${tabellenHtml(b.eingaben)}<br>${tabellenHtml(b.eingabetabelle)}`;
  const bericht = b.bericht.map((z) => z.text);
  text.push("", "Bericht", ...bericht);
  html += `<h3>Bericht</h3><p style="white-space:pre">${bericht.map(escape).join("<br>")}</p>`;
  if (b.ausgabetabelle.length > 0) {
    text.push("", "Ausgabetabelle", tabellenText(b.ausgabetabelle));
    html += `<h3>Ausgabetabelle</h3>${tabellenHtml(b.ausgabetabelle)}`;
  }
  if (b.nachweis !== null) html += nachweisAnhaengen(b.nachweis, text);
  return { text: text.join("\n"), html: htmlDokument(html) };
}

// Through the copy event, so the HTML reaches the clipboard as it is: the
// asynchronous clipboard API would parse it in the page, under its
// Content-Security-Policy, and drop the blanks' style.
function kopieren(inhalt: Inhalt): void {
  const schreiben = (e: ClipboardEvent): void => {
    if (e.clipboardData === null) return;
    e.preventDefault();
    e.clipboardData.setData("text/plain", inhalt.text);
    if (inhalt.html !== undefined) e.clipboardData.setData("text/html", inhalt.html);
  };
  document.addEventListener("copy", schreiben);
  const kopiert = document.execCommand("copy");
  document.removeEventListener("copy", schreiben);
  status.textContent = kopiert ? "In die Zwischenablage kopiert." : "Der Browser hat das Kopieren nicht erlaubt.";
}

export function kopierenBinden(modell: Modell): void {
  const knoepfe: [string, () => Inhalt][] = [
    ["Kopieren-Bericht", () => berichtInhalt(modell.ansicht())],
    ["Kopieren-Tabelle", () => tabellenInhalt(modell.ansicht())],
    ["Kopieren-Alles", () => allesInhalt(blattInhalt(modell))],
  ];
  for (const [id, inhalt] of knoepfe) knopf(id).addEventListener("click", () => kopieren(inhalt()));
}
