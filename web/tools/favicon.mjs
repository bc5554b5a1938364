// Writes favicon.ico from the 192 px icon: an ICO file whose one image is
// that PNG, which every current browser reads.
//   node tools/favicon.mjs
import { readFile, writeFile } from "node:fs/promises";

const png = await readFile(new URL("../symbole/strangwerk-192.png", import.meta.url));
const kopf = Buffer.alloc(6 + 16);
kopf.writeUInt16LE(0, 0); // reserved
kopf.writeUInt16LE(1, 2); // icon
kopf.writeUInt16LE(1, 4); // one image
kopf.writeUInt8(192, 6); // width
kopf.writeUInt8(192, 7); // height
kopf.writeUInt8(0, 8); // no palette
kopf.writeUInt8(0, 9);
kopf.writeUInt16LE(1, 10); // colour planes
kopf.writeUInt16LE(32, 12); // bits per pixel
kopf.writeUInt32LE(png.length, 14);
kopf.writeUInt32LE(kopf.length, 18);
await writeFile(new URL("../favicon.ico", import.meta.url), Buffer.concat([kopf, png]));
