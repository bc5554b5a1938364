// The web page's figures beside their goals, in Debian's Chromium against
// the built site on a local server of its own:
// - a first visit with an empty cache: every response from the start of the
//   navigation until data-bereit, each body compressed with gzip -9, summed;
// - a click on "Aufgabe: 1" until the report is painted, from the click
//   handler's start to a message posted in the next animation frame: the
//   first click after data-bereit, then the median of nine more that
//   alternate "Aufgabe: 2" and "Aufgabe: 1".
//   node web/tools/messen.mjs <site folder>
import { chromium } from "@playwright/test";
import { spawn } from "node:child_process";
import { gzipSync } from "node:zlib";
import { chromiumFlags, chromiumPfad } from "./chromium.mjs";

const site = process.argv[2] ?? "build/web/site";
const port = 8383;
const url = `http://127.0.0.1:${port}/`;

const server = spawn("python3", ["-m", "http.server", String(port), "--bind", "127.0.0.1", "--directory", site], {
  stdio: "ignore",
});

async function warten() {
  for (let i = 0; i < 100; ++i) {
    try {
      if ((await fetch(url)).ok) return;
    } catch {
      // not yet listening
    }
    await new Promise((r) => setTimeout(r, 100));
  }
  throw new Error("server did not start");
}

function zeile(name, wert, ziel, einheit) {
  console.log(`${name.padEnd(44)} ${wert.toFixed(1).padStart(8)} ${einheit} / goal <= ${ziel} ${einheit}`);
}

// Milliseconds from the click handler's start until a message posted in the
// animation frame after it arrives.
async function klick(page, id) {
  return page.evaluate(
    (knopfId) =>
      new Promise((fertig) => {
        const knopf = document.getElementById(knopfId);
        let anfang = 0;
        const messen = () => {
          anfang = performance.now();
          requestAnimationFrame(() => {
            const kanal = new MessageChannel();
            kanal.port1.onmessage = () => fertig(performance.now() - anfang);
            kanal.port2.postMessage(0);
          });
        };
        knopf.addEventListener("click", messen, { capture: true, once: true });
        knopf.click();
      }),
    id,
  );
}

const browser = await chromium.launch({
  executablePath: chromiumPfad,
  args: chromiumFlags,
});
try {
  await warten();
  const page = await browser.newPage();
  const antworten = [];
  let bereit = false;
  page.on("response", (r) => {
    if (!bereit) antworten.push(r);
  });
  await page.goto(url);
  await page.locator("html[data-bereit=ja]").waitFor();
  bereit = true;
  let summe = 0;
  for (const r of antworten) {
    const koerper = await r.body().catch(() => Buffer.alloc(0));
    summe += gzipSync(koerper, { level: 9 }).length;
  }
  zeile(`first visit, ${antworten.length} responses, gzip -9 each`, summe / 1024, 150, "KB");
  zeile('first click on "Aufgabe: 1" until painted', await klick(page, "Aufgabe_1"), 50, "ms");
  const spaeter = [];
  for (let i = 0; i < 9; ++i) spaeter.push(await klick(page, i % 2 === 0 ? "Aufgabe_2" : "Aufgabe_1"));
  spaeter.sort((a, b) => a - b);
  zeile("median of the next nine clicks", spaeter[4], 16, "ms");
} finally {
  await browser.close();
  server.kill();
}
