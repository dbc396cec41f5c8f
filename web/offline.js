// Keeps the site in the browser for visits without network: registers the site's service worker
// (service_worker.js, which the build writes with the list of the site's files) once the page has
// loaded, so that keeping the files does not compete with the page's own first load. Browsers
// offer service workers only on a secure address (https, or this machine's localhost).
(function () {
  'use strict';

  if (!('serviceWorker' in navigator)) return;
  window.addEventListener('load', () => {
    navigator.serviceWorker.register('service_worker.js').catch((error) => {
      console.warn('TWL: the page is not kept for visits without network:', error.message);
    });
  });
})();
