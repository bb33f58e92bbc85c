// The design run tick by tick, as the desktop shows it; Stop, resume and Reset.
'use strict';

const { test } = require('node:test');
const assert = require('node:assert/strict');
const { usePage } = require('./fixture');
const { snapshot, paste, step, designClient, resizeClient } = require('./window');

const ctx = usePage();

// Ticks after Start, and what the fields and pictures show then (client 711 x 234).
const designRun = [
  { tick: 1, X1: '1,1', X2: '4,97', V1: '0,1', V2: '-0,03', ball1: 110, ball2: 497 },
  { tick: 2, X1: '1,2', X2: '4,94', V1: '0,1', V2: '-0,03', ball1: 120, ball2: 494 },
  { tick: 23, X1: '3,3', X2: '4,30999999999999', V1: '0,1', V2: '-0,03', ball1: 330, ball2: 431 },
  { tick: 24, X1: '3,4', X2: '4,27999999999999', V1: '-0,06', V2: '0,07', ball1: 340, ball2: 428 },
  { tick: 65, X1: '0,94', X2: '7,15000000000001', V1: '-0,06', V2: '0,07', ball1: 94, ball2: 715 },
  { tick: 98, X1: '-1,04', X2: '9,46000000000002', V1: '-0,06', V2: '0,07', ball1: -104, ball2: 946 },
];

test('the design run shows the desktop texts and columns on ticks 1 to 98, then ends', async () => {
  const page = await ctx.open();
  await designClient(page);
  await page.click('#btnStart');
  assert.equal((await snapshot(page)).run, 'Running');
  let done = 0;
  for (const row of designRun) {
    await step(page, row.tick - done);
    done = row.tick;
    const s = await snapshot(page);
    const label = `tick ${row.tick}`;
    assert.deepEqual([s.X1, s.X2, s.V1, s.V2], [row.X1, row.X2, row.V1, row.V2], label);
    assert.deepEqual([s.ball1[0], s.ball2[0]], [row.ball1, row.ball2], label);
    assert.deepEqual([s.ball1[1], s.ball2[1]], [134, 134], label);  // on the bottom edge
    assert.equal(s.run, row.tick < 98 ? 'Running' : 'Ended', label);
  }
  await step(page, 5);  // no tick after the end
  assert.equal((await snapshot(page)).X1, '-1,04');

  await page.click('#btnReset');
  const s = await snapshot(page);
  assert.deepEqual([s.X1, s.X2, s.V1, s.V2, s.M1, s.M2], ['1', '5', '0,1', '-0,03', '5', '8']);
  assert.deepEqual([s.ball1[0], s.ball2[0]], [100, 500]);
  assert.equal(s.run, 'Paused');
});

test('ball 2 leaves the 711-wide view on tick 65', async () => {
  const page = await ctx.open();
  await designClient(page);
  await page.click('#btnStart');
  await step(page, 64);
  assert.ok((await snapshot(page)).ball2[0] <= 711);
  await step(page, 1);
  assert.ok((await snapshot(page)).ball2[0] > 711);
});

test('Stop after tick 10, resume from the texts, Reset returns to the resume', async () => {
  const page = await ctx.open();
  await page.click('#btnStart');
  await step(page, 10);
  await page.click('#btnStart');
  let s = await snapshot(page);
  assert.deepEqual([s.X1, s.X2, s.run], ['2', '4,7', 'Paused']);
  await step(page, 3);  // the timer is off: nothing moves
  assert.equal((await snapshot(page)).X1, '2');
  await page.click('#btnStart');
  await step(page, 3);
  await page.click('#btnStart');
  await page.click('#btnReset');
  s = await snapshot(page);
  assert.deepEqual([s.X1, s.X2, s.ball1[0], s.ball2[0]], ['2', '4,7', 200, 470]);
});

test('M2 = "0" pauses the run on the impact with one box', async () => {
  const page = await ctx.open();
  const { answerBoxes } = require('./window');
  const boxes = await answerBoxes(page);
  await paste(page, 'edtM2', '0');
  await page.click('#btnStart');
  await step(page, 30);
  const s = await snapshot(page);
  assert.deepEqual((await boxes()).map((b) => b.text), ['Floating point division by zero.']);
  assert.deepEqual([s.X1, s.X2, s.V1, s.run], ['3,3', '4,30999999999999', '0,1', 'Paused']);
});

test('resizing keeps the balls on the bottom edge; the end test uses the width of the moment', async () => {
  const page = await ctx.open();
  await page.click('#btnStart');
  await step(page, 30);
  await resizeClient(page, 600, 300);
  let s = await snapshot(page);
  assert.deepEqual([s.ball1[1], s.ball2[1]], [200, 200]);
  await step(page, 1);
  assert.equal((await snapshot(page)).run, 'Running');
  await resizeClient(page, 250, 300);
  await step(page, 1);
  s = await snapshot(page);
  assert.equal(s.run, 'Ended');
  assert.deepEqual(s.client, [250, 300]);
});

test('the handle at the bottom-right corner resizes the client area', async () => {
  const page = await ctx.open();
  assert.deepEqual((await snapshot(page)).client, [719, 268]);
  await page.mouse.move(716, 265);
  await page.mouse.down();
  await page.mouse.move(616, 215, { steps: 5 });
  await page.mouse.up();
  await page.evaluate(() => new Promise((r) => requestAnimationFrame(() => setTimeout(r, 0))));
  const s = await snapshot(page);
  assert.ok(s.client[0] < 719 && s.client[1] < 268, `client ${s.client}`);
  assert.deepEqual([s.ball1[1], s.ball2[1]], [s.client[1] - 100, s.client[1] - 100]);
});

test('the real timer drives the run, one tick per 10 ms at best', async () => {
  const page = await ctx.open({ realTimer: true });
  const elapsed = await page.evaluate(async () => {
    const t0 = performance.now();
    document.getElementById('btnStart').click();
    await new Promise((r) => setTimeout(r, 150));
    document.getElementById('btnStart').click();  // Stop
    return performance.now() - t0;
  });
  const s = await snapshot(page);
  assert.equal(s.run, 'Paused');
  const ticks = Math.round((Number(s.X1.replace(',', '.')) - 1) / 0.1);  // before the impact
  assert.ok(ticks >= 3 && ticks <= Math.floor(elapsed / 10) + 1, `${ticks} ticks in ${elapsed} ms`);
  await new Promise((r) => setTimeout(r, 60));
  assert.equal((await snapshot(page)).X1, s.X1);  // no tick after the pause
});
