// The printed sheet's layout, read from the PDF with pdftotext: a table's
// head repeats on every page the table spans, and no heading stands alone at
// the foot of a page.
import { execFileSync } from "node:child_process";
import { mkdtemp, rm, writeFile } from "node:fs/promises";
import os from "node:os";
import path from "node:path";
import type { Page } from "@playwright/test";
import { expect, test } from "./seite.js";

test.describe.configure({ timeout: 90_000 });

// The sheet is printed with a change that its own listener applies once the
// page has laid the sheet out for print (printing lays it out anew); the
// pages come back as lists of their non-empty lines.
async function gedruckt(seite: Page, einrichten: (wert: string[]) => void, wert: string[]): Promise<string[][]> {
  await seite.evaluate(einrichten, wert);
  const ordner = await mkdtemp(path.join(os.tmpdir(), "strangwerk-druckbild-"));
  try {
    const pdf = path.join(ordner, "blatt.pdf");
    await writeFile(pdf, await seite.pdf({ preferCSSPageSize: true }));
    const text = execFileSync("pdftotext", [pdf, "-"], { encoding: "utf8" });
    return text
      .split("\f")
      .map((s) =>
        s
          .split("\n")
          .map((z) => z.trim())
          .filter((z) => z !== ""),
      )
      .filter((s) => s.length > 0);
  } finally {
    await rm(ordner, { recursive: true, force: true });
  }
}

test("the output table's head repeats on every page its rows reach", async ({ seite }) => {
  await seite.locator("#Aufgabe_1").click();
  await expect(seite.locator("#ListBox1 > *").first()).not.toHaveText("");
  // Tall rows make the table span pages.
  const seiten = await gedruckt(seite, () => {
    window.addEventListener(
      "beforeprint",
      () => {
        const tabelle = Array.from(document.querySelectorAll("#Blatt h2")).find(
          (h) => h.textContent === "Ausgabetabelle",
        )?.nextElementSibling as HTMLElement | null;
        for (const tr of Array.from(tabelle?.querySelectorAll("tbody tr") ?? []))
          (tr as HTMLElement).style.height = "100mm";
      },
      { once: true },
    );
  }, []);
  const mitZeilen = seiten.filter((s) => s.some((z) => z.endsWith(" A*m") && !z.startsWith("Iges")));
  expect(mitZeilen.length).toBeGreaterThan(1);
  for (const seite_ of mitZeilen) expect(seite_, seite_.join(" | ")).toContain("Iw in A");
});

test("a heading never ends a page, for a heading of the sheet and of its worked solution", async ({ seite }) => {
  await seite.locator("#Aufgabe_1").click();
  await expect(seite.locator("#Leitungsbild")).toBeVisible();
  // The sheet's heading "Ausgabetabelle", and the third of the worked
  // solution's (its second group of steps).
  for (const [auswahl, nummer] of [
    ["#Blatt > h2", "3"],
    ["#Blatt h3", "2"],
  ] as const) {
    // A spacer on a page of its own leaves room for the heading, not for
    // what follows it.
    const seiten = await gedruckt(
      seite,
      ([auswahl = "", nummer = ""]) => {
        window.addEventListener(
          "beforeprint",
          () => {
            const platz = document.createElement("div");
            platz.style.cssText = "break-before: page; height: 250mm";
            document.querySelectorAll(auswahl)[Number(nummer)]?.before(platz);
          },
          { once: true },
        );
      },
      [auswahl, nummer],
    );
    const ueberschriften = await seite
      .locator("#Blatt h2, #Blatt h3")
      .evaluateAll((hs) => hs.map((h) => h.textContent ?? ""));
    expect(ueberschriften).toContain("Ausgabetabelle");
    for (const [n, s] of seiten.slice(0, -1).entries())
      expect(ueberschriften, `page ${n + 1} ends with a heading: ${s.join(" | ")}`).not.toContain(s.at(-1));
  }
});
