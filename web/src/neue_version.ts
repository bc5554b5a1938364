// Offline use: registers the service worker, and when a new version of the
// site has been installed in the background, says so with a button that
// loads it. Until the user presses it the page stays as it is.
const Text = "Neue Version verfügbar – ";

function hinweisZeigen(wartend: ServiceWorker): void {
  if (document.getElementById("Neue-Version") !== null) return;
  const hinweis = document.createElement("p");
  hinweis.id = "Neue-Version";
  hinweis.setAttribute("role", "status");
  const knopf = document.createElement("button");
  knopf.type = "button";
  knopf.id = "Neue-Version-Laden";
  knopf.textContent = "neu laden";
  knopf.addEventListener("click", () => {
    navigator.serviceWorker.addEventListener("controllerchange", () => window.location.reload());
    wartend.postMessage("uebernehmen");
  });
  hinweis.append(Text, knopf);
  document.body.prepend(hinweis);
}

function beobachten(anmeldung: ServiceWorkerRegistration): void {
  // A worker that waits while another one controls the page is a new version.
  const pruefen = (): void => {
    if (anmeldung.waiting !== null && navigator.serviceWorker.controller !== null) hinweisZeigen(anmeldung.waiting);
  };
  pruefen();
  anmeldung.addEventListener("updatefound", () => {
    anmeldung.installing?.addEventListener("statechange", pruefen);
  });
}

export async function offlineEinrichten(): Promise<void> {
  if (!("serviceWorker" in navigator)) return;
  try {
    beobachten(await navigator.serviceWorker.register("sw.js"));
  } catch (fehler: unknown) {
    // Without a worker the page works as before, only not offline.
    console.warn("Service worker nicht registriert", fehler);
  }
}
