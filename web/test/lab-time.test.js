// The lab's time: a speed changes only the timer's period, at once, and is told in few words; a
// run at half speed goes through the same ticks to the same end; "Un pas", offered only while the
// run is paused, gives exactly the tick the timer would have.
'use strict';

const { test } = require('node:test');
const assert = require('node:assert/strict');
const { usePage } = require('./fixture');
const { engine } = require('./harness');
const { snapshot, step, PAST_IMPACT } = require('./window');
const { labTree } = require('./lab');

const ctx = usePage();

// A page on the window with its real timer, every setInterval and clearInterval it makes kept.
async function openTimed(url = ctx.url) {
  const page = await ctx.browser.newPage();
  ctx.page = page;
  await page.evaluateOnNewDocument(() => {
    const set = window.setInterval, clear = window.clearInterval;
    window.__timers = [];
    window.setInterval = (f, ms, ...rest) => {
      const id = set(f, ms, ...rest);
      window.__timers.push({ set: ms, id });
      return id;
    };
    window.clearInterval = (id) => {
      if (window.__timers.some((t) => t.id === id)) window.__timers.push({ cleared: id });
      clear(id);
    };
  });
  await page.setViewport({ width: 1366, height: 768 });
  await page.goto(url, { waitUntil: 'load' });
  await page.evaluate(() => window.korvane.ready);
  return page;
}

const chooseSpeed = (page, label) => page.evaluate((l) => {
  const choice = [...document.querySelectorAll('#labSpeed label')].find((e) => e.textContent.trim() === l);
  choice.click();
}, label);
const told = (page) => page.$eval('#announcer', (a) => a.textContent);
const timers = (page) => page.evaluate(() => window.__timers);
const offered = (page) => page.$eval('#labStep', (b) => b.getAttribute('aria-disabled') === 'false');

test('a speed is only the timer\'s period, taken at once, and told in few words', async () => {
  const page = await openTimed();
  await chooseSpeed(page, '1/4');
  assert.equal(await told(page), 'Vitesse : 1/4.');
  assert.deepEqual(await timers(page), []);  // no timer runs before Start
  await page.click('#btnStart');
  const [first] = await timers(page);
  assert.equal(first.set, 40);
  // Changed while running: the timer goes on at once at its new period, and only it changes.
  await chooseSpeed(page, '1/10');
  assert.equal(await told(page), 'Vitesse : 1/10.');
  assert.deepEqual((await timers(page)).slice(1).map((t) => t.set ?? 'cleared'), ['cleared', 100]);
  assert.equal((await snapshot(page)).run, 'Running');
  await chooseSpeed(page, '1');
  assert.equal((await timers(page)).at(-1).set, 10);
  if (engine === 'chromium') {
    const tree = await labTree(page);
    assert.deepEqual(tree.controls.filter((c) => c.role === 'radio').map((c) => [c.name, String(c.checked)]),
      [['1', 'true'], ['1/2', 'false'], ['1/4', 'false'], ['1/10', 'false']]);
  }
});

test('at half speed a run goes through the same ticks to the same end', async () => {
  const page = await openTimed();
  await chooseSpeed(page, '1/2');
  await page.click('#btnStart');
  await page.waitForFunction(() => document.getElementById('frmMain').dataset.run === 'Ended',
    { timeout: 30000, polling: 'mutation' });
  const s = await snapshot(page);
  assert.deepEqual([s.X1, s.X2, s.V1, s.V2], ['-1,04', '9,46000000000002', '-0,06', '0,07']);
  assert.equal(await page.evaluate(() => window.korvane.delivered()), 98);
  const t = await timers(page);
  assert.ok(t.every((t) => t.cleared || t.set === 20), JSON.stringify(t));
});

test('"Un pas" is offered only while paused, and gives the tick the timer would have', async () => {
  const page = await ctx.open({ viewport: { width: 1366, height: 768 } });
  const states = [[(await snapshot(page)).run, await offered(page)]];
  await page.click('#btnStart');
  states.push([(await snapshot(page)).run, await offered(page)]);
  await step(page, 23);
  await page.click('#btnStart');
  states.push([(await snapshot(page)).run, await offered(page)]);
  assert.deepEqual(states, [['Idle', false], ['Running', false], ['Paused', true]]);
  // The 24th tick, the one past the impact, as the timer gives it.
  await page.click('#labStep');
  let s = await snapshot(page);
  assert.deepEqual([s.X1, s.X2, s.V1, s.V2, s.run], [...PAST_IMPACT, 'Paused']);
  assert.equal(await offered(page), true);
  // After a Reset the fields show the start's texts: only a Start reads them again.
  await page.click('#btnReset');
  s = await snapshot(page);
  assert.deepEqual([s.run, s.X1, await offered(page)], ['Paused', '1', false]);
  await page.click('#labStep');
  assert.equal((await snapshot(page)).X1, '1');
  if (engine === 'chromium') {
    assert.equal((await labTree(page)).controls.find((c) => c.name === 'Un pas').disabled, true);
  }
  // Step by step with the keyboard, from the start to the end, the focus kept on the button.
  await page.click('#btnStart');
  await page.click('#btnStart');
  assert.equal(await offered(page), true);
  await page.focus('#labStep');
  for (let i = 0; i < 98; i++) await page.keyboard.press(' ');
  s = await snapshot(page);
  assert.deepEqual([s.run, s.X1, s.X2], ['Ended', '-1,04', '9,46000000000002']);
  assert.equal(await offered(page), false);
  assert.equal(s.focus, 'labStep');
  await page.keyboard.press(' ');
  assert.equal((await snapshot(page)).X1, '-1,04');
});
