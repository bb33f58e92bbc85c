// The page as a web app, when a web server serves it: its manifest (the name and icons to
// install it under) and its service worker (sw.js), which keeps its files for an offline visit.
// Opened from the disk it needs neither, and browsers refuse both there.
'use strict';

if (/^https?:$/.test(location.protocol)) {
  const manifest = document.createElement('link');
  manifest.rel = 'manifest';
  manifest.href = 'manifest.webmanifest';
  document.head.append(manifest);
  // After the load, so the worker's downloads never slow the first frame.
  if ('serviceWorker' in navigator) {
    window.addEventListener('load', () => navigator.serviceWorker.register('sw.js').catch(() => {}));
  }
}
