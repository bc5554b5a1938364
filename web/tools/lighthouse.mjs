// Lighthouse's scores for the built site beside those of a page with one
// heading (the floor: what the machine lets even an empty page score), both
// served with gzip by the same tiny server, in Debian's Chromium with the
// page tests' headless flags; Lighthouse's default (mobile) settings. Five
// runs each, alternating, and the median of each score.
//   node web/tools/lighthouse.mjs <site folder>   (STRANGWERK_LIGHTHOUSE_LAEUFE=N: N runs)
// Lighthouse is installed apart from the page's test packages, in
// web/tools/lighthouse/ (npm ci there).
import { execFile } from "node:child_process";
import { mkdtemp, rm, writeFile } from "node:fs/promises";
import os from "node:os";
import path from "node:path";
import { promisify } from "node:util";
import { chromiumFlags, chromiumPfad } from "./chromium.mjs";
import { gzipServer } from "./gzip_server.mjs";

const site = process.argv[2] ?? "build/web/site";
const lighthouse = path.resolve(import.meta.dirname, "lighthouse/node_modules/.bin/lighthouse");
const Laeufe = Number(process.env["STRANGWERK_LIGHTHOUSE_LAEUFE"] ?? 5);
const Ziele = { performance: ">= 95", accessibility: "100", "best-practices": "100" };

const boden = await mkdtemp(path.join(os.tmpdir(), "strangwerk-boden-"));
await writeFile(
  path.join(boden, "index.html"),
  '<!doctype html><html lang="de"><head><meta charset="utf-8">' +
    '<meta name="viewport" content="width=device-width, initial-scale=1">' +
    '<meta name="description" content="Eine Seite mit einer Überschrift.">' +
    '<link rel="icon" href="data:,"><title>Boden</title></head><body><h1>Strangwerk</h1></body></html>\n',
);

const server = [gzipServer(site).listen(8484, "127.0.0.1"), gzipServer(boden).listen(8485, "127.0.0.1")];

async function lauf(url) {
  const { stdout } = await promisify(execFile)(
    lighthouse,
    [
      url,
      "--output=json",
      "--quiet",
      "--only-categories=performance,accessibility,best-practices",
      `--chrome-flags=${chromiumFlags.join(" ")}`,
    ],
    { env: { ...process.env, CHROME_PATH: process.env["CHROME_PATH"] ?? chromiumPfad }, maxBuffer: 1 << 28 },
  );
  const kategorien = JSON.parse(stdout).categories;
  return Object.fromEntries(Object.keys(Ziele).map((k) => [k, Math.round((kategorien[k]?.score ?? 0) * 100)]));
}

const median = (werte) => [...werte].sort((a, b) => a - b)[Math.floor(werte.length / 2)];

try {
  const ergebnisse = { seite: [], boden: [] };
  for (let i = 0; i < Laeufe; ++i) {
    ergebnisse.seite.push(await lauf("http://127.0.0.1:8484/"));
    ergebnisse.boden.push(await lauf("http://127.0.0.1:8485/"));
  }
  for (const [k, ziel] of Object.entries(Ziele)) {
    const seite = ergebnisse.seite.map((e) => e[k]);
    const flach = ergebnisse.boden.map((e) => e[k]);
    console.log(
      `Lighthouse ${k.padEnd(15)} ${String(median(seite)).padStart(4)} / goal ${ziel.padEnd(5)}` +
        `  (runs ${seite.join(" ")}; one-heading page ${median(flach)}, runs ${flach.join(" ")})`,
    );
  }
} finally {
  for (const s of server) s.close();
  await rm(boden, { recursive: true, force: true });
}
