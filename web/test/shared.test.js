// A run to share: the page's address gives the fields' texts (?x1=…&m1=…&v1=…&x2=…&m2=…&v2=…).
'use strict';

const fs = require('node:fs');
const { test } = require('node:test');
const assert = require('node:assert/strict');
const { usePage } = require('./fixture');
const { snapshot, step, resizeClient } = require('./window');
const { leaveScreenshot } = require('./harness');

const ctx = usePage();
const scenarios = JSON.parse(fs.readFileSync(process.env.KORVANE_SCENARIOS, 'utf8'));

test('a link with all six opens with them, and Start runs that run bit for bit', async () => {
  // The same texts typed into the window give the scenario row's texts (through the fake parts
  // and the real Qt window alike).
  const row = scenarios.find((s) => s.name === 'SharedRunValues');
  const page = await ctx.open({ url: `${ctx.url}?x1=0,5&m1=2&v1=0%2C07&x2=6&m2=3&v2=-0,02&lang=fr` });
  const opened = await snapshot(page);
  assert.deepEqual([opened.X1, opened.M1, opened.V1, opened.X2, opened.M2, opened.V2, opened.ball1[0],
    opened.ball2[0], opened.run], ['0,5', '2', '0,07', '6', '3', '-0,02', 50, 600, 'Idle']);
  await resizeClient(page, 711, 234);
  await page.click('#btnStart');
  await step(page, 60);
  const s = await snapshot(page);
  assert.deepEqual([s.X1, s.X2, s.V1, s.V2, s.ball1[0], s.ball2[0], s.run],
    [row.x1, row.x2, row.v1, row.v2, row.column1, row.column2, row.run]);
});

test('a bad value behaves as typing it would: a position at once, a mass at Start', async () => {
  const long = '1'.repeat(65);
  const page = await ctx.open({ url: `${ctx.url}?x2=abc&m1=x&v9=3&x1=${long}`, wait: false });
  // The position's box comes as the pictures are first placed, before the window is ready.
  await page.waitForFunction(() => document.getElementById('errorBox').open);
  assert.equal(await page.evaluate(() => document.getElementById('errorText').textContent),
    "'abc' is not a valid floating point value.");
  await page.click('#errorOk');
  await page.evaluate(() => window.korvane.ready);
  const s = await snapshot(page);
  // x1 too long and v9 unknown: ignored. Ball 1 placed, ball 2 where X2's box stopped it.
  assert.deepEqual([s.X1, s.X2, s.M1, s.ball1[0], s.ball2[0], s.focus], ['1', 'abc', 'x', 100, 500, 'edtX1']);
  await page.click('#btnStart');
  await page.waitForFunction(() => document.getElementById('errorBox').open);
  assert.equal(await page.evaluate(() => document.getElementById('errorText').textContent),
    "'x' is not a valid floating point value.");
});

// The window opens complete, both balls on the floor where the design's texts put them, and then
// takes the link's texts: behind the box of an unreadable position, and after it, they stay there.
for (const [query, name, x1, x2] of [['x1=abc', 'link-x1', 'abc', '5'], ['x2=abc', 'link-x2', '1', 'abc']]) {
  test(`?${query}: the box comes over the opened window`, async () => {
    const page = await ctx.open({ url: 'about:blank', wait: false });
    // The balls' places the moment the box opens, before the page has laid anything out again.
    await page.evaluateOnNewDocument(() => document.addEventListener('DOMContentLoaded', () => {
      const box = document.getElementById('errorBox');
      const place = (id) => document.getElementById(id).style.transform;
      new MutationObserver(() => {
        if (box.open && !window.__atOpening) window.__atOpening = [place('imgB1'), place('imgB2')];
      }).observe(box, { attributes: true, attributeFilter: ['open'] });
    }));
    await page.goto(`${ctx.url}?${query}`, { waitUntil: 'load' });
    await page.waitForFunction(() => document.getElementById('errorBox').open);
    const behind = await snapshot(page);
    const atOpening = await page.evaluate(() => window.__atOpening);
    await leaveScreenshot(page, `${name}-box`);
    await page.click('#errorOk');
    await page.evaluate(() => window.korvane.ready);
    const after = await snapshot(page);
    await leaveScreenshot(page, name);
    const floor = behind.client[1] - 100;
    assert.deepEqual([behind.ball1, behind.ball2, behind.X1, behind.X2], [[100, floor], [500, floor], x1, x2]);
    assert.deepEqual(atOpening, [`translate(100px, ${floor}px)`, `translate(500px, ${floor}px)`]);
    assert.deepEqual([after.ball1, after.ball2, after.boxOpen], [[100, floor], [500, floor], false]);
  });
}
