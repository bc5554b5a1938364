// Share by link, title and notes, and the plain summary: a copied link opens
// the same calculation in a fresh page, a bad link changes nothing,
// "#uebung=" opens an exercise, and on a phone the summary is in view after
// each calculation.
import { readFileSync } from "node:fs";
import path from "node:path";
import type { Page } from "@playwright/test";
import { bericht, expect, meldungBestaetigen, test } from "./seite.js";

const dateien = path.resolve(import.meta.dirname, "../../tests/datei/dateien");

async function stand(seite: Page): Promise<{ felder: string[]; bericht: string[] }> {
  const felder = await seite
    .locator("main input, main select, #Titel, #Notizen")
    .evaluateAll((e) =>
      e.map((x) =>
        x instanceof HTMLInputElement && x.type === "radio" ? String(x.checked) : (x as HTMLInputElement).value,
      ),
    );
  return { felder, bericht: await bericht(seite) };
}

const base64url = (bytes: Buffer): string => bytes.toString("base64url");

test.describe("share by link", () => {
  test.beforeEach(async ({ context }) => {
    await context.grantPermissions(["clipboard-read", "clipboard-write"]);
  });

  test("a copied link opens the same inputs, title and notes in a fresh page, and leaves the address", async ({
    seite,
    browser,
  }) => {
    await seite.locator("#Aufgabe30_36").click();
    await seite.locator("#Titel").fill("Halle 3");
    await seite.locator("#Notizen").fill("UV 2\nGeprüft");
    await seite.locator("#Link-Kopieren").click();
    await expect(seite.locator("#Datei-Status")).toHaveText("Der Link ist in der Zwischenablage.");
    const link = await seite.evaluate(() => navigator.clipboard.readText());
    expect(link).toMatch(/^http:\/\/127\.0\.0\.1:\d+\/#datei=[A-Za-z0-9_-]+$/);
    // The fragment holds exactly the bytes "Speichern" writes.
    const laden = seite.waitForEvent("download");
    await seite.locator("#Datei-Speichern").click();
    const gespeichert = readFileSync(await (await laden).path());
    expect(link.split("#datei=")[1]).toBe(base64url(gespeichert));
    expect(gespeichert.toString()).toContain('"titel": "Halle 3"');
    const vorher = await stand(seite);

    // The sheet's head and "Alles kopieren" start with the title and the notes.
    await seite.evaluate(() => window.dispatchEvent(new Event("beforeprint")));
    await expect(seite.locator("#Blatt .blattkopf .titel")).toHaveText("Halle 3");
    await expect(seite.locator("#Blatt .blattnotizen")).toHaveText("UV 2\nGeprüft");
    const kurz = await seite.locator("#Ergebnis-Kurz li").allTextContents();
    expect(await seite.locator("#Blatt .blattkurz li").allTextContents()).toEqual(kurz);
    await seite.locator("#Kopieren-Alles").click();
    await expect.poll(() => seite.evaluate(() => navigator.clipboard.readText())).toMatch(/^Halle 3, /);
    const kopiert = (await seite.evaluate(() => navigator.clipboard.readText())).split("\n");
    expect(kopiert.slice(1, 3)).toEqual(["UV 2", "Geprüft"]);

    const zweite = await browser.newPage();
    await zweite.goto(link.replace("/#", "/index.html#"));
    await expect(zweite.locator("#Datei-Status")).toHaveText("Geöffnet: Link");
    expect(await stand(zweite)).toEqual(vorher);
    expect(await zweite.evaluate(() => location.hash)).toBe("");
    await expect(zweite.locator("#Ergebnis-Kurz li").first()).toContainText("Zu verlegender Querschnitt:");
    await zweite.close();
  });

  const schlecht: [string, string][] = [
    ["no base64url", "#datei=YWI="],
    ["characters outside base64url", "#datei=a+b/"],
    ["no JSON inside", `#datei=${base64url(Buffer.from("Ampere;Länge"))}`],
    ["no line file inside", `#datei=${base64url(Buffer.from("{}"))}`],
  ];
  const meldungen: Record<string, string> = {
    "no base64url": "Der Link enthält keine gültige Strangwerk-Datei.",
    "characters outside base64url": "Der Link enthält keine gültige Strangwerk-Datei.",
    "no JSON inside": "Die Datei „Link“ lässt sich nicht öffnen. Die Datei ist kein gültiges JSON (Fehler bei Byte 1).",
    "no line file inside": "Die Datei „Link“ lässt sich nicht öffnen. Das Feld „format“ fehlt.",
  };
  for (const [fall, fragment] of schlecht)
    test(`a bad link changes nothing: ${fall}`, async ({ seite }) => {
      await seite.locator("#Aufgabe_1").click();
      const vorher = await stand(seite);
      await seite.goto(`./${fragment}`);
      expect(await meldungBestaetigen(seite)).toBe(meldungen[fall]);
      expect(await stand(seite)).toEqual(vorher);
      expect(await seite.evaluate(() => location.hash)).toBe("");
    });

  test("a link over changed inputs of a file asks first; Abbrechen keeps them", async ({ seite }) => {
    const datei = readFileSync(path.join(dateien, "aufgabe_1.strang"));
    await seite
      .locator("#Datei-Oeffnen")
      .setInputFiles({ name: "a.strang", mimeType: "application/json", buffer: datei });
    await expect(seite.locator("#Datei-Status")).toHaveText("Geöffnet: a.strang");
    await seite.locator("#Edit_U").fill("231");
    await seite.locator("#Edit_U").blur();
    const vorher = await stand(seite);
    await seite.goto(`./#datei=${base64url(readFileSync(path.join(dateien, "ueberlauf.strang")))}`);
    await expect(seite.locator("#Datei-Frage")).toBeVisible();
    await seite.locator("#Datei-Frage-Abbrechen").click();
    expect(await stand(seite)).toEqual(vorher);
  });

  test("#uebung= opens that exercise; a bad level or number shows the command line's message", async ({ seite }) => {
    await seite.goto("./#uebung=pruefung:17");
    await expect(seite.locator("#Uebung-Stufe")).toHaveValue("pruefung");
    await expect(seite.locator("#Uebung-Nummer")).toHaveValue("17");
    await expect(seite.locator("#Uebung-Pruefen")).toBeEnabled();
    await expect(seite.locator("#Uebung-Meldung")).toHaveText("");
    expect(await seite.evaluate(() => location.hash)).toBe("");

    for (const [fragment, meldung] of [
      ["leicht:3", "Die Stufe „leicht“ gibt es nicht; möglich sind einstieg, uebung und pruefung."],
      [
        "uebung:017",
        "Die Nummer „017“ ist ungültig. Die Nummer besteht nur aus Ziffern, von 1 bis 999999, ohne führende Null.",
      ],
      ["uebung", "„uebung“ hat keinen Doppelpunkt. Erwartet wird STUFE:NUMMER, etwa „uebung:17“."],
    ]) {
      await seite.goto(`./#uebung=${fragment}`);
      await expect(seite.locator("#Uebung-Meldung")).toHaveText(meldung ?? "");
    }
    // A section's anchor stays an anchor.
    await seite.goto("./#nachweis-titel");
    expect(await seite.evaluate(() => location.hash)).toBe("#nachweis-titel");
  });
});

test.describe("on a phone", () => {
  test.use({ viewport: { width: 360, height: 740 }, hasTouch: true, isMobile: true });

  async function kurzImBlick(seite: Page): Promise<void> {
    const kurz = seite.locator("#Ergebnis-Kurz");
    await expect(kurz.locator("li").first()).toContainText("Zu verlegender Querschnitt:");
    await expect(kurz).toBeInViewport({ ratio: 1 });
  }

  test("the summary is in view after a task, an own calculation, an opened file and a link", async ({ seite }) => {
    await seite.locator("#Aufgabe_1").tap();
    await kurzImBlick(seite);
    // Outside the report's list, before it.
    expect(await seite.locator("#ListBox1 #Ergebnis-Kurz").count()).toBe(0);
    expect(
      await seite.evaluate(
        () =>
          (document.getElementById("Ergebnis-Kurz")?.compareDocumentPosition(document.getElementById("ListBox1")!) ??
            0) & Node.DOCUMENT_POSITION_FOLLOWING,
      ),
    ).toBeTruthy();
    await expect(seite.locator("#Ergebnis-Kurz li").nth(1)).toHaveText("Sicherung: 20 A");

    await seite.locator("#Edit_U").scrollIntoViewIfNeeded();
    await seite.locator("#Edit_U").fill("400");
    await seite.locator("#Berechnen_cmd").tap();
    await kurzImBlick(seite);

    await seite.evaluate(() => window.scrollTo(0, 0));
    const datei = readFileSync(path.join(dateien, "aufgabe_1.strang"));
    await seite
      .locator("#Datei-Oeffnen")
      .setInputFiles({ name: "a.strang", mimeType: "application/json", buffer: datei });
    await expect(seite.locator("#Datei-Status")).toHaveText("Geöffnet: a.strang");
    await kurzImBlick(seite);

    await seite.evaluate(() => window.scrollTo(0, 0));
    await seite.goto(`./#datei=${base64url(datei)}`);
    await expect(seite.locator("#Datei-Status")).toHaveText("Geöffnet: Link");
    await kurzImBlick(seite);
  });
});
