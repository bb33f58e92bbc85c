// The keyboard: tab order, select-all on Tab, mnemonics, the letter alone, Enter and Space.
'use strict';

const { test } = require('node:test');
const assert = require('node:assert/strict');
const { usePage } = require('./fixture');
const { engine } = require('./harness');
const { snapshot, paste, step } = require('./window');

const ctx = usePage();
const focusOf = async (page) => (await snapshot(page)).focus;

test('Tab runs column by column and wraps both ways, selecting a field it enters', async () => {
  const page = await ctx.open();
  await page.click('#btnStart');
  await page.click('#btnStart');  // paused: Reset is enabled
  await page.focus('#edtX1');
  const order = ['edtM1', 'edtV1', 'edtX2', 'edtM2', 'edtV2', 'btnStart', 'btnReset', 'edtX1'];
  for (const id of order) {
    await page.keyboard.press('Tab');
    const s = await snapshot(page);
    assert.equal(s.focus, id);
    if (id.startsWith('edt')) assert.equal(s.selected, s[id.slice(3)], id);
  }
  for (const id of [...order].reverse().slice(1).concat('edtX1')) {
    await page.keyboard.down('Shift');
    await page.keyboard.press('Tab');
    await page.keyboard.up('Shift');
    assert.equal(await focusOf(page), id);
  }
});

test('Tab skips the disabled Reset; a click into a field selects nothing', async () => {
  const page = await ctx.open();
  await page.focus('#edtV2');
  await page.keyboard.press('Tab');
  assert.equal(await focusOf(page), 'btnStart');
  await page.keyboard.press('Tab');
  assert.equal(await focusOf(page), 'edtX1');
  await page.click('#edtV1');
  const s = await snapshot(page);
  assert.deepEqual([s.focus, s.selected], ['edtV1', '']);
});

test('Alt+S and Alt+R click from inside a field, only while enabled, typing nothing', async () => {
  const page = await ctx.open();
  await page.click('#edtM1');
  const alt = async (key) => {
    await page.keyboard.down('Alt');
    await page.keyboard.press(key);
    await page.keyboard.up('Alt');
  };
  await alt('KeyR');  // Reset is disabled
  let s = await snapshot(page);
  assert.deepEqual([s.run, s.M1], ['Idle', '5']);
  await alt('KeyS');
  assert.equal((await snapshot(page)).run, 'Running');
  await step(page, 4);
  await alt('KeyS');  // "&Stop" answers Alt+S too
  assert.equal((await snapshot(page)).run, 'Paused');
  await alt('KeyR');
  s = await snapshot(page);
  assert.deepEqual([s.X1, s.M1, s.focus], ['1', '5', 'edtM1']);
});

test('the letter alone is typed in a field and clicks on a button, in either case', async () => {
  const page = await ctx.open();
  await page.click('#edtM2');
  await page.keyboard.press('End');
  await page.keyboard.press('KeyS');
  let s = await snapshot(page);
  assert.deepEqual([s.M2, s.run], ['8s', 'Idle']);
  await paste(page, 'edtM2', '8');
  await page.focus('#btnStart');
  await page.keyboard.down('Shift');
  await page.keyboard.press('KeyS');
  await page.keyboard.up('Shift');
  assert.equal((await snapshot(page)).run, 'Running');
  await page.keyboard.press('KeyS');
  assert.equal((await snapshot(page)).run, 'Paused');
  await paste(page, 'edtX1', '7');
  await page.focus('#btnStart');
  await page.keyboard.press('KeyR');
  s = await snapshot(page);
  assert.deepEqual([s.X1, s.focus], ['1', 'btnStart']);
});

// Both Enter keys. WebDriver BiDi names them by their code points: U+E006 the main one, U+E007
// the keypad's.
const enterKeys = engine === 'firefox' ? ['\uE006', '\uE007'] : ['Enter', 'NumpadEnter'];

test('Enter and Space click the focused button; Enter and Esc in a field click nothing', async () => {
  const page = await ctx.open();
  for (const key of [...enterKeys, 'Escape']) {
    await page.focus('#edtV2');
    await page.keyboard.press(key);
  }
  assert.equal((await snapshot(page)).run, 'Idle');
  await page.focus('#btnStart');
  await page.keyboard.press('Enter');
  assert.equal((await snapshot(page)).run, 'Running');
  await page.keyboard.press(' ');
  assert.equal((await snapshot(page)).run, 'Paused');
});

test('Enter and Space with Alt, Ctrl or Meta click nothing, nor does Ctrl or Meta with S', async () => {
  const page = await ctx.open();
  await page.focus('#btnStart');
  for (const modifier of ['Alt', 'Control', 'Meta']) {
    for (const key of [enterKeys[0], ' ', ...(modifier === 'Alt' ? [] : ['KeyS'])]) {
      await page.keyboard.down(modifier);
      await page.keyboard.press(key);
      await page.keyboard.up(modifier);
      const s = await snapshot(page);
      assert.deepEqual([s.run, s.focus], ['Idle', 'btnStart'], `${modifier}+${key}`);
    }
  }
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
