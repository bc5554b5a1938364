// Nothing lost by a slip: the undo of both clear buttons, the message's
// second line with its focused input, a pasted header row and a block that
// grows the table, and Tab from the last cell to "Berechnen".
import { bericht, expect, keineMeldung, test, verborgeneZeilen, zelle } from "./seite.js";
import type { Page } from "@playwright/test";

async function einfuegen(seite: Page, id: string, text: string): Promise<void> {
  await seite.locator(`#${id}`).evaluate((feld: HTMLInputElement, t) => {
    feld.focus();
    const daten = new DataTransfer();
    daten.setData("text/plain", t);
    feld.dispatchEvent(new ClipboardEvent("paste", { clipboardData: daten, bubbles: true, cancelable: true }));
  }, text);
}

async function zellen(seite: Page): Promise<string[]> {
  return seite.locator("#StringGrid1 tbody input").evaluateAll((f) => f.map((e) => (e as HTMLInputElement).value));
}

for (const knopf of ["AllesLoeschen1", "AllesLoeschen2"]) {
  for (const weg of ["button", "Strg+Z"]) {
    test(`${knopf} is undone in one step by ${weg}`, async ({ seite }) => {
      const zurueck = seite.locator("#Loeschen-Rueckgaengig");
      await expect(zurueck).toHaveCount(0);
      await seite.locator("#Aufgabe_1").click();
      await zelle(seite, 1, 1).fill("7"); // out of date now
      await expect(seite.locator("#Veraltet")).toBeVisible();
      const vorher = { zellen: await zellen(seite), bericht: await bericht(seite) };
      const rechenweg = await seite.locator("#Rechenweg").innerText();

      await seite.locator(`#${knopf}`).click();
      expect((await zellen(seite)).every((z) => z === "")).toBe(true);
      expect(await bericht(seite)).toEqual([]);
      await expect(zurueck).toBeVisible();

      // A text field keeps Ctrl+Z for itself.
      await seite.locator("#Edit_U").press("Control+z");
      await expect(zurueck).toBeVisible();
      expect((await zellen(seite)).every((z) => z === "")).toBe(true);

      if (weg === "button") {
        await zurueck.click();
      } else {
        await seite.locator(`#${knopf}`).focus();
        await seite.keyboard.press("Control+z");
      }
      expect(await zellen(seite)).toEqual(vorher.zellen);
      expect(await bericht(seite)).toEqual(vorher.bericht);
      expect(await verborgeneZeilen(seite, "StringGrid1")).toEqual([5, 6]);
      await expect.poll(async () => seite.locator("#Rechenweg").innerText()).toEqual(rechenweg);
      await expect(seite.locator("#Veraltet")).toBeVisible();
      await expect(zurueck).toHaveCount(0);
      await keineMeldung(seite);
    });
  }
}

test("the undo of clearing goes with the next input or calculation", async ({ seite }) => {
  const zurueck = seite.locator("#Loeschen-Rueckgaengig");
  await seite.locator("#Aufgabe_1").click();
  await seite.locator("#AllesLoeschen1").click();
  await expect(zurueck).toBeVisible();
  await seite.locator("#Edit_U").fill("400");
  await expect(zurueck).toHaveCount(0);
  await seite.locator("#Aufgabe_1").click();
  await seite.locator("#AllesLoeschen2").click();
  await expect(zurueck).toBeVisible();
  await seite.locator("#Berechnen_cmd").click();
  await expect(zurueck).toHaveCount(0);
});

test.describe("a message names its input and puts the focus there", () => {
  const faelle = [
    {
      name: "U = 0",
      verderben: async (s: Page) => s.locator("#Edit_U").fill("0"),
      text: "Fließkommadivision durch Null.",
      hinweis:
        "Im Schritt „Querschnitt aus dem Spannungsfall“ wird durch 0 geteilt: „Spannung“ ist 0, also auch der zulässige Spannungsfall.",
      fokus: "Edit_U",
    },
    {
      name: "loss 0",
      verderben: async (s: Page) => s.locator("#Edit_Verluste").fill("0"),
      text: "Fließkommadivision durch Null.",
      hinweis:
        "Im Schritt „Querschnitt aus dem Spannungsfall“ wird durch 0 geteilt: „Verluste“ ist 0 %, also auch der zulässige Spannungsfall.",
      fokus: "Edit_Verluste",
    },
    {
      name: "cos phi 1,5 in row 2",
      verderben: async (s: Page) => zelle(s, 3, 2).fill("1,5"),
      text: "Fehler bei Fließkommaoperation.",
      hinweis:
        "Im Schritt „Blindstrom der Leitung 2“ ist die Wurzel aus 1 − cos² φ ungültig: „cosPhi“ in Zeile 2 liegt nicht zwischen −1 und 1.",
      fokus: "StringGrid1-3-2",
    },
  ];
  for (const fall of faelle) {
    test(fall.name, async ({ seite }) => {
      await seite.locator("#Aufgabe_2").click();
      await fall.verderben(seite);
      await seite.locator("#Berechnen_cmd").click();
      await expect(seite.locator("#Meldung")).toBeVisible();
      await expect(seite.locator("#Meldung-Text")).toHaveText(fall.text);
      await expect(seite.locator("#Meldung #Meldung-Hinweis")).toHaveText(fall.hinweis);
      await seite.locator("#Meldung-OK").click();
      await expect(seite.locator(`#${fall.fokus}`)).toBeFocused();
      const markiert = await seite.evaluate(() => {
        const f = document.activeElement as HTMLInputElement;
        return f.selectionStart === 0 && f.selectionEnd === f.value.length;
      });
      expect(markiert).toBe(true);
    });
  }

  test("a message of no calculation has no second line", async ({ seite }) => {
    await seite.locator("#Edit_Verluste").fill("x");
    await expect(seite.locator("#Meldung")).toBeVisible();
    await expect(seite.locator("#Meldung-Hinweis")).toBeHidden();
    await seite.locator("#Meldung-OK").click();
  });
});

test("a header row is skipped and four rows grow a table of three", async ({ seite }) => {
  await einfuegen(seite, "StringGrid1-1-1", "Strom\tLänge\tcos\n10\t12\t1\n8\t8\t1\n6\t10\t1\n4\t5\t0.8\n");
  await expect(seite.locator("#Einfuegen-Status")).toHaveText(
    "Die erste Zeile enthielt keine Zahl und wurde als Überschrift übersprungen.",
  );
  await expect(zelle(seite, 1, 1)).toHaveValue("10");
  await expect(zelle(seite, 3, 4)).toHaveValue("0,8");
  await expect(seite.locator("#AnzahlLeitungenRadio-3")).toBeChecked();
  expect(await verborgeneZeilen(seite, "StringGrid1")).toEqual([5, 6]);
  await zelle(seite, 2, 2).press("Control+z");
  await expect(zelle(seite, 1, 1)).toHaveValue("");
  await expect(seite.locator("#AnzahlLeitungenRadio-2")).toBeChecked();
  expect(await verborgeneZeilen(seite, "StringGrid1")).toEqual([4, 5, 6]);
});

test("Tab from the last shown cell reaches Berechnen before any clear button", async ({ seite }) => {
  await zelle(seite, 3, 3).focus();
  await seite.keyboard.press("Tab");
  await expect(seite.locator("#Berechnen_cmd")).toBeFocused();
  await seite.keyboard.press("Tab");
  await expect(seite.locator("#AllesLoeschen1")).toBeFocused();
  await seite.locator("#AnzahlLeitungenRadio-4").check();
  await zelle(seite, 3, 5).focus();
  await seite.keyboard.press("Tab");
  await expect(seite.locator("#Berechnen_cmd")).toBeFocused();
  await seite.keyboard.press("Shift+Tab");
  await expect(zelle(seite, 3, 5)).toBeFocused();
});
