// The user's line as an SVG drawing: the feed point with its voltage, each
// section with its length and current, each load as a motor with its
// current, cos φ and the voltage left at it.
import type { Leitungsbild, LeitungsbildLast } from "./strangwerk.js";

const NS = "http://www.w3.org/2000/svg";

// Units of the drawing, about pixels at scale 1.
const Rand = 12;
const RandRechts = 40; // the texts under the last load reach past its branch
const EinspeisungBreite = 70;
const AbschnittBreite = 130;
const Hoehe = 212;
const MassY = 28; // dimension line
const KabelY = 60; // the cable
const AstEnde = 128; // lower end of each branch
const MotorRadius = 20;
const ZeichenBreite = 6.5; // a bold character at the drawing's 11 px, generously

type Attribute = Record<string, string | number>;

function svg(name: string, attribute: Attribute, inhalt?: string): SVGElement {
  const e = document.createElementNS(NS, name);
  for (const [k, v] of Object.entries(attribute)) e.setAttribute(k, String(v));
  if (inhalt !== undefined) e.textContent = inhalt;
  return e;
}

const linie = (x1: number, y1: number, x2: number, y2: number, breite: number): SVGElement =>
  svg("line", { x1, y1, x2, y2, "stroke-width": breite });

const text = (x: number, y: number, inhalt: string, anker: "start" | "middle" | "end", klasse = ""): SVGElement =>
  svg("text", { x, y, "text-anchor": anker, class: klasse }, inhalt);

function einspeisung(x: number, spannung: string): SVGElement[] {
  return [
    svg("circle", { cx: x, cy: KabelY + 1, r: 4, class: "voll" }),
    text(x - 8, KabelY - 6, "Einspeisung", "end"),
    text(x - 8, KabelY + 14, `U = ${spannung}`, "end", "fett"),
    linie(x, MassY - 4, x, KabelY, 1),
  ];
}

function abschnitt(links: number, rechts: number, last: LeitungsbildLast): SVGElement[] {
  const mitte = (links + rechts) / 2;
  const teile = [
    linie(links, KabelY + 1, rechts, KabelY + 1, 2),
    linie(links, MassY + 0.5, rechts, MassY + 0.5, 1),
    linie(rechts, MassY - 4, rechts, KabelY, 1),
    text(mitte, MassY - 6, last.laenge, "middle"),
  ];
  // An exercise's drawing leaves the section currents to the trainee.
  if (last.abschnittsstrom !== "") teile.push(text(mitte, KabelY + 16, `I = ${last.abschnittsstrom}`, "middle"));
  return teile;
}

function verbraucher(x: number, last: LeitungsbildLast): SVGElement[] {
  const teile = [
    linie(x, KabelY, x, AstEnde, 2),
    svg("circle", { cx: x, cy: AstEnde + MotorRadius, r: MotorRadius }),
    text(x, AstEnde + MotorRadius + 5, "M", "middle", "motor"),
    text(x - 6, AstEnde - 30, `I=${last.strom}`, "end"),
    text(x - 6, AstEnde - 16, `cos φ ${last.cosPhi}`, "end"),
  ];
  if (last.spannung !== "")
    teile.push(
      text(x, Hoehe - 22, `U = ${last.spannung}`, "middle", "fett"),
      text(x, Hoehe - 6, `ΔU = ${last.fall}`, "middle"),
    );
  return teile;
}

// The drawing, or null for a record without loads.
export function leitungsbildSvg(bild: Leitungsbild, id = "Leitungsbild"): SVGSVGElement | null {
  if (bild.lasten.length === 0) return null;
  // A long feed text ("230 V Wechselstrom") widens the room left of the feed point.
  const links = Math.max(EinspeisungBreite, 8 + ZeichenBreite * `U = ${bild.einspeisung}`.length);
  const breite = Rand + links + bild.lasten.length * AbschnittBreite + RandRechts;
  const wurzel = svg("svg", {
    id,
    class: "leitungsbild",
    viewBox: `0 0 ${breite} ${Hoehe}`,
    role: "img",
  }) as SVGSVGElement;
  const titel = svg("title", {}, `Die Leitung mit ${bild.lasten.length} Verbrauchern`);
  const striche = svg("g", { class: "striche" });
  let x = Rand + links;
  striche.append(...einspeisung(x, bild.einspeisung));
  for (const last of bild.lasten) {
    striche.append(...abschnitt(x, x + AbschnittBreite, last));
    x += AbschnittBreite;
    striche.append(...verbraucher(x, last));
  }
  wurzel.append(titel, striche);
  return wurzel;
}
