// The page's service worker: the first visit keeps every file of the page in a cache named
// after their contents (the build writes the name and the lists), so a reload without the
// network shows the same working page. The rest of each font face, which the browser fetches
// only for a character beyond Windows Latin, is kept once it has been fetched. A build with any
// file changed names a new cache: the browser sees a new worker, which fills it, and drops the
// old one.
// The build also writes each file's SHA-256. A response is kept only with the build's bytes and
// a kept one is served only while it still has them: a captive portal's page, an error page, a
// cut-off download or a damaged cache entry is fetched again, never served from the cache.
'use strict';

const cacheName = 'korvane-@KORVANE_CACHE_VERSION@';
const files = [/* @KORVANE_CACHE_FILES@ */];
const later = new Set([/* @KORVANE_LATER_FILES@ */].map((f) => new URL(f, location).href));
const listed = new Set([...files.map((f) => new URL(f, location).href), ...later]);
const hashes = new Map(Object.entries({/* @KORVANE_FILE_HASHES@ */})
  .map(([f, hash]) => [new URL(f, location).href, hash]));

// Whether a response holds the build's bytes of the file at url (a full URL, no query).
async function intact(url, response) {
  if (!response || response.status !== 200) return false;
  const digest = await crypto.subtle.digest('SHA-256', await response.clone().arrayBuffer());
  const hex = [...new Uint8Array(digest)].map((b) => b.toString(16).padStart(2, '0')).join('');
  return hex === hashes.get(url);
}

self.addEventListener('install', (event) => {
  // Past the browser's own cache, so the new name never holds an old file. Kept only once every
  // file has come right: otherwise the install fails, and the next visit tries again.
  event.waitUntil((async () => {
    const answers = await Promise.all(files.map((f) => new URL(f, location).href).map(async (url) => {
      const response = await fetch(new Request(url, { cache: 'reload' }));
      if (!await intact(url, response)) throw new Error(`${url}: not the build's file`);
      return [url, response];
    }));
    const cache = await caches.open(cacheName);
    await Promise.all(answers.map(([url, response]) => cache.put(url, response)));
    await self.skipWaiting();
  })());
});

self.addEventListener('activate', (event) => {
  event.waitUntil(caches.keys()
    .then((names) => Promise.all(names
      .filter((n) => n.startsWith('korvane-') && n !== cacheName).map((n) => caches.delete(n))))
    .then(() => self.clients.claim()));
});

// One of the build's files: the kept one if intact, otherwise the network's answer, kept when
// intact (the first visit's files and those kept once fetched alike). It answers once the file
// is kept, so a page that has its file finds it in the cache.
async function answer(request, url) {
  const cache = await caches.open(cacheName);
  const kept = await cache.match(url);
  if (await intact(url, kept)) return kept;
  if (kept) await cache.delete(url);
  const response = await fetch(request);
  if (await intact(url, response)) await cache.put(url, response.clone());
  return response;
}

self.addEventListener('fetch', (event) => {
  const request = event.request;
  const url = new URL(request.url);
  if (request.method !== 'GET' || url.origin !== location.origin) return;
  // The page's folder stands for its index.html; a query (?lang=...) picks no other file.
  const file = request.mode === 'navigate' && url.pathname.endsWith('/')
    ? new URL('index.html', url) : url;
  const key = file.origin + file.pathname;
  if (!listed.has(key)) return;
  event.respondWith(answer(request, key));
});
