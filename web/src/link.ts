// Share by link: "Link kopieren" puts the page's address with the inputs in
// its fragment on the clipboard; opening such an address (on load or when
// the fragment changes) opens them as "Öffnen …" opens a file, and
// "#uebung=STUFE:NUMMER" opens that exercise. The fragment never leaves the
// browser, and once it is handled the address drops it, so a reload does not
// bring back what the user changed since.
import { ladefehler, linkAdresse, linkOeffnen } from "./datei.js";
import { auswahl, eingabe, element, knopf, textSetzen } from "./elemente.js";
import type { Modell } from "./modell.js";
import type { UebungsModul } from "./stranguebung.js";

const DateiPraefix = "#datei=";
const UebungPraefix = "#uebung=";

const status = element("Datei-Status", HTMLElement);

async function kopieren(modell: Modell): Promise<void> {
  const adresse = await linkAdresse(modell);
  try {
    await navigator.clipboard.writeText(adresse);
    textSetzen(status, "Der Link ist in der Zwischenablage.");
  } catch {
    textSetzen(status, "Der Browser hat das Kopieren nicht erlaubt.");
  }
}

let uebungen: Promise<UebungsModul> | null = null;

// The section's first task, which it loads by itself once in view, is
// there: a message set before would be cleared by it.
function ersteAufgabe(): Promise<void> {
  const pruefen = knopf("Uebung-Pruefen");
  if (!pruefen.disabled) return Promise.resolve();
  knopf("Uebung-Laden").click();
  return new Promise((fertig) => {
    const beobachter = new MutationObserver(() => {
      if (pruefen.disabled) return;
      beobachter.disconnect();
      fertig();
    });
    beobachter.observe(pruefen, { attributes: true, attributeFilter: ["disabled"] });
  });
}

async function uebungOeffnen(wahl: string): Promise<void> {
  uebungen ??= import("./stranguebung.js").then((m) => m.default());
  uebungen.catch(() => (uebungen = null));
  const meldung = (await uebungen).wahlPruefen(wahl);
  const abschnitt = element("uebung-titel", HTMLElement);
  if (meldung !== "") {
    await ersteAufgabe();
    textSetzen(element("Uebung-Meldung", HTMLElement), meldung);
  } else {
    // Checked whole: a level's name, a colon, the number.
    const teil = wahl.indexOf(":");
    auswahl("Uebung-Stufe").value = wahl.slice(0, teil);
    eingabe("Uebung-Nummer").value = wahl.slice(teil + 1);
    knopf("Uebung-Laden").click();
  }
  abschnitt.scrollIntoView();
}

// The fragments this page acts on; any other (a section's anchor) stays.
async function fragmentOeffnen(modell: Modell): Promise<void> {
  const fragment = location.hash;
  let handlung: (() => Promise<void>) | null = null;
  if (fragment.startsWith(DateiPraefix)) handlung = () => linkOeffnen(modell, fragment.slice(DateiPraefix.length));
  else if (fragment.startsWith(UebungPraefix)) handlung = () => uebungOeffnen(fragment.slice(UebungPraefix.length));
  if (handlung === null) return;
  history.replaceState(history.state, "", location.href.split("#")[0]);
  await handlung();
}

export function linkBinden(modell: Modell): void {
  knopf("Link-Kopieren").addEventListener("click", () => kopieren(modell).catch(ladefehler));
  window.addEventListener("hashchange", () => fragmentOeffnen(modell).catch(ladefehler));
  knopf("Link-Kopieren").disabled = false;
  fragmentOeffnen(modell).catch(ladefehler);
}
