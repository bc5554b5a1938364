// On a phone's screen of 360 × 740: no horizontal scrolling of the page, and
// every control can be reached, seen and hit.
import { expect, test } from "./seite.js";

test.use({ viewport: { width: 360, height: 740 }, hasTouch: true, isMobile: true });

const Bedienelemente = "main input:not([type=hidden]), main select, main button, header button";

async function keinQuerscrollen(seite: import("@playwright/test").Page): Promise<void> {
  const breiten = await seite.evaluate(() => ({
    dokument: document.documentElement.scrollWidth,
    fenster: document.documentElement.clientWidth,
  }));
  expect(breiten.dokument).toBeLessThanOrEqual(breiten.fenster);
}

test("the page does not scroll sideways, at start and after a task", async ({ seite }) => {
  await keinQuerscrollen(seite);
  await seite.locator("#Aufgabe_3").tap();
  await expect(seite.locator("#ListBox1 > *").first()).toHaveText("Uv_Max= 6,9V");
  await keinQuerscrollen(seite);
});

test("every control is reachable on screen, at least 44 px tall, and is what a tap there hits", async ({ seite }) => {
  await seite.locator("#AnzahlLeitungenRadio-5").tap();
  const ids = await seite.locator(Bedienelemente).evaluateAll((es) => es.map((e) => e.id));
  expect(ids.length).toBeGreaterThan(40);
  for (const id of ids) {
    const element = seite.locator(`#${id}`);
    await element.scrollIntoViewIfNeeded();
    const box = await element.boundingBox();
    expect(box, id).not.toBeNull();
    if (box === null) continue;
    expect(box.x, id).toBeGreaterThanOrEqual(0);
    expect(box.x + box.width, id).toBeLessThanOrEqual(360);
    // A radio button is hit through its label, which is its touch target.
    const ziel = await element.evaluate((e) => {
      const flaeche = e.closest("label") ?? e;
      const r = flaeche.getBoundingClientRect();
      const treffer = document.elementFromPoint(r.left + r.width / 2, r.top + r.height / 2);
      return { hoehe: r.height, getroffen: treffer !== null && flaeche.contains(treffer) };
    });
    expect(ziel.getroffen, `${id} is covered`).toBe(true);
    expect(ziel.hoehe, `${id} is too small to tap`).toBeGreaterThanOrEqual(44);
  }
});

test("a task computes with taps alone and the results fit the screen", async ({ seite }) => {
  await seite.locator("#Aufgabe30_36").tap();
  await expect(seite.locator("#ListBox1 > *")).toHaveCount(11);
  await seite.locator("#StringGrid2").scrollIntoViewIfNeeded();
  await keinQuerscrollen(seite);
});
