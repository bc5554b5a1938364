// The form model behind the page: loads the WebAssembly module, runs each
// action and hands what the form then shows, with the messages the action
// raised, to whoever draws the page.
import ladeStrangwerk, { type Ansicht, type Meldung, type Rechenweg, type Strangwerk } from "./strangwerk.js";

export type Zeichner = (ansicht: Ansicht, meldungen: Meldung[]) => void;

export class Modell {
  private readonly zeichner: Zeichner[] = [];

  private constructor(
    private readonly form: Strangwerk,
    readonly zahlZeichenFiltern: (text: string) => string,
  ) {}

  static async laden(): Promise<Modell> {
    const modul = await ladeStrangwerk();
    // One task on a form of its own warms the module up, so the user's first
    // click is as quick as the later ones.
    const probe = new modul.Strangwerk();
    probe.aufgabe(0);
    probe.ansicht();
    probe.delete();
    return new Modell(new modul.Strangwerk(), (text) => modul.Strangwerk.zahlZeichenFiltern(text));
  }

  beiAenderung(zeichner: Zeichner): void {
    this.zeichner.push(zeichner);
  }

  // What the form shows now.
  ansicht(): Ansicht {
    return this.form.ansicht();
  }

  // The worked solution of the last calculation with its line drawing.
  rechenweg(): Rechenweg {
    return this.form.rechenweg();
  }

  // Asks the form something without changing it; nothing is redrawn.
  lesen<T>(frage: (form: Strangwerk) => T): T {
    return frage(this.form);
  }

  // Runs one action on the form, then lets the page draw the result.
  handeln<T>(aktion: (form: Strangwerk) => T): T {
    const ergebnis = aktion(this.form);
    this.zeichnen();
    return ergebnis;
  }

  zeichnen(): void {
    const ansicht = this.form.ansicht();
    const meldungen = this.form.meldungen();
    for (const z of this.zeichner) z(ansicht, meldungen);
  }
}
