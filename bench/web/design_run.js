// Before anything is measured, both pages play the design run with the real timer and must end
// it as the page does: on tick 98, Start disabled, with the texts below. A plain page that
// differed would not be doing the same work. Also gives the balls' opening places, which the
// first-frame watch looks for.
'use strict';

const { openWindow } = require('../../web/test/harness');
const { snapshot } = require('../../web/test/window');

const END = { X1: '-1,04', X2: '9,46000000000002', V1: '-0,06', V2: '0,07', run: 'Ended', ticks: 98 };

// The balls' places in the client area, [left, top] by id, as drawn.
function ballPlaces(page) {
  return page.evaluate(() => {
    const origin = document.getElementById('frmMain').getBoundingClientRect();
    return Object.fromEntries(['imgB1', 'imgB2'].map((id) => {
      const r = document.getElementById(id).getBoundingClientRect();
      return [id, [r.left - origin.left, r.top - origin.top]];
    }));
  });
}

// Plays the run on url; throws unless it ends as the page's does. Resolves the opening places.
async function checkDesignRun(browser, url, name) {
  const context = await browser.createBrowserContext();
  try {
    const page = await openWindow(context, url, { realTimer: true });
    const places = await ballPlaces(page);
    await page.evaluate(() => document.getElementById('btnStart').click());
    await page.waitForFunction(() => document.getElementById('btnStart').disabled, { timeout: 20000 });
    const s = await snapshot(page);
    const got = { X1: s.X1, X2: s.X2, V1: s.V1, V2: s.V2, run: s.run,
      ticks: await page.evaluate(() => window.korvane.delivered()) };
    const wrong = Object.keys(END).filter((k) => got[k] !== END[k]);
    if (wrong.length) {
      throw new Error(`${name}: the design run ended with ${JSON.stringify(got)}, not ${JSON.stringify(END)}`);
    }
    console.log(`  ${name}: ended on tick ${got.ticks}, X1 ${got.X1}, X2 ${got.X2}, V1 ${got.V1}, V2 ${got.V2}`);
    return places;
  } finally {
    await context.close();
  }
}

module.exports = { checkDesignRun };
