// The keyboard beyond the key table (keys.test.js): a click into a field selects nothing, and a
// run that ends with the focus on Start leaves it on the window, where R resets.
'use strict';

const { test } = require('node:test');
const assert = require('node:assert/strict');
const { usePage } = require('./fixture');
const { snapshot, paste, step } = require('./window');

const ctx = usePage();

test('a click into a field selects nothing', async () => {
  const page = await ctx.open();
  await page.click('#edtV1');
  const s = await snapshot(page);
  assert.deepEqual([s.focus, s.selected], ['edtV1', '']);
});

test('a run that ends with the focus on Start leaves it on the window, where R resets', async () => {
  const page = await ctx.open();
  await paste(page, 'edtX1', '-5');
  await paste(page, 'edtX2', '20');
  await page.focus('#btnStart');
  await page.keyboard.press(' ');
  await step(page);
  let s = await snapshot(page);
  assert.deepEqual([s.run, s.focus], ['Ended', 'frmMain']);
  await page.keyboard.press('KeyR');
  s = await snapshot(page);
  assert.deepEqual([s.run, s.X1], ['Paused', '-5']);
});
