// Offline and updates: after the first visit the page loads and calculates
// with its server gone and the browser offline; a new build of the site is
// announced and loaded only when the user asks for it.
import { execFileSync, spawn, type ChildProcess } from "node:child_process";
import { appendFile, cp, mkdtemp, rm } from "node:fs/promises";
import os from "node:os";
import path from "node:path";
import type { Page } from "@playwright/test";
import { expect, test } from "@playwright/test";

const site = process.env["STRANGWERK_SITE"] ?? path.resolve(import.meta.dirname, "../../build/web/site");
const arbeiter = path.resolve(site, "../dienst/sw.js");

// A copy of the built site on a server of the test's own, which it can stop.
class EigenerServer {
  private prozess: ChildProcess | null = null;
  constructor(
    readonly ordner: string,
    readonly port: number,
  ) {}
  get url(): string {
    return `http://127.0.0.1:${this.port}/`;
  }
  async starten(): Promise<void> {
    const argumente = ["-m", "http.server", String(this.port), "--bind", "127.0.0.1", "--directory", this.ordner];
    this.prozess = spawn("python3", argumente, { stdio: "ignore" });
    for (let i = 0; i < 100; ++i) {
      try {
        if ((await fetch(this.url)).ok) return;
      } catch {
        // not listening yet
      }
      await new Promise((r) => setTimeout(r, 100));
    }
    throw new Error("test server did not start");
  }
  stoppen(): void {
    this.prozess?.kill();
    this.prozess = null;
  }
}

async function kopie(port: number): Promise<EigenerServer> {
  const ordner = await mkdtemp(path.join(os.tmpdir(), "strangwerk-site-"));
  await cp(site, ordner, { recursive: true });
  const server = new EigenerServer(ordner, port);
  await server.starten();
  return server;
}

async function bereitMitArbeiter(page: Page, url: string): Promise<void> {
  await page.goto(url);
  await expect(page.locator("html")).toHaveAttribute("data-bereit", "ja");
  await page.waitForFunction(() => navigator.serviceWorker.controller !== null, undefined, { timeout: 20_000 });
}

test.describe.configure({ timeout: 60_000 });

test("after the first visit the page loads and calculates offline", async ({ page, context }) => {
  const server = await kopie(8282);
  try {
    await bereitMitArbeiter(page, server.url);
    server.stoppen();
    await context.setOffline(true);
    await page.reload();
    await expect(page.locator("html")).toHaveAttribute("data-bereit", "ja");
    await page.locator("#Aufgabe_1").click();
    await expect(page.locator("#ListBox1 > *").last()).toHaveText("Pv = 52,0428571428571 W");
    await expect(page.locator("#Neue-Version")).toHaveCount(0);
  } finally {
    server.stoppen();
    await rm(server.ordner, { recursive: true, force: true });
  }
});

test("a new build is announced and loaded only on request", async ({ page }) => {
  const server = await kopie(8283);
  try {
    await bereitMitArbeiter(page, server.url);
    await page.locator("#Aufgabe_2").click();
    // The next build: one file changed, so the worker's list changes.
    await appendFile(path.join(server.ordner, "style.css"), "\n#Label3 { letter-spacing: 1px; }\n");
    const web = path.resolve(import.meta.dirname, "..");
    execFileSync("node", ["tools/vorrat.mjs", server.ordner, arbeiter], { cwd: web });
    await page.evaluate(async () => (await navigator.serviceWorker.getRegistration())?.update());
    await expect(page.locator("#Neue-Version")).toHaveText("Neue Version verfügbar – neu laden", { timeout: 20_000 });
    await expect(page.locator("#ListBox1 > *")).toHaveCount(9);
    await page.locator("#Neue-Version-Laden").click();
    await expect(page.locator("#Neue-Version")).toHaveCount(0);
    await expect(page.locator("html")).toHaveAttribute("data-bereit", "ja");
    await expect(page.locator("#Label3")).toHaveCSS("letter-spacing", "1px");
  } finally {
    server.stoppen();
    await rm(server.ordner, { recursive: true, force: true });
  }
});
