// The page as an installed web app: its manifest and icons, its offline reload through the
// service worker and the worker's update when a file changes, and its notices without
// JavaScript or WebAssembly.
'use strict';

const fs = require('node:fs');
const path = require('node:path');
const { execFileSync } = require('node:child_process');
const { test } = require('node:test');
const assert = require('node:assert/strict');
const { usePage } = require('./fixture');
const { siteDir, engine, launch, leaveScreenshot } = require('./harness');
const { serveCopy, firstVisit } = require('./site_copy');
const {
  snapshot, step, paste, settle, answerBoxes, PAST_IMPACT, runPastImpact, loadedFaces,
} = require('./window');

const ctx = usePage();

test('the manifest parses, names Korvane standalone, and its icons load at their sizes', async () => {
  const page = await ctx.open();
  const found = await page.evaluate(async () => {
    const link = document.querySelector('link[rel="manifest"]');
    const manifest = JSON.parse(await (await fetch(link.href)).text());
    const icons = await Promise.all(manifest.icons.map(async (icon) => {
      const img = new Image();
      img.src = new URL(icon.src, link.href).href;
      await img.decode();
      return [icon.sizes, `${img.naturalWidth}x${img.naturalHeight}`];
    }));
    const meta = (name) => document.querySelector(`meta[name="${name}"]`)?.content;
    const favicon = [...document.querySelectorAll('link[rel="icon"]')].map((l) => l.href);
    return { manifest, icons, theme: meta('theme-color'), description: meta('description'),
      favicon: await Promise.all(favicon.map(async (u) => (await fetch(u)).status)),
      start: new URL(manifest.start_url, link.href).href };
  });
  const { manifest } = found;
  assert.deepEqual([manifest.name, manifest.display], ['Korvane', 'standalone']);
  assert.equal(found.start, ctx.url);
  for (const [declared, real] of found.icons) assert.ok(declared === 'any' || declared === real, real);
  assert.ok(found.icons.some(([, real]) => parseInt(real, 10) >= 144));  // installable's least
  assert.equal(found.theme, manifest.theme_color);
  assert.ok(found.description.length > 20);
  assert.deepEqual(found.favicon, [200, 200]);
});

test('Chromium reports the page installable', { skip: engine !== 'chromium' &&
  'installability is Chromium\'s own report (CDP Page.getInstallabilityErrors)' }, async () => {
  const page = await ctx.open();
  const cdp = await page.createCDPSession();
  const { installabilityErrors } = await cdp.send('Page.getInstallabilityErrors');
  assert.deepEqual(installabilityErrors, []);
});

test('after a first visit, a reload with the server gone shows the window, and a run works', async (t) => {
  const server = await serveCopy(t);
  const page = await firstVisit(ctx, server.url + '?lang=fr-FR');
  await server.close();
  await page.reload({ waitUntil: 'load' });
  await page.evaluate(() => window.korvane.ready);
  await page.evaluate(() => window.korvane.manualTimer(true));
  assert.deepEqual(await runPastImpact(page), PAST_IMPACT);
  assert.deepEqual((await loadedFaces(page)).sort(), ['400', '700'], 'the fonts came from the cache too');
});

test('the rest of a face, fetched once for a Cyrillic text, is kept for the next visit without the network', async (t) => {
  const server = await serveCopy(t);
  const page = await firstVisit(ctx, server.url);
  await answerBoxes(page);
  const restLoaded = () => page.evaluate(async () => {
    await document.fonts.ready;
    return [...document.fonts].filter((f) => f.status === 'loaded' && !/U\+20-7E/i.test(f.unicodeRange))
      .map((f) => f.weight);
  });
  assert.deepEqual(await restLoaded(), [], 'not on the first visit');
  await paste(page, 'edtX2', 'Жук');
  await settle(page);
  assert.deepEqual(await restLoaded(), ['400']);
  // Kept by the worker as it answered: the file's name in the page's cache, asked from the page.
  const kept = await page.waitForFunction(async () => (await Promise.all((await caches.keys())
    .map(async (n) => (await (await caches.open(n)).keys()).map((r) => r.url)))).flat()
    .filter((u) => u.endsWith('-rest.woff2')).map((u) => u.replace(/.*\//, '')).join(' '),
  { timeout: 5000 }).then((h) => h.jsonValue());
  assert.equal(kept, 'LiberationSans-Regular-rest.woff2');
  await server.close();
  await page.reload({ waitUntil: 'load' });
  await page.evaluate(() => window.korvane.ready);
  await answerBoxes(page);
  await paste(page, 'edtX2', 'Жук');
  await settle(page);
  assert.deepEqual(await restLoaded(), ['400']);
});

test('a build with a file changed names a new cache; the next visit uses it and drops the old', async (t) => {
  const server = await serveCopy(t);
  const { dir } = server;
  const page = await firstVisit(ctx, server.url);
  const before = await page.evaluate(() => caches.keys());

  // What the build does when korvane.css changes: the worker written again from its template,
  // with the build's two lists read back from the worker it wrote. Written so with nothing
  // changed, it is the build's worker to the byte.
  const worker = path.join(dir, 'sw.js');
  const built = fs.readFileSync(worker, 'utf8');
  const list = (pattern) => JSON.parse(built.match(pattern)[1]).map((f) => path.join(dir, f));
  const rewrite = () => execFileSync('python3', [path.join(__dirname, '../make_service_worker.py'),
    path.join(__dirname, '../page/sw.js'), dir, worker, ...list(/const files = (\[[^\]]*\]);/),
    '--later', ...list(/const later = new Set\((\[[^\]]*\])/)]);
  rewrite();
  assert.equal(fs.readFileSync(worker, 'utf8'), built);
  fs.appendFileSync(path.join(dir, 'korvane.css'), '\n#frmMain { background: #010101; }\n');
  rewrite();

  await page.evaluate(async () => {
    const changed = new Promise((r) => navigator.serviceWorker.addEventListener('controllerchange', r, { once: true }));
    await (await navigator.serviceWorker.getRegistration()).update();
    await changed;
    // In control from the start of its activation; the old cache is gone at its end.
    const worker = navigator.serviceWorker.controller;
    if (worker.state !== 'activated') {
      await new Promise((r) => worker.addEventListener('statechange', () => worker.state === 'activated' && r()));
    }
  });
  const after = await page.evaluate(() => caches.keys());
  assert.equal(before.length, 1);
  assert.equal(after.length, 1);
  assert.notEqual(after[0], before[0]);
  await server.close();
  await page.reload({ waitUntil: 'load' });
  const background = await page.$eval('#frmMain', (e) => getComputedStyle(e).backgroundColor);
  assert.equal(background, 'rgb(1, 1, 1)', 'offline, the changed file');
});

test('opened from the disk, the page asks for no worker or manifest and works as before', async () => {
  const page = await ctx.open({ url: 'file://' + siteDir + '/index.html' });
  await page.click('#btnStart');
  await step(page, 1);
  assert.equal((await snapshot(page)).X1, '1,1');
  const asked = await page.evaluate(async () => ({
    workers: navigator.serviceWorker
      ? await navigator.serviceWorker.getRegistrations().then((r) => r.length, () => 0) : 0,
    // Chromium would log a refused request for it there.
    manifest: !!document.querySelector('link[rel="manifest"]'),
  }));
  assert.deepEqual(asked, { workers: 0, manifest: false });
});

// The notice's text and whether it stands below the window, visible.
function notice(page, selector) {
  return page.evaluate((sel) => {
    const n = document.querySelector(sel);
    const r = n.getBoundingClientRect();
    const client = document.getElementById('frmMain').getBoundingClientRect();
    return { text: n.textContent, shown: r.height > 0 && r.top >= client.bottom };
  }, selector);
}

// A browser without WebAssembly, and one whose policy refuses to compile it.
const withoutWebAssembly = [
  { name: 'missing', prepare: () => { delete globalThis.WebAssembly; } },
  { name: 'refused', prepare: () => {
    const refuse = () => Promise.reject(new WebAssembly.CompileError('refused by policy'));
    WebAssembly.instantiate = refuse;
    WebAssembly.instantiateStreaming = refuse;
  } },
];

for (const { name, prepare } of withoutWebAssembly) {
  test(`WebAssembly ${name}: the page says so, and Start is disabled`, async () => {
    const page = await ctx.browser.newPage();
    ctx.page = page;
    await page.evaluateOnNewDocument(prepare);
    await page.goto(ctx.url, { waitUntil: 'load' });
    await page.waitForSelector('#noWasm:not([hidden])');
    const n = await notice(page, '#noWasm');
    assert.ok(n.shown);
    assert.match(n.text, /WebAssembly/);
    const disabled = await page.evaluate(() => ['btnStart', 'btnReset'].map((id) => document.getElementById(id).disabled));
    assert.deepEqual(disabled, [true, true]);
    await leaveScreenshot(page, `webassembly-${name}`);
  });
}

test('with JavaScript off the page says so, and Start looks disabled', async () => {
  // Chromium turns scripts off for one page (CDP); Firefox over BiDi cannot, so it gets a
  // browser of its own with scripts off in its prefs.
  const own = engine === 'firefox' ? await launch({ prefs: { 'javascript.enabled': false } }) : null;
  const page = await (own ? own.browser : ctx.browser).newPage();
  if (!own) await page.setJavaScriptEnabled(false);
  await page.goto(ctx.url, { waitUntil: 'load' });
  const n = await notice(page, '.notice:not(#noWasm)');
  const start = await page.$eval('#btnStart', (b) => getComputedStyle(b).color);
  await leaveScreenshot(page, 'no-javascript');
  await page.close();
  if (own) await own.close();
  assert.ok(n.shown);
  assert.match(n.text, /JavaScript/);
  assert.equal(start, 'rgb(160, 160, 160)');
});
