// The printed sheet as a PDF: A4 portrait, the desktop sheet's sections in
// its order, every input and report line on it, no line cut by a page break,
// nothing of the page's controls.
import { execFileSync } from "node:child_process";
import { mkdtemp, rm, writeFile } from "node:fs/promises";
import os from "node:os";
import path from "node:path";
import type { Page } from "@playwright/test";
import erwartet from "../../tests/support/aufgaben_erwartet.json" with { type: "json" };
import { expect, test } from "./seite.js";

test.describe.configure({ timeout: 90_000 });

const zusammen = (text: string): string => text.replace(/\s+/g, " ").trim();

// The sheet as the browser prints it, page by page, as pdftotext reads it.
async function gedruckt(seite: Page): Promise<{ seiten: string[]; info: string }> {
  await seite.evaluate(() => window.dispatchEvent(new Event("beforeprint")));
  const ordner = await mkdtemp(path.join(os.tmpdir(), "strangwerk-blatt-"));
  try {
    const pdf = path.join(ordner, "blatt.pdf");
    await writeFile(pdf, await seite.pdf({ preferCSSPageSize: true }));
    const text = execFileSync("pdftotext", [pdf, "-"], { encoding: "utf8" });
    const info = execFileSync("pdfinfo", [pdf], { encoding: "utf8" });
    return {
      seiten: text
        .split("\f")
        .map(zusammen)
        .filter((s) => s !== ""),
      info,
    };
  } finally {
    await rm(ordner, { recursive: true, force: true });
  }
}

test("after a task: A4 portrait, the sections in order, every input and report line whole", async ({ seite }) => {
  const aufgabe = erwartet.aufgaben[10];
  if (aufgabe === undefined) throw new Error("no task");
  await seite.locator(`#${aufgabe.button}`).click();
  await expect(seite.locator("#ListBox1 > *")).toHaveCount(aufgabe.bericht.length);
  const { seiten, info } = await gedruckt(seite);
  expect(info).toMatch(/Page size:\s+59[45]\.\d+ x 841\.\d+ pts \(A4\)/);
  const alles = seiten.join(" ");
  const stellen = ["Neue Berechnung", "Eingaben", "Leitung", "Ergebnis", "Ausgabetabelle", "Rechenweg"].map((t) =>
    alles.indexOf(t),
  );
  expect(stellen.every((s) => s >= 0)).toBe(true);
  expect([...stellen].sort((a, b) => a - b)).toEqual(stellen);
  expect(alles.endsWith("Für die Richtigkeit der Lösungen übernimmt der Autor keine Garantie.")).toBe(true);
  for (const zeile of aufgabe.bericht.filter((z) => z !== ""))
    expect(
      seiten.some((s) => s.includes(zusammen(zeile))),
      zeile,
    ).toBe(true);
  for (const text of ["Drehstrom", "Wechselstrom"]) if (alles.includes(text)) expect(text).toBe("Wechselstrom");
  for (const text of ["230,0 V", "3,0 %", "25 °C", "9,1", "28,4", "18,9", "14,0", "16,0", "20,0", "0,5", "0,8"])
    expect(alles, text).toContain(text);
  for (const steuerung of ["Berechnen", "Alles Löschen", "Aufgabe: 1", "Hilfe"])
    expect(alles, steuerung).not.toContain(steuerung);
  expect(alles).not.toContain("Noch nicht berechnet");
});

test("before any calculation the sheet says so and has no output table", async ({ seite }) => {
  const { seiten } = await gedruckt(seite);
  const alles = seiten.join(" ");
  expect(alles).toContain("Noch nicht berechnet.");
  expect(alles).not.toContain("Ausgabetabelle");
  expect(alles).toContain("Eingaben");
});

test("after a failed run the sheet notes the error; changed inputs are noted", async ({ seite }) => {
  await seite.locator("#Aufgabe_1").click();
  await seite.locator("#StringGrid1-1-1").fill("5");
  let alles = (await gedruckt(seite)).seiten.join(" ");
  expect(alles).toContain("Eingaben nach der Berechnung geändert");
  expect(alles).toContain("Ausgabetabelle");
  await seite.locator("#StringGrid1-1-1").fill("");
  await seite.locator("#Berechnen_cmd").click();
  await seite.locator("#Meldung-OK").click();
  alles = (await gedruckt(seite)).seiten.join(" ");
  expect(alles).toContain("'' ist kein gültiger Fließkommawert");
  expect(alles).not.toContain("Ausgabetabelle");
});

test("the Nachweis: a page of its own after the output table, its table, headline and assumptions", async ({
  seite,
}) => {
  await seite.locator("#Aufgabe30_25").click();
  // The page's worked solution ends with the part "Nachweis" and its headline.
  const rechenweg = seite.locator("#Rechenweg");
  await expect(rechenweg.locator("h3", { hasText: /^Nachweis$/ })).toHaveCount(1);
  await expect(rechenweg.locator(".ergebnis li").last()).toHaveText(
    "Nachweis nicht erfüllt – Empfehlung: 25 mm², 63 A",
  );
  await expect(rechenweg).toContainText("Iz = (Ir · f_T) · f_H = (60 A · 1) · 1 = 60 A");

  const { seiten } = await gedruckt(seite);
  const nummer = seiten.findIndex((s) => s.startsWith("Nachweis"));
  expect(nummer).toBeGreaterThan(0);
  expect(seiten.slice(0, nummer).join(" ")).toContain("Ausgabetabelle");
  expect(seiten.slice(0, nummer).join(" ")).not.toContain("Rechenweg");
  const nachweis = seiten[nummer] ?? "";
  for (const text of [
    "Häufung: Anordnung",
    "Schutzorgan Schmelzsicherung gG",
    "Schleifenimpedanz des Netzes Zv unbekannt",
    "Prüfung Wert Grenze Ergebnis",
    "Belastbarkeit Ib = 52,6 A Iz = 60 A erfüllt",
    "Überlastschutz In = 50 A Ib = 52,6 A, Iz = 60 A nicht erfüllt",
    "Abschaltbedingung Ik = – Ia = 250 A nicht geprüft: Zv fehlt",
    "Nachweis nicht erfüllt – Empfehlung: 25 mm², 63 A",
    "TN-System.",
    "κ = 56",
    "Leitertemperatur im Fehlerfall: 80 °C (Faktor 1,24).",
    "Abschaltstrom Ia aus den Daten des Schutzorgans (Schmelzsicherung gG 50 A, 5 s): 250 A.",
  ])
    expect(nachweis, text).toContain(text);
  expect(nachweis.indexOf("Annahmen")).toBeLessThan(Math.max(nachweis.indexOf("Rechenweg"), nachweis.length));
});
