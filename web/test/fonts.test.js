// The font in two parts per face: the Windows Latin characters, which every visit loads and
// which hold every text the window writes, and the rest, fetched only for a character among them.
'use strict';

const fs = require('node:fs');
const { test } = require('node:test');
const assert = require('node:assert/strict');
const { usePage } = require('./fixture');
const { serve } = require('./harness');
const { paste, step, answerBoxes, settle, runPastImpact, PAST_IMPACT } = require('./window');

const ctx = usePage();

// Each face of the page's font: weight, whether it is the part with the Latin letters, whether
// it has loaded, and its characters' ranges as the browser read them from the stylesheet.
function faces(page) {
  return page.evaluate(async () => {
    await document.fonts.ready;
    return [...document.fonts].filter((f) => f.family.replace(/"/g, '') === 'Korvane Sans').map((f) => {
      const ranges = f.unicodeRange.split(',').map((r) => {
        const [from, to = from] = r.trim().replace(/^U\+/i, '').split('-');
        return [parseInt(from, 16), parseInt(to, 16)];
      });
      const latin = ranges.some(([from, to]) => from <= 0x41 && 0x41 <= to);
      return { weight: f.weight, part: latin ? 'latin' : 'rest', loaded: f.status === 'loaded', ranges };
    });
  });
}
const loaded = (list) => list.filter((f) => f.loaded).map((f) => `${f.weight} ${f.part}`).sort();

test('a run, a pause, an impact, an end and a box load only the Latin part of each face', async () => {
  const page = await ctx.open();
  const boxes = await answerBoxes(page);
  await page.click('#btnStart');
  await step(page, 3);
  await page.click('#btnStart');  // a pause
  await page.click('#btnStart');
  await step(page, 100);  // past the impact to the end
  await page.click('#btnReset');
  await paste(page, 'edtX1', 'abc');  // a position read at once
  await settle(page);
  assert.deepEqual((await boxes()).map((b) => b.text), ["'abc' is not a valid floating point value."]);
  const list = await faces(page);
  assert.deepEqual(list.map((f) => `${f.weight} ${f.part}`).sort(), ['400 latin', '400 rest', '700 latin', '700 rest']);
  assert.deepEqual(loaded(list), ['400 latin', '700 latin']);
});

test('a character beyond Windows Latin, typed and shown by its box, comes from the rest of the face', async () => {
  const page = await ctx.open();
  const boxes = await answerBoxes(page);
  await paste(page, 'edtX1', 'Жω');
  await settle(page);
  assert.deepEqual((await boxes()).map((b) => b.text), ["'Жω' is not a valid floating point value."]);
  assert.deepEqual(loaded(await faces(page)), ['400 latin', '400 rest', '700 latin']);
  assert.ok(await page.evaluate(() => document.fonts.check('11px "Korvane Sans"', 'Жω')));
  // The run goes on as ever once the text is a number again.
  await paste(page, 'edtX1', '1');
  assert.deepEqual(await runPastImpact(page), PAST_IMPACT);
});

test('every text the window writes is in the Latin part of its face', async () => {
  const page = await ctx.open();
  // What the page says and shows over a run with a pause and a box: the announcements, the
  // captions, the fields' texts and the box's.
  await page.evaluate(() => {
    window.__written = [];
    const keep = () => window.__written.push(document.body.innerText,
      ...[...document.querySelectorAll('input')].map((i) => i.value));
    new MutationObserver(keep).observe(document.body, { subtree: true, childList: true, characterData: true, attributes: true });
  });
  const boxes = await answerBoxes(page);
  await page.click('#btnStart');
  await step(page, 3);
  await page.click('#btnStart');
  await page.click('#btnStart');
  await step(page, 100);
  await page.click('#btnReset');
  await paste(page, 'edtM1', 'x');
  await page.click('#btnStart');
  await settle(page);
  assert.equal((await boxes()).length, 1);
  const written = await page.evaluate(() => [
    ...window.__written, document.title, document.body.textContent,
    ...[...document.querySelectorAll('[aria-label]')].map((e) => e.getAttribute('aria-label')),
    ...[...document.querySelectorAll('[data-caption]')].map((e) => e.dataset.caption),
  ]);
  // And every text of the run control's scenarios: their fields, boxes and captions.
  if (process.env.KORVANE_SCENARIOS) written.push(fs.readFileSync(process.env.KORVANE_SCENARIOS, 'utf8'));
  const latin = (await faces(page)).find((f) => f.weight === '400' && f.part === 'latin').ranges;
  const outside = new Set();
  for (const text of written) {
    for (const c of text.replace(/[\n\r\t]/g, '')) {
      const code = c.codePointAt(0);
      if (!latin.some(([from, to]) => from <= code && code <= to)) outside.add(c);
    }
  }
  assert.deepEqual([...outside], []);
  // The labels are the only bold texts: the bold part holds the same characters.
  const bold = (await faces(page)).find((f) => f.weight === '700' && f.part === 'latin').ranges;
  assert.deepEqual(bold, latin);
});

// A face that fails to load or whose server never answers it: the window opens all the same, in
// the browser's own face for the texts it cannot show in it, and runs as ever.
const faults = [
  { name: 'fails', answer: (res) => res.writeHead(404).end() },
  { name: 'never answers', answer: () => {} },  // held until the server closes
];
for (const { name, answer } of faults) {
  for (const [face, weight, other] of [['Regular', '400', '700'], ['Bold', '700', '400']]) {
    test(`the ${face.toLowerCase()} face ${name}: the window opens and runs`, async (t) => {
      const server = await serve(undefined, (file, req, res) => {
        if (file !== `/fonts/LiberationSans-${face}.woff2`) return false;
        answer(res);
        return true;
      });
      t.after(() => server.close());
      const page = await ctx.browser.newPage();
      ctx.page = page;
      // A face still loading holds up the page's load event.
      await page.goto(server.url, { waitUntil: 'domcontentloaded' });
      const opened = await page.evaluate(() => Promise.race([
        window.korvane.ready.then(() => true), new Promise((r) => setTimeout(() => r(false), 10000)),
      ]));
      assert.ok(opened, 'the window did not open');
      await page.evaluate(() => window.korvane.manualTimer(true));
      assert.deepEqual(await runPastImpact(page), PAST_IMPACT);
      const status = await page.evaluate(() => Object.fromEntries([...document.fonts]
        .filter((f) => /U\+20-7E/i.test(f.unicodeRange)).map((f) => [f.weight, f.status])));
      assert.equal(status[other], 'loaded');
      assert.notEqual(status[weight], 'loaded');
    });
  }
}
