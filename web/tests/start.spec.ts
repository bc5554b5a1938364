import { expect, test } from "@playwright/test";

test("the page loads the module under its CSP and marks itself ready", async ({ page }) => {
  const fehler: string[] = [];
  page.on("console", (m) => {
    if (m.type() === "error") fehler.push(m.text());
  });
  page.on("pageerror", (e) => fehler.push(e.message));
  await page.goto("./");
  await expect(page.locator("html")).toHaveAttribute("data-bereit", "ja");
  await page.locator("#Aufgabe_1").click();
  await expect(page.locator("#ListBox1 > *").first()).toHaveText("Uv_Max= 6,9V");
  await page.screenshot({ path: "../build/web/test-results/aufgabe1.png", fullPage: true });
  expect(fehler).toEqual([]);
});
