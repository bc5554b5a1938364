// Copy: the clipboard's text and HTML, as the desktop's "Bearbeiten" entries
// put them there.
import { readFileSync } from "node:fs";
import path from "node:path";
import type { Page } from "@playwright/test";
import { expect, test } from "./seite.js";

test.beforeEach(async ({ context }) => {
  await context.grantPermissions(["clipboard-read", "clipboard-write"]);
});

async function zwischenablage(seite: Page): Promise<{ text: string; html: string }> {
  return seite.evaluate(async () => {
    const [eintrag] = await navigator.clipboard.read();
    const lesen = async (art: string): Promise<string> =>
      eintrag?.types.includes(art) ? (await eintrag.getType(art)).text() : "";
    return { text: await lesen("text/plain"), html: await lesen("text/html") };
  });
}

test("the report, the output table and everything after a task", async ({ seite }) => {
  await seite.locator("#Aufgabe_1").click();
  await seite.locator("#Kopieren-Bericht").click();
  await expect(seite.locator("#Kopieren-Status")).toHaveText("In die Zwischenablage kopiert.");
  const bericht = await zwischenablage(seite);
  expect(bericht.text.split("\n")).toEqual(await seite.locator("#ListBox1 > *").allTextContents());

  await seite.locator("#Kopieren-Tabelle").click();
  await expect.poll(async () => (await zwischenablage(seite)).text).toContain("Iges     A");
  const tabelle = await zwischenablage(seite);
  expect(tabelle.text.split("\n")[0]).toBe("\tIw in A\tIbl in A\tIges     A\tIges*m  A*m");
  expect(tabelle.text.split("\n")[1]).toBe("1. Leitung\t4 A\t0 A\t20A\t100 A*m");
  expect(tabelle.text.split("\n")).toHaveLength(5);
  expect(tabelle.html).toContain('<th style="white-space:pre">Iges     A</th>');
  expect(tabelle.html).toContain('<td style="white-space:pre">100 A*m</td>');

  await seite.locator("#Kopieren-Alles").click();
  await expect.poll(async () => (await zwischenablage(seite)).text).toContain("Eingaben");
  const alles = await zwischenablage(seite);
  const zeilen = alles.text.split("\n");
  expect(zeilen[0]).toMatch(/^Neue Berechnung, \d\d\.\d\d\.\d{4}$/);
  expect(zeilen).toContain("Stromart\tWechselstrom");
  expect(zeilen).toContain("Umgebungstemperatur\t30 °C");
  expect(zeilen).toContain("Pv = 52,0428571428571 W");
  expect(zeilen).toContain("Ausgabetabelle");
  expect(alles.html).toContain("<h3>Bericht</h3>");
});

test("everything before any calculation: the note, no output table", async ({ seite }) => {
  await seite.locator("#Kopieren-Alles").click();
  await expect.poll(async () => (await zwischenablage(seite)).text).toContain("Noch nicht berechnet.");
  const alles = await zwischenablage(seite);
  expect(alles.text).not.toContain("Ausgabetabelle");
  expect(alles.html).toContain('<p style="color:#c00000"><b>Noch nicht berechnet.</b></p>');
});

test("everything after opening a file is headed with the file's name, as the printed sheet is", async ({ seite }) => {
  const name = "aufgabe_1.strang";
  const buffer = readFileSync(path.resolve(import.meta.dirname, "../../tests/datei/dateien", name));
  await seite.locator("#Datei-Oeffnen").setInputFiles({ name, mimeType: "application/json", buffer });
  await expect(seite.locator("#Datei-Status")).toHaveText(`Geöffnet: ${name}`);
  await seite.locator("#Kopieren-Alles").click();
  await expect.poll(async () => (await zwischenablage(seite)).text).toContain("Ausgabetabelle");
  const alles = await zwischenablage(seite);
  expect(alles.text.split("\n")[0]).toMatch(/^aufgabe_1\.strang, \d\d\.\d\d\.\d{4}$/);
  expect(alles.html).toContain("<h2>aufgabe_1.strang, ");
  await seite.evaluate(() => window.dispatchEvent(new Event("beforeprint")));
  await expect(seite.locator("#Blatt .titel")).toHaveText(name);
});

test("everything carries the Nachweis after the output table", async ({ seite }) => {
  await seite.locator("#Aufgabe30_25").click();
  await seite.locator("#Kopieren-Alles").click();
  await expect.poll(async () => (await zwischenablage(seite)).text).toContain("Nachweis");
  const alles = await zwischenablage(seite);
  const zeilen = alles.text.split("\n");
  expect(zeilen.indexOf("Nachweis")).toBeGreaterThan(zeilen.indexOf("Ausgabetabelle"));
  expect(zeilen).toContain("Belastbarkeit\tIb = 52,6 A\tIz = 60 A\terfüllt");
  expect(zeilen).toContain("Abschaltbedingung\tIk = –\tIa = 250 A\tnicht geprüft: Zv fehlt");
  expect(zeilen).toContain("Nachweis nicht erfüllt – Empfehlung: 25 mm², 63 A");
  expect(alles.html).toContain("<h3>Nachweis</h3>");
});
