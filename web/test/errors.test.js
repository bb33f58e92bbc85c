// What only the page shows of its errors: the box's look, typed keys, and a page held while its
// box is open. The errors themselves are the scenario table's (scenarios.test.js).
'use strict';

const { test } = require('node:test');
const assert = require('node:assert/strict');
const { usePage } = require('./fixture');
const { snapshot, answerBoxes, settle } = require('./window');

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

test('typing "abc" letter by letter reports the text of each moment', async () => {
  const page = await ctx.open();
  await page.click('#edtX2');
  // What a triple click leaves, which WebDriver BiDi's clicks do not make in Firefox.
  await page.$eval('#edtX2', (f) => f.select());
  const shown = [];
  for (const letter of 'abc') {
    await page.keyboard.type(letter);
    // Each key waits for its box, and for OK, before the next: a key typed while the box is
    // open goes to the box.
    await page.waitForFunction(() => document.getElementById('errorBox').open);
    shown.push(await page.evaluate(() => document.getElementById('errorText').textContent));
    await page.click('#errorOk');
    await page.waitForFunction(() => !document.getElementById('errorBox').open);
  }
  assert.deepEqual(shown, ['a', 'ab', 'abc'].map((t) => `'${t}' is not a valid floating point value.`));
  assert.equal((await snapshot(page)).X2, 'abc');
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

test('after OK, clicked or pressed, or Esc, the caret is back in the field and typing goes into it', async () => {
  for (const answer of ['click', 'Enter', 'Space', 'Escape']) {
    const page = await ctx.open();
    await page.keyboard.press('Delete');  // X1's text is selected at open: cleared, a box
    await page.waitForFunction(() => document.getElementById('errorBox').open);
    if (answer === 'click') await page.click('#errorOk');
    else await page.keyboard.press(answer === 'Space' ? ' ' : answer);  // WebDriver BiDi knows it as ' '
    await page.waitForFunction(() => !document.getElementById('errorBox').open);
    await page.keyboard.type('12');
    const s = await snapshot(page);
    assert.deepEqual([s.focus, s.X1, s.ball1[0]], ['edtX1', '12', 1200], answer);
    await page.close();
    ctx.page = null;
  }
});
