// The section "Übung" against the command line: the same level and number
// give the same text and questions as `strangwerk --uebung`; its solution
// marks all right; a wrong cross-section carries a follow-on error; a bad
// number changes nothing; "In den Rechner übernehmen" opens the task's
// inputs as `--als-datei` writes them; the sheets print; axe and a phone's
// screen find nothing to fault.
import AxeBuilder from "@axe-core/playwright";
import type { Page } from "@playwright/test";
import { execFileSync } from "node:child_process";
import { existsSync, mkdtempSync, readFileSync, rmSync } from "node:fs";
import os from "node:os";
import path from "node:path";
import { expect, test } from "./seite.js";

test.describe.configure({ timeout: 90_000 });

// The desktop program of the default preset, which scripts/test.sh builds first.
const programm =
  process.env["STRANGWERK_PROGRAMM"] ?? path.resolve(import.meta.dirname, "../../build/default/app/strangwerk");

function strangwerk(...argumente: string[]): string {
  if (!existsSync(programm)) throw new Error(`${programm} fehlt: erst nativ bauen (cmake --build --preset default)`);
  return execFileSync(programm, argumente, { encoding: "utf8", env: { ...process.env, QT_QPA_PLATFORM: "offscreen" } });
}

interface Befehlszeile {
  text: string;
  fragen: string[];
  loesung: { schluessel: string; wert: string; einheit: string }[];
}

// `--uebung STUFE:NUMMER --loesung`: text, empty line, "I. question" lines,
// empty line, "key<TAB>value<TAB>unit" lines.
function befehlszeile(stufe: string, nummer: number): Befehlszeile {
  const [text = "", fragen = "", loesung = ""] = strangwerk("--uebung", `${stufe}:${nummer}`, "--loesung").split(
    "\n\n",
  );
  const zeilen = (teil: string): string[] => teil.split("\n").filter((z) => z !== "");
  return {
    text,
    fragen: zeilen(fragen).map((z, i) => {
      expect(z.startsWith(`${i + 1}. `)).toBe(true);
      return z.slice(`${i + 1}. `.length);
    }),
    loesung: zeilen(loesung).map((z) => {
      const [schluessel = "", wert = "", einheit = ""] = z.split("\t");
      return { schluessel, wert, einheit };
    }),
  };
}

const zahl = (text: string): number => Number(text.replace(",", "."));
const deutsch = (wert: number): string => wert.toFixed(4).replace(".", ",");

async function laden(seite: Page, stufe: string, nummer: number | string): Promise<void> {
  await seite.locator("#Uebung-Stufe").selectOption(stufe);
  await seite.locator("#Uebung-Nummer").fill(String(nummer));
  await seite.locator("#Uebung-Laden").click();
}

async function geladen(seite: Page, stufe: string, nummer: number): Promise<Befehlszeile> {
  const erwartet = befehlszeile(stufe, nummer);
  await laden(seite, stufe, nummer);
  await expect(seite.locator("#Uebung-Text")).toHaveText(erwartet.text);
  return erwartet;
}

async function beantworten(seite: Page, antworten: string[]): Promise<void> {
  for (const [i, antwort] of antworten.entries()) {
    const feld = seite.locator(`#Uebung-Antwort-${i + 1}`);
    if ((await feld.evaluate((e) => e.tagName)) === "SELECT") await feld.selectOption(antwort);
    else await feld.fill(antwort);
  }
}

async function urteile(seite: Page): Promise<string[]> {
  await seite.locator("#Uebung-Pruefen").click();
  await expect(seite.locator("#Uebung-Zusammenfassung")).not.toBeEmpty();
  return seite
    .locator("#Uebung-Fragen .uebung-bewertung")
    .evaluateAll((es) => es.map((e) => (e as HTMLElement).dataset["bewertung"] ?? ""));
}

// Einstieg and Übung in both question sets, Prüfung in both loss modes and
// with a warning task among them, the first and the last number, and a task
// of the level Nachweis.
const Faelle: [string, number][] = [
  ["einstieg", 1],
  ["uebung", 17],
  ["pruefung", 4],
  ["pruefung", 12],
  ["pruefung", 999999],
  ["nachweis", 7],
];

for (const [stufe, nummer] of Faelle) {
  test(`${stufe}:${nummer} shows the command line's text and questions; its solution is all right`, async ({
    seite,
  }) => {
    const erwartet = await geladen(seite, stufe, nummer);
    const fragen = await seite.locator("#Uebung-Fragen label").evaluateAll((es) => es.map((e) => e.id));
    expect(fragen).toEqual(erwartet.fragen.map((_, i) => `Uebung-Frage-${i + 1}`));
    for (const [i, frage] of erwartet.fragen.entries())
      await expect(seite.locator(`#Uebung-Frage-${i + 1}`)).toHaveText(frage);
    const jaNein = erwartet.loesung.findIndex((l) => l.schluessel === "Zulaessig");
    if (jaNein >= 0)
      expect(
        await seite
          .locator(`#Uebung-Antwort-${jaNein + 1} option`)
          .evaluateAll((os) => os.map((o) => (o as HTMLOptionElement).value)),
      ).toEqual(["", "ja", "nein"]);
    await beantworten(
      seite,
      erwartet.loesung.map((l) => l.wert),
    );
    expect(await urteile(seite)).toEqual(erwartet.loesung.map(() => "richtig"));
    const punkte = erwartet.loesung.length;
    await expect(seite.locator("#Uebung-Zusammenfassung")).toContainText(`${punkte} von ${punkte}`);
  });
}

test("a wrong cross-section is wrong; the drop that follows from it is a follow-on error; empty is not answered", async ({
  seite,
}) => {
  const erwartet = await geladen(seite, "einstieg", 5);
  const stelle = (schluessel: string): number => erwartet.loesung.findIndex((l) => l.schluessel === schluessel);
  const querschnitt = zahl(erwartet.loesung[stelle("Querschnitt")]?.wert ?? "");
  const uv = zahl(erwartet.loesung[stelle("Uv")]?.wert ?? "");
  // The next standard cross-section; the drop falls in proportion.
  const reihe = [1.5, 2.5, 4, 6, 10, 16, 25, 35, 50, 70, 95, 120, 150];
  const falsch = reihe.find((q) => q > querschnitt) ?? 1.5;
  const antworten = erwartet.loesung.map(() => "");
  antworten[stelle("Querschnitt")] = deutsch(falsch);
  antworten[stelle("Uv")] = deutsch((uv * querschnitt) / falsch);
  await beantworten(seite, antworten);
  const ergebnis = await urteile(seite);
  expect(ergebnis[stelle("Querschnitt")]).toBe("falsch");
  expect(ergebnis[stelle("Uv")]).toBe("folgefehler");
  expect(ergebnis[stelle("Iges")]).toBe("nicht-beantwortet");
  await expect(seite.locator(`#Uebung-Bewertung-${stelle("Uv") + 1}`)).toHaveText(/^Folgefehler – .*\(1 Punkt\)/);
  await expect(seite.locator("#Uebung-Zusammenfassung")).toContainText("1 von");
});

// „Prüfen“ with only the first answer names no value of the others; „Lösung
// zeigen“ shows them all, with the task's own Rechenweg, and leaves the
// calculator alone; its note outlives a later „Prüfen“.
test("the values only once the solution is shown; its note stays", async ({ seite }) => {
  const erwartet = await geladen(seite, "pruefung", 12);
  const eingaben = await seite.locator("#Edit_U").inputValue();
  await beantworten(seite, [erwartet.loesung[0]?.wert ?? ""]);
  await urteile(seite);
  const bewertungen = await seite.locator("#Uebung-Fragen .uebung-bewertung").allTextContents();
  for (const text of bewertungen.slice(1)) {
    expect(text).toContain("Hinweis: ");
    expect(text).not.toContain("Richtig wäre");
  }
  await expect(seite.locator("[id^=Uebung-Loesung-]:not(#Uebung-Loesung-Zeigen)")).toHaveCount(0);
  await expect(seite.locator("#Uebung-Rechenweg")).toBeHidden();

  await seite.locator("#Uebung-Loesung-Zeigen").click();
  for (const [i, l] of erwartet.loesung.entries()) {
    const loesung = (await seite.locator(`#Uebung-Loesung-${i + 1}`).textContent()) ?? "";
    const wert = /^Lösung: (\S+)/.exec(loesung)?.[1]?.replace(/\.$/, "") ?? "";
    if (l.schluessel === "Zulaessig") {
      expect(wert).toBe(l.wert);
      continue;
    }
    // The value as the question rounds it, which the marking before did not show.
    expect(Math.abs(zahl(wert) - zahl(l.wert))).toBeLessThanOrEqual(0.051);
    expect(bewertungen[i]).not.toContain(wert);
  }
  await expect(seite.locator("#Uebung-Rechenweg")).toBeVisible();
  await expect(seite.locator("#Uebung-Rechenweg h4")).toHaveText("Rechenweg der Aufgabe");
  await expect(seite.locator("#Uebung-Zusammenfassung")).toContainText("Die Lösung wurde gezeigt");
  await urteile(seite);
  await expect(seite.locator("#Uebung-Zusammenfassung")).toContainText(/^1 von .*Die Lösung wurde gezeigt/);
  await expect(seite.locator("#Edit_U")).toHaveValue(eingaben);
  // A new task starts without it.
  await laden(seite, "pruefung", 13);
  await expect(seite.locator("#Uebung-Loesung-1")).toHaveCount(0);
  await expect(seite.locator("#Uebung-Rechenweg")).toBeHidden();
});

// After „Prüfen“ the score is on the screen and announced, also when Enter
// in the first answer marks with the summary far below.
async function imBild(seite: Page, mitEnter: boolean): Promise<void> {
  await geladen(seite, "pruefung", 12);
  const erste = seite.locator("#Uebung-Antwort-1");
  await erste.fill("1");
  await erste.evaluate((e) => e.scrollIntoView({ block: "start" }));
  const zusammenfassung = seite.locator("#Uebung-Zusammenfassung");
  await expect(zusammenfassung).toHaveAttribute("aria-live", "polite");
  if (mitEnter) await erste.press("Enter");
  else await seite.locator("#Uebung-Pruefen").click();
  await expect(zusammenfassung).not.toBeEmpty();
  await expect(zusammenfassung).toBeInViewport();
}

test("after „Prüfen“ the summary is in view", async ({ seite }) => {
  await seite.setViewportSize({ width: 1280, height: 500 });
  await imBild(seite, true);
});

test("a bad number names what is wrong and changes nothing", async ({ seite }) => {
  const erwartet = await geladen(seite, "uebung", 3);
  for (const eingabe of ["", "abc", "017", "0", "1000000", "1,5", " 3"]) {
    await laden(seite, "pruefung", eingabe);
    const meldung = seite.locator("#Uebung-Meldung");
    await expect(meldung).toContainText("Die Nummer");
    await expect(meldung).toContainText("von 1 bis 999999, ohne führende Null.");
    await expect(seite.locator("#Uebung-Nummer")).toHaveAttribute("aria-invalid", "true");
    await expect(seite.locator("#Uebung-Text")).toHaveText(erwartet.text);
  }
  await expect(seite.locator("#Uebung-Meldung")).toHaveText(
    "Die Nummer „ 3“ ist ungültig. Die Nummer besteht nur aus Ziffern, von 1 bis 999999, ohne führende Null.",
  );
  await laden(seite, "pruefung", 3);
  await expect(seite.locator("#Uebung-Meldung")).toBeHidden();
  await expect(seite.locator("#Uebung-Nummer")).not.toHaveAttribute("aria-invalid", "true");
});

test('"In den Rechner übernehmen" opens the inputs --als-datei writes, calculated, in view', async ({ seite }) => {
  const ordner = mkdtempSync(path.join(os.tmpdir(), "strangwerk-uebung-"));
  try {
    const datei = path.join(ordner, "aufgabe.strang");
    strangwerk("--uebung", "pruefung:7", "--als-datei", datei);
    await geladen(seite, "pruefung", 7);
    await seite.locator("#Uebung-Uebernehmen").click();
    await expect(seite.locator("#VerlegungsArtComboBox")).toBeFocused();
    await expect(seite.locator("#eingabe-titel")).toBeInViewport();
    await expect(seite.locator("#ListBox1 > *").first()).not.toBeEmpty();
    // The form's inputs, saved as the page saves them, are the file's.
    const laden = seite.waitForEvent("download");
    await seite.locator("#Datei-Speichern").click();
    const download = await laden;
    expect(readFileSync(await download.path(), "utf8")).toBe(readFileSync(datei, "utf8"));
  } finally {
    rmSync(ordner, { recursive: true, force: true });
  }
});

test('"In den Rechner übernehmen" of a task of the level "Nachweis" sets the Nachweis inputs too', async ({
  seite,
}) => {
  const ordner = mkdtempSync(path.join(os.tmpdir(), "strangwerk-uebung-"));
  try {
    const datei = path.join(ordner, "aufgabe.strang");
    strangwerk("--uebung", "nachweis:7", "--als-datei", datei);
    const nachweis = (JSON.parse(readFileSync(datei, "utf8")) as { nachweis: Record<string, unknown> }).nachweis;
    await geladen(seite, "nachweis", 7);
    await seite.locator("#Uebung-Uebernehmen").click();
    await expect(seite.locator("#Nachweis-Anordnung")).toHaveValue(String(nachweis["anordnung"]));
    await expect(seite.locator("#Nachweis-Stromkreise")).toHaveValue(String(nachweis["stromkreise"]));
    await expect(seite.locator("#Nachweis-Schutzorgan")).toHaveValue(String(nachweis["schutzorgan"]));
    await expect(seite.locator("#Nachweis-Zv")).toHaveValue(String(nachweis["zv"]));
    expect(String(nachweis["zv"])).not.toBe("");
    // Saved as the page saves it, the form is the file --als-datei writes, Nachweis and all.
    const laden = seite.waitForEvent("download");
    await seite.locator("#Datei-Speichern").click();
    const download = await laden;
    expect(readFileSync(await download.path(), "utf8")).toBe(readFileSync(datei, "utf8"));
  } finally {
    rmSync(ordner, { recursive: true, force: true });
  }
});

test("the task sheet and the solution sheet print the range with the command line's texts", async ({ seite }) => {
  await seite.evaluate(() => (window.print = () => undefined));
  const gedruckt = async (): Promise<string> => {
    const ordner = mkdtempSync(path.join(os.tmpdir(), "strangwerk-uebungsblatt-"));
    try {
      const pdf = path.join(ordner, "blatt.pdf");
      await seite.pdf({ path: pdf, preferCSSPageSize: true });
      return execFileSync("pdftotext", [pdf, "-"], { encoding: "utf8" }).replace(/\s+/g, " ");
    } finally {
      rmSync(ordner, { recursive: true, force: true });
    }
  };
  await seite.locator("#Uebung-Stufe").selectOption("uebung");
  await seite.locator("#Uebung-Nummer").fill("17");
  await seite.locator("#Uebung-Anzahl").fill("3");
  await seite.locator("#Uebung-Aufgabenblatt").click();
  // The exercise module may still be loading when the button is clicked.
  await expect(seite.locator("#Uebungsblatt h1")).toHaveText("Aufgabenblatt Übung 17–19", { timeout: 30_000 });
  let text = await gedruckt();
  expect(text.startsWith("Aufgabenblatt Übung 17–19")).toBe(true);
  for (const nummer of [17, 18, 19]) {
    const erwartet = befehlszeile("uebung", nummer);
    expect(text).toContain(`Übung ${nummer}`);
    expect(text).toContain(erwartet.text.slice(0, 40));
  }
  expect(text).not.toContain("Übung 20");
  expect(text).not.toContain("Berechnen");
  await seite.locator("#Uebung-Loesungsblatt").click();
  await expect(seite.locator("#Uebungsblatt h1")).toHaveText("Lösungsblatt Übung 17–19");
  text = await gedruckt();
  expect(text.startsWith("Lösungsblatt Übung 17–19")).toBe(true);
  expect(text).toContain("Iges");
  await seite.locator("#Uebung-Anzahl").fill("101");
  await seite.locator("#Uebung-Aufgabenblatt").click();
  await expect(seite.locator("#Uebung-Meldung")).toHaveText(
    "Die Anzahl „101“ ist ungültig. Erlaubt sind 1 bis 100 Aufgaben.",
  );
  await expect(seite.locator("#Uebung-Anzahl")).toHaveAttribute("aria-invalid", "true");
});

test("axe finds no serious or critical violation with a task loaded and marked", async ({ seite }) => {
  await geladen(seite, "pruefung", 12);
  await seite.locator("#Uebung-Antwort-1").fill("12,3");
  await urteile(seite);
  const ergebnis = await new AxeBuilder({ page: seite }).analyze();
  expect(
    ergebnis.violations
      .filter((v) => v.impact === "serious" || v.impact === "critical")
      .map((v) => `${v.id}: ${v.nodes.map((n) => n.target.join(" ")).join(", ")}`),
  ).toEqual([]);
});

test.describe("on a phone", () => {
  test.use({ viewport: { width: 360, height: 740 }, hasTouch: true, isMobile: true });

  test("a marked task fits the screen and its answers are big enough to tap", async ({ seite }) => {
    await geladen(seite, "pruefung", 12);
    await seite.locator("#Uebung-Antwort-1").fill("1");
    await urteile(seite);
    const breiten = await seite.evaluate(() => ({
      dokument: document.documentElement.scrollWidth,
      fenster: document.documentElement.clientWidth,
    }));
    expect(breiten.dokument).toBeLessThanOrEqual(breiten.fenster);
    const hoehen = await seite
      .locator("#Uebung-Fragen input, #Uebung-Fragen select")
      .evaluateAll((es) => es.map((e) => e.getBoundingClientRect().height));
    expect(Math.min(...hoehen)).toBeGreaterThanOrEqual(44);
  });

  test("after „Prüfen“ the summary is in view", async ({ seite }) => {
    await imBild(seite, false);
  });
});
