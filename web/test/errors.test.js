// The error box: its look, one at a time, the page held while it is open, and each handler going
// on after OK exactly as on the desktop.
'use strict';

const { test } = require('node:test');
const assert = require('node:assert/strict');
const { usePage } = require('./fixture');
const { snapshot, paste, step, answerBoxes, settle } = require('./window');

const ctx = usePage();
const abc = "'abc' is not a valid floating point value.";

test('clearing X1 shows the stop box "korvane" with one OK, and leaves the pictures', async () => {
  const page = await ctx.open();
  const boxes = await answerBoxes(page);
  await page.keyboard.press('Delete');  // X1's text is selected at open
  await settle(page);
  const [box, ...more] = await boxes();
  assert.deepEqual(more, []);
  assert.deepEqual([box.caption, box.text, box.icon, box.buttons],
    ['korvane', "'' is not a valid floating point value.", true, 1]);
  const s = await snapshot(page);
  assert.deepEqual([s.ball1[0], s.ball2[0], s.focus, s.boxOpen], [100, 500, 'edtX1', false]);
});

test('typing "abc" reports each text; pasting it reports once, after ball 1 is placed', async () => {
  const page = await ctx.open();
  const boxes = await answerBoxes(page);
  await page.click('#edtX2', { clickCount: 3 });
  await page.keyboard.type('abc', { delay: 20 });
  await settle(page);
  assert.deepEqual((await boxes()).map((b) => b.text), ['a', 'ab', 'abc'].map(
    (t) => `'${t}' is not a valid floating point value.`));

  const fresh = await ctx.open();
  const pasted = await answerBoxes(fresh);
  await paste(fresh, 'edtX1', '2');
  await paste(fresh, 'edtX2', 'abc');
  await settle(fresh);
  assert.deepEqual((await pasted()).map((b) => b.text), [abc]);
  const s = await snapshot(fresh);
  assert.deepEqual([s.ball1[0], s.ball2[0]], [200, 500]);
});

test('Reset with "abc" in X2 shows one box inside the write into X1, then completes', async () => {
  const page = await ctx.open();
  await page.click('#btnStart');
  await step(page, 4);
  await page.click('#btnStart');
  const boxes = await answerBoxes(page);
  await paste(page, 'edtX2', 'abc');
  await settle(page);
  const before = (await boxes()).length;
  await page.click('#btnReset');
  await settle(page);
  const shown = (await boxes()).slice(before);
  assert.deepEqual(shown.map((b) => [b.text, b.x1, b.x2]), [[abc, '1', 'abc']]);
  const s = await snapshot(page);
  assert.deepEqual([s.X1, s.X2, s.V1, s.V2, s.ball1[0], s.ball2[0], s.run],
    ['1', '5', '0,1', '-0,03', 100, 500, 'Paused']);
});

test('while a box is open the page takes no clicks or keys, and ticks are dropped', async () => {
  const page = await ctx.open({ realTimer: true });
  await page.click('#btnStart');
  const boxes = await answerBoxes(page, { hold: 120 });
  // A paste while the run goes: the box opens during that write, the timer stays on.
  const clicked = page.evaluate(() => new Promise((resolve) => setTimeout(() => {
    document.getElementById('edtX2').focus();
    document.getElementById('edtX2').select();
    document.execCommand('insertText', false, 'abc');
    resolve();
  }, 30)));
  await clicked;
  await page.mouse.click(500, 32);  // on Stop, behind the box
  await page.keyboard.press('KeyS');
  await settle(page, 200);
  const [box] = await boxes();
  assert.equal(box.text, abc);
  assert.equal(box.open, 1);
  assert.equal(box.x1Closing, box.x1);  // no tick while it was open
  const s = await snapshot(page);
  assert.equal(s.run, 'Running');  // neither the click nor S reached Stop
  assert.notEqual(s.X1, box.x1);  // and the ticks came again after OK
});

test('a failed start leaves everything as before: Idle, or Paused with the old snapshot', async () => {
  const cases = [
    { field: 'edtM2', text: 'x', message: "'x' is not a valid floating point value." },
    { field: 'edtV2', text: '-0.03', message: "'-0.03' is not a valid floating point value." },
    { field: 'edtV1', text: '1E400', message: 'Floating point overflow.' },
  ];
  for (const c of cases) {
    const page = await ctx.open();
    await page.click('#btnStart');
    await step(page, 3);
    await page.click('#btnStart');
    await paste(page, c.field, c.text);  // no position: no box yet
    const boxes = await answerBoxes(page);
    await page.click('#btnStart');
    await settle(page);
    assert.deepEqual((await boxes()).map((b) => b.text), [c.message], c.field);
    assert.equal((await snapshot(page)).run, 'Paused', c.field);
    await paste(page, c.field, { edtM2: '8', edtV2: '-0,03', edtV1: '0,1' }[c.field]);
    await page.click('#btnReset');  // back to the first start's values, not to zeros
    const s = await snapshot(page);
    assert.deepEqual([s.X1, s.X2], ['1', '5'], c.field);
    await page.close();
    ctx.page = null;
  }
});

test('a position beyond any column pauses the run after its boxes, one at a time', async () => {
  const page = await ctx.open();
  await paste(page, 'edtV1', '1E17');
  const boxes = await answerBoxes(page);
  await page.click('#btnStart');
  await step(page, 3);
  await settle(page, 100);
  const shown = await boxes();
  assert.ok(shown.length > 0);
  for (const b of shown) {
    assert.equal(b.text, 'Invalid floating point operation.');
    assert.equal(b.open, 1);
  }
  assert.equal((await snapshot(page)).run, 'Paused');
});
