// The lab's ready-made runs: links that open the window with their texts in the fields; and
// "Copier le lien", whose link gives the fields' texts back exactly, on the clipboard where the
// browser allows it and shown selected in a field where it does not.
'use strict';

const { test } = require('node:test');
const assert = require('node:assert/strict');
const { usePage } = require('./fixture');
const { engine } = require('./harness');
const { snapshot, paste } = require('./window');
const { openPrepared } = require('./lab');

const ctx = usePage();
const FIELDS = { x1: 'X1', m1: 'M1', v1: 'V1', x2: 'X2', m2: 'M2', v2: 'V2' };
const number = (text) => Number(text.replace(',', '.'));

test('each ready-made run is a link that opens the window with its texts, ball 1 left of ball 2', async () => {
  const page = await ctx.open();
  const links = await page.$$eval('#labRunList a', (all) => all.map((a) => [a.textContent, a.getAttribute('href')]));
  assert.ok(links.length >= 5, JSON.stringify(links));
  for (const [name, href] of links) {
    // What the browser itself reads in the link, field by field.
    const wanted = Object.fromEntries([...new URLSearchParams(href.slice(1))].map(([k, v]) => [FIELDS[k], v]));
    assert.deepEqual(Object.keys(wanted).sort(), Object.values(FIELDS).sort(), name);
    assert.ok(number(wanted.X1) + 1 <= number(wanted.X2), name);
    await page.click(`#labRunList a[href="${href}"]`);
    await page.waitForFunction((h) => location.search === h && window.korvane, {}, href);
    await page.evaluate(() => window.korvane.ready);
    const s = await snapshot(page);
    assert.deepEqual(Object.fromEntries(Object.keys(wanted).map((f) => [f, s[f]])), wanted, name);
    assert.equal(s.run, 'Idle', name);
    await page.goto(ctx.url, { waitUntil: 'load' });
    await page.evaluate(() => window.korvane.ready);
  }
});

// Texts that an address must carry escaped: spaces, "&", "=", "%", "+", "#", "?", non-ASCII.
const ODD = { M1: '50% = x+y', V1: 'été ω € 😀', M2: 'a&b=c?d', V2: '0,1 #x', X1: ' 1', X2: '5' };

async function typeOdd(page) {
  for (const [field, text] of Object.entries(ODD)) await paste(page, `edt${field}`, text);
}

test('"Copier le lien" puts on the clipboard the link to the fields as they stand, and says so', async () => {
  if (engine === 'chromium') {
    await ctx.browser.defaultBrowserContext().overridePermissions(ctx.url.replace(/\/$/, ''),
      ['clipboard-read', 'clipboard-write', 'clipboard-sanitized-write']);
  }
  // The text the page gives the clipboard, kept as it goes there.
  const page = await openPrepared(ctx, () => {
    window.__copied = [];
    const write = navigator.clipboard.writeText.bind(navigator.clipboard);
    navigator.clipboard.writeText = (text) => {
      window.__copied.push(text);
      return write(text);
    };
  });
  await typeOdd(page);
  await page.click('#labCopy');
  await page.waitForFunction(() => document.getElementById('labCopied').textContent !== '');
  const said = await page.evaluate(() => ({
    shown: document.getElementById('labCopied').textContent,
    visible: document.getElementById('labCopied').getClientRects().length > 0,
    told: document.getElementById('announcer').textContent,
    box: document.getElementById('labLinkBox').hidden,
    copied: window.__copied,
  }));
  assert.deepEqual([said.shown, said.visible, said.told, said.box], ['Lien copié.', true, 'Lien copié.', true]);
  assert.equal(said.copied.length, 1);
  const link = said.copied[0];
  assert.ok(link.startsWith(`${ctx.url}?x1=`), link);
  if (engine === 'chromium') assert.equal(await page.evaluate(() => navigator.clipboard.readText()), link);
  // Opened, the link gives every text back as it was.
  const opened = await ctx.browser.newPage();
  try {
    await opened.goto(link, { waitUntil: 'load' });
    await opened.evaluate(() => window.korvane.ready);
    const s = await snapshot(opened);
    assert.deepEqual(Object.fromEntries(Object.keys(ODD).map((f) => [f, s[f]])), ODD);
  } finally {
    await opened.close();
  }
  // A new text makes the old "copied" stale.
  await paste(page, 'edtV2', '1');
  assert.equal(await page.$eval('#labCopied', (e) => e.textContent), '');
});

test('where the clipboard is refused, the link is shown selected in a field to copy', async () => {
  const page = await openPrepared(ctx, () => {
    navigator.clipboard.writeText = () => Promise.reject(new DOMException('refused', 'NotAllowedError'));
  });
  await page.click('#labCopy');
  await page.waitForSelector('#labLinkBox:not([hidden])');
  const shown = await page.evaluate(() => {
    const f = document.getElementById('labLink');
    return {
      label: document.querySelector('#labLinkBox label').textContent.trim().replace(/\s+/g, ' '),
      value: f.value, focused: document.activeElement === f,
      selected: f.value.slice(f.selectionStart, f.selectionEnd),
      copied: document.getElementById('labCopied').textContent,
      told: document.getElementById('announcer').textContent,
    };
  });
  const link = `${ctx.url}?x1=1&m1=5&v1=0,1&x2=5&m2=8&v2=-0,03`;
  assert.deepEqual(shown, { label: 'Copiez ce lien :', value: link, focused: true, selected: link,
    copied: '', told: '' });
});
