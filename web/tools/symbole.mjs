// Renders the page's icon (favicon.svg) as the PNG icons of the web app
// manifest, with Debian's Chromium; run once when the icon changes.
//   node tools/symbole.mjs
import { chromium } from "@playwright/test";
import { readFile } from "node:fs/promises";
import { chromiumFlags, chromiumPfad } from "./chromium.mjs";

const svg = await readFile(new URL("../favicon.svg", import.meta.url), "utf8");
const browser = await chromium.launch({ executablePath: chromiumPfad, args: chromiumFlags });
try {
  for (const groesse of [192, 512]) {
    const page = await browser.newPage({ viewport: { width: groesse, height: groesse } });
    await page.setContent(
      `<body style="margin:0">${svg.replace("<svg ", `<svg width="${groesse}" height="${groesse}" `)}</body>`,
    );
    await page.screenshot({
      path: new URL(`../symbole/strangwerk-${groesse}.png`, import.meta.url).pathname,
      omitBackground: true,
    });
    await page.close();
  }
} finally {
  await browser.close();
}
