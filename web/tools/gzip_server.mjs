// A tiny static server that compresses every response with gzip, as a
// production server would, for the Lighthouse figures.
//   node web/tools/gzip_server.mjs <folder> <port>
import { createServer } from "node:http";
import { readFile } from "node:fs/promises";
import path from "node:path";
import { gzipSync } from "node:zlib";

const Arten = {
  ".html": "text/html; charset=utf-8",
  ".css": "text/css; charset=utf-8",
  ".js": "text/javascript; charset=utf-8",
  ".wasm": "application/wasm",
  ".json": "application/json",
  ".webmanifest": "application/manifest+json",
  ".svg": "image/svg+xml",
  ".png": "image/png",
  ".ico": "image/x-icon",
};

export function gzipServer(ordner) {
  const wurzel = path.resolve(ordner);
  return createServer(async (anfrage, antwort) => {
    const weg = decodeURIComponent(new URL(anfrage.url ?? "/", "http://x").pathname);
    let datei = path.join(wurzel, weg.endsWith("/") ? `${weg}index.html` : weg);
    if (!datei.startsWith(wurzel + path.sep)) datei = "";
    try {
      const inhalt = await readFile(datei);
      const kopf = {
        "Content-Type": Arten[path.extname(datei)] ?? "application/octet-stream",
        "Cache-Control": "no-cache",
      };
      if (/\bgzip\b/.test(anfrage.headers["accept-encoding"] ?? "")) {
        antwort.writeHead(200, { ...kopf, "Content-Encoding": "gzip", Vary: "Accept-Encoding" });
        antwort.end(gzipSync(inhalt));
      } else {
        antwort.writeHead(200, kopf);
        antwort.end(inhalt);
      }
    } catch {
      antwort.writeHead(404, { "Content-Type": "text/plain; charset=utf-8" });
      antwort.end("Nicht gefunden");
    }
  });
}

if (import.meta.url === `file://${process.argv[1]}`) {
  const [ordner = ".", port = "8484"] = process.argv.slice(2);
  gzipServer(ordner).listen(Number(port), "127.0.0.1");
}
