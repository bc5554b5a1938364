// On a phone (360 × 740, touch) and on a desktop: the result comes into view
// after a calculation, Berechnen is near the table, report lines wrap whole,
// the help opens at its start and explains every column, each tooltip opens
// by a tap, and dark mode passes axe as light mode does.
import { readFileSync } from "node:fs";
import path from "node:path";
import AxeBuilder from "@axe-core/playwright";
import type { Page } from "@playwright/test";
import { bericht, expect, test } from "./seite.js";

test.describe.configure({ timeout: 120_000 });

const Telefon = { viewport: { width: 360, height: 740 }, hasTouch: true, isMobile: true };

async function imFenster(seite: Page, auswahl: string): Promise<boolean> {
  return seite.locator(auswahl).evaluate((e) => {
    const r = e.getBoundingClientRect();
    return r.top > -2 && r.bottom < window.innerHeight;
  });
}

// Every report line whose text is wider than its box.
async function abgeschnitteneZeilen(seite: Page): Promise<string[]> {
  return seite
    .locator("#ListBox1 > *")
    .evaluateAll((zeilen) => zeilen.filter((z) => z.scrollWidth > z.clientWidth).map((z) => z.textContent ?? ""));
}

test.describe("on a phone", () => {
  test.use(Telefon);

  test("Berechnen stands right under the input table, before the examples", async ({ seite }) => {
    const [tabelle, beispiele, knopf] = await Promise.all(
      ["#StringGrid1", "#ScrollBox1", "#Berechnen_cmd"].map((a) =>
        seite.locator(a).evaluate((e) => e.getBoundingClientRect().toJSON() as DOMRect),
      ),
    );
    if (tabelle === undefined || beispiele === undefined || knopf === undefined) throw new Error("missing");
    expect(knopf.bottom).toBeLessThan(beispiele.top);
    expect(knopf.bottom - tabelle.bottom).toBeLessThan(740 / 2);
    await seite.locator("#Aufgabe30_36").tap();
    await expect(seite.locator("#ListBox1 > *")).toHaveCount(11);
  });

  test("the input table fits 360 px; the output table keeps its row labels in view", async ({ seite }) => {
    const breite = await seite.locator("#StringGrid1").evaluate((t) => t.getBoundingClientRect().right);
    expect(breite).toBeLessThanOrEqual(360);
    await seite.locator("#Aufgabe_1").tap();
    const box = seite.locator(".ergebnisse .rollbereich");
    const rollt = await box.evaluate((b) => b.scrollWidth > b.clientWidth);
    if (rollt) {
      await box.evaluate((b) => (b.scrollLeft = b.scrollWidth));
      const links = await seite.locator("#StringGrid2-0-1").evaluate((z) => z.getBoundingClientRect().left);
      const boxLinks = await box.evaluate((b) => b.getBoundingClientRect().left);
      expect(Math.abs(links - boxLinks)).toBeLessThan(2);
    }
  });

  for (const [name, wie] of [
    ["an example", async (s: Page) => s.locator("#Aufgabe_1").tap()],
    [
      "Berechnen",
      async (s: Page) => {
        await s.locator("#Aufgabe_3").tap();
        await s.evaluate(() => window.scrollTo(0, 0));
        await s.locator("#Berechnen_cmd").tap();
      },
    ],
    [
      "an opened file",
      async (s: Page) => {
        const inhalt = readFileSync(path.resolve(import.meta.dirname, "../../tests/datei/dateien/aufgabe_1.strang"));
        await s
          .locator("#Datei-Oeffnen")
          .setInputFiles({ name: "aufgabe_1.strang", mimeType: "application/json", buffer: inhalt });
      },
    ],
  ] as const)
    test(`after ${name} the result area is in view and no report line is cut`, async ({ seite }) => {
      await wie(seite);
      await expect(seite.locator("#ListBox1 > *").first()).not.toHaveText("");
      await expect.poll(() => imFenster(seite, "#Ergebnis-Kurz")).toBe(true);
      expect(await abgeschnitteneZeilen(seite)).toEqual([]);
    });

  test("the longest report lines wrap with their text unchanged", async ({ seite }) => {
    await seite.locator("#Aufgabe30_36").tap();
    await expect(seite.locator("#ListBox1 > *")).toHaveCount(11);
    expect(await abgeschnitteneZeilen(seite)).toEqual([]);
    const zeilen = await bericht(seite);
    expect(zeilen.some((z) => z.startsWith("Zu Verlegender Querschnitt"))).toBe(true);
    const stil = await seite
      .locator("#ListBox1 > *")
      .first()
      .evaluate((z) => getComputedStyle(z).whiteSpace);
    expect(stil).toBe("pre-wrap");
  });

  test("the worked solution's rows stack and no label breaks inside a word", async ({ seite }) => {
    await seite.locator("#Aufgabe_1").tap();
    const erste = seite.locator("#Rechenweg tbody tr").first();
    await expect(erste).toBeVisible();
    const lagen = await erste.evaluate((tr) => {
      const [was, wert] = [tr.children[0], tr.children[1]];
      return { wasUnten: was?.getBoundingClientRect().bottom ?? 0, wertOben: wert?.getBoundingClientRect().top ?? 0 };
    });
    expect(lagen.wertOben).toBeGreaterThanOrEqual(lagen.wasUnten - 1);
    // A label breaks only between words: each of its lines ends at a blank.
    const gebrochen = await seite.locator("#Rechenweg tbody th").evaluateAll((ths) =>
      ths.flatMap((th) => {
        const text = th.textContent ?? "";
        const bereich = document.createRange();
        const woerter: string[] = [];
        const knoten = th.firstChild;
        if (knoten === null || knoten.nodeType !== Node.TEXT_NODE) return [];
        // Each word's letters lie on one line.
        let anfang = 0;
        for (const wort of text.split(" ")) {
          if (wort.length > 1) {
            bereich.setStart(knoten, anfang);
            bereich.setEnd(knoten, anfang + wort.length);
            if (bereich.getClientRects().length > 1) woerter.push(wort);
          }
          anfang += wort.length + 1;
        }
        return woerter;
      }),
    );
    expect(gebrochen).toEqual([]);
  });
});

for (const geraet of [
  { name: "phone", use: Telefon },
  { name: "desktop", use: {} },
])
  test.describe(`help on a ${geraet.name}`, () => {
    test.use(geraet.use);

    test("opens at its start with the focus on its heading and explains every column", async ({ seite }) => {
      await seite.locator("#Hilfe-Oeffnen").click();
      const hilfe = seite.locator("#Hilfe");
      await expect(hilfe).toBeVisible();
      await expect(seite.locator("#Hilfe-Titel")).toBeFocused();
      expect(await hilfe.evaluate((d) => d.scrollTop)).toBe(0);
      await expect(seite.locator("#Hilfe-Titel")).toBeInViewport();
      const text = (await hilfe.textContent()) ?? "";
      for (const wort of ["Ampere", "Länge in m", "cosPhi", "Iw in A", "Ibl in A", "Iges*m", "Iges²", "Uv_Max"])
        expect(text, wort).toContain(wort);
      for (const wort of ["Pv_Max", "cos φ", "Nennstrom", "Achtung", "Nachweis", "Gleichzeitigkeitsfaktor"])
        expect(text, wort).toContain(wort);
      await seite.keyboard.press("Escape");
      await expect(hilfe).toBeHidden();
      await seite.keyboard.press("F1");
      await expect(seite.locator("#Hilfe-Titel")).toBeFocused();
    });

    test("every tooltip has an i button that opens the same text", async ({ seite }) => {
      const titel = await seite
        .locator("header [title], main [title]")
        .evaluateAll((es) => es.map((e) => e.getAttribute("title") ?? ""));
      expect(titel.length).toBeGreaterThan(10);
      const knoepfe = seite.locator(".erklaerung-knopf");
      await expect(knoepfe).toHaveCount(titel.length);
      const gezeigt: string[] = [];
      for (let i = 0; i < titel.length; ++i) {
        const knopf = knoepfe.nth(i);
        await expect(knopf).toHaveAccessibleName("Erklärung");
        const ziel = seite.locator(`#${(await knopf.getAttribute("aria-controls")) ?? ""}`);
        await expect(ziel).toBeHidden();
        await knopf.click();
        await expect(knopf).toHaveAttribute("aria-expanded", "true");
        await expect(ziel).toBeVisible();
        gezeigt.push((await ziel.textContent()) ?? "");
        await knopf.click();
        await expect(ziel).toBeHidden();
      }
      expect(gezeigt.sort()).toEqual(titel.sort());
    });
  });

async function schwere(seite: Page): Promise<string[]> {
  const ergebnis = await new AxeBuilder({ page: seite }).analyze();
  return ergebnis.violations
    .filter((v) => v.impact === "serious" || v.impact === "critical")
    .map((v) => `${v.id}: ${v.nodes.map((n) => n.target.join(" ")).join(", ")}`);
}

for (const farben of ["light", "dark"] as const)
  test(`axe in ${farben} mode, with a result, a Nachweis, an open explanation and the help`, async ({
    seite,
  }, info) => {
    await seite.emulateMedia({ colorScheme: farben });
    await seite.locator("#Aufgabe_1").click();
    await expect(seite.locator("#Leitungsbild")).toBeVisible();
    await seite.locator(".erklaerung-knopf").first().click();
    await seite.locator("#StringGrid1-1-1").fill("5");
    await expect(seite.locator("#Veraltet")).toBeVisible();
    expect(await schwere(seite)).toEqual([]);
    await seite.screenshot({ path: info.outputPath(`seite-${farben}.png`), fullPage: false });
    await seite.locator("#Hilfe-Oeffnen").click();
    await expect(seite.locator("#Hilfe")).toBeVisible();
    expect(await schwere(seite)).toEqual([]);
  });
