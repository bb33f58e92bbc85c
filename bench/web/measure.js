// The page's figures in headless Chromium, printed, never asserted: load to the first painted
// window from a local server, the size of the files (fonts apart), the cost of one tick, and the
// ticks a real 5 s run delivers. Run by bench/web/run.sh after the page is built.
'use strict';

const fs = require('node:fs');
const path = require('node:path');
const { serve, launch, openWindow, siteDir } = require('../../web/test/harness');

function files(dir) {
  return fs.readdirSync(dir, { withFileTypes: true }).flatMap((e) => {
    const p = path.join(dir, e.name);
    return e.isDirectory() ? files(p) : [p];
  });
}

const median = (xs) => [...xs].sort((a, b) => a - b)[Math.floor(xs.length / 2)];

async function main() {
  const all = files(siteDir);
  const sized = all.filter((f) => !f.endsWith('.woff2'));
  const bytes = sized.reduce((n, f) => n + fs.statSync(f).size, 0);
  console.log(`files without fonts: ${(bytes / 1024).toFixed(1)} KB in ${sized.length} files`);
  for (const f of sized) console.log(`  ${path.relative(siteDir, f)}: ${(fs.statSync(f).size / 1024).toFixed(1)} KB`);

  const server = await serve();
  const { browser, close } = await launch();
  try {
    // Load: navigation start to the first frame painted after the window is placed, 9 times:
    // first visits, each in a fresh context, then visits answered by the service worker.
    const load = async (context) => {
      const page = await context.newPage();
      await page.goto(server.url, { waitUntil: 'load' });
      const ms = await page.evaluate(() => window.korvane.ready);
      await page.close();
      return ms;
    };
    const report = (what, loads) => console.log(`${what}: median ${median(loads).toFixed(1)} ms ` +
      `(min ${Math.min(...loads).toFixed(1)}, max ${Math.max(...loads).toFixed(1)})`);
    const first = [];
    for (let i = 0; i < 9; i++) {
      const context = await browser.createBrowserContext();
      first.push(await load(context));
      await context.close();
    }
    report('load to first painted window, first visit', first);
    const warm = await browser.newPage();
    await warm.goto(server.url, { waitUntil: 'load' });
    await warm.evaluate(() => navigator.serviceWorker.ready);
    await warm.close();
    const kept = [];
    for (let i = 0; i < 9; i++) kept.push(await load(browser));
    report('load to first painted window, from the service worker', kept);

    // One tick through the page: the C++ step, the texts written into the fields, the pictures
    // placed (layout and paint come later, once per frame). A run that never ends.
    const page = await openWindow(browser, server.url);
    const perTick = await page.evaluate(async () => {
      const set = (id, t) => {  // as a paste: the page hears of it
        document.getElementById(id).select();
        document.execCommand('insertText', false, t);
      };
      set('edtV1', '0,0001');
      set('edtV2', '-0,0001');
      document.getElementById('btnStart').click();
      const rounds = [];
      for (let r = 0; r < 9; r++) {
        const t0 = performance.now();
        for (let i = 0; i < 1000; i++) Module.ccall('korvane_tick', null, [], []);
        rounds.push((performance.now() - t0) / 1000);
      }
      return rounds;
    });
    console.log(`one tick: median ${(median(perTick) * 1000).toFixed(1)} us over 9 x 1000 ticks`);
    await page.close();

    // The real timer for 5 s.
    const real = await openWindow(browser, server.url, { realTimer: true });
    const rate = await real.evaluate(async () => {
      for (const [id, t] of [['edtV1', '0,0001'], ['edtV2', '-0,0001']]) {
        document.getElementById(id).select();
        document.execCommand('insertText', false, t);
      }
      const before = window.korvane.delivered();
      const t0 = performance.now();
      document.getElementById('btnStart').click();
      await new Promise((r) => setTimeout(r, 5000));
      document.getElementById('btnStart').click();
      return (window.korvane.delivered() - before) / ((performance.now() - t0) / 1000);
    });
    console.log(`real timer, 5 s run: ${rate.toFixed(1)} ticks/s delivered (100 at most)`);
  } finally {
    await close();
    await server.close();
  }
}

main().catch((e) => { console.error(e); process.exit(1); });
