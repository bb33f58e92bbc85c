// The page's service worker: the first visit keeps every file of the page in a cache named
// after their contents (the build writes the name and the lists), so a reload without the
// network shows the same working page. The rest of each font face, which the browser fetches
// only for a character beyond Windows Latin, is kept once it has been fetched. A build with any
// file changed names a new cache: the browser sees a new worker, which fills it, and drops the
// old one.
'use strict';

const cacheName = 'korvane-@KORVANE_CACHE_VERSION@';
const files = [/* @KORVANE_CACHE_FILES@ */];
const later = new Set([/* @KORVANE_LATER_FILES@ */].map((f) => new URL(f, location).href));

self.addEventListener('install', (event) => {
  // Past the browser's own cache, so the new name never holds an old file.
  event.waitUntil(caches.open(cacheName)
    .then((cache) => cache.addAll(files.map((f) => new Request(f, { cache: 'reload' }))))
    .then(() => self.skipWaiting()));
});

self.addEventListener('activate', (event) => {
  event.waitUntil(caches.keys()
    .then((names) => Promise.all(names
      .filter((n) => n.startsWith('korvane-') && n !== cacheName).map((n) => caches.delete(n))))
    .then(() => self.clients.claim()));
});

self.addEventListener('fetch', (event) => {
  const request = event.request;
  const url = new URL(request.url);
  if (request.method !== 'GET' || url.origin !== location.origin) return;
  // The page's folder stands for its index.html; a query (?lang=...) picks no other file.
  const key = request.mode === 'navigate' && url.pathname.endsWith('/')
    ? new URL('index.html', url).href : request;
  event.respondWith(caches.open(cacheName).then((cache) => cache.match(key, { ignoreSearch: true })
    .then((kept) => kept || fetch(request).then((response) => {
      if (response.ok && later.has(url.origin + url.pathname)) cache.put(url.href, response.clone());
      return response;
    }))));
});
