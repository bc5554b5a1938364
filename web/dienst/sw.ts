// The page's service worker: keeps every file of the site in one cache, so
// that after the first visit the page loads and calculates without a
// network. The build puts the list of files with their revision hashes in
// front of this script as VORRAT; a new list is a new worker, which waits
// until the page asks it to take over, so nothing changes under the user's
// hands.

// [path relative to this worker, revision hash], written by the build.
declare const VORRAT: [string, string][];

const dienst = self as unknown as ServiceWorkerGlobalScope;

// FNV-1a over paths and revisions: one short cache name per list.
function vorratsname(liste: [string, string][]): string {
  let h = 0x811c9dc5;
  for (const [pfad, revision] of liste)
    for (const z of pfad + revision) h = Math.imul(h ^ z.charCodeAt(0), 0x01000193) >>> 0;
  return `strangwerk-${h.toString(16)}`;
}

const Vorratsname = vorratsname(VORRAT);
const adresse = (pfad: string): string => new URL(pfad, dienst.registration.scope).href;

dienst.addEventListener("install", (e) => {
  e.waitUntil(
    caches
      .open(Vorratsname)
      .then((vorrat) => vorrat.addAll(VORRAT.map(([pfad]) => new Request(adresse(pfad), { cache: "reload" })))),
  );
});

dienst.addEventListener("activate", (e) => {
  const alt = (n: string): boolean => n.startsWith("strangwerk-") && n !== Vorratsname;
  e.waitUntil(
    caches
      .keys()
      .then((namen) => Promise.all(namen.filter(alt).map((n) => caches.delete(n))))
      .then(() => dienst.clients.claim()),
  );
});

// The site's own files from the cache; anything else from the network.
dienst.addEventListener("fetch", (e) => {
  const anfrage = e.request;
  if (anfrage.method !== "GET" || !anfrage.url.startsWith(dienst.registration.scope)) return;
  const url = new URL(anfrage.url);
  url.search = "";
  url.hash = "";
  const ziel = url.href === dienst.registration.scope ? adresse("index.html") : url.href;
  e.respondWith(caches.open(Vorratsname).then(async (vorrat) => (await vorrat.match(ziel)) ?? fetch(anfrage)));
});

dienst.addEventListener("message", (e) => {
  if (e.data === "uebernehmen") void dienst.skipWaiting();
});
