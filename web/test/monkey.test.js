// A monkey for the page, as the desktop has one (tests/monkey): seeded random clicks, taps, keys,
// texts, pastes, resizes and language changes, some while an error box is open, with the real
// timer running. After each event: at most one box is open; the run is in one of its four
// states; both balls stand on the bottom edge; and once a box is answered, Start answers a click.
//   KORVANE_MONKEY_SEED (default 1) and KORVANE_MONKEY_EVENTS (default 300) choose the run.
'use strict';

const { test } = require('node:test');
const assert = require('node:assert/strict');
const { usePage } = require('./fixture');
const { snapshot, paste, resizeClient, visibleMiddle, settle, FIELDS } = require('./window');

const ctx = usePage({ realTimer: true });
const seed = Number(process.env.KORVANE_MONKEY_SEED || 1);
const events = Number(process.env.KORVANE_MONKEY_EVENTS || 300);

// mulberry32: small, seeded, the same sequence on every machine.
function random(s) {
  let a = s >>> 0;
  return () => {
    a = (a + 0x6d2b79f5) >>> 0;
    let t = a;
    t = Math.imul(t ^ (t >>> 15), t | 1);
    t ^= t + Math.imul(t ^ (t >>> 7), t | 61);
    return ((t ^ (t >>> 14)) >>> 0) / 4294967296;
  };
}

const KEYS = ['Escape', 'Enter', ' ', 'Tab', 'KeyS', 'KeyR', 'KeyX', 'Digit1', 'Digit5',
  'Comma', 'Period', 'Minus', 'Backspace', 'Delete'];
const TEXTS = ['1', '5', '0,1', '-0,03', '3', '0', '', 'abc', '1E17', '1E400', '0.5', ',', '9,9'];

const boxOpen = (page) => page.evaluate(() => document.getElementById('errorBox').open);

async function check(page, what) {
  const s = await page.evaluate(() => ({
    open: document.querySelectorAll('dialog[open]').length,
  }));
  assert.ok(s.open <= 1, `${what}: ${s.open} boxes open`);
  const shown = await snapshot(page);
  assert.notEqual(shown.run, 'Other', `${what}: the run in no state of its own`);
  assert.deepEqual([shown.ball1[1], shown.ball2[1]], [shown.client[1] - 100, shown.client[1] - 100],
    `${what}: a ball off the bottom edge`);
  return shown;
}

test(`the page never locks up (seed ${seed}, ${events} events)`, { timeout: 240000 }, async () => {
  const page = await ctx.open();
  const next = random(seed);
  const pick = (list) => list[Math.floor(next() * list.length)];
  const at = () => [Math.floor(next() * 719), Math.floor(next() * 268)];
  let answered = false;
  const log = [];
  for (let i = 0; i < events; i++) {
    const kind = pick(['click', 'click', 'tap', 'key', 'key', 'alt', 'text', 'paste', 'resize',
      'language', 'answer', 'wait']);
    const open = await boxOpen(page);
    let what = kind;
    switch (kind) {
      case 'click': { const [x, y] = at(); what += ` ${x},${y}`; await page.mouse.click(x, y); break; }
      case 'tap': { const [x, y] = at(); what += ` ${x},${y}`; await page.touchscreen.tap(x, y); break; }
      case 'key': { const k = pick(KEYS); what += ` ${k}`; await page.keyboard.press(k); break; }
      case 'alt': {
        const k = pick(['KeyS', 'KeyR']);
        what += ` Alt+${k}`;
        await page.keyboard.down('Alt');
        await page.keyboard.press(k);
        await page.keyboard.up('Alt');
        break;
      }
      case 'text': { const t = pick(TEXTS); what += ` "${t}"`; await page.keyboard.type(t); break; }
      case 'paste': {
        if (open) { what += ' (none: the box is modal)'; break; }
        const f = pick(FIELDS), t = pick(TEXTS);
        what += ` ${f} "${t}"`;
        await paste(page, f, t);
        break;
      }
      case 'resize': {
        const w = 200 + Math.floor(next() * 700), h = 120 + Math.floor(next() * 300);
        what += ` ${w}x${h}`;
        await resizeClient(page, w, h);
        break;
      }
      case 'language': {
        const lang = pick(['fr-FR', 'en-US', 'de-DE']);
        what += ` ${lang}`;
        await page.evaluate((l) => {
          history.replaceState(null, '', `?lang=${l}`);
          window.dispatchEvent(new Event('languagechange'));
        }, lang);
        break;
      }
      case 'answer':
        if (open) {
          const how = pick(['#errorOk', 'Escape', 'Enter']);
          what += ` ${how}`;
          if (how === '#errorOk') await page.click(how);
          else await page.keyboard.press(how);
          answered = true;
        }
        break;
      default:
        await settle(page, 5 + Math.floor(next() * 40));  // ticks go on meanwhile
    }
    log.push(what + (open ? ' (box open)' : ''));
    const trail = () => `after ${log.slice(-8).join(' | ')}`;
    const shown = await check(page, trail());
    // Once a box is answered the window answers again: an enabled Start takes a click, or its
    // Alt+S where the window is too small to show any of it.
    if (answered && !(await boxOpen(page)) && shown.run !== 'Ended') {
      answered = false;
      const start = await visibleMiddle(page, 'btnStart');
      if (start) {
        await page.mouse.click(start.x, start.y);
      } else {
        await page.keyboard.down('Alt');
        await page.keyboard.press('KeyS');
        await page.keyboard.up('Alt');
      }
      await settle(page, 5);
      const after = await snapshot(page);
      // A run may start and end on its first tick meanwhile: then the state tells.
      assert.ok(after.caption !== shown.caption || after.run !== shown.run || after.boxOpen,
        `${trail()}: Start did not answer: ${JSON.stringify(shown)} then ${JSON.stringify(after)}`);
      log.push(start ? 'click Start' : 'Alt+S');
      await check(page, trail());
    }
  }
  // However it ended, the user can get out: every box answered, Reset, Start.
  for (let i = 0; i < 20 && (await boxOpen(page)); i++) {
    await page.click('#errorOk');
    await settle(page, 5);
  }
  assert.equal(await boxOpen(page), false, 'a box that OK does not close');
});
