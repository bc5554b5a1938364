// The input controls above the table: current type and voltage, loss mode and
// text, installation method, simultaneity field and number of lines. Each
// user event forwards to one action of the form; the shown values come back
// from the form's view.
import { auswahl, eingabe, wertSetzen } from "./elemente.js";
import type { Modell } from "./modell.js";
import type { Ansicht } from "./strangwerk.js";
import { tastenfilterBinden } from "./tastenfilter.js";

const stromArt = auswahl("StromArt_ComboBox");
const verlegungsArt = auswahl("VerlegungsArtComboBox");
const spannung = eingabe("Edit_U");
const verluste = eingabe("Edit_Verluste");
const gleichzeitigkeit = eingabe("GleichzeitigkeitsFaktor_txt");
const verlusteRadio = [0, 1].map((i) => eingabe(`VerlusteRadio-${i}`));
const anzahlRadio = [0, 1, 2, 3, 4, 5].map((i) => eingabe(`AnzahlLeitungenRadio-${i}`));

function radioWaehlen(knoepfe: HTMLInputElement[], index: number): void {
  knoepfe.forEach((k, i) => {
    if (k.checked !== (i === index)) k.checked = i === index;
  });
}

function auswahlSetzen(liste: HTMLSelectElement, index: number): void {
  if (liste.selectedIndex !== index) liste.selectedIndex = index;
}

export function eingabenBinden(modell: Modell): void {
  // A native list fires change only for a new entry; every change is a pick.
  stromArt.addEventListener("change", () => modell.handeln((f) => f.stromartWaehlen(stromArt.selectedIndex)));
  verlegungsArt.addEventListener("change", () =>
    modell.handeln((f) => f.verlegungsArtWaehlen(verlegungsArt.selectedIndex)),
  );
  spannung.addEventListener("input", () => modell.handeln((f) => f.spannungEingeben(spannung.value)));
  verluste.addEventListener("input", () => modell.handeln((f) => f.verlusteEingeben(verluste.value)));
  verlusteRadio.forEach((k, i) => k.addEventListener("change", () => modell.handeln((f) => f.verlusteWaehlen(i))));
  anzahlRadio.forEach((k, i) => k.addEventListener("change", () => modell.handeln((f) => f.anzahlLeitungenWaehlen(i))));

  tastenfilterBinden(gleichzeitigkeit, modell.zahlZeichenFiltern);
  gleichzeitigkeit.addEventListener("input", () =>
    modell.handeln((f) => f.gleichzeitigkeitEingeben(gleichzeitigkeit.value)),
  );
  // The exit check runs when the focus moves to another part of the page,
  // not when the whole page loses it to another window or tab.
  gleichzeitigkeit.addEventListener("blur", () => {
    if (document.hasFocus()) modell.handeln((f) => f.gleichzeitigkeitVerlassen());
  });
}

export function eingabenZeichnen(a: Ansicht): void {
  auswahlSetzen(stromArt, a.StromArt_ComboBox);
  auswahlSetzen(verlegungsArt, a.VerlegungsArtComboBox);
  wertSetzen(spannung, a.Edit_U);
  wertSetzen(verluste, a.Edit_Verluste);
  wertSetzen(gleichzeitigkeit, a.GleichzeitigkeitsFaktor_txt);
  radioWaehlen(verlusteRadio, a.VerlusteRadio);
  radioWaehlen(anzahlRadio, a.AnzahlLeitungenRadio);
}
