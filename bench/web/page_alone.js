// The page's figures that have no counterpart on the plain page: a visit answered by its service
// worker, and the cost of one tick through the WebAssembly (the C++ step, the texts written into
// the fields, the pictures placed; layout and paint come later, once per frame), at first and
// once the browser has its faster code for it.
'use strict';

const { openWindow } = require('../../web/test/harness');
const { paste } = require('../../web/test/window');
const { spread } = require('./figures');

async function pageAlone(browser, url, visits) {
  const context = await browser.createBrowserContext();
  try {
    const warm = await context.newPage();
    await warm.goto(url, { waitUntil: 'load' });
    await warm.evaluate(() => navigator.serviceWorker.ready);
    await warm.close();
    const kept = [];
    for (let i = 0; i < visits; i++) {
      const page = await context.newPage();
      await page.goto(url, { waitUntil: 'load' });
      kept.push(await page.evaluate(() => window.korvane.ready));
      await page.close();
    }
    console.log(`  navigation to the window ready, from the service worker: ${spread(kept, 'ms')}`);

    // A run that never ends, stepped by hand.
    const page = await openWindow(context, url);
    await paste(page, 'edtV1', '0,0001');
    await paste(page, 'edtV2', '-0,0001');
    const perTick = await page.evaluate(() => {
      document.getElementById('btnStart').click();
      const rounds = [];
      for (let r = 0; r < 30; r++) {
        const t0 = performance.now();
        for (let i = 0; i < 1000; i++) Module.ccall('korvane_tick', null, [], []);
        rounds.push((performance.now() - t0) * 1000 / 1000);  // µs a tick
      }
      return rounds;
    });
    // The first rounds run while the browser still compiles the WebAssembly's faster code.
    console.log(`  one tick through the page: ${perTick[0].toFixed(1)} µs over the first 1000 ticks, ` +
      `${spread(perTick.slice(10), 'µs')} from the 10,001st on (20 rounds of 1000 ticks)`);
  } finally {
    await context.close();
  }
}

module.exports = { pageAlone };
