// The page's test fixture: a fresh page, ready for input, that fails the test
// on any script error or error message in the console; and small helpers to
// read what the user sees.
import { expect, test as basis, type Locator, type Page } from "@playwright/test";

export const test = basis.extend<{ seite: Page }>({
  seite: async ({ page }, use) => {
    const fehler: string[] = [];
    page.on("pageerror", (e) => fehler.push(e.message));
    page.on("console", (m) => {
      if (m.type() === "error") fehler.push(m.text());
    });
    await page.goto("./");
    await expect(page.locator("html")).toHaveAttribute("data-bereit", "ja");
    await use(page);
    expect(fehler, "script errors on the page").toEqual([]);
  },
});

export { expect };

export const zelle = (page: Page, spalte: number, zeile: number): Locator =>
  page.locator(`#StringGrid1-${spalte}-${zeile}`);

export const ausgabezelle = (page: Page, spalte: number, zeile: number): Locator =>
  page.locator(`#StringGrid2-${spalte}-${zeile}`);

export async function bericht(page: Page): Promise<string[]> {
  return page.locator("#ListBox1 > *").evaluateAll((zeilen) => zeilen.map((z) => z.textContent ?? ""));
}

// Rows 0..zeilen of the output table, columns 0..4, as their textContent.
export async function ausgabe(page: Page, zeilen: number): Promise<string[][]> {
  return page.evaluate((n) => {
    const gitter: string[][] = [];
    for (let r = 0; r <= n; ++r) {
      const reihe: string[] = [];
      for (let c = 0; c <= 4; ++c) reihe.push(document.getElementById(`StringGrid2-${c}-${r}`)?.textContent ?? "?");
      gitter.push(reihe);
    }
    return gitter;
  }, zeilen);
}

// The ids of the rows that carry hidden, in both tables.
export async function verborgeneZeilen(page: Page, tabelle: "StringGrid1" | "StringGrid2"): Promise<number[]> {
  return page
    .locator(`#${tabelle} tbody tr`)
    .evaluateAll((reihen) => reihen.flatMap((r, i) => (r.hasAttribute("hidden") ? [i + 1] : [])));
}

// Text of the open message, then closes it with OK.
export async function meldungBestaetigen(page: Page): Promise<string> {
  const dialog = page.locator("#Meldung");
  await expect(dialog).toBeVisible();
  const text = (await page.locator("#Meldung-Text").textContent()) ?? "";
  await page.locator("#Meldung-OK").click();
  return text;
}

export async function keineMeldung(page: Page): Promise<void> {
  try {
    await expect(page.locator("#Meldung")).not.toBeVisible();
  } catch (fehler) {
    // Names the message that stayed open.
    throw new Error(`open message: ${await page.locator("#Meldung-Text").textContent()}`, { cause: fehler });
  }
}
