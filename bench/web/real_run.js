// A real run of either page with its own 10 ms timer: the CPU its renderer used, the ticks the
// timer delivered, and the memory afterwards. The run goes from X1 = 1 and X2 = 5 at 0,003 m a
// tick towards each other: the impact comes after 5 s, the balls stay in view beyond 10 s, and
// each picture moves every third tick or so.
'use strict';

const { paste } = require('../../web/test/window');
const { cpuTimes, cpuBetween, memoryOf } = require('./processes');

const TEXTS = { edtX1: '1', edtV1: '0,003', edtX2: '5', edtV2: '-0,003' };
const sleep = (ms) => new Promise((r) => setTimeout(r, ms));

// Main-thread times of the renderer, from Chromium's own counters (seconds).
async function mainThread(cdp) {
  const { metrics } = await cdp.send('Performance.getMetrics');
  return Object.fromEntries(metrics.map((m) => [m.name, m.value]));
}

// viewport: the page's size on the screen; the lab's figures take one that shows it whole.
async function realRun(browser, url, seconds, viewport = { width: 900, height: 500 }) {
  const context = await browser.createBrowserContext();
  try {
    const page = await context.newPage();
    await page.setViewport(viewport);
    await page.goto(url, { waitUntil: 'load' });
    await page.evaluate(() => window.korvane.ready);
    const plotDraws = () => page.evaluate(() => (window.korvanePlot ? window.korvanePlot.draws() : 0));
    const drawsBefore = await plotDraws();
    // The installable page's worker downloads its files after the load: not part of a run.
    await page.evaluate(() => navigator.serviceWorker.getRegistration()
      .then((r) => r && navigator.serviceWorker.ready));
    await sleep(500);
    for (const [id, text] of Object.entries(TEXTS)) await paste(page, id, text);
    const cdp = await page.createCDPSession();
    await cdp.send('Performance.enable');
    const pid = browser.process().pid;

    const before = cpuTimes(pid);
    const threadBefore = await mainThread(cdp);
    await page.evaluate(() => {
      window.__run = { t0: performance.now(), ticks: window.korvane.delivered() };
      document.getElementById('btnStart').click();
    });
    await sleep(seconds * 1000);
    const run = await page.evaluate(() => {
      document.getElementById('btnStart').click();
      return { running: !document.getElementById('btnStart').disabled,
        ticks: window.korvane.delivered() - window.__run.ticks,
        seconds: (performance.now() - window.__run.t0) / 1000 };
    });
    const threadAfter = await mainThread(cdp);
    const cpu = cpuBetween(before, cpuTimes(pid));
    if (!run.running) throw new Error(`${url}: the run ended before ${seconds} s`);

    await cdp.send('HeapProfiler.collectGarbage');
    const heap = await mainThread(cdp);
    const memory = memoryOf(cpu.renderer);
    const busy = (name) => threadAfter[name] - threadBefore[name];
    return {
      rendererCpu: cpu.rendererCpu, allCpu: cpu.total,
      ticksPerSecond: run.ticks / run.seconds,
      plotDrawsPerSecond: (await plotDraws() - drawsBefore) / run.seconds,
      task: busy('TaskDuration'), script: busy('ScriptDuration'), layout: busy('LayoutDuration'),
      style: busy('RecalcStyleDuration'),
      heapUsed: heap.JSHeapUsedSize / 1024, heapTotal: heap.JSHeapTotalSize / 1024,
      rss: memory.rss, private: memory.private,
    };
  } finally {
    await context.close();
  }
}

module.exports = { realRun };
