// The page's service worker: it keeps every file of one version of the page, so the game starts
// and plays with the network gone, and serves that version whole until the page, at a start,
// takes the next one (never a mix of two). The game's own requests (the network date, gift
// codes) and anything else pass by it to the network, never kept. The page registers it.
const kVersion = "@version@";
const kCache = "xiuxian-" + kVersion;
const kPrecache = @precache@;
const kPage = new URL("./", self.registration.scope).href;
// The files served from the cache; the page's address only to a navigation, as the game asks it
// for the network date.
const kFiles = new Set(kPrecache.map((name) => new URL(name, self.registration.scope).href).filter((href) => href !== kPage));

self.addEventListener("install", (event) => {
  event.waitUntil(caches.open(kCache).then((cache) => cache.addAll(kPrecache.map((name) => new Request(name, { cache: "no-cache" })))));
});

// Once it serves the page, the files of the versions before it go.
self.addEventListener("activate", (event) => {
  event.waitUntil(caches.keys()
    .then((names) => Promise.all(names.filter((name) => name.startsWith("xiuxian-") && name !== kCache).map((name) => caches.delete(name))))
    .then(() => self.clients.claim()));
});

// The page asks for the version waiting behind this one before its game starts.
self.addEventListener("message", (event) => {
  if (event.data === "take-new-version") self.skipWaiting();
});

self.addEventListener("fetch", (event) => {
  const request = event.request;
  if (request.method !== "GET") return;
  const url = new URL(request.url);
  const page = url.origin + url.pathname;
  if (request.mode === "navigate" && (page === kPage || page === kPage + "index.html")) {
    event.respondWith(fromCache(kPage, request));
  } else if (kFiles.has(page) && !url.search) {
    event.respondWith(fromCache(url.href, request));
  }
});

async function fromCache(key, request) {
  const cache = await caches.open(kCache);
  return (await cache.match(key)) || fetch(request);
}
