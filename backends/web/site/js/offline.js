// Registers the site's service worker (sw.js), which keeps the site for use
// without a network; the page itself goes on whether it is taken or not.
export function keepForOffline() {
  if (!('serviceWorker' in navigator) || location.protocol === 'file:') return;
  navigator.serviceWorker.register('sw.js').catch(() => {
    // Refused (a private window, a policy): the site simply needs the network.
  });
}
