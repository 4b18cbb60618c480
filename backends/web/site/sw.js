// The site's service worker: on install it keeps every file of the site
// (the list scripts/build-web.sh writes into precache.json) in a cache named
// after the build, so that the pages load and the savers run with no
// network; the caches of older builds go once this one is active.
//
// Requests are answered from the cache first, the network second; a page's
// query (saver.html?name=torvane) does not count when looking it up.

// Replaced by the build with a digest of the site's files.
const VERSION = 'dev';
const CACHE = `quillmere-${VERSION}`;

self.addEventListener('install', (event) => {
  event.waitUntil(
    (async () => {
      const response = await fetch('precache.json', { cache: 'no-cache' });
      const files = response.ok ? await response.json() : [];
      const cache = await caches.open(CACHE);
      await cache.addAll(['./', ...files]);
      await self.skipWaiting();
    })(),
  );
});

self.addEventListener('activate', (event) => {
  event.waitUntil(
    (async () => {
      for (const name of await caches.keys()) {
        if (name.startsWith('quillmere-') && name !== CACHE) await caches.delete(name);
      }
      await self.clients.claim();
    })(),
  );
});

self.addEventListener('fetch', (event) => {
  const { request } = event;
  if (request.method !== 'GET' || new URL(request.url).origin !== self.location.origin) return;
  event.respondWith(
    (async () => {
      const cache = await caches.open(CACHE);
      const ignoreSearch = request.mode === 'navigate';
      const kept = await cache.match(request, { ignoreSearch });
      return kept || fetch(request);
    })(),
  );
});
