// Both pages: the service worker that keeps the site for use without network. When a new
// version of the site takes over from the one this page came from, the page says so, once.
(function keepSiteOffline() {
  if (!('serviceWorker' in navigator)) return;
  const cameFromCache = navigator.serviceWorker.controller !== null;
  navigator.serviceWorker.addEventListener('controllerchange', () => {
    if (!cameFromCache) return;  // the first visit: the site is now kept, nothing changed
    const status = document.getElementById('status');
    if (status) status.textContent = 'A new version of VELDAMOR is here: it starts at the next reload.';
  }, { once: true });
  navigator.serviceWorker.register('service_worker.js').catch((error) => {
    console.warn('The site is not kept for use without network: ' + error);
  });
})();
