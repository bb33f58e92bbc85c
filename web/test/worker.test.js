// The service worker keeps only the build's bytes of each file: a wrong answer while it installs
// (a captive portal's page, an error) fails the install, so the next visit tries again; a wrong
// answer later is not kept; a damaged cache entry is never served, and is fetched again. And an
// address with a query opens offline as without one.
'use strict';

const fs = require('node:fs');
const path = require('node:path');
const crypto = require('node:crypto');
const { test } = require('node:test');
const assert = require('node:assert/strict');
const { usePage } = require('./fixture');
const { serveCopy, controlled, firstVisit } = require('./site_copy');
const { snapshot, step } = require('./window');

const ctx = usePage();

const sha256 = (bytes) => crypto.createHash('sha256').update(bytes).digest('hex');

// Whether the window opened within 10 s (a page fed a wrong korvane.js never opens).
function opens(page) {
  return page.evaluate(() => Promise.race([
    window.korvane.ready.then(() => true), new Promise((r) => setTimeout(() => r(false), 10000)),
  ]));
}

// The window opened and runs: a first step moves X1 from 1 to 1,1.
async function runs(page) {
  assert.ok(await opens(page), 'the window did not open');
  await page.evaluate(() => window.korvane.manualTimer(true));
  await page.click('#btnStart');
  await step(page, 1);
  assert.equal((await snapshot(page)).X1, '1,1');
}

// The SHA-256 of what the worker's cache holds for a file of the page; null where it holds none.
function keptHash(page, file) {
  return page.evaluate(async (f) => {
    const name = (await caches.keys()).find((n) => n.startsWith('korvane-'));
    const kept = name && await (await caches.open(name)).match(new URL(f, location).href);
    if (!kept) return null;
    const digest = await crypto.subtle.digest('SHA-256', await kept.arrayBuffer());
    return [...new Uint8Array(digest)].map((b) => b.toString(16).padStart(2, '0')).join('');
  }, file);
}

// A captive portal answers every address with its own page; a server in trouble with an error.
const portal = (res) => res.writeHead(200, { 'Content-Type': 'text/html; charset=utf-8' })
  .end('<!doctype html><title>Connexion</title><form action="/login"><input name="code"></form>');
const unavailable = (res) => res.writeHead(503, { 'Content-Type': 'text/plain' }).end('busy');

const installs = [
  { name: 'a captive portal\'s page for korvane.js', file: '/korvane.js', answer: portal },
  { name: 'a 503 for the bold face\'s first part', file: '/fonts/LiberationSans-Bold.woff2', answer: unavailable },
];

for (const { name, file, answer } of installs) {
  test(`${name} while the worker installs: nothing is kept, and the next visit installs it`, async (t) => {
    const server = await serveCopy(t);
    server.faults.answers.set(file, answer);
    const page = await ctx.open({ url: server.url, wait: false });
    // The install the page asked for once loaded, to its end.
    const state = await page.evaluate(async () => {
      const registration = await navigator.serviceWorker.register('sw.js');
      const worker = registration.installing || registration.waiting || registration.active;
      const done = () => ['redundant', 'activated'].includes(worker.state);
      if (!done()) {
        await new Promise((r) => worker.addEventListener('statechange', () => done() && r()));
      }
      return { state: worker.state, caches: await caches.keys() };
    });
    assert.deepEqual(state, { state: 'redundant', caches: [] });
    // The server right again: a reload opens the window, whose worker now keeps the files.
    server.faults.answers.clear();
    await page.reload({ waitUntil: 'load' });
    await runs(page);
    assert.ok(await controlled(page), 'no service worker took the page in 10 s');
    assert.equal(await keptHash(page, file.slice(1)), sha256(fs.readFileSync(path.join(server.dir, file))));
    server.faults.offline = true;
    await page.reload({ waitUntil: 'load' });
    await runs(page);
  });
}

// A cache entry for korvane.js spoilt after the first visit (bytes: the build's file).
const damages = [
  { name: 'garbage of the same length', spoil: (bytes) => ({ body: bytes.map((b) => 255 - b), status: 200 }) },
  { name: 'cut short', spoil: (bytes) => ({ body: bytes.slice(0, bytes.length >> 1), status: 200 }) },
  { name: 'a 404', spoil: () => ({ body: [...Buffer.from('Not Found')], status: 404 }) },
  { name: 'missing', spoil: () => null },
];

for (const { name, spoil } of damages) {
  for (const online of [true, false]) {
    test(`a kept korvane.js ${name}, ${online ? 'online' : 'offline'}: never served, and fetched again`, async (t) => {
      const server = await serveCopy(t);
      const page = await firstVisit(ctx, server.url);
      const bytes = fs.readFileSync(path.join(server.dir, 'korvane.js'));
      const spoilt = spoil([...bytes]);
      await page.evaluate(async (entry) => {
        const cache = await caches.open((await caches.keys()).find((n) => n.startsWith('korvane-')));
        const url = new URL('korvane.js', location).href;
        if (!entry) await cache.delete(url);
        else await cache.put(url, new Response(new Uint8Array(entry.body), { status: entry.status }));
      }, spoilt);
      if (!online) {
        // Nothing right to serve: the page's request fails as without a worker.
        server.faults.offline = true;
        await page.reload({ waitUntil: 'load' });
        const served = await page.evaluate(() => fetch('korvane.js').then((r) => r.status, () => 'failed'));
        assert.equal(served, 'failed');
        server.faults.offline = false;
      }
      await page.reload({ waitUntil: 'load' });
      await runs(page);
      assert.equal(await keptHash(page, 'korvane.js'), sha256(bytes));
    });
  }
}

// The rest of the regular face, which the worker keeps once fetched, answered wrong at first.
const rest = 'fonts/LiberationSans-Regular-rest.woff2';
const failures = [
  { name: 'a 404', answer: (res) => res.writeHead(404).end() },
  { name: 'a 500 with a page', answer: (res) => res.writeHead(500, { 'Content-Type': 'text/html' }).end('<p>Erreur</p>') },
  { name: 'a captive portal\'s page', answer: portal },
  { name: 'cut short', answer: (res, bytes) => res.writeHead(200, { 'Content-Type': 'font/woff2' }).end(bytes.subarray(0, 1000)) },
];

for (const { name, answer } of failures) {
  test(`${name} for a file kept once fetched is not kept; the next right answer is`, async (t) => {
    const server = await serveCopy(t);
    const page = await firstVisit(ctx, server.url);
    const bytes = fs.readFileSync(path.join(server.dir, rest));
    server.faults.answers.set('/' + rest, (res) => answer(res, bytes));
    const fetchRest = () => page.evaluate((f) => fetch(f).then(async (r) => r.status, () => 'failed'), rest);
    // The worker answers once it has decided what to keep.
    await fetchRest();
    assert.equal(await keptHash(page, rest), null);
    server.faults.answers.clear();
    assert.equal(await fetchRest(), 200);
    assert.equal(await keptHash(page, rest), sha256(bytes));
    server.faults.offline = true;
    assert.equal(await fetchRest(), 200);
  });
}

test('offline, an address with a query opens the window with the query\'s values', async (t) => {
  const server = await serveCopy(t);
  const page = await firstVisit(ctx, server.url);
  server.faults.offline = true;
  const addresses = [
    ['?x1=2', '2'], ['?lang=fr-FR&x1=0,5', '0,5'], ['index.html', '1'], ['index.html?x1=3', '3'],
    ['index.html?x1=4#haut', '4'],
  ];
  for (const [address, x1] of addresses) {
    await page.goto(server.url + address, { waitUntil: 'load' });
    assert.ok(await opens(page), address);
    assert.equal((await snapshot(page)).X1, x1, address);
  }
});
