// The site's service worker: keeps every file of the site in one cache at install, so that a
// visit without network still opens TWL. The build puts `SITE` before this script
// (web/site_cache.cmake): the site's files, and the hash of their contents that names the cache.
// A new build's worker differs in that hash: the browser installs it, it fills a cache of its
// own, takes over at once and deletes the cache of the build before.
//
// Requests go to the network first, and only when it cannot be reached to the cache: a visitor
// online always gets one build's files, the newest, and the cache holds one build complete
// (it is filled only at install, never by a single later answer).
/* global SITE */
(function () {
  'use strict';

  // The cache names of this site (this worker's scope: two sites on one host keep their own).
  const prefix = 'twl-site ' + self.registration.scope + ' ';
  const cacheName = prefix + SITE.hash;

  self.addEventListener('install', (event) => {
    // Each file checked with the server first, so that the cache holds this build's files and
    // not a copy the browser kept of the build before; one just loaded is not loaded again.
    const requests = SITE.files.map((file) => new Request(file, { cache: 'no-cache' }));
    event.waitUntil(caches.open(cacheName)
      .then((cache) => cache.addAll(requests))
      .then(() => self.skipWaiting()));
  });

  self.addEventListener('activate', (event) => {
    event.waitUntil(caches.keys()
      .then((names) => Promise.all(names
        .filter((name) => name.startsWith(prefix) && name !== cacheName)
        .map((name) => caches.delete(name))))
      .then(() => self.clients.claim()));
  });

  // The kept answer to a request: the file, or the page at either of its addresses ("./",
  // "index.html") with any query, as an installed app or a shared address may open it; a file
  // the site does not have stays a network error, as without the worker.
  async function kept(request) {
    const cache = await caches.open(cacheName);
    const found = await cache.match(request, { ignoreSearch: request.mode === 'navigate' });
    return found || Response.error();
  }

  self.addEventListener('fetch', (event) => {
    const request = event.request;
    if (request.method !== 'GET' || new URL(request.url).origin !== self.location.origin) return;
    event.respondWith(fetch(request).catch(() => kept(request)));
  });
})();
