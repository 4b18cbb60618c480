// Registers the site's service worker (sw.js), which keeps the site for use
// without a network; the page itself goes on whether it is taken or not.
// It starts once the page has loaded and gone quiet, so that copying the
// site does not compete with what the page itself needs first.
export function keepForOffline() {
  if (!('serviceWorker' in navigator) || location.protocol === 'file:') return;
  const register = () =>
    navigator.serviceWorker.register('sw.js').catch(() => {
      // Refused (a private window, a policy): the site simply needs the network.
    });
  const whenQuiet = () => (window.requestIdleCallback ? requestIdleCallback(register, { timeout: 5000 }) : setTimeout(register, 1000));
  if (document.readyState === 'complete') whenQuiet();
  else window.addEventListener('load', whenQuiet, { once: true });
}
