// The worker that lets the game play offline after its first visit: it keeps one copy of this build's
// files in a cache named for the build, answers the game's own requests from it, and drops the caches of
// older builds once a newer one has taken over. Requests to other servers (the promotion feed) pass by.
'use strict';

// Filled in when the page is staged next to the build (web/stage_page.py).
const VERSION = '@VERSION@';
const FILES = /*@FILES@*/ ['./'];
const CACHE = `styleduel-${VERSION}`;

self.addEventListener('install', (event) => {
  event.waitUntil(caches.open(CACHE).then((cache) => cache.addAll(FILES)));
});

self.addEventListener('activate', (event) => {
  event.waitUntil((async () => {
    for (const name of await caches.keys())
      if (name.startsWith('styleduel-') && name !== CACHE) await caches.delete(name);
    await self.clients.claim();
  })());
});

self.addEventListener('fetch', (event) => {
  const request = event.request;
  if (request.method !== 'GET' || new URL(request.url).origin !== self.location.origin) return;
  event.respondWith((async () => {
    const cache = await caches.open(CACHE);
    // The page under any options (?drive, ?fresh, ...) is the one page.
    const navigation = request.mode === 'navigate';
    const kept = await cache.match(navigation ? './' : request, { ignoreSearch: navigation });
    return kept || fetch(request);
  })());
});
