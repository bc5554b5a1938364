// The temperature arrows: a click asks the form for one step (its range and
// step are the form's); an arrow held down repeats, one step at a time, as
// long as it is held.
import { eingabe, knopf, wertSetzen } from "./elemente.js";
import type { Modell } from "./modell.js";
import type { Ansicht } from "./strangwerk.js";

const ErsteWiederholung = 400; // ms until a held arrow repeats
const Wiederholung = 100; // ms between repeats

const temperatur = eingabe("Temperatur_txt");
const faktor = eingabe("TempFaktor_txt");

function pfeilBinden(pfeil: HTMLButtonElement, richtung: 1 | -1, modell: Modell): void {
  let zeitgeber: number | undefined;
  const schritt = (): void => modell.handeln((f) => f.temperaturSchritt(richtung));
  const anhalten = (): void => {
    window.clearTimeout(zeitgeber);
    zeitgeber = undefined;
  };
  const wiederholen = (warten: number): void => {
    zeitgeber = window.setTimeout(() => {
      schritt();
      wiederholen(Wiederholung);
    }, warten);
  };
  pfeil.addEventListener("pointerdown", (e) => {
    if (e.button !== 0) return;
    pfeil.setPointerCapture(e.pointerId);
    anhalten();
    schritt();
    wiederholen(ErsteWiederholung);
  });
  for (const ende of ["pointerup", "pointercancel", "lostpointercapture"] as const)
    pfeil.addEventListener(ende, anhalten);
  pfeil.addEventListener("contextmenu", (e) => e.preventDefault());
  // Enter and Space (detail 0); a pointer's click was handled on pointerdown.
  pfeil.addEventListener("click", (e) => {
    if (e.detail === 0) schritt();
  });
}

export function temperaturBinden(modell: Modell): void {
  pfeilBinden(knopf("TemperaturUpDown-hoch"), 1, modell);
  pfeilBinden(knopf("TemperaturUpDown-runter"), -1, modell);
}

export function temperaturZeichnen(a: Ansicht): void {
  wertSetzen(temperatur, a.Temperatur_txt);
  wertSetzen(faktor, a.TempFaktor_txt);
}
