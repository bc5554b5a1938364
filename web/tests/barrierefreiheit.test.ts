// axe-core finds no serious or critical violation, at start, after a task,
// with a message open and with the help open.
import AxeBuilder from "@axe-core/playwright";
import type { Page } from "@playwright/test";
import { expect, test } from "./seite.js";

// axe over the whole worked solution takes a while on a busy machine.
test.describe.configure({ timeout: 120_000 });

async function schwere(seite: Page): Promise<string[]> {
  const ergebnis = await new AxeBuilder({ page: seite }).analyze();
  return ergebnis.violations
    .filter((v) => v.impact === "serious" || v.impact === "critical")
    .map((v) => `${v.id}: ${v.nodes.map((n) => n.target.join(" ")).join(", ")}`);
}

test("at start", async ({ seite }) => {
  expect(await schwere(seite)).toEqual([]);
});

test("after a task, with the worked solution and the out-of-date note", async ({ seite }) => {
  await seite.locator("#Aufgabe_1").click();
  await expect(seite.locator("#Leitungsbild")).toBeVisible();
  expect(await schwere(seite)).toEqual([]);
  await seite.locator("#StringGrid1-1-1").fill("5");
  await expect(seite.locator("#Veraltet")).toBeVisible();
  expect(await schwere(seite)).toEqual([]);
});

test("with a message and with the help open", async ({ seite }) => {
  await seite.locator("#Berechnen_cmd").click();
  await expect(seite.locator("#Meldung")).toBeVisible();
  expect(await schwere(seite)).toEqual([]);
  await seite.locator("#Meldung-OK").click();
  await seite.locator("#Hilfe-Oeffnen").click();
  await expect(seite.locator("#Hilfe")).toBeVisible();
  expect(await schwere(seite)).toEqual([]);
});

test.describe("on a phone", () => {
  test.use({ viewport: { width: 360, height: 740 } });
  test("after a task", async ({ seite }) => {
    await seite.locator("#Aufgabe_3").click();
    expect(await schwere(seite)).toEqual([]);
  });
});
