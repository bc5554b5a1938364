import { defineConfig } from "@playwright/test";
import path from "node:path";
import { chromiumFlags, chromiumPfad } from "./tools/chromium.mjs";

// The page's tests run in Debian's Chromium against the built site, served
// by a static server of its own on a port apart from scripts/web.sh's.
const site = process.env["STRANGWERK_SITE"] ?? path.resolve(import.meta.dirname, "../build/web/site");
// Another port through STRANGWERK_TEST_PORT, where two test runs share a machine.
const port = Number(process.env["STRANGWERK_TEST_PORT"] ?? 8181);

export default defineConfig({
  testDir: "tests",
  outputDir: "../build/web/test-results",
  fullyParallel: true,
  workers: 2,
  retries: 0,
  timeout: 30_000,
  reporter: [["list"]],
  use: {
    baseURL: `http://127.0.0.1:${port}/`,
    locale: "de-DE",
    viewport: { width: 1280, height: 800 },
    launchOptions: { executablePath: chromiumPfad, args: chromiumFlags },
  },
  webServer: {
    command: `python3 -m http.server ${port} --bind 127.0.0.1 --directory "${site}"`,
    url: `http://127.0.0.1:${port}/`,
    reuseExistingServer: false,
    stdout: "ignore",
    stderr: "ignore",
  },
});
