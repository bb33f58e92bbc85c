// The page at the edges of what a browser hands it: the longest address, pastes of megabytes,
// and a run control that fails all the same (a trap), which the page says and stops at.
'use strict';

const { test } = require('node:test');
const assert = require('node:assert/strict');
const { usePage } = require('./fixture');
const { siteDir, serve, openWindow, leaveScreenshot } = require('./harness');
const { snapshot, paste, step, settle } = require('./window');

const ctx = usePage();
const MB = 1024 * 1024;

// An address of 2 MB, the longest Chromium takes (Firefox is given as much, harness.js): x1
// and x2 at its two ends, and between them a value far past the 64 characters that are read.
function longAddress(base) {
  const head = `${base}?x1=2&v1=`, tail = '&x2=6';
  return head + '7'.repeat(2 * MB - head.length - tail.length) + tail;
}

// Until the site's worker is active: it then answers every address of the site, any query.
function workerReady(page) {
  return page.evaluate(() => navigator.serviceWorker.ready.then(() => true));
}

// Whether the window opens or the page says it stopped.
function opening(page) {
  return page.evaluate(() => new Promise((resolve) => {
    window.korvane.ready.then(() => resolve('opened'));
    const notice = document.getElementById('stopped');
    const told = () => !notice.hidden && resolve('stopped');
    new MutationObserver(told).observe(notice, { attributes: true });
    told();
  }));
}

const addresses = [
  { from: 'the disk', base: async () => `file://${siteDir}/index.html` },
  // The server is gone once the worker is in: the worker alone serves the address.
  { from: 'the worker', base: async (t) => {
    const server = await serve();
    t.after(() => server.close());
    const first = await openWindow(ctx.browser, server.url);
    assert.ok(await workerReady(first));
    await first.close();
    await server.close();
    return server.url;
  } },
];

for (const { from, base } of addresses) {
  test(`an address of 2 MB from ${from} opens the window with its short values, and a run works`, async (t) => {
    const url = longAddress(await base(t));
    // What counts is the window: once in a while Firefox, its worker answering a 2 MB address
    // with the server gone, holds the page's load event past any time limit while the window
    // itself has opened.
    const page = await ctx.open({ url, wait: false, waitUntil: 'domcontentloaded' });
    assert.equal(await opening(page), 'opened');
    await page.evaluate(() => window.korvane.manualTimer(true));
    assert.equal(await page.evaluate(() => location.href.length), 2 * MB);
    const s = await snapshot(page);
    assert.deepEqual([s.X1, s.V1, s.X2, s.ball1[0], s.ball2[0], s.run, s.focus],
      ['2', '0,1', '6', 200, 600, 'Idle', 'edtX1']);
    await page.click('#btnStart');
    await step(page);
    assert.deepEqual([(await snapshot(page)).X1, await stoppedNotice(page)], ['2,1', null]);
  });
}

// Replaces a field's text with `size` characters in one paste, the text made in the page (a
// text of 16 MB would be slow to send over the protocol); resolves once the page has taken it.
function pasteLong(page, field, size) {
  return page.evaluate((id, n) => {
    const f = document.getElementById(id);
    f.focus();
    f.select();
    document.execCommand('insertText', false, '1'.repeat(n));
  }, field, size);
}

// The box's text is the whole paste between quotes, then the reason: asked in the page.
function boxShowsPaste(page, size) {
  return page.evaluate((n) => {
    const text = document.getElementById('errorText').textContent;
    return text === `'${'1'.repeat(n)}' is not a valid floating point value.`;
  }, size);
}

const boxOpen = (page) => page.evaluate(() => document.getElementById('errorBox').open);

// A position is read at once, a mass at Start; the window goes on once the box is answered.
const pastes = [
  { field: 'edtX1', size: 1.5 * MB, valid: '3', x1: '3,1' },
  { field: 'edtX1', size: 16 * MB, valid: '3', x1: '3,1' },
  { field: 'edtM2', size: 1.5 * MB, valid: '4', x1: '1,1', atStart: true },
  { field: 'edtM2', size: 16 * MB, valid: '4', x1: '1,1', atStart: true },
];

for (const { field, size, valid, x1, atStart } of pastes) {
  test(`a paste of ${size / MB} MB into ${field} shows its box with the whole text, then the window goes on`, async () => {
    const page = await ctx.open();
    await pasteLong(page, field, size);
    if (atStart) {
      assert.equal(await boxOpen(page), false);
      await page.click('#btnStart');
    }
    await page.waitForFunction(() => document.getElementById('errorBox').open
      || !document.getElementById('stopped').hidden);
    assert.deepEqual([await stoppedNotice(page), await boxShowsPaste(page, size)], [null, true]);
    await page.click('#errorOk');
    await page.waitForFunction(() => !document.getElementById('errorBox').open);
    await paste(page, field, valid);
    await page.click('#btnStart');
    await step(page);
    const s = await snapshot(page);
    assert.deepEqual([s.run, s.X1, s.boxOpen, await stoppedNotice(page)], ['Running', x1, false, null]);
  });
}

// The notice of a stopped run control, or null while it is hidden.
function stoppedNotice(page) {
  return page.evaluate(() => {
    const n = document.getElementById('stopped');
    if (n.hidden) return null;
    const r = n.getBoundingClientRect();
    const client = document.getElementById('frmMain').getBoundingClientRect();
    return { text: n.textContent, below: r.height > 0 && r.top >= client.bottom };
  });
}

// The next time the C++ calls the page's `callback`, the callback hands an export an address
// past the end of the WebAssembly's memory: a real trap, raised inside whatever the C++ was
// doing.
function armTrap(callback) {
  const target = window.Module.korvanePage;
  const original = target[callback];
  target[callback] = () => {
    target[callback] = original;
    try {
      window.Module._korvane_read_separator(-16, 16);  // 16 bytes past the memory's end
    } catch (e) {
      window.__trap = e instanceof WebAssembly.RuntimeError;
      throw e;
    }
  };
}
// Every error left to the page, kept in window.__faults.
function keepFaults() {
  window.__faults = [];
  window.addEventListener('error', (e) => window.__faults.push(String(e.error)));
  window.addEventListener('unhandledrejection', (e) => window.__faults.push(String(e.reason)));
}
// Arms the trap as soon as the page's script has made its Module, before korvane.js runs.
function armTrapAtOpen(callback, arm) {
  let module;
  Object.defineProperty(window, 'Module', {
    configurable: true,
    get: () => module,
    set(m) {
      const first = !module;
      module = m;
      if (first) new Function(`return ${arm}`)()(callback);
    },
  });
}

// Each case arms the trap (arm) at its moment; the real timer runs.
const traps = [
  { when: 'as the window opens', query: '?x1=3', callback: 'setFieldText', atOpen: true },
  // Start has switched the timer on when it sets its caption.
  { when: 'on a click', query: '', callback: 'setCaption', act: async (page, arm) => {
    await arm();
    await page.click('#btnStart');
  } },
  // The first tick cannot place ball 1 at X1 = 1E300 and shows its box; once OK is pressed it
  // goes on, resumed from a promise, and writes X2.
  { when: 'as a tick goes on after its box', query: '?v1=1E300', callback: 'setFieldText', act: async (page, arm) => {
    await page.click('#btnStart');
    await page.waitForFunction(() => document.getElementById('errorBox').open);
    await arm();
    await page.click('#errorOk');
  } },
];

for (const { when, query, callback, atOpen, act } of traps) {
  test(`a trap ${when} stops the window: a notice, the buttons disabled, the timer off, events ignored`, async () => {
    const page = await ctx.browser.newPage();
    ctx.page = page;
    await page.evaluateOnNewDocument(keepFaults);
    if (atOpen) await page.evaluateOnNewDocument(armTrapAtOpen, callback, armTrap.toString());
    await page.goto(ctx.url + query, { waitUntil: 'load' });
    if (act) {
      await page.evaluate(() => window.korvane.ready);
      await act(page, () => page.evaluate(armTrap, callback));
    }
    await page.waitForSelector('#stopped:not([hidden])');
    await settle(page);  // the fault reported meanwhile
    assert.equal(await page.evaluate(() => window.__trap), true, 'the trap was the runtime\'s own');
    assert.deepEqual(await stoppedNotice(page), {
      text: 'Korvane s’est arrêté sur une erreur et ne peut plus calculer le mouvement : rechargez la page pour recommencer.',
      below: true,
    });
    const faults = await page.evaluate(() => window.__faults);
    const buttons = () => page.evaluate(() => ['btnStart', 'btnReset']
      .map((id) => document.getElementById(id).disabled).concat(window.korvane.timerOn()));
    assert.deepEqual(await buttons(), [true, true, false]);
    if (!query) await leaveScreenshot(page, 'stopped');
    // Nothing more reaches the C++: a text it would answer with a box, keys, a click, a resize.
    await paste(page, 'edtX2', 'abc');
    await page.keyboard.press('KeyS');
    await page.mouse.click(500, 32);
    await page.setViewport({ width: 700, height: 400 });
    await settle(page, 50);
    assert.deepEqual([await boxOpen(page), await buttons(), await page.evaluate(() => window.__faults)],
      [false, [true, true, false], faults]);
  });
}
