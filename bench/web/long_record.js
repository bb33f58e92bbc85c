// The plot of a record of 100,000 rows, the most the page keeps: a run at rest but for a few
// micrometres a tick, stepped by hand, then the whole plot drawn twice, the first time fetching
// every row from the C++, the second from the rows the script keeps. Each drawing is decimated to
// the picture's pixel columns, so its time goes with the rows it reads, not with lines drawn.
'use strict';

const { openWindow } = require('../../web/test/harness');
const { paste } = require('../../web/test/window');

async function longRecord(browser, url, rows = 100000) {
  const context = await browser.createBrowserContext();
  try {
    const page = await openWindow(context, url, { viewport: { width: 1366, height: 1300 } });
    await paste(page, 'edtV1', '0,00001');
    await paste(page, 'edtV2', '-0,00001');
    const figures = await page.evaluate(async (n) => {
      document.getElementById('btnStart').click();
      const t0 = performance.now();
      for (let i = 1; i < n; i++) Module._korvane_tick();
      const ticks = performance.now() - t0;
      const timed = () => {
        const t = performance.now();
        window.korvanePlot.redraw();
        return performance.now() - t;
      };
      const fetching = timed();
      const kept = timed();
      await new Promise((r) => requestAnimationFrame(() => requestAnimationFrame(r)));
      return { ticks, fetching, kept, rows: Module._korvane_run_rows() };
    }, rows);
    console.log(`  a record of ${figures.rows} rows (${(figures.ticks / 1000).toFixed(1)} s of ticks): ` +
      `the whole plot drawn in ${figures.fetching.toFixed(1)} ms fetching every row, ` +
      `${figures.kept.toFixed(1)} ms from the rows kept`);
  } finally {
    await context.close();
  }
}

module.exports = { longRecord };
