// Before the module is ready the page shows its inputs and takes none; then
// it marks itself ready. Everything comes from the page's own origin.
import { expect, test } from "@playwright/test";

test("the inputs show before the module is ready; input is taken only once it is", async ({ page }) => {
  let freigeben: () => void = () => {};
  const gesperrt = new Promise<void>((r) => (freigeben = r));
  await page.route("**/strangwerk.wasm", async (route) => {
    await gesperrt;
    await route.continue();
  });
  await page.goto("./");
  await expect(page.locator("#Edit_U")).toBeVisible();
  await expect(page.locator("#Edit_U")).toHaveValue("230");
  await expect(page.locator("#StringGrid1-1-1")).toBeVisible();
  await expect(page.locator("#Laden")).toBeVisible();
  await expect(page.locator("html")).not.toHaveAttribute("data-bereit", "ja");
  await expect(page.locator("main")).toHaveAttribute("inert", "");
  freigeben();
  await expect(page.locator("html")).toHaveAttribute("data-bereit", "ja");
  await expect(page.locator("#Laden")).toBeHidden();
  await page.locator("#Aufgabe_2").click();
  await expect(page.locator("#ListBox1 > *").first()).toHaveText("Uv_Max= 6,9V");
});

test("every request goes to the page's own origin, and the start state is the desktop's", async ({ page, baseURL }) => {
  const fremd: string[] = [];
  page.on("request", (r) => {
    if (!r.url().startsWith(baseURL ?? "-") && !r.url().startsWith("data:")) fremd.push(r.url());
  });
  await page.goto("./");
  await expect(page.locator("html")).toHaveAttribute("data-bereit", "ja");
  expect(fremd).toEqual([]);
  const csp = await page.locator('meta[http-equiv="Content-Security-Policy"]').getAttribute("content");
  expect(csp).toContain("script-src 'self' 'wasm-unsafe-eval'");
  await expect(page.locator("#StromArt_ComboBox option")).toHaveText(["Wechselstrom", "Drehstrom"]);
  const arten = await page.locator("#VerlegungsArtComboBox option").allTextContents();
  expect(arten).toHaveLength(6);
  expect(arten[3]).toBe(
    "(NYM, NYMZ, NYMT, NYBUY, NYY,N05VV-U/-R) / B2: im Elektro-Installationsrohr auf der Wand /  Mehradrige Kabel und Mantelleitungen",
  );
  expect(arten[4]).toContain("Abstand zur Wand:<=0,3 * d");
  await expect(page.locator("#Edit_Verluste")).toHaveValue("3,0");
  await expect(page.locator("#VerlusteRadio-0")).toBeChecked();
  await expect(page.locator("#AnzahlLeitungenRadio-2")).toBeChecked();
  await expect(page.locator("#GleichzeitigkeitsFaktor_txt")).toHaveValue("100");
  await expect(page.locator("#TempFaktor_txt")).toHaveValue("1.0");
  await expect(page.locator("#StringGrid2-1-0")).toHaveText("Iw in A");
  await expect(page.locator("#StringGrid2-2-0")).toHaveText("Ibl in A");
  await expect(page.locator("#ListBox1 > *")).toHaveCount(0);
  await expect(page.locator("#Veraltet")).toHaveCount(0);
  await expect(page.locator("#Label3")).toHaveText(
    "Für die Richtigkeit der Lösungen übernimmt der Autor keine Garantie.",
  );
});
