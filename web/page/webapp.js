// The page as a web app, when a web server serves it: its manifest (the name and icons to
// install it under) and its service worker (sw.js), which keeps its files for an offline visit.
// Opened from the disk it needs neither, and browsers refuse both there.
'use strict';

// Both after the load, so that neither the manifest's fetch nor the worker's downloads slow the
// first frame.
if (/^https?:$/.test(location.protocol)) {
  window.addEventListener('load', () => {
    const manifest = document.createElement('link');
    manifest.rel = 'manifest';
    manifest.href = 'manifest.webmanifest';
    document.head.append(manifest);
    if ('serviceWorker' in navigator) navigator.serviceWorker.register('sw.js').catch(() => {});
  });
}
