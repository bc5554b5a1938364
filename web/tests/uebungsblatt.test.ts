// The sheets for a class as the browser prints them, read back with
// pdftotext page by page: the task sheet's head with its fields, a line
// drawing per task, several tasks a page and none split; a task taller than a
// page starts on a new one; the solution sheet has no head.
import { execFileSync } from "node:child_process";
import { mkdtempSync, rmSync } from "node:fs";
import os from "node:os";
import path from "node:path";
import type { Page } from "@playwright/test";
import { expect, test } from "./seite.js";

test.describe.configure({ timeout: 90_000 });

const zusammen = (text: string): string => text.replace(/\s+/g, " ").trim();

async function seiten(seite: Page): Promise<string[]> {
  const ordner = mkdtempSync(path.join(os.tmpdir(), "strangwerk-uebungsblatt-"));
  try {
    const pdf = path.join(ordner, "blatt.pdf");
    await seite.pdf({ path: pdf, preferCSSPageSize: true });
    return execFileSync("pdftotext", [pdf, "-"], { encoding: "utf8" })
      .split("\f")
      .map(zusammen)
      .filter((s) => s !== "");
  } finally {
    rmSync(ordner, { recursive: true, force: true });
  }
}

async function blatt(seite: Page, knopf: string, stufe: string, nummer: number, anzahl: number): Promise<void> {
  await seite.evaluate(() => (window.print = () => undefined));
  await seite.locator("#Uebung-Stufe").selectOption(stufe);
  await seite.locator("#Uebung-Nummer").fill(String(nummer));
  await seite.locator("#Uebung-Anzahl").fill(String(anzahl));
  await seite.locator(knopf).click();
  // The exercise module may still be loading when the button is clicked; on
  // a machine of two busy cores that takes longer than an assertion's 5 s.
  await expect(seite.locator("#Uebungsblatt .blattaufgabe")).toHaveCount(anzahl, { timeout: 30_000 });
}

// Each task's first words and its last question's, as the sheet holds them.
const aufgabenEnden = (seite: Page): Promise<[string, string][]> =>
  seite
    .locator("#Uebungsblatt .blattaufgabe")
    .evaluateAll((teile) =>
      teile.map((t) => [
        (t.querySelector("p")?.textContent ?? "").slice(0, 40),
        (t.querySelector("li:last-child")?.textContent ?? "").slice(0, 30),
      ]),
    );

// The page each task lies on, after checking its start and end share it.
function seitenDerAufgaben(gedruckt: string[], enden: [string, string][]): number[] {
  return enden.map(([anfang, ende]) => {
    const seite = gedruckt.findIndex((s) => s.includes(zusammen(anfang)));
    expect(seite, anfang).toBeGreaterThanOrEqual(0);
    expect(gedruckt[seite], ende).toContain(zusammen(ende));
    return seite;
  });
}

test("the task sheet: the head's fields, a drawing per task, several tasks a page, none split", async ({ seite }) => {
  await blatt(seite, "#Uebung-Aufgabenblatt", "einstieg", 1, 8);
  await expect(seite.locator("#Uebungsblatt svg.leitungsbild")).toHaveCount(8);
  // Two loads: each drawing beside its task's words.
  await expect(seite.locator("#Uebungsblatt .blattaufgabe-kopf.breit")).toHaveCount(0);
  await expect(seite.locator("#Uebungsblatt .antwortfeld .schreiblinie").first()).toBeAttached();
  const gedruckt = await seiten(seite);
  expect(gedruckt.length).toBeGreaterThanOrEqual(2);
  expect(gedruckt[0]?.startsWith("Aufgabenblatt Einstieg 1–8 Name: Klasse: Datum:")).toBe(true);
  expect(gedruckt.slice(1).join(" ")).not.toContain("Name:");
  const nummern = seitenDerAufgaben(gedruckt, await aufgabenEnden(seite));
  expect([...nummern].sort((a, b) => a - b)).toEqual(nummern);
  expect(nummern.some((n, i) => nummern.indexOf(n) !== i)).toBe(true);
  // The drawing's texts are printed with each task.
  expect(gedruckt.join(" ")).toContain("Einspeisung U = ");
});

test("a task taller than a page starts on a new one", async ({ seite }) => {
  // Answer fields this high make every task of its ten questions taller than A4.
  // A sheet of its own: the page's policy allows no inline style.
  await seite.evaluate(() => {
    const stil = new CSSStyleSheet();
    stil.replaceSync(".antwortfeld { min-height: 30mm !important; }");
    document.adoptedStyleSheets = [...document.adoptedStyleSheets, stil];
  });
  await blatt(seite, "#Uebung-Aufgabenblatt", "einstieg", 1, 2);
  await expect(seite.locator("#Uebungsblatt .blattaufgabe.lang")).toHaveCount(2);
  const gedruckt = await seiten(seite);
  const [erste, zweite] = (await aufgabenEnden(seite)).map(([anfang]) =>
    gedruckt.findIndex((s) => s.includes(zusammen(anfang))),
  );
  // Not under the head, and the second not under the first's end.
  expect(erste).toBe(1);
  expect(gedruckt[0]).toBe("Aufgabenblatt Einstieg 1–2 Name: Klasse: Datum:");
  expect(zweite).toBeGreaterThan(erste ?? 0);
  const titel = await seite.locator("#Uebungsblatt h2").allTextContents();
  expect(gedruckt[zweite ?? 0]?.startsWith(titel[1] ?? "?")).toBe(true);
});

test("a drawing of many loads goes under the task's words, the page wide", async ({ seite }) => {
  await blatt(seite, "#Uebung-Aufgabenblatt", "pruefung", 1, 1);
  await expect(seite.locator("#Uebungsblatt .leitungsbild line").first()).toBeAttached();
  await expect(seite.locator("#Uebungsblatt .blattaufgabe-kopf.breit")).toHaveCount(1);
  const gedruckt = await seiten(seite);
  expect(gedruckt).toHaveLength(1);
  expect(gedruckt[0]).toContain("ja nein");
});

test("the solution sheet: no head, each task's answers kept together", async ({ seite }) => {
  await blatt(seite, "#Uebung-Loesungsblatt", "pruefung", 1, 6);
  const gedruckt = await seiten(seite);
  const alles = gedruckt.join(" ");
  expect(alles.startsWith("Lösungsblatt Prüfung 1–6")).toBe(true);
  expect(alles).not.toContain("Name:");
  await expect(seite.locator("#Uebungsblatt svg")).toHaveCount(0);
  const titel = await seite.locator("#Uebungsblatt h2").allTextContents();
  const letzte = await seite
    .locator("#Uebungsblatt .blattaufgabe")
    .evaluateAll((teile) => teile.map((t) => t.querySelector("li:last-child strong")?.textContent ?? ""));
  titel.forEach((t, i) => {
    const seite = gedruckt.findIndex((s) => s.includes(`${t} `));
    expect(seite, t).toBeGreaterThanOrEqual(0);
    expect(gedruckt[seite]).toContain(zusammen(letzte[i] ?? "?"));
  });
});
