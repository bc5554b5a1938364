// The page's start: the inputs are on screen from the HTML already; once the
// module is loaded the page binds every control to the form, draws the
// form's view and marks itself ready for input.
import { ausgabeZeichnen } from "./ausgabe.js";
import { blattBinden } from "./blatt.js";
import { beschreibungBinden } from "./beschreibung.js";
import { ablegenSperren, dateiBinden } from "./datei.js";
import { eingabenBinden, eingabenZeichnen } from "./eingaben.js";
import { eingabetabelleBinden, eingabetabelleZeichnen } from "./eingabetabelle.js";
import { hilfeBinden } from "./hilfe.js";
import { knoepfeBinden } from "./knoepfe.js";
import { kopierenBinden } from "./kopieren.js";
import { kurzBinden } from "./kurz.js";
import { linkBinden } from "./link.js";
import { loeschenBinden } from "./loeschen.js"; // Unterwegs: undo of clearing
import { meldungenBinden, meldungenZeigen } from "./meldungen.js";
import { Modell } from "./modell.js";
import { nachweisBinden, nachweisZeichnen } from "./nachweis.js";
import { offlineEinrichten } from "./neue_version.js";
import { rechenwegZeichnen } from "./rechenweg.js";
import { temperaturBinden, temperaturZeichnen } from "./temperatur.js";
import { uebungBinden } from "./uebung.js";
import type { Ansicht } from "./strangwerk.js";

// On a phone the result area lies below the inputs: after every calculation
// (Berechnen, an example, a file) the view moves to the summary that starts it.
const schmal = window.matchMedia("(max-width: 599.98px)");
let gezeigteLaeufe: number | null = null;
function ergebnisZeigen(ansicht: Ansicht): void {
  const vorher = gezeigteLaeufe;
  gezeigteLaeufe = ansicht.rechenlaeufe;
  if (vorher === null || vorher === ansicht.rechenlaeufe || ansicht.bericht.length === 0 || !schmal.matches) return;
  document.getElementById("Ergebnis-Kurz")?.scrollIntoView({ block: "start" });
}

async function starten(): Promise<void> {
  hilfeBinden();
  ablegenSperren();
  const modell = await Modell.laden();
  modell.beiAenderung((ansicht, meldungen) => {
    eingabenZeichnen(ansicht);
    temperaturZeichnen(ansicht);
    eingabetabelleZeichnen(ansicht);
    ausgabeZeichnen(ansicht);
    nachweisZeichnen(modell.lesen((f) => f.nachweis()));
    rechenwegZeichnen(ansicht, modell);
    meldungenZeigen(meldungen);
    ergebnisZeigen(ansicht);
  });
  meldungenBinden();
  eingabenBinden(modell);
  temperaturBinden(modell);
  eingabetabelleBinden(modell);
  knoepfeBinden(modell);
  blattBinden(modell);
  kopierenBinden(modell);
  loeschenBinden(modell); // Unterwegs: undo of clearing
  nachweisBinden(modell);
  dateiBinden(modell);
  uebungBinden(modell);
  // ---- Title and notes, the plain summary, share by link
  beschreibungBinden(modell);
  kurzBinden(modell);
  // ---- End
  modell.zeichnen();
  document.querySelector("main")?.removeAttribute("inert");
  document.documentElement.dataset["bereit"] = "ja";
  linkBinden(modell);
  void offlineEinrichten();
}

starten().catch((fehler: unknown) => {
  const laden = document.getElementById("Laden");
  if (laden !== null) laden.textContent = "Der Rechenkern konnte nicht geladen werden. Bitte die Seite neu laden.";
  console.error(fehler);
});
