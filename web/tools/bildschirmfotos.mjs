// Screenshots of the built page after "Aufgabe: 1", as a phone (360 × 740)
// and a desktop (1280 × 800) show it, for the README.
//   node tools/bildschirmfotos.mjs <site url> <folder>
import { chromium } from "@playwright/test";
import { chromiumFlags, chromiumPfad } from "./chromium.mjs";

const [url = "http://127.0.0.1:8080/", ziel = "../docs"] = process.argv.slice(2);

const browser = await chromium.launch({
  executablePath: chromiumPfad,
  args: chromiumFlags,
});
try {
  for (const [name, viewport, ganz] of [
    ["web-telefon.png", { width: 360, height: 740 }, false],
    ["web-desktop.png", { width: 1280, height: 800 }, false],
  ]) {
    const page = await browser.newPage({ viewport, deviceScaleFactor: name.includes("telefon") ? 2 : 1 });
    await page.goto(url);
    await page.locator("html[data-bereit=ja]").waitFor();
    await page.locator("#Aufgabe_1").click();
    await page.locator("#ListBox1 > *").first().waitFor();
    await page.evaluate(() => window.scrollTo(0, 0));
    if (name.includes("telefon")) await page.locator("#ausgabe-titel").evaluate((e) => e.scrollIntoView());
    await page.screenshot({ path: `${ziel}/${name}`, fullPage: ganz });
    await page.close();
  }
} finally {
  await browser.close();
}
