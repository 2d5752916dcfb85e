// Keeps the colouring book on the device, so that a tablet opens it from its home screen with no
// network. Every file of the page is cached when the worker is installed; afterwards each request
// goes to the network first, so an update arrives with the next load, and to the cache when the
// network is not there.
const cache_name = 'pippaloo-colors';
const files = [
  './',
  'index.html',
  'pippaloo.js',
  'pippaloo.wasm',
  'manifest.webmanifest',
  'icons/pippaloo-48.png',
  'icons/pippaloo-128.png',
  'icons/pippaloo-256.png',
];

self.addEventListener('install', (event) => {
  event.waitUntil(caches.open(cache_name).then((cache) => cache.addAll(files)));
  // The first visit is served offline too, without waiting for a second one.
  self.skipWaiting();
});

self.addEventListener('activate', (event) => {
  event.waitUntil(self.clients.claim());
});

self.addEventListener('fetch', (event) => {
  const request = event.request;
  if (request.method !== 'GET' || new URL(request.url).origin !== self.location.origin) return;
  event.respondWith(
      fetch(request)
          .then((response) => {
            if (response.ok) {
              const copy = response.clone();
              caches.open(cache_name).then((cache) => cache.put(request, copy));
            }
            return response;
          })
          .catch(() => caches.match(request, {ignoreSearch: true}).then(
                     (cached) => cached || Response.error())));
});
