// Writes the service worker of a built site: the list of every file of the
// site with a revision hash of its content, in front of the compiled worker.
//   node tools/vorrat.mjs <site folder> <compiled worker>
import { createHash } from "node:crypto";
import { readdir, readFile, writeFile } from "node:fs/promises";
import path from "node:path";

const [site, arbeiter] = process.argv.slice(2);
if (site === undefined || arbeiter === undefined) {
  console.error("usage: node tools/vorrat.mjs <site folder> <compiled worker>");
  process.exit(2);
}

const eintraege = await readdir(site, { recursive: true, withFileTypes: true });
const dateien = eintraege
  .filter((e) => e.isFile())
  .map((e) => path.relative(site, path.join(e.parentPath, e.name)).split(path.sep).join("/"))
  .filter((p) => p !== "sw.js")
  .sort();

const vorrat = [];
for (const pfad of dateien) {
  const inhalt = await readFile(path.join(site, pfad));
  vorrat.push([pfad, createHash("sha256").update(inhalt).digest("hex").slice(0, 16)]);
}
const koerper = await readFile(arbeiter, "utf8");
await writeFile(path.join(site, "sw.js"), `const VORRAT = ${JSON.stringify(vorrat)};\n${koerper}`);
console.log(`sw.js: ${vorrat.length} files precached`);
