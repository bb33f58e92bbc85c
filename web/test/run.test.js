// What only the page shows of a run: its resize handle and its real timer. The runs themselves
// are the scenario table's (scenarios.test.js).
'use strict';

const { test } = require('node:test');
const assert = require('node:assert/strict');
const { usePage } = require('./fixture');
const { snapshot } = require('./window');

const ctx = usePage();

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
