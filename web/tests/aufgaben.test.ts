// The fourteen example tasks give the desktop's texts: every report line and
// every output cell, from the expected texts the desktop's tests share.
import erwartet from "../../tests/support/aufgaben_erwartet.json" with { type: "json" };
import { ausgabe, bericht, expect, keineMeldung, test, verborgeneZeilen, zelle } from "./seite.js";

for (const aufgabe of erwartet.aufgaben) {
  test(`"${aufgabe.caption}" as the first click shows the desktop's report and output table`, async ({ seite }) => {
    const knopf = seite.locator(`#${aufgabe.button}`);
    await expect(knopf).toHaveText(aufgabe.caption);
    await knopf.click();
    await expect.poll(() => bericht(seite)).toEqual(aufgabe.bericht);
    expect(await ausgabe(seite, aufgabe.anzahl)).toEqual(aufgabe.ausgabe);
    const jenseits = [1, 2, 3, 4, 5, 6].filter((r) => r > aufgabe.anzahl);
    expect(await verborgeneZeilen(seite, "StringGrid1")).toEqual(jenseits);
    expect(await verborgeneZeilen(seite, "StringGrid2")).toEqual(jenseits);
    await keineMeldung(seite);
  });
}

test("all fourteen tasks one after another give the same texts as each alone", async ({ seite }) => {
  for (const aufgabe of erwartet.aufgaben) {
    await seite.locator(`#${aufgabe.button}`).click();
    await expect.poll(() => bericht(seite)).toEqual(aufgabe.bericht);
    const gitter = await ausgabe(seite, aufgabe.anzahl);
    expect(gitter.map((reihe) => reihe.slice(1))).toEqual(aufgabe.ausgabe.map((reihe) => reihe.slice(1)));
  }
});

test("a task of one load after one of five hides rows that keep their texts", async ({ seite }) => {
  await seite.locator("#Aufgabe_3").click();
  await seite.locator("#Aufgabe_6").click();
  expect(await verborgeneZeilen(seite, "StringGrid1")).toEqual([2, 3, 4, 5, 6]);
  await seite.locator("#AnzahlLeitungenRadio-4").check();
  expect(await verborgeneZeilen(seite, "StringGrid1")).toEqual([6]);
  await expect(zelle(seite, 1, 1)).toHaveValue("19,94");
  await expect(zelle(seite, 2, 1)).toHaveValue("68,0");
  await expect(zelle(seite, 3, 1)).toHaveValue("0,8");
  await expect(zelle(seite, 3, 5)).toHaveValue("0,6");
  await expect(seite.locator("#Edit_U")).toHaveValue("400,0");
  await expect(seite.locator("#StromArt_ComboBox")).toHaveValue("1");
});
