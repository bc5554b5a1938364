// Writes the form model's help on each input control into the built page as
// the control's title: the module the page loads supplies the texts, so the
// page's tooltips and the window's are the same words. The help dialog's
// sections come from the module in the same way.
//   node tools/hilfe_titel.mjs SITE    (SITE/index.html, SITE/js/strangwerk.js)
import { readFile, writeFile } from "node:fs/promises";
import { join } from "node:path";
import { pathToFileURL } from "node:url";

// The page's box around a group carries the group control's help.
const aufDerSeite = { VerlusteRadio: "GroupBox1", TemperaturUpDown: "GroupBox5", ScrollBox1: "GroupBox4" };
// Described on the page by a text of their own, not by a title.
const mitEigenerBeschreibung = new Set(["StringGrid1", "ListBox1", "StringGrid2"]);

const escape = (text) =>
  text.replace(/&/g, "&amp;").replace(/</g, "&lt;").replace(/>/g, "&gt;").replace(/"/g, "&quot;");

const site = process.argv[2];
if (site === undefined) {
  console.error("usage: node tools/hilfe_titel.mjs SITE");
  process.exit(2);
}
const seite = join(site, "index.html");
const { default: ladeStrangwerk } = await import(pathToFileURL(join(site, "js", "strangwerk.js")).href);
// Given the module's bytes, the loader fetches nothing, which it could not
// from a file in node.
const modul = await ladeStrangwerk({ wasmBinary: await readFile(join(site, "js", "strangwerk.wasm")) });

let html = await readFile(seite, "utf8");
for (const { name, text } of modul.Strangwerk.hilfeTexte()) {
  if (mitEigenerBeschreibung.has(name)) continue;
  const kennung = `id="${aufDerSeite[name] ?? name}"`;
  const stellen = html.split(kennung).length - 1;
  if (stellen !== 1 || html.includes(`${kennung} title=`)) {
    console.error(`${seite}: ${kennung} steht ${stellen}-mal darin oder hat schon einen Titel.`);
    process.exit(1);
  }
  html = html.replace(kennung, `${kennung} title="${escape(text)}"`);
}

// The help dialog's sections from the model, in place of its placeholder:
// a paragraph per line, runs of "- " lines as a list.
const platz = '<div id="Hilfe-Erklaerungen"></div>';
if (html.split(platz).length !== 2) {
  console.error(`${seite}: ${platz} steht nicht genau einmal darin.`);
  process.exit(1);
}
const abschnitte = modul.Strangwerk.hilfeAbschnitte().map(({ titel, text }) => {
  const teile = [`<h3>${escape(titel)}</h3>`];
  let liste = [];
  const listeSchliessen = () => {
    if (liste.length > 0) teile.push(`<ul>${liste.join("")}</ul>`);
    liste = [];
  };
  for (const zeile of text.split("\n")) {
    if (zeile.startsWith("- ")) liste.push(`<li>${escape(zeile.slice(2))}</li>`);
    else {
      listeSchliessen();
      teile.push(`<p>${escape(zeile)}</p>`);
    }
  }
  listeSchliessen();
  return teile.join("\n");
});
html = html.replace(platz, `<div id="Hilfe-Erklaerungen">\n${abschnitte.join("\n")}\n</div>`);
await writeFile(seite, html);
