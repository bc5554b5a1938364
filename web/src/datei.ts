// The line file (.strang) on the page, as the desktop's "Öffnen" and
// "Speichern": a file comes in through the file input or by dropping it on
// the page; the file module (loaded on first use) checks its size before it
// is read, then the whole file, and the form opens it only when all of it
// is sound. A bad file shows
// the desktop's message and changes nothing. "Speichern" downloads the
// inputs in the same format, named after the file they came from.
import { eingabe, element, knopf, textSetzen } from "./elemente.js";
import { meldungenZeigen, meldungOffen } from "./meldungen.js";
import type { Modell } from "./modell.js";
import type { StrangDateiModul } from "./strangdatei.js";
import type { StrangEingaben } from "./strangwerk.js";

const Seitentitel = document.title;

const wahl = eingabe("Datei-Oeffnen");
const speichern = knopf("Datei-Speichern");
const status = element("Datei-Status", HTMLElement);
const frage = element("Datei-Frage", HTMLDialogElement);

// The file the inputs came from or went to; "" for none.
let dateiname = "";

export const offeneDatei = (): string => dateiname;

let modul: Promise<StrangDateiModul> | null = null;

function dateimodul(): Promise<StrangDateiModul> {
  modul ??= import("./strangdatei.js").then((m) => m.default());
  // A failed load may succeed on the next try.
  modul.catch(() => (modul = null));
  return modul;
}

function titelSetzen(modell: Modell): void {
  const geaendert = modell.lesen((f) => f.geaendert());
  document.title = dateiname === "" ? Seitentitel : `${dateiname}${geaendert ? "*" : ""} – ${Seitentitel}`;
}

async function herunterladen(modell: Modell): Promise<void> {
  const name = dateiname === "" ? modell.lesen((f) => f.vorgabename()) : dateiname;
  const text = (await dateimodul()).text(modell.lesen((f) => f.eingaben()));
  modell.lesen((f) => f.gespeichert());
  const adresse = URL.createObjectURL(new Blob([text], { type: "application/json" }));
  const verweis = document.createElement("a");
  verweis.href = adresse;
  verweis.download = name;
  verweis.click();
  setTimeout(() => URL.revokeObjectURL(adresse), 60_000);
  dateiname = name;
  titelSetzen(modell);
  textSetzen(
    status,
    modell.lesen((f) => f.gespeichertMeldung(name)),
  );
}

// The desktop's question before inputs that came from or went to a file
// would be lost; true: go on.
function verlustErlaubt(modell: Modell): Promise<boolean> {
  // The form answers: never for inputs that belong to no file.
  if (!modell.lesen((f) => f.geaendert())) return Promise.resolve(true);
  textSetzen(
    element("Datei-Frage-Text", HTMLElement),
    modell.lesen((f) => f.verlustFrage(dateiname)),
  );
  textSetzen(
    element("Datei-Frage-Zusatz", HTMLElement),
    modell.lesen((f) => f.verlustFrageZusatz()),
  );
  frage.returnValue = "Abbrechen";
  frage.showModal();
  knopf("Datei-Frage-Speichern").focus();
  return new Promise((weiter) =>
    frage.addEventListener(
      "close",
      () => {
        if (frage.returnValue !== "Speichern") weiter(frage.returnValue === "Verwerfen");
        else
          herunterladen(modell).then(
            () => weiter(true),
            (fehler: unknown) => {
              ladefehler(fehler);
              weiter(false);
            },
          );
      },
      { once: true },
    ),
  );
}

// Why the browser could not read a chosen file, in the user's words.
function lesegrund(fehler: unknown): string {
  const name = fehler instanceof DOMException ? fehler.name : "";
  if (name === "NotFoundError") return "sie wurde nicht gefunden";
  if (name === "NotReadableError") return "der Browser darf sie nicht lesen";
  return "der Browser konnte sie nicht lesen";
}

async function oeffnen(modell: Modell, datei: File): Promise<void> {
  if (!(await verlustErlaubt(modell))) return;
  const bibliothek = await dateimodul();
  const grenze = bibliothek.hoechstgroesse();
  let bytes = new Uint8Array(0);
  if (datei.size <= grenze) {
    try {
      // At most one byte over the limit, also for a file that grew since it was chosen.
      bytes = new Uint8Array(await datei.slice(0, grenze + 1).arrayBuffer());
    } catch (fehler) {
      meldungenZeigen([{ text: bibliothek.lesefehler(datei.name, lesegrund(fehler)), ort: null }]);
      return;
    }
  }
  const gelesen = bibliothek.lesen(datei.name, datei.size, bytes);
  if (gelesen.eingaben === null) {
    meldungenZeigen([{ text: gelesen.meldung, ort: null }]);
    return;
  }
  const eingaben = gelesen.eingaben;
  modell.handeln((f) => f.eingabenOeffnen(eingaben));
  dateiname = datei.name;
  titelSetzen(modell);
  textSetzen(
    status,
    modell.lesen((f) => f.geoeffnetMeldung(datei.name)),
  );
}

// "In den Rechner übernehmen": a task's inputs replace the form's, after the
// same question as before opening a file; they belong to no file.
export async function eingabenUebernehmen(modell: Modell, eingaben: StrangEingaben): Promise<boolean> {
  if (!(await verlustErlaubt(modell))) return false;
  modell.handeln((f) => f.eingabenUebernehmen(eingaben));
  dateiname = "";
  titelSetzen(modell);
  textSetzen(status, "");
  return true;
}

// ---- Share by link
// The page's address with "#datei=" and the bytes "Speichern" would write.
export async function linkAdresse(modell: Modell): Promise<string> {
  const text = (await dateimodul()).linkText(modell.lesen((f) => f.eingaben()));
  return `${location.href.split("#")[0] ?? ""}#datei=${text}`;
}

// Opens the file a link's text holds, as "Öffnen …" opens a file: the
// question first, then the whole text checked; a bad one shows its message
// and changes nothing. The inputs then belong to no file.
export async function linkOeffnen(modell: Modell, text: string): Promise<void> {
  if (!(await verlustErlaubt(modell))) return;
  const bibliothek = await dateimodul();
  const gelesen = bibliothek.linkLesen(text);
  if (gelesen.eingaben === null) {
    meldungenZeigen([{ text: gelesen.meldung, ort: null }]);
    return;
  }
  const eingaben = gelesen.eingaben;
  modell.handeln((f) => f.linkOeffnen(eingaben));
  dateiname = "";
  titelSetzen(modell);
  textSetzen(
    status,
    modell.lesen((f) => f.geoeffnetMeldung("Link")),
  );
}
// ---- End of share by link

export function ladefehler(fehler: unknown): void {
  console.warn(fehler);
  meldungenZeigen([
    { text: "Die Dateifunktionen konnten nicht geladen werden. Bitte die Seite neu laden.", ort: null },
  ]);
}

const mitDateien = (e: DragEvent): boolean => e.dataTransfer?.types.includes("Files") ?? false;

// A file dropped before the page is ready must not replace the page.
export function ablegenSperren(): void {
  for (const art of ["dragover", "drop"])
    document.addEventListener(art, (e) => {
      if (mitDateien(e as DragEvent)) e.preventDefault();
    });
}

export function dateiBinden(modell: Modell): void {
  wahl.addEventListener("change", () => {
    const datei = wahl.files?.[0];
    // The same file can be chosen again.
    wahl.value = "";
    if (datei !== undefined) oeffnen(modell, datei).catch(ladefehler);
  });
  document.addEventListener("dragover", (e) => {
    if (!mitDateien(e) || e.dataTransfer === null) return;
    e.dataTransfer.dropEffect = meldungOffen() || frage.open ? "none" : "copy";
  });
  document.addEventListener("drop", (e) => {
    const datei = e.dataTransfer?.files[0];
    if (datei === undefined || meldungOffen() || frage.open) return;
    oeffnen(modell, datei).catch(ladefehler);
  });
  speichern.addEventListener("click", () => herunterladen(modell).catch(ladefehler));
  for (const antwort of ["Speichern", "Verwerfen", "Abbrechen"])
    knopf(`Datei-Frage-${antwort}`).addEventListener("click", () => frage.close(antwort));
  modell.beiAenderung(() => titelSetzen(modell));
  // The simultaneity value follows its text only when the focus leaves it.
  document.addEventListener("focusin", () => titelSetzen(modell));
  wahl.disabled = false;
  speichern.disabled = false;
}
