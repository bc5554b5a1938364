// The page's start: the inputs are on screen from the HTML already; once the
// module is loaded the page binds every control to the form, draws the
// form's view and marks itself ready for input.
import { ausgabeZeichnen } from "./ausgabe.js";
import { blattBinden } from "./blatt.js";
import { ablegenSperren, dateiBinden } from "./datei.js";
import { eingabenBinden, eingabenZeichnen } from "./eingaben.js";
import { eingabetabelleBinden, eingabetabelleZeichnen } from "./eingabetabelle.js";
import { hilfeBinden } from "./hilfe.js";
import { knoepfeBinden } from "./knoepfe.js";
import { kopierenBinden } from "./kopieren.js";
import { loeschenBinden } from "./loeschen.js"; // Unterwegs: undo of clearing
import { meldungenBinden, meldungenZeigen } from "./meldungen.js";
import { Modell } from "./modell.js";
import { nachweisBinden, nachweisZeichnen } from "./nachweis.js";
import { offlineEinrichten } from "./neue_version.js";
import { rechenwegZeichnen } from "./rechenweg.js";
import { temperaturBinden, temperaturZeichnen } from "./temperatur.js";
import { uebungBinden } from "./uebung.js";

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
  modell.zeichnen();
  document.querySelector("main")?.removeAttribute("inert");
  document.documentElement.dataset["bereit"] = "ja";
  void offlineEinrichten();
}

starten().catch((fehler: unknown) => {
  const laden = document.getElementById("Laden");
  if (laden !== null) laden.textContent = "Der Rechenkern konnte nicht geladen werden. Bitte die Seite neu laden.";
  console.error(fehler);
});
