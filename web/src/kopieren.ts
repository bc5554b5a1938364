// Copy as the desktop's "Bearbeiten" entries do: the report as text, the
// output table as tab-separated text and an HTML table, and everything
// (heading, notes, inputs, report, output table) as text and HTML.
import { blattDatum, eingabenAlsZeilen } from "./blatt.js";
import { element, knopf } from "./elemente.js";
import type { Modell } from "./modell.js";
import type { Ansicht } from "./strangwerk.js";

const status = element("Kopieren-Status", HTMLElement);
const Hinweis = "Eingaben nach der Berechnung geändert";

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

export function allesInhalt(a: Ansicht): Inhalt {
  const kopf = `Neue Berechnung, ${blattDatum()}`;
  const text = [kopf];
  let html = `<h2>${escape(kopf)}</h2>`;
  for (const note of [a.eingabenGeaendert ? Hinweis : "", a.blattFehler]) {
    if (note === "") continue;
    text.push(note);
    html += `<p style="color:#c00000"><b>${escape(note)}</b></p>`;
  }
  const eingaben = eingabenAlsZeilen(a);
  const gitter = a.eingabe.slice(0, a.eingabezeilen);
  text.push("", "Eingaben", tabellenText(eingaben), "", tabellenText(gitter));
  html += `<h3>Eingaben</h3>${tabellenHtml(eingaben)}<br>${tabellenHtml(gitter)}`;
  text.push("", "Bericht", ...a.bericht);
  html += `<h3>Bericht</h3><p style="white-space:pre">${a.bericht.map(escape).join("<br>")}</p>`;
  // After a failed run the output table may still hold an older result.
  if (a.blattFehler === "") {
    const ausgabe = a.ausgabe.slice(0, a.ausgabezeilen);
    text.push("", "Ausgabetabelle", tabellenText(ausgabe));
    html += `<h3>Ausgabetabelle</h3>${tabellenHtml(ausgabe)}`;
  }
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
  const knoepfe: [string, (a: Ansicht) => Inhalt][] = [
    ["Kopieren-Bericht", berichtInhalt],
    ["Kopieren-Tabelle", tabellenInhalt],
    ["Kopieren-Alles", allesInhalt],
  ];
  for (const [id, inhalt] of knoepfe)
    knopf(id).addEventListener("click", () => kopieren(inhalt(modell.ansicht())));
}
