// What only the page shows of its errors: the box's look and place, typed keys, the keys under
// the box, and a page held while its box is open. The errors themselves are the scenario
// table's (scenarios.test.js).
'use strict';

const { test } = require('node:test');
const assert = require('node:assert/strict');
const { usePage } = require('./fixture');
const { leaveScreenshot } = require('./harness');
const { snapshot, answerBoxes, settle, resizeClient } = require('./window');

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

// Where the box stands: its edges, how far its centre lies from the window's, and the screen.
function boxPlace(page) {
  return page.evaluate(() => {
    const w = document.getElementById('frmMain').getBoundingClientRect();
    const b = document.getElementById('errorBox').getBoundingClientRect();
    const root = document.documentElement;
    return {
      edges: [b.left, b.top, b.right, b.bottom],
      offCentre: [(b.left + b.right - w.left - w.right) / 2, (b.top + b.bottom - w.top - w.bottom) / 2],
      screen: [root.clientWidth, root.clientHeight],
    };
  });
}

// Centred on the window (to half a pixel, since it stands on whole pixels), or at the given
// corner where that would take it off the screen; wholly on the screen either way.
function assertPlaced(place, at, name) {
  const [left, top, right, bottom] = place.edges;
  assert.ok(left >= 0 && top >= 0 && right <= place.screen[0] && bottom <= place.screen[1],
    `${name}: off the screen ${place.edges}`);
  if (at === 'centred') {
    assert.ok(place.offCentre.every((d) => Math.abs(d) <= 0.5),
      `${name}: ${place.offCentre} off the window's centre`);
  } else {
    assert.deepEqual([left, top], at, name);
  }
}

const phoneUpright = { width: 390, height: 844, deviceScaleFactor: 3, isMobile: true, hasTouch: true };
const boxPlaces = [
  { name: 'a laptop', viewport: { width: 1366, height: 768 }, at: 'centred' },
  { name: 'a window smaller than the box', viewport: { width: 900, height: 500 }, client: [150, 60],
    at: [0, 0] },
  { name: 'the window scaled down on an upright phone', viewport: phoneUpright, at: 'centred',
    turned: { ...phoneUpright, width: 844, height: 390 } },
];

test('the box opens centred on the window, kept on the screen', async () => {
  for (const { name, viewport, client, at, turned } of boxPlaces) {
    const page = await ctx.open({ viewport });
    if (client) await resizeClient(page, ...client);
    await page.keyboard.press('Delete');  // X1's text is selected at open: cleared, a box
    await page.waitForFunction(() => document.getElementById('errorBox').open);
    await page.evaluate(() => new Promise((r) => requestAnimationFrame(() => setTimeout(r, 0))));  // drawn
    assertPlaced(await boxPlace(page), at, name);
    await leaveScreenshot(page, `box-${viewport.width}x${viewport.height}`);
    if (turned) {  // the screen turned while the box is open: the window is larger, the box follows
      await page.setViewport(turned);
      await settle(page);
      assertPlaced(await boxPlace(page), 'centred', `${name}, turned`);
    }
    await page.close();
    ctx.page = null;
  }
});

test('the box is modal: Tab and Shift+Tab keep the focus on OK, and Esc answers it', async () => {
  const page = await ctx.open();
  await page.keyboard.press('Delete');
  await page.waitForFunction(() => document.getElementById('errorBox').open);
  const focus = async () => (await snapshot(page)).focus;
  for (const shift of [false, false, true, true, false]) {
    if (shift) await page.keyboard.down('Shift');
    await page.keyboard.press('Tab');
    if (shift) await page.keyboard.up('Shift');
    const s = await snapshot(page);
    assert.deepEqual([s.focus, s.boxOpen], ['errorOk', true], shift ? 'Shift+Tab' : 'Tab');
  }
  // A click on the box's text gives the focus to the box itself; Tab brings it back to OK.
  await page.click('#errorText');
  await page.keyboard.press('Tab');
  assert.equal(await focus(), 'errorOk');
  await page.keyboard.press('Escape');
  const s = await snapshot(page);
  assert.deepEqual([s.boxOpen, s.focus], [false, 'edtX1']);
});
