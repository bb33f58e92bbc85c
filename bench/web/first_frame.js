// Navigation to the first frame that shows the window complete: both fonts loaded for the
// window's texts, both pictures loaded and at their places. Watched from inside the page, from
// before its first script. Each frame's callback opens a resize observer, whose first callback
// comes last in that frame's rendering, after the page's own observers and their changes, just
// before the paint: it sees what the frame draws. It then posts a message, the first task after
// the frame, whose time is taken: the frame's own, not rounded to the next frame. Also counted:
// the frames, until the window is ready, that drew a ball away from its place.
'use strict';

// Runs in the page. expected: the balls' places [left, top] in the client area, by id.
function watch(expected) {
  const faces = () => [...new Set([...document.fonts].map((f) => `${f.style} ${f.weight} 11px ${f.family}`))];
  const fontsLoaded = (client) => {
    const sample = client.textContent + [...client.querySelectorAll('input')].map((i) => i.value).join('');
    return faces().every((font) => document.fonts.check(font, sample));
  };
  // The balls' places, or null while one is not drawn yet.
  const ballPlaces = (client) => {
    const origin = client.getBoundingClientRect();
    const places = [];
    for (const id of Object.keys(expected)) {
      const ball = document.getElementById(id);
      if (!ball || !ball.complete || !ball.naturalWidth) return null;
      const r = ball.getBoundingClientRect();
      places.push([r.left - origin.left, r.top - origin.top]);
    }
    return places;
  };
  const inPlace = (places) => Object.values(expected).every(([l, t], i) => places[i][0] === l && places[i][1] === t);
  // complete: the first complete frame; settled: the first complete frame after the last one
  // that drew a ball away from its place (the same frame when there was none); away: the places
  // drawn by the first such frame.
  const seen = { complete: null, settled: null, ready: null, outOfPlace: 0, away: null, frames: 0 };
  let hooked = false;
  window.__firstFrame = new Promise((resolve) => {
    const after = new MessageChannel();
    after.port1.onmessage = ({ data: drawn }) => {
      const now = performance.now();
      if (drawn === 'away') seen.settled = null;
      if (drawn === 'complete') {
        if (seen.complete === null) seen.complete = now;
        if (seen.settled === null) seen.settled = now;
      }
      if (seen.settled !== null && seen.ready !== null) resolve(seen);
      else requestAnimationFrame(frame);
    };
    const look = () => {
      const client = document.getElementById('frmMain');
      const places = client && ballPlaces(client);
      if (places && !inPlace(places) && seen.ready === null) {
        seen.outOfPlace++;
        seen.away = seen.away || places;
        return 'away';
      }
      return places && inPlace(places) && fontsLoaded(client) ? 'complete' : 'incomplete';
    };
    const frame = () => {
      seen.frames++;
      const k = window.korvane;
      if (!hooked && k && k.ready) {
        hooked = true;
        k.ready.then((t) => { seen.ready = t; });
      }
      const last = new ResizeObserver(() => {
        last.disconnect();
        after.port2.postMessage(look());
      });
      last.observe(document.documentElement);
    };
    requestAnimationFrame(frame);
  });
}

// Opens url in a fresh browser context (a new profile: no cache, no compiled code, no service
// worker) and resolves the figures of its first frames in ms from the navigation's start.
async function firstFrame(browser, url, expected) {
  const context = await browser.createBrowserContext();
  try {
    const page = await context.newPage();
    await page.setViewport({ width: 900, height: 500 });
    await page.evaluateOnNewDocument(watch, expected);
    await page.goto(url, { waitUntil: 'load' });
    return await page.evaluate(() => window.__firstFrame);
  } finally {
    await context.close();
  }
}

module.exports = { firstFrame };
