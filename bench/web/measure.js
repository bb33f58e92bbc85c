// The page side by side with a plain page that has the same markup, CSS, pictures and fonts and
// does the same DOM work per 10 ms tick in ordinary JavaScript (reference/), in one headless
// Chromium, as bench/window/side_by_side.py holds the window against a plain Qt window. Each
// measure runs the page, then the plain page, pair after pair, and prints both sides' medians
// with their spread and the median of the per-pair ratios with the lowest and highest pair. The
// real run has a third side: the plain page moving its pictures by left and top, the way the
// page moved them when its targets were set (bench/web/README.md). Printed, never asserted,
// except that every side must end the design run as the page does.
//   node bench/web/measure.js [pairs (7)] [seconds (10)] [loads (15)]
'use strict';

const fs = require('node:fs');
const { serve, launch, siteDir } = require('../../web/test/harness');
const { makeReferenceSite, siteFiles, laterFiles } = require('./reference/site');
const { checkDesignRun } = require('./design_run');
const { firstFrame } = require('./first_frame');
const { realRun } = require('./real_run');
const { pageAlone } = require('./page_alone');
const { makeWindowOnlySite } = require('./window_only');
const { longRecord } = require('./long_record');
const { side, filesOf, isFont, kb } = require('./figures');

const [pairs = 7, seconds = 10, loads = 15] = process.argv.slice(2).map(Number);

// The files of each side a visit loads, and those it loads only for a text that needs them,
// by the page's lists: the plain page has no worker to list its own.
function bytes(name, dir, later) {
  const files = filesOf(dir, siteFiles(dir).filter((f) => !later.includes(f)));
  const sum = (list, key) => list.reduce((n, f) => n + f[key], 0);
  const lean = files.filter((f) => !isFont(f.name));
  const all = { raw: sum(files, 'raw'), gzip: sum(files, 'gzip') };
  const bare = { raw: sum(lean, 'raw'), gzip: sum(lean, 'gzip') };
  console.log(`  ${name}: all ${files.length} files ${kb(all.raw)} (${kb(all.gzip)} gzip), ` +
    `without the fonts ${kb(bare.raw)} (${kb(bare.gzip)} gzip)`);
  for (const f of files.sort((a, b) => b.raw - a.raw)) console.log(`    ${f.name}: ${kb(f.raw)} (${kb(f.gzip)} gzip)`);
  if (later.length) {
    console.log(`    and, fetched only for a character beyond Windows Latin: ${filesOf(dir, later)
      .map((f) => `${f.name} ${kb(f.raw)} (${kb(f.gzip)} gzip)`).join(', ')}`);
  }
  return { all, bare };
}

function byteRatios(page, plain) {
  const r = (a, b) => (a / b).toFixed(2);
  console.log(`  ratio page / plain page: all files ${r(page.all.raw, plain.all.raw)} ` +
    `(gzip ${r(page.all.gzip, plain.all.gzip)}), without the fonts ${r(page.bare.raw, plain.bare.raw)} ` +
    `(gzip ${r(page.bare.gzip, plain.bare.gzip)})`);
}

// Runs measure(url) on each side in turn, the page first, count times; each side's figures.
async function interleaved(count, measure, urls) {
  const figures = Object.fromEntries(Object.keys(urls).map((name) => [name, []]));
  for (let i = 0; i < count; i++) {
    for (const [name, url] of Object.entries(urls)) figures[name].push(await measure(url));
  }
  return figures;
}

// The figures under key, side by side.
const sides = (figures, key) => Object.fromEntries(Object.entries(figures)
  .map(([name, list]) => [name, list.map((f) => f[key])]));

async function main() {
  const referenceDir = makeReferenceSite(siteDir);
  const windowOnlyDir = makeWindowOnlySite(siteDir);
  const servers = { page: await serve(siteDir), plain: await serve(referenceDir),
    windowOnly: await serve(windowOnlyDir) };
  const urls = { page: servers.page.url, 'plain page': servers.plain.url };
  // A real run also on the plain page moving its pictures by left and top, as the page did when
  // its targets were set.
  const runUrls = { ...urls, 'plain page by left/top': `${servers.plain.url}?move=offsets`,
    // And without the positions' texts: the share of a run the fields' texts take.
    'plain page writing no positions': `${servers.plain.url}?texts=kept` };
  const { browser, close } = await launch();
  try {
    console.log(`== the page (${siteDir}) and the plain page (${referenceDir}), in ${await browser.version()}`);
    console.log('== the design run, real timer');
    const places = await checkDesignRun(browser, urls.page, 'page');
    await checkDesignRun(browser, urls['plain page'], 'plain page');
    await checkDesignRun(browser, runUrls['plain page by left/top'], 'plain page by left/top');

    console.log('== bytes of the folder, each file gzipped at level 9');
    const later = laterFiles(siteDir);
    byteRatios(bytes('page', siteDir, later), bytes('plain page', referenceDir, later));

    console.log(`== navigation to the first frame with the window complete, fonts and balls in place ` +
      `(${loads} pairs, a fresh profile each load)`);
    const frames = await interleaved(loads, (url) => firstFrame(browser, url, places), urls);
    const of = (key) => sides(frames, key);
    side('window complete', of('complete'), 'ms');
    const away = of('outOfPlace');
    if (Object.values(away).flat().some((n) => n > 0)) {
      side('window complete for good (no ball away from its place after it)', of('settled'), 'ms');
    }
    side('window ready (its script has run, two frames later)', of('ready'), 'ms');
    const drawn = Object.values(frames).flat().find((f) => f.away)?.away;
    console.log(`  frames drawing a ball away from its place before the window is ready: ` +
      Object.entries(away).map(([n, counts]) => `${n} ${counts.join(' ')}`).join(', ') +
      (drawn ? ` (the first of them drew the balls at ${JSON.stringify(drawn)})` : ''));

    console.log(`== a real run of ${seconds} s, each in a fresh profile (${pairs} rounds)`);
    const runs = await interleaved(pairs, (url) => realRun(browser, url, seconds), runUrls);
    const pick = (key) => sides(runs, key);
    side('renderer CPU (/proc, all its threads)', pick('rendererCpu'), 's', 3);
    side('CPU of all Chromium processes', pick('allCpu'), 's', 3);
    side('ticks delivered', pick('ticksPerSecond'), '/s');
    side('renderer main thread busy (TaskDuration)', pick('task'), 's', 3);
    side('renderer main thread in script', pick('script'), 's', 3);
    side('renderer main thread in layout', pick('layout'), 's', 3);
    side('renderer main thread in style', pick('style'), 's', 3);
    side('JS heap used after the run and a GC', pick('heapUsed'), 'KB', 0);
    side('JS heap total after the run and a GC', pick('heapTotal'), 'KB', 0);
    side('renderer RSS after the run', pick('rss'), 'kB', 0);
    side('renderer private memory after the run', pick('private'), 'kB', 0);

    // The lab's cost: the page against itself without the lab, in a screen tall enough to show
    // the window, the lab's table and its plot at once.
    const shown = { width: 1366, height: 1300 };
    console.log(`== the lab: a real run of ${seconds} s on the page and on the page without the lab, ` +
      `${shown.width} x ${shown.height}, each in a fresh profile (${pairs} rounds)`);
    const labRuns = await interleaved(pairs, (url) => realRun(browser, url, seconds, shown),
      { page: urls.page, 'page without the lab': servers.windowOnly.url });
    const lab = (key) => sides(labRuns, key);
    side('renderer CPU (/proc, all its threads)', lab('rendererCpu'), 's', 3);
    side('CPU of all Chromium processes', lab('allCpu'), 's', 3);
    side('ticks delivered', lab('ticksPerSecond'), '/s');
    side('plot drawn', lab('plotDrawsPerSecond'), '/s');
    side('renderer main thread busy (TaskDuration)', lab('task'), 's', 3);
    side('renderer main thread in script', lab('script'), 's', 3);
    await longRecord(browser, urls.page);

    console.log('== the page alone');
    await pageAlone(browser, urls.page, 9);
  } finally {
    await close();
    await servers.page.close();
    await servers.plain.close();
    await servers.windowOnly.close();
    fs.rmSync(referenceDir, { recursive: true, force: true });
    fs.rmSync(windowOnlyDir, { recursive: true, force: true });
  }
}

main().catch((e) => {
  console.error(e);
  process.exit(1);
});
