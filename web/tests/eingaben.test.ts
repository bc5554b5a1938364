// Typed inputs through the page: what the user types, picks and clicks,
// against what the desktop shows for the same.
import erwartet from "../../tests/support/aufgaben_erwartet.json" with { type: "json" };
import { expect, keineMeldung, meldungBestaetigen, test, verborgeneZeilen, zelle } from "./seite.js";

test.describe("key filter of the input table and the simultaneity field", () => {
  const faelle = [
    { getippt: "1.5", ergibt: "1,5" },
    { getippt: "xE_[]^`z7", ergibt: "7" },
    { getippt: "-2 ä,5", ergibt: "-2 ä,5" },
    { getippt: "1,2,3", ergibt: "1,2,3" },
    { getippt: "{µ²}", ergibt: "{µ²}" },
  ];
  for (const { getippt, ergibt } of faelle) {
    test(`typing ${JSON.stringify(getippt)} gives ${JSON.stringify(ergibt)}`, async ({ seite }) => {
      await zelle(seite, 2, 3).pressSequentially(getippt);
      await expect(zelle(seite, 2, 3)).toHaveValue(ergibt);
      const feld = seite.locator("#GleichzeitigkeitsFaktor_txt");
      await feld.fill("");
      await feld.pressSequentially(getippt);
      await expect(feld).toHaveValue(ergibt);
    });
  }

  test("a point typed into the middle of a cell becomes a comma at the caret", async ({ seite }) => {
    const feld = zelle(seite, 1, 1);
    await feld.pressSequentially("12");
    // On from the caret: a locator's own key press may refocus the field and
    // put the caret at the start.
    await seite.keyboard.press("ArrowLeft");
    await seite.keyboard.type(".");
    await expect(feld).toHaveValue("1,2");
  });

  test("pasted text is not filtered", async ({ seite }) => {
    await seite.evaluate(() => {
      const feld = document.getElementById("StringGrid1-1-1") as HTMLInputElement;
      feld.focus();
      const daten = new DataTransfer();
      daten.setData("text/plain", "1.5abc");
      feld.dispatchEvent(new ClipboardEvent("paste", { clipboardData: daten, bubbles: true, cancelable: true }));
    });
    // A paste event from a script inserts nothing by itself: the page let it through.
    await zelle(seite, 1, 1).evaluate((feld: HTMLInputElement) => {
      feld.setRangeText("1.5abc", 0, 0, "end");
      feld.dispatchEvent(new InputEvent("input", { bubbles: true, inputType: "insertFromPaste" }));
    });
    await expect(zelle(seite, 1, 1)).toHaveValue("1.5abc");
  });

  test("a composition is corrected once it has ended", async ({ seite }) => {
    const feld = zelle(seite, 3, 2);
    await feld.focus();
    const cdp = await seite.context().newCDPSession(seite);
    await cdp.send("Input.imeSetComposition", { text: "0.8a", selectionStart: 4, selectionEnd: 4 });
    await cdp.send("Input.insertText", { text: "0.8a" });
    await expect(feld).toHaveValue("0,8");
  });
});

test.describe("simultaneity factor, checked when the focus leaves the field", () => {
  const faelle = [
    { getippt: "", text: "100,0" },
    { getippt: "150", text: "100,0" },
    { getippt: "100", text: "100" },
    { getippt: "1", text: "1" },
    { getippt: "0,5", text: "1,0" },
    { getippt: "-20", text: "1,0" },
    { getippt: "55,5", text: "55,5" },
    { getippt: "1,2,3", text: "100,0" },
  ];
  for (const { getippt, text } of faelle) {
    test(`${JSON.stringify(getippt)} becomes ${JSON.stringify(text)} without a message`, async ({ seite }) => {
      const feld = seite.locator("#GleichzeitigkeitsFaktor_txt");
      await feld.fill(getippt);
      await expect(feld).toHaveValue(getippt);
      await seite.locator("#Edit_U").click();
      await expect(feld).toHaveValue(text);
      await keineMeldung(seite);
    });
  }

  test("a click on an example button checks it first: 50 % halves the currents", async ({ seite }) => {
    await seite.locator("#GleichzeitigkeitsFaktor_txt").fill("50");
    await seite.locator("#Aufgabe_1").click();
    await expect(seite.locator("#StringGrid2-1-1")).toHaveText("2 A");
    await expect(seite.locator("#StringGrid2-1-4")).toHaveText("4 A");
  });

  test("a click on the page's background checks it too", async ({ seite }) => {
    const feld = seite.locator("#GleichzeitigkeitsFaktor_txt");
    await feld.fill("250");
    await seite.locator("#eingabe-titel").click();
    await expect(feld).toHaveValue("100,0");
  });

  test("the page losing the focus to another window runs no check", async ({ seite }) => {
    const feld = seite.locator("#GleichzeitigkeitsFaktor_txt");
    await feld.fill("250");
    await seite.evaluate(() => {
      Object.defineProperty(document, "hasFocus", { value: () => false, configurable: true });
      document.getElementById("GleichzeitigkeitsFaktor_txt")?.blur();
    });
    await expect(feld).toHaveValue("250");
  });
});

test("the loss text shows the conversion message while typing, once per text that is no number", async ({ seite }) => {
  // The keys go to the focused field as the user's do: a locator's own key
  // press may refocus the field and put the caret at the start.
  const feld = seite.locator("#Edit_Verluste");
  await feld.selectText();
  await seite.keyboard.press("Delete");
  await keineMeldung(seite);
  await seite.keyboard.type("3,");
  await keineMeldung(seite);
  await seite.keyboard.type("x");
  expect(await meldungBestaetigen(seite)).toBe("'3,x' ist kein gültiger Fließkommawert.");
  // The field has its focus and its caret back at the end; the user types on
  // from there.
  await expect(feld).toBeFocused();
  await expect(feld).toHaveValue("3,x");
  await expect.poll(() => feld.evaluate((e: HTMLInputElement) => [e.selectionStart, e.selectionEnd])).toEqual([3, 3]);
  await seite.keyboard.press("Backspace");
  await seite.keyboard.type("5");
  await expect(feld).toHaveValue("3,5");
  await keineMeldung(seite);
  await seite.keyboard.type("-");
  expect(await meldungBestaetigen(seite)).toBe("'3,5-' ist kein gültiger Fließkommawert.");
});

test.describe("current type and voltage", () => {
  test("picking a type replaces the voltage text, whatever was typed", async ({ seite }) => {
    const spannung = seite.locator("#Edit_U");
    await spannung.fill("380");
    await seite.locator("#StromArt_ComboBox").selectOption("1");
    await expect(spannung).toHaveValue("400");
    await seite.locator("#StromArt_ComboBox").selectOption("0");
    await expect(spannung).toHaveValue("230");
  });

  test("re-picking the selected entry of the native list fires no change: the voltage stays", async ({ seite }) => {
    const spannung = seite.locator("#Edit_U");
    const liste = seite.locator("#StromArt_ComboBox");
    await spannung.fill("380");
    await liste.focus();
    await liste.press("Home");
    await expect(liste).toHaveValue("0");
    await expect(spannung).toHaveValue("380");
    await liste.press("End");
    await expect(spannung).toHaveValue("400");
  });

  test("every change event is a pick, also one to the entry the form already holds", async ({ seite }) => {
    const spannung = seite.locator("#Edit_U");
    await spannung.fill("380");
    await seite.locator("#StromArt_ComboBox").dispatchEvent("change");
    await expect(spannung).toHaveValue("230");
  });

  test("an example task sets the list without its handler", async ({ seite }) => {
    await seite.locator("#Aufgabe_6").click();
    await expect(seite.locator("#StromArt_ComboBox")).toHaveValue("1");
    await expect(seite.locator("#Edit_U")).toHaveValue("400,0");
  });
});

test.describe("temperature arrows", () => {
  const Faktoren: Record<number, string> = {
    10: "1,15",
    15: "1,1",
    20: "1,06",
    25: "1",
    30: "0,94",
    35: "0,89",
    40: "0,82",
    45: "0,75",
    50: "0,67",
    55: "0,58",
    60: "0,47",
  };

  test("start shows 25 and 1.0; each click shows the factor text; the ends stop", async ({ seite }) => {
    const temperatur = seite.locator("#Temperatur_txt");
    const faktor = seite.locator("#TempFaktor_txt");
    await expect(temperatur).toHaveValue("25");
    await expect(faktor).toHaveValue("1.0");
    for (let t = 30; t <= 60; t += 5) {
      await seite.locator("#TemperaturUpDown-hoch").click();
      await expect(temperatur).toHaveValue(String(t));
      await expect(faktor).toHaveValue(Faktoren[t] ?? "?");
    }
    await seite.locator("#TemperaturUpDown-hoch").click();
    await expect(temperatur).toHaveValue("60");
    for (let t = 55; t >= 10; t -= 5) {
      await seite.locator("#TemperaturUpDown-runter").click();
      await expect(temperatur).toHaveValue(String(t));
      await expect(faktor).toHaveValue(Faktoren[t] ?? "?");
    }
    await seite.locator("#TemperaturUpDown-runter").press("Enter");
    await expect(temperatur).toHaveValue("10");
  });

  test("an arrow held down repeats until it is let go", async ({ seite }) => {
    const box = await seite.locator("#TemperaturUpDown-hoch").boundingBox();
    if (box === null) throw new Error("no arrow");
    await seite.mouse.move(box.x + box.width / 2, box.y + box.height / 2);
    await seite.mouse.down();
    await expect(seite.locator("#Temperatur_txt")).toHaveValue("60", { timeout: 5000 });
    await seite.mouse.up();
    await expect(seite.locator("#TempFaktor_txt")).toHaveValue("0,47");
  });

  test("the keyboard moves one step per press", async ({ seite }) => {
    await seite.locator("#TemperaturUpDown-runter").focus();
    await seite.keyboard.press("Space");
    await expect(seite.locator("#Temperatur_txt")).toHaveValue("20");
    await expect(seite.locator("#TempFaktor_txt")).toHaveValue("1,06");
  });
});

test.describe("number of lines", () => {
  test("start: three rows, no labels; the same number again writes none", async ({ seite }) => {
    expect(await verborgeneZeilen(seite, "StringGrid1")).toEqual([4, 5, 6]);
    await expect(seite.locator("#StringGrid1-0-1")).toHaveText("");
    await seite.locator("#AnzahlLeitungenRadio-2").check();
    await expect(seite.locator("#StringGrid1-0-1")).toHaveText("");
    await expect(seite.locator("#StringGrid1-1-0")).toHaveText("Ampere");
    await expect(seite.locator("#StringGrid1-2-0")).toHaveText("Länge in m");
    await expect(seite.locator("#StringGrid1-3-0")).toHaveText("cosPhi");
  });

  test("another number labels its rows in both tables and hides the rest with their texts", async ({ seite }) => {
    await zelle(seite, 1, 3).fill("7");
    await seite.locator("#AnzahlLeitungenRadio-0").check();
    expect(await verborgeneZeilen(seite, "StringGrid1")).toEqual([2, 3, 4, 5, 6]);
    expect(await verborgeneZeilen(seite, "StringGrid2")).toEqual([2, 3, 4, 5, 6]);
    await expect(seite.locator("#StringGrid1-0-1")).toHaveText("1. Leitung");
    await expect(seite.locator("#StringGrid2-0-1")).toHaveText("1. Leitung");
    await seite.locator("#AnzahlLeitungenRadio-5").check();
    expect(await verborgeneZeilen(seite, "StringGrid1")).toEqual([]);
    await expect(seite.locator("#StringGrid1-0-6")).toHaveText("6. Leitung");
    await expect(seite.locator("#StringGrid2-0-6")).toHaveText("6. Leitung");
    await expect(zelle(seite, 1, 3)).toHaveValue("7");
  });
});

test.describe("clearing", () => {
  for (const knopf of ["AllesLoeschen1", "AllesLoeschen2"]) {
    test(`${knopf} empties all six input rows and the shown output rows only`, async ({ seite }) => {
      await seite.locator("#AnzahlLeitungenRadio-5").check();
      await zelle(seite, 1, 6).fill("9");
      await seite.locator("#Aufgabe_3").click();
      await seite.locator("#AnzahlLeitungenRadio-1").check();
      await seite.locator(`#${knopf}`).click();
      await expect(seite.locator("#ListBox1 > *")).toHaveCount(0);
      await seite.locator("#AnzahlLeitungenRadio-5").check();
      for (let r = 1; r <= 6; ++r) for (let c = 1; c <= 3; ++c) await expect(zelle(seite, c, r)).toHaveValue("");
      await expect(seite.locator("#StringGrid2-1-1")).toHaveText("");
      await expect(seite.locator("#StringGrid2-1-3")).toHaveText("3,75 A");
      await expect(seite.locator("#StringGrid2-3-0")).toHaveText("Iges     A");
      await expect(seite.locator("#Edit_U")).toHaveValue("230,0");
      await expect(seite.locator("#Temperatur_txt")).toHaveValue("30");
    });
  }
});

test.describe("a failing calculation", () => {
  test("right after the start: the empty cell's message, then the focus in that cell", async ({ seite }) => {
    await seite.locator("#Berechnen_cmd").click();
    expect(await meldungBestaetigen(seite)).toBe("'' ist kein gültiger Fließkommawert.");
    await expect(zelle(seite, 1, 1)).toBeFocused();
  });

  test("a bad cell text is focused with its text selected", async ({ seite }) => {
    await seite.locator("#Aufgabe_2").click();
    await zelle(seite, 2, 2).fill("12,,0");
    await seite.locator("#Berechnen_cmd").click();
    expect(await meldungBestaetigen(seite)).toBe("'12,,0' ist kein gültiger Fließkommawert.");
    await expect(zelle(seite, 2, 2)).toBeFocused();
    const markiert = await zelle(seite, 2, 2).evaluate((f: HTMLInputElement) =>
      f.value.slice(f.selectionStart ?? 0, f.selectionEnd ?? 0),
    );
    expect(markiert).toBe("12,,0");
  });

  test("a bad voltage by Ctrl+Enter from a cell: the voltage field gets the focus", async ({ seite }) => {
    await seite.locator("#Aufgabe_2").click();
    await seite.locator("#Edit_U").fill("2x30");
    await zelle(seite, 1, 1).focus();
    await seite.keyboard.press("Control+Enter");
    expect(await meldungBestaetigen(seite)).toBe("'2x30' ist kein gültiger Fließkommawert.");
    await expect(seite.locator("#Edit_U")).toBeFocused();
  });

  test("F9 calculates and the focus stays in the field it came from", async ({ seite }) => {
    await seite.locator("#Aufgabe_2").click();
    await zelle(seite, 1, 1).fill("10");
    await seite.keyboard.press("F9");
    await expect(seite.locator("#ListBox1 > *").nth(2)).toHaveText("Iges=22,5A  cosPhiGes= 1");
    await expect(zelle(seite, 1, 1)).toBeFocused();
  });
});

test.describe("results out of date", () => {
  test("a changed input after a calculation shows the note until the next one", async ({ seite }) => {
    await seite.locator("#Aufgabe_1").click();
    await expect(seite.locator("#Veraltet")).toHaveCount(0);
    await zelle(seite, 1, 1).fill("5");
    await expect(seite.locator("#Veraltet")).toBeVisible();
    await seite.locator("#Berechnen_cmd").click();
    await expect(seite.locator("#Veraltet")).toHaveCount(0);
  });
});

test.describe("block paste and its undo", () => {
  async function einfuegen(seite: import("@playwright/test").Page, id: string, text: string): Promise<void> {
    await seite.locator(`#${id}`).evaluate((feld: HTMLInputElement, t) => {
      feld.focus();
      const daten = new DataTransfer();
      daten.setData("text/plain", t);
      feld.dispatchEvent(new ClipboardEvent("paste", { clipboardData: daten, bubbles: true, cancelable: true }));
    }, text);
  }

  test("a spreadsheet block fills the cells from the one pasted into; undo takes it back", async ({ seite }) => {
    await zelle(seite, 1, 2).fill("99");
    await einfuegen(seite, "StringGrid1-1-1", "4.5\t10\t1\r\n6\t12\t0.8\r\n");
    await expect(zelle(seite, 1, 1)).toHaveValue("4,5");
    await expect(zelle(seite, 3, 1)).toHaveValue("1");
    await expect(zelle(seite, 1, 2)).toHaveValue("6");
    await expect(zelle(seite, 3, 2)).toHaveValue("0,8");
    await expect(seite.locator("#Einfuegen-Rueckgaengig")).toBeEnabled();
    await zelle(seite, 2, 2).press("Control+z");
    await expect(zelle(seite, 1, 1)).toHaveValue("");
    await expect(zelle(seite, 1, 2)).toHaveValue("99");
    await expect(seite.locator("#Einfuegen-Rueckgaengig")).toBeDisabled();
  });

  test("a block below the shown rows grows the table; values beyond the columns are dropped", async ({ seite }) => {
    await einfuegen(seite, "StringGrid1-2-3", "1\t2\t3\n4\t5\t6\n");
    await expect(zelle(seite, 2, 3)).toHaveValue("1");
    await expect(zelle(seite, 3, 3)).toHaveValue("2");
    await expect(zelle(seite, 3, 4)).toHaveValue("5");
    await expect(seite.locator("#AnzahlLeitungenRadio-3")).toBeChecked();
    await expect(seite.locator("#Einfuegen-Status")).toHaveText(
      "2 Werte passten nicht in die Tabelle und wurden verworfen.",
    );
    await seite.locator("#Einfuegen-Rueckgaengig").click();
    await expect(zelle(seite, 2, 3)).toHaveValue("");
    await expect(seite.locator("#AnzahlLeitungenRadio-2")).toBeChecked();
    expect(await verborgeneZeilen(seite, "StringGrid1")).toEqual([4, 5, 6]);
  });

  test("a broken block is refused whole with a German reason", async ({ seite }) => {
    await zelle(seite, 1, 1).fill("7");
    await einfuegen(seite, "StringGrid1-1-1", '"offen\t2\n3\t4');
    await expect(zelle(seite, 1, 1)).toHaveValue("7");
    await expect(seite.locator("#Einfuegen-Status")).not.toHaveText("");
    await expect(seite.locator("#Einfuegen-Rueckgaengig")).toBeDisabled();
  });
});

test("Tab walks the shown cells row by row and leaves the table after the last one", async ({ seite }) => {
  await zelle(seite, 1, 1).focus();
  const besucht: string[] = [];
  for (let i = 0; i < 9; ++i) {
    besucht.push(await seite.evaluate(() => document.activeElement?.id ?? ""));
    await seite.keyboard.press("Tab");
  }
  expect(besucht).toEqual([1, 2, 3].flatMap((r) => [1, 2, 3].map((c) => `StringGrid1-${c}-${r}`)));
  const danach = await seite.evaluate(() => document.activeElement?.id ?? "");
  expect(danach.startsWith("StringGrid1-")).toBe(false);
  await seite.keyboard.press("Shift+Tab");
  await expect(zelle(seite, 3, 3)).toBeFocused();
});

test("F1 opens the help on installation methods and factors; the fields explain themselves", async ({ seite }) => {
  await seite.locator("#Edit_U").focus();
  await seite.keyboard.press("F1");
  await expect(seite.locator("#Hilfe")).toBeVisible();
  await expect(seite.locator("#Hilfe-Text")).toContainText("E: Mehradriges Kabel oder Mantelleitung frei in Luft");
  await seite.keyboard.press("Escape");
  await expect(seite.locator("#Hilfe")).toBeHidden();
  await expect(seite.locator("#Edit_U")).toBeFocused();
  // Each field's tooltip is the form model's help text for its control; the
  // page's boxes around a group carry the group control's text.
  const aufDerSeite: Record<string, string> = {
    VerlusteRadio: "GroupBox1",
    TemperaturUpDown: "GroupBox5",
    ScrollBox1: "GroupBox4",
  };
  const mitEigenerBeschreibung = ["StringGrid1", "ListBox1", "StringGrid2"];
  for (const [name, text] of Object.entries(erwartet.bedienhilfen)) {
    if (mitEigenerBeschreibung.includes(name)) continue;
    expect(await seite.locator(`#${aufDerSeite[name] ?? name}`).getAttribute("title"), name).toBe(text);
  }
});
