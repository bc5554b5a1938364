// The file module as em++ builds it from web/binding/datei.cpp: the line
// file library, loaded when a file is first opened or saved.
import type { StrangEingaben } from "./strangwerk.js";

export interface Gelesen {
  meldung: string; // the desktop's message; empty when the file was sound
  eingaben: StrangEingaben | null;
}

export interface StrangDateiModul {
  // bytes stays empty for a file over the size limit: it is not read.
  lesen(name: string, groesse: number, bytes: Uint8Array): Gelesen;
  text(eingaben: StrangEingaben): string;
  lesefehler(name: string, grund: string): string;
  hoechstgroesse(): number; // bytes; larger files are refused unread
  // Share by link: the text after "#datei=" for the bytes text() gives, and
  // such a text read back as a file named "Link".
  linkText(eingaben: StrangEingaben): string;
  linkLesen(text: string): Gelesen;
}

declare function ladeStrangDatei(optionen?: object): Promise<StrangDateiModul>;
export default ladeStrangDatei;
