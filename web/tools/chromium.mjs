// Debian's Chromium as the tests, the figures and the screenshots start it:
// headless, without the sandbox (CI runs as root), and quiet: no network of
// its own, no updates, no first-run pages.
export const chromiumPfad = "/usr/bin/chromium";
export const chromiumFlags = [
  "--headless",
  "--no-sandbox",
  "--disable-gpu",
  "--disable-quic",
  "--no-first-run",
  "--disable-background-networking",
  "--disable-component-update",
  "--disable-sync",
];
