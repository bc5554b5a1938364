// The line file on the page: opening through the file input or by dropping
// it, saving as a download in the same format, the desktop's messages for a
// bad file (nothing changes then) and its question before changed inputs
// are replaced.
import { readFileSync } from "node:fs";
import path from "node:path";
import type { Page } from "@playwright/test";
import { ausgabe, bericht, expect, keineMeldung, meldungBestaetigen, test } from "./seite.js";

// Two pages and several files in a test: on a loaded machine that takes a while.
test.describe.configure({ timeout: 90_000 });

const dateien = path.resolve(import.meta.dirname, "../../tests/datei/dateien");
const datei = (name: string): Buffer => readFileSync(path.join(dateien, name));

// Every input and every result the page shows.
async function stand(seite: Page): Promise<{ felder: string[]; bericht: string[]; ausgabe: string[][] }> {
  const felder = await seite
    .locator("main input, main select")
    .evaluateAll((e) =>
      e.map((x) =>
        x instanceof HTMLInputElement && x.type === "radio" ? String(x.checked) : (x as HTMLInputElement).value,
      ),
    );
  return { felder, bericht: await bericht(seite), ausgabe: await ausgabe(seite, 6) };
}

// The report and the output table as `strangwerk --bericht` prints them.
async function alsBericht(seite: Page): Promise<string> {
  const zeilen = Number(await seite.locator("#StringGrid1 tbody tr:not([hidden])").count());
  const gitter = (await ausgabe(seite, zeilen)).map((r) => r.join("\t"));
  return [...(await bericht(seite)), "", ...gitter].join("\n") + "\n";
}

async function oeffnen(seite: Page, name: string, inhalt: Buffer): Promise<void> {
  await seite.locator("#Datei-Oeffnen").setInputFiles({ name, mimeType: "application/json", buffer: inhalt });
}

// Opens a sound file and waits until it is open; the messages its
// calculation raised (an overflowing line has some) are closed.
async function geoeffnet(seite: Page, name: string, inhalt: Buffer): Promise<string[]> {
  await oeffnen(seite, name, inhalt);
  await expect(seite.locator("#Datei-Status")).toHaveText(`Geöffnet: ${name}`);
  const meldungen: string[] = [];
  while (await seite.locator("#Meldung").isVisible()) meldungen.push(await meldungBestaetigen(seite));
  return meldungen;
}

async function speichern(seite: Page): Promise<{ name: string; inhalt: Buffer }> {
  const laden = seite.waitForEvent("download");
  await seite.locator("#Datei-Speichern").click();
  const download = await laden;
  return { name: download.suggestedFilename(), inhalt: readFileSync(await download.path()) };
}

for (const name of ["aufgabe_1", "ueberlauf"]) {
  test(`${name}.strang opens with the desktop's results and saves again to the same inputs`, async ({
    seite,
    browser,
  }) => {
    const meldungen = await geoeffnet(seite, `${name}.strang`, datei(`${name}.strang`));
    expect(await alsBericht(seite)).toBe(datei(`${name}.bericht`).toString("utf8"));
    await expect(seite).toHaveTitle(new RegExp(`^${name}\\.strang – Strangwerk`));
    const vorher = await stand(seite);

    const gespeichert = await speichern(seite);
    expect(gespeichert.name).toBe(`${name}.strang`);
    expect(JSON.parse(gespeichert.inhalt.toString("utf8"))).toEqual(
      JSON.parse(datei(`${name}.strang`).toString("utf8")),
    );
    await expect(seite.locator("#Datei-Status")).toHaveText(`Gespeichert: ${name}.strang`);

    const neu = await browser.newPage();
    await neu.goto("./");
    await expect(neu.locator("html")).toHaveAttribute("data-bereit", "ja");
    expect(await geoeffnet(neu, gespeichert.name, gespeichert.inhalt)).toEqual(meldungen);
    expect(await stand(neu)).toEqual(vorher);
    // Saved once more, the text is the same to the byte.
    expect((await speichern(neu)).inhalt.equals(gespeichert.inhalt)).toBe(true);
    await neu.close();
  });
}

// The Nachweis's own inputs travel through the file: opened, they count as
// saved, and the download holds them again.
test("a file's object nachweis opens and saves again", async ({ seite }) => {
  const nachweis = {
    abschaltzeit: 1,
    anordnung: 0,
    ia: "",
    leitertemperatur: 0,
    schutzleiter: "1,5",
    schutzorgan: 2,
    stromkreise: 3,
    zv: "0,35",
  };
  const mit = { ...JSON.parse(datei("aufgabe_1.strang").toString("utf8")), nachweis };
  await geoeffnet(seite, "nachweis.strang", Buffer.from(JSON.stringify(mit, null, 4)));
  expect(await alsBericht(seite)).toBe(datei("aufgabe_1.bericht").toString("utf8"));
  await expect(seite).toHaveTitle(/^nachweis\.strang – Strangwerk/);
  const gespeichert = await speichern(seite);
  expect(JSON.parse(gespeichert.inhalt.toString("utf8"))).toEqual(mit);
});

test("without a file the download is Leitung.strang, and it opens to the same inputs", async ({ seite }) => {
  await seite.locator("#Aufgabe_3").click();
  await seite.locator("#Edit_U").fill("231,5");
  const vorher = await stand(seite);
  const gespeichert = await speichern(seite);
  expect(gespeichert.name).toBe("Leitung.strang");
  await seite.locator("#AllesLoeschen1").click();
  // Cleared, the inputs differ from the file they went to.
  await oeffnen(seite, gespeichert.name, gespeichert.inhalt);
  await expect(seite.locator("#Datei-Frage-Text")).toHaveText(
    "Die Eingaben wurden gegenüber „Leitung.strang“ geändert.",
  );
  await seite.locator("#Datei-Frage-Verwerfen").click();
  await expect(seite.locator("#Datei-Status")).toHaveText("Geöffnet: Leitung.strang");
  await keineMeldung(seite);
  const nachher = await stand(seite);
  // Opening calculates the inputs, as the desktop does.
  expect(nachher.felder).toEqual(vorher.felder);
  expect(nachher.bericht).not.toEqual([]);
});

const schlecht: [string, () => Buffer, string][] = [
  ["kaputt.strang", () => Buffer.from("Ampere;Länge"), "Die Datei ist kein gültiges JSON (Fehler bei Byte 1)."],
  [
    "neuere_version.strang",
    () => datei("neuere_version.strang"),
    "Die Datei hat die Formatversion 2; dieses Programm liest Dateien bis Version 1. Eine neuere Version von Strangwerk kann sie öffnen.",
  ],
  ["leer.strang", () => Buffer.alloc(0), "Die Datei ist kein gültiges JSON (Fehler bei Byte 1)."],
  ["objektlos.strang", () => Buffer.from("{}"), "Das Feld „format“ fehlt."],
  [
    "nachweis.strang",
    () =>
      Buffer.from(
        JSON.stringify({ ...JSON.parse(datei("aufgabe_1.strang").toString("utf8")), nachweis: { stromkreise: 21 } }),
      ),
    "Das Feld „nachweis.stromkreise“ muss zwischen 1 und 20 liegen, nicht 21.",
  ],
  [
    "gross.strang",
    () => Buffer.alloc(1024 * 1024 + 1, 0x20),
    "Die Datei ist größer als 1 MiB; eine Strangwerk-Datei ist viel kleiner.",
  ],
];

test("a bad file shows the desktop's message and changes nothing", async ({ seite }) => {
  await seite.locator("#Aufgabe_2").click();
  await seite.locator("#Edit_Verluste").fill("2,5");
  const vorher = await stand(seite);
  const titel = await seite.title();
  for (const [name, inhalt, grund] of schlecht) {
    await oeffnen(seite, name, inhalt());
    expect(await meldungBestaetigen(seite)).toBe(`Die Datei „${name}“ lässt sich nicht öffnen. ${grund}`);
    expect(await stand(seite), name).toEqual(vorher);
    await expect(seite.locator("#Datei-Status")).toHaveText("");
    expect(await seite.title()).toBe(titel);
  }
});

// Drops a file on the page as a browser does.
async function ablegen(seite: Page, name: string, inhalt: Buffer): Promise<void> {
  const daten = await seite.evaluateHandle(
    ([n, bytes]) => {
      const d = new DataTransfer();
      d.items.add(new File([new Uint8Array(bytes)], n));
      return d;
    },
    [name, [...inhalt]] as const,
  );
  await seite.locator("main").dispatchEvent("dragover", { dataTransfer: daten });
  await seite.locator("main").dispatchEvent("drop", { dataTransfer: daten });
}

test("a file dropped on the page opens; a bad one shows its message", async ({ seite }) => {
  await ablegen(seite, "aufgabe_1.strang", datei("aufgabe_1.strang"));
  await expect(seite.locator("#Datei-Status")).toHaveText("Geöffnet: aufgabe_1.strang");
  await keineMeldung(seite);
  expect(await alsBericht(seite)).toBe(datei("aufgabe_1.bericht").toString("utf8"));
  const vorher = await stand(seite);
  await ablegen(seite, "neuere_version.strang", datei("neuere_version.strang"));
  expect(await meldungBestaetigen(seite)).toContain("Die Datei hat die Formatversion 2");
  expect(await stand(seite)).toEqual(vorher);
});

test("changed inputs from a file are asked about before another file replaces them", async ({ seite }) => {
  await geoeffnet(seite, "aufgabe_1.strang", datei("aufgabe_1.strang"));
  await seite.locator("#Edit_U").fill("240");
  await seite.locator("#Berechnen_cmd").click();
  await expect(seite).toHaveTitle(/^aufgabe_1\.strang\* – /);
  const geaendert = await stand(seite);

  const frage = seite.locator("#Datei-Frage");
  await oeffnen(seite, "ueberlauf.strang", datei("ueberlauf.strang"));
  await expect(frage).toBeVisible();
  await expect(seite.locator("#Datei-Frage-Text")).toHaveText(
    "Die Eingaben wurden gegenüber „aufgabe_1.strang“ geändert.",
  );
  await expect(seite.locator("#Datei-Frage-Zusatz")).toHaveText("Sollen die Änderungen gespeichert werden?");
  await seite.keyboard.press("Escape");
  await expect(frage).not.toBeVisible();
  expect(await stand(seite)).toEqual(geaendert);

  await oeffnen(seite, "ueberlauf.strang", datei("ueberlauf.strang"));
  const laden = seite.waitForEvent("download");
  await seite.locator("#Datei-Frage-Speichern").click();
  const download = await laden;
  expect(download.suggestedFilename()).toBe("aufgabe_1.strang");
  expect(readFileSync(await download.path()).toString("utf8")).toContain('"spannung": "240"');
  await expect(seite.locator("#Datei-Status")).toHaveText("Geöffnet: ueberlauf.strang");
  while (await seite.locator("#Meldung").isVisible()) await meldungBestaetigen(seite);
  expect(await alsBericht(seite)).toBe(datei("ueberlauf.bericht").toString("utf8"));

  // Unchanged inputs are not asked about; "Verwerfen" opens without saving.
  await geoeffnet(seite, "aufgabe_1.strang", datei("aufgabe_1.strang"));
  await seite.locator("#AnzahlLeitungenRadio-0").check();
  await oeffnen(seite, "ueberlauf.strang", datei("ueberlauf.strang"));
  await seite.locator("#Datei-Frage-Verwerfen").click();
  await expect(seite.locator("#Datei-Status")).toHaveText("Geöffnet: ueberlauf.strang");
});
