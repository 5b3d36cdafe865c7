// Keeps the page's files so that the game plays without a network after the
// first visit. Online, every file comes fresh from the server (and the copy
// kept is renewed); offline, the kept copy answers.
'use strict';
var KEPT = 'clayspin-page';
var FILES = ['./', 'index.html', 'page.js', 'page.css', 'clayspin.js', 'clayspin.wasm', 'clayspin.data',
  'manifest.webmanifest', 'icon-192.png', 'icon-512.png'];

self.addEventListener('install', function (event) {
  event.waitUntil(caches.open(KEPT).then(function (cache) { return cache.addAll(FILES); })
    .then(function () { return self.skipWaiting(); }));
});

self.addEventListener('activate', function (event) {
  event.waitUntil(self.clients.claim());
});

self.addEventListener('fetch', function (event) {
  var request = event.request;
  if (request.method !== 'GET' || new URL(request.url).origin !== location.origin) return;
  event.respondWith(fetch(request).then(function (response) {
    if (response.ok && !request.url.endsWith('remote-settings.json')) {
      var copy = response.clone();
      caches.open(KEPT).then(function (cache) { cache.put(request, copy); });
    }
    return response;
  }, function () {
    return caches.match(request, { ignoreSearch: true }).then(function (kept) {
      return kept || Response.error();
    });
  }));
});
