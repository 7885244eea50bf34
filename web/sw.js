// Keeps the site of one build for play without a network. web.sh writes the build's version and its
// files in; a new build is a new service worker with a cache of its own, and the old cache goes once
// the new one is complete. The saves are not here: they live in the page's IndexedDB.
"use strict";
const VERSION = "@VERSION@";
const FILES = @FILES@;
const CACHE = "metro-driver-" + VERSION;

self.addEventListener("install", (event) => {
  // Bypasses the HTTP cache, so the files are the ones this version lists.
  event.waitUntil(caches.open(CACHE)
    .then((cache) => cache.addAll(FILES.map((file) => new Request(file, { cache: "reload" }))))
    .then(() => self.skipWaiting()));
});

self.addEventListener("activate", (event) => {
  event.waitUntil(caches.keys()
    .then((names) => Promise.all(names.filter((name) => name.startsWith("metro-driver-") && name !== CACHE)
      .map((name) => caches.delete(name))))
    .then(() => self.clients.claim()));
});

// The site's files from the network while there is one, so a page online loads as it would without
// the worker; without a network, this build's copy. Other origins (links out) are left alone.
self.addEventListener("fetch", (event) => {
  const request = event.request;
  if (request.method !== "GET" || new URL(request.url).origin !== self.location.origin) return;
  event.respondWith(fetch(request).catch(() => caches.open(CACHE)
    .then((cache) => cache.match(request, { ignoreSearch: true }))
    .then((cached) => cached || Response.error())));
});
