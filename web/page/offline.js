// Served from a web server, the page keeps its files for an offline visit (sw.js). Opened from
// the disk it needs none: browsers run no service worker there.
'use strict';

if ('serviceWorker' in navigator && /^https?:$/.test(location.protocol)) {
  // After the load, so the worker's downloads never slow the first frame.
  window.addEventListener('load', () => navigator.serviceWorker.register('sw.js').catch(() => {}));
}
