// The section "Nachweis": its inputs forward to the form while the user
// types, every value carries the command line's exact text, a bad input's
// message stands in place of the results without the message box, and the
// calculation's results are never marked out of date by it.
import { execFileSync } from "node:child_process";
import { existsSync, readFileSync, writeFileSync } from "node:fs";
import path from "node:path";
import AxeBuilder from "@axe-core/playwright";
import type { Page } from "@playwright/test";
import erwartet from "../../tests/support/aufgaben_erwartet.json" with { type: "json" };
import { bericht, expect, keineMeldung, test } from "./seite.js";

const Schluessel = erwartet.aufgaben[0]?.nachweis.map(([schluessel]) => schluessel) ?? [];

// Every key's data-wert, in the page's order of elements.
async function werte(seite: Page): Promise<[string, string][]> {
  return seite
    .locator("[id^='Nachweis-Wert-']")
    .evaluateAll((es) => es.map((e) => [e.id.slice("Nachweis-Wert-".length), e.getAttribute("data-wert") ?? "?"]));
}

const wert = (seite: Page, schluessel: string) => seite.locator(`#Nachweis-Wert-${schluessel}`);

// The status words of the four checks, in the table's order.
async function status(seite: Page): Promise<string[]> {
  return seite.locator("#Nachweis-Pruefungen tbody td:last-child").allTextContents();
}

test("the inputs start at their defaults with the items of the form, and no value before a calculation", async ({
  seite,
}) => {
  const optionen = (id: string) =>
    seite.locator(`#${id} option`).evaluateAll((os) => os.map((o) => [(o as HTMLOptionElement).value, o.textContent]));
  expect(await optionen("Nachweis-Anordnung")).toEqual([
    ["0", "Gebündelt, in Rohr oder Kanal, auf oder in der Wand"],
    ["1", "Einlagig auf Wand oder Boden"],
    ["2", "Einlagig unter der Decke"],
    ["3", "Einlagig auf gelochter Kabelwanne"],
    ["4", "Einlagig auf Kabelleiter oder Kabelpritsche"],
  ]);
  expect(await optionen("Nachweis-Schutzorgan")).toEqual([
    ["0", "Schmelzsicherung gG"],
    ["1", "LS-Schalter B"],
    ["2", "LS-Schalter C"],
    ["3", "LS-Schalter D"],
  ]);
  expect(await optionen("Nachweis-Abschaltzeit")).toEqual([
    ["0", "automatisch"],
    ["1", "0,4 s"],
    ["2", "5 s"],
  ]);
  expect(await optionen("Nachweis-Leitertemperatur")).toEqual([
    ["0", "20 °C"],
    ["1", "80 °C (Faktor 1,24)"],
  ]);
  for (const [id, vorgabe] of [
    ["Nachweis-Anordnung", "0"],
    ["Nachweis-Stromkreise", "1"],
    ["Nachweis-Schutzorgan", "0"],
    ["Nachweis-Abschaltzeit", "0"],
    ["Nachweis-Zv", ""],
    ["Nachweis-Schutzleiter", ""],
    ["Nachweis-Leitertemperatur", "1"],
    ["Nachweis-Ia", ""],
  ] as const) {
    await expect(seite.locator(`#${id}`), id).toHaveValue(vorgabe);
    await expect(seite.locator(`label[for='${id}']`), id).toBeVisible();
  }
  expect(await werte(seite)).toEqual(Schluessel.map((s) => [s, ""]));
  await expect(seite.locator("#Nachweis-Meldung")).toHaveText("");
  await expect(seite.locator("#Nachweis-Ergebnis")).toHaveText("");
  await expect(seite.locator("#Nachweis-Ergebnisse")).toBeHidden();
});

test("after each example task every value is the command line's text, shown with its unit", async ({ seite }) => {
  for (const aufgabe of erwartet.aufgaben) {
    await seite.locator(`#${aufgabe.button}`).click();
    await expect.poll(() => bericht(seite), aufgabe.caption).toEqual(aufgabe.bericht);
    expect(await werte(seite), aufgabe.caption).toEqual(aufgabe.nachweis.map(([s, w]) => [s, w]));
    for (const [schluessel, text, einheit] of aufgabe.nachweis)
      if (text !== "" && /^-?\d+(,\d+)?$/.test(text ?? ""))
        await expect(wert(seite, schluessel ?? ""), `${aufgabe.caption} ${schluessel}`).toHaveText(
          einheit === "" ? (text ?? "") : `${text} ${einheit}`,
        );
    const erfuellt = aufgabe.nachweis.find(([s]) => s === "Erfuellt")?.[1];
    await expect(seite.locator("#Nachweis-Ergebnis")).toHaveAttribute("data-erfuellt", erfuellt ?? "?");
    await expect(seite.locator("#Nachweis-Ergebnis")).not.toHaveText("");
  }
  await keineMeldung(seite);
});

test("„Aufgabe: 30.25“ fails the overload protection and recommends 25 mm² with 63 A", async ({ seite }) => {
  await seite.locator("#Aufgabe30_25").click();
  const ergebnis = seite.locator("#Nachweis-Ergebnis");
  await expect(ergebnis).toHaveText("Nachweis nicht erfüllt – Empfehlung: 25 mm², 63 A");
  await expect(ergebnis).toHaveAttribute("data-erfuellt", "nein");
  expect(await seite.locator("#Nachweis-Pruefungen tbody th").allTextContents()).toEqual([
    "Belastbarkeit",
    "Überlastschutz",
    "Verlust",
    "Abschaltbedingung",
  ]);
  expect(await status(seite)).toEqual(["erfüllt", "nicht erfüllt", "erfüllt", "nicht geprüft: Zv fehlt"]);
  // gG 50 A above 32 A: 5 s, Ia = 250 A, ZsMax = 230 V / 250 A.
  for (const [schluessel, text] of [
    ["Iz", "60"],
    ["In", "50"],
    ["Abschaltzeit", "5"],
    ["Ia", "250"],
    ["ZsMax", "0,92"],
    ["Zs", ""],
    ["Abschaltbedingung", ""],
    ["EmpfehlungQuerschnitt", "25"],
    ["EmpfehlungNennstrom", "63"],
  ] as const)
    await expect(wert(seite, schluessel), schluessel).toHaveAttribute("data-wert", text);
  // Colour as well as words: a failed check is drawn apart from a passed one.
  const farben = await seite
    .locator("#Nachweis-Pruefungen tbody td:last-child")
    .evaluateAll((zellen) => zellen.map((z) => getComputedStyle(z).color));
  expect(farben[0]).not.toEqual(farben[1]);
  expect(farben[0]).toEqual(farben[2]);
});

test("the Nachweis follows its inputs while typing and never marks the results out of date", async ({ seite }) => {
  await seite.locator("#Aufgabe30_25").click();
  const vorher = await bericht(seite);
  await seite.locator("#Nachweis-Zv").pressSequentially("0,2");
  // Zs = 0,2 Ω + R_Schleife = 0,338 Ω, Ik = 680 A against Ia = 250 A.
  await expect(wert(seite, "Abschaltbedingung")).toHaveAttribute("data-wert", "ja");
  expect((await status(seite))[3]).toBe("erfüllt");
  await seite.locator("#Nachweis-Stromkreise").fill("2");
  await expect(wert(seite, "Haeufungsfaktor")).toHaveAttribute("data-wert", "0,8");
  await seite.locator("#Nachweis-Schutzorgan").selectOption("2");
  await expect(wert(seite, "Ia")).toHaveAttribute("data-wert", "500");
  await seite.locator("#Nachweis-Abschaltzeit").selectOption("1");
  await expect(wert(seite, "Abschaltzeit")).toHaveAttribute("data-wert", "0,4");
  await seite.locator("#Nachweis-Ia").fill("400");
  await expect(wert(seite, "Ia")).toHaveAttribute("data-wert", "400");
  await seite.locator("#Nachweis-Schutzleiter").fill("10");
  await expect(wert(seite, "Schutzleiter")).toHaveAttribute("data-wert", "10");
  const warm = await wert(seite, "RSchleife").getAttribute("data-wert");
  await seite.locator("#Nachweis-Leitertemperatur").selectOption("0");
  await expect(wert(seite, "RSchleife")).not.toHaveAttribute("data-wert", warm ?? "");
  await expect(seite.locator("#Veraltet")).toHaveCount(0);
  await expect(seite.locator("body")).not.toHaveClass(/veraltet/);
  expect(await bericht(seite)).toEqual(vorher);
  await keineMeldung(seite);
});

test("the keyboard reaches every input in order and a choice by arrow key updates the Nachweis", async ({ seite }) => {
  await seite.locator("#Aufgabe30_25").click();
  await seite.locator("#Nachweis-Anordnung").focus();
  const reihe = ["Nachweis-Anordnung"];
  for (let i = 0; i < 7; ++i) {
    await seite.keyboard.press("Tab");
    reihe.push(await seite.evaluate(() => document.activeElement?.id ?? ""));
  }
  expect(reihe).toEqual([
    "Nachweis-Anordnung",
    "Nachweis-Stromkreise",
    "Nachweis-Schutzorgan",
    "Nachweis-Abschaltzeit",
    "Nachweis-Ia",
    "Nachweis-Zv",
    "Nachweis-Schutzleiter",
    "Nachweis-Leitertemperatur",
  ]);
  await seite.locator("#Nachweis-Stromkreise").focus();
  await seite.keyboard.press("Control+A");
  await seite.keyboard.type("3");
  await expect(wert(seite, "Haeufungsfaktor")).toHaveAttribute("data-wert", "0,7");
  await seite.locator("#Nachweis-Schutzorgan").focus();
  await seite.keyboard.press("ArrowDown");
  await expect(seite.locator("#Nachweis-Schutzorgan")).toHaveValue("1");
  await expect(seite.locator("#Nachweis-Pruefungen tbody th").first()).toHaveText("Belastbarkeit");
});

for (const [text, meldung] of [
  ["-1", "Die Schleifenimpedanz Zv darf nicht negativ sein."],
  ["x", "Zv: 'x' ist kein gültiger Fließkommawert."],
] as const)
  test(`a bad Zv „${text}“ shows its message in place of the results, without the message box`, async ({ seite }) => {
    await seite.locator("#Aufgabe30_25").click();
    const vorher = await bericht(seite);
    const zv = seite.locator("#Nachweis-Zv");
    await zv.fill(text);
    await expect(seite.locator("#Nachweis-Meldung")).toHaveText(meldung);
    await expect(seite.locator("#Nachweis-Meldung")).toBeVisible();
    await expect(zv).toHaveAttribute("aria-invalid", "true");
    await expect(seite.locator("#Nachweis-Ergebnisse")).toBeHidden();
    expect(await werte(seite)).toEqual(Schluessel.map((s) => [s, ""]));
    await keineMeldung(seite);
    expect(await bericht(seite)).toEqual(vorher);
    await zv.fill("");
    await expect(seite.locator("#Nachweis-Meldung")).toHaveText("");
    await expect(zv).not.toHaveAttribute("aria-invalid", /.*/);
    await expect(seite.locator("#Nachweis-Ergebnis")).toHaveText("Nachweis nicht erfüllt – Empfehlung: 25 mm², 63 A");
  });

test("a bad input's message stands also before a calculation, and a calculation keeps it", async ({ seite }) => {
  await seite.locator("#Nachweis-Stromkreise").fill("21");
  const meldung = "Die Anzahl der Stromkreise muss eine ganze Zahl von 1 bis 20 sein.";
  await expect(seite.locator("#Nachweis-Meldung")).toHaveText(meldung);
  await expect(seite.locator("#Nachweis-Stromkreise")).toHaveAttribute("aria-invalid", "true");
  await seite.locator("#Aufgabe30_25").click();
  await expect(seite.locator("#ListBox1 > *").first()).not.toHaveText("");
  await expect(seite.locator("#Nachweis-Meldung")).toHaveText(meldung);
  await expect(seite.locator("#Nachweis-Ergebnisse")).toBeHidden();
  // An Anordnung of single layers does not fit method A2.
  await seite.locator("#Nachweis-Stromkreise").fill("4");
  await seite.locator("#Nachweis-Anordnung").selectOption("1");
  await expect(seite.locator("#Nachweis-Meldung")).toHaveText(
    "Die Anordnung „Einlagig auf Wand oder Boden“ gilt nur für die Verlegearten C und E.",
  );
  await expect(seite.locator("#Nachweis-Anordnung")).toHaveAttribute("aria-invalid", "true");
  await keineMeldung(seite);
});

test("an example task and clearing leave the Nachweis's inputs as they are", async ({ seite }) => {
  await seite.locator("#Nachweis-Zv").fill("0,3");
  await seite.locator("#Nachweis-Schutzorgan").selectOption("2");
  await seite.locator("#Aufgabe_1").click();
  await seite.locator("#AllesLoeschen2").click();
  await expect(seite.locator("#Nachweis-Zv")).toHaveValue("0,3");
  await expect(seite.locator("#Nachweis-Schutzorgan")).toHaveValue("2");
  await expect(seite.locator("#Nachweis-Ergebnisse")).toBeHidden();
  expect(await werte(seite)).toEqual(Schluessel.map((s) => [s, ""]));
});

test.describe("on a phone", () => {
  test.use({ viewport: { width: 360, height: 740 }, hasTouch: true, isMobile: true });

  test("the filled section fits without sideways scrolling", async ({ seite }) => {
    await seite.locator("#Aufgabe30_25").tap();
    await seite.locator("#Nachweis-Zv").fill("0,25");
    await seite.locator("#Nachweis-Ergebnis").scrollIntoViewIfNeeded();
    const breiten = await seite.evaluate(() => {
      const abschnitt = document.querySelector("section.nachweis");
      const zuBreit = Array.from(abschnitt?.querySelectorAll("*") ?? [])
        .filter((e) => e.getBoundingClientRect().right > document.documentElement.clientWidth + 0.5)
        .map((e) => e.id || e.tagName);
      const { scrollWidth: dokument, clientWidth: fenster } = document.documentElement;
      return { dokument, fenster, zuBreit };
    });
    expect(breiten.dokument).toBeLessThanOrEqual(breiten.fenster);
    expect(breiten.zuBreit).toEqual([]);
  });
});

test.describe("accessibility", () => {
  test.describe.configure({ timeout: 120_000 });
  const schwere = async (seite: Page): Promise<string[]> =>
    (await new AxeBuilder({ page: seite }).include("section.nachweis").analyze()).violations
      .filter((v) => v.impact === "serious" || v.impact === "critical")
      .map((v) => `${v.id}: ${v.nodes.map((n) => n.target.join(" ")).join(", ")}`);

  test("axe finds no serious violation with passed, failed and unchecked checks, nor with a message", async ({
    seite,
  }) => {
    await seite.locator("#Aufgabe30_25").click();
    await expect(seite.locator("#Nachweis-Ergebnis")).not.toHaveText("");
    expect(await schwere(seite)).toEqual([]);
    await seite.locator("#Nachweis-Zv").fill("0,2");
    await expect(wert(seite, "Zs")).not.toHaveAttribute("data-wert", "");
    expect(await schwere(seite)).toEqual([]);
    await seite.locator("#Nachweis-Zv").fill("x");
    await expect(seite.locator("#Nachweis-Meldung")).not.toHaveText("");
    expect(await schwere(seite)).toEqual([]);
  });

  test("a cross-section above 70 mm² is „nicht tabelliert“, in a colour of its own, and unrecommended", async ({
    seite,
  }) => {
    await seite.locator("#Aufgabe_6").click();
    await seite.locator("#StringGrid1-1-1").fill("100");
    await seite.locator("#StringGrid1-2-1").fill("400");
    await seite.locator("#Berechnen_cmd").click();
    await expect(seite.locator("#Nachweis-Ergebnis")).toHaveText(
      "Nachweis nicht erfüllt – kein Querschnitt bis 70 mm² erfüllt den Nachweis",
    );
    const erwartetStatus = ["nicht tabelliert", "nicht tabelliert", "erfüllt", "nicht geprüft: Zv fehlt"];
    expect(await status(seite)).toEqual(erwartetStatus);
    await expect(wert(seite, "Belastbarkeit")).toHaveAttribute("data-wert", "nicht tabelliert");
    await expect(wert(seite, "Ir")).toHaveAttribute("data-wert", "");
    const farben = await seite
      .locator("#Nachweis-Pruefungen tbody td:last-child")
      .evaluateAll((zellen) => zellen.map((z) => getComputedStyle(z).color));
    expect(new Set(farben.slice(1)).size).toBe(3);
    expect(await schwere(seite)).toEqual([]);
  });
});

// The same file through the page and through `strangwerk --nachweis`: the
// three faces show one Nachweis. The program comes from the desktop build,
// which the README's test command builds first.
const programm = path.resolve(import.meta.dirname, "../../build/default/app/strangwerk");
const dateien = path.resolve(import.meta.dirname, "../../tests/datei/dateien");

test("a file's Nachweis inputs set the section, and its values are the command line's", async ({ seite }, info) => {
  test.skip(!existsSync(programm), "the desktop program is not built (build/default)");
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
  const mit = { ...JSON.parse(readFileSync(path.join(dateien, "aufgabe_1.strang"), "utf8")), nachweis };
  const inhalt = Buffer.from(JSON.stringify(mit, null, 4));
  const datei = info.outputPath("n.strang");
  writeFileSync(datei, inhalt);
  await seite
    .locator("#Datei-Oeffnen")
    .setInputFiles({ name: "n.strang", mimeType: "application/json", buffer: inhalt });
  await expect(seite.locator("#Datei-Status")).toHaveText("Geöffnet: n.strang");
  await expect(seite.locator("#Nachweis-Zv")).toHaveValue("0,35");
  await expect(seite.locator("#Nachweis-Schutzleiter")).toHaveValue("1,5");
  await expect(seite.locator("#Nachweis-Schutzorgan")).toHaveValue("2");
  await expect(seite.locator("#Nachweis-Abschaltzeit")).toHaveValue("1");
  await expect(seite.locator("#Nachweis-Stromkreise")).toHaveValue("3");
  await expect(seite.locator("#Nachweis-Leitertemperatur")).toHaveValue("0");
  const zeilen = execFileSync(programm, ["--nachweis", datei], {
    encoding: "utf8",
    env: { ...process.env, QT_QPA_PLATFORM: "offscreen" },
  })
    .split("\n")
    .filter((z) => z !== "")
    .map((z) => z.split("\t").slice(0, 2));
  expect(await werte(seite)).toEqual(zeilen);
});
