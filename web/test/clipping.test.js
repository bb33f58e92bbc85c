// A client area made smaller than the design clips what lies outside it and never scrolls, as
// the desktop window does: whatever a click, the keyboard, a box or a script does, nothing in the
// window moves from its place, and the page does not move the window either. Each size is set by
// dragging the corner handle with the mouse.
'use strict';

const { test } = require('node:test');
const assert = require('node:assert/strict');
const { usePage } = require('./fixture');
const { leaveScreenshot } = require('./harness');
const { snapshot } = require('./window');

const ctx = usePage();
const TAB_ORDER = ['edtX1', 'edtM1', 'edtV1', 'edtX2', 'edtM2', 'edtV2', 'btnStart', 'btnReset'];

const sizes = [
  { width: 563, height: 233, name: 'Start cut at its right' },
  { width: 330, height: 60, name: 'the buttons and the velocity row wholly outside' },
  { width: 200, height: 95, name: "ball 2's column outside, the velocity row cut" },
  // The page itself taller than the screen, so that it could scroll: only a script's
  // scrollIntoView may scroll it, as it scrolls any page; the window's contents never move.
  { width: 330, height: 240, name: 'on a screen lower than the window', screen: { width: 900, height: 200 } },
];

const nextFrame = (page) =>
  page.evaluate(() => new Promise((r) => requestAnimationFrame(() => setTimeout(r, 0))));

async function dragHandleTo(page, width, height) {
  const from = await page.$eval('#resizeHandle', (e) => {
    const b = e.getBoundingClientRect();
    return { x: b.left + b.width / 2, y: b.top + b.height / 2 };
  });
  const [w, h] = (await snapshot(page)).client;
  await page.mouse.move(from.x, from.y);
  await page.mouse.down();
  await page.mouse.move(from.x + width - w, from.y + height - h, { steps: 8 });
  await page.mouse.up();
  await nextFrame(page);
}

// Every scroll offset that could move the window's contents or the window, the window's place on
// the page, where each element stands in the window, and the part of each control left to see.
function layout(page) {
  return page.evaluate((ids) => {
    const client = document.getElementById('frmMain');
    const area = client.getBoundingClientRect();
    const root = document.scrollingElement;
    const places = Object.fromEntries([...client.children].map((e) => {
      const r = e.getBoundingClientRect();
      return [e.id, [r.left - area.left, r.top - area.top]];
    }));
    const seen = Object.fromEntries(ids.map((id) => {
      const r = document.getElementById(id).getBoundingClientRect();
      const left = Math.max(r.left, area.left), right = Math.min(r.right, area.right);
      const top = Math.max(r.top, area.top), bottom = Math.min(r.bottom, area.bottom);
      const some = right > left && bottom > top;
      return [id, {
        middle: some ? { x: (left + right) / 2, y: (top + bottom) / 2 } : null,
        whole: some && right - left === r.width && bottom - top === r.height,
      }];
    }));
    return {
      window: [client.scrollLeft, client.scrollTop],
      page: [root.scrollLeft, root.scrollTop, document.body.scrollLeft, document.body.scrollTop],
      onPage: [area.left + root.scrollLeft, area.top + root.scrollTop],
      places, seen,
    };
  }, TAB_ORDER);
}

for (const size of sizes) {
  const { width, height, name, screen } = size;
  test(`${width} x ${height} (${name}): clicks, Tab, a box and scripts never scroll the window`, async () => {
    const page = await ctx.open();
    // At the design size (the opening test checks these places against the design).
    const design = (await layout(page)).places;
    await dragHandleTo(page, width, height);
    if (screen) await page.setViewport(screen);
    assert.deepEqual((await snapshot(page)).client, [width, height]);
    // The lab below the window can make the page taller than the screen too.
    const taller = await page.evaluate(() => document.scrollingElement.scrollHeight > innerHeight);

    // What must hold after each step: no scroll anywhere, every control at its design place, the
    // pictures where the run control put them, the window at the page's corner.
    const still = async (what, { pageMayScroll = false } = {}) => {
      const [now, s] = [await layout(page), await snapshot(page)];
      assert.deepEqual(now.window, [0, 0], `${what}: the window scrolled`);
      assert.deepEqual(now.places, { ...design, imgB1: s.ball1, imgB2: s.ball2 }, `${what}: moved`);
      if (pageMayScroll) return now;
      assert.deepEqual(now.page, [0, 0, 0, 0], `${what}: the page scrolled`);
      assert.deepEqual(now.onPage, [0, 0], `${what}: the window moved`);
      return now;
    };
    const { seen } = await still('the drag');

    // A real click on each control's part left to see; Start twice, then Reset.
    for (const id of [...TAB_ORDER.slice(0, 6), 'btnStart', 'btnStart', 'btnReset']) {
      if (!seen[id].middle) continue;
      await page.mouse.click(seen[id].middle.x, seen[id].middle.y);
      if (id.startsWith('edt')) assert.equal((await snapshot(page)).focus, id, `a click on ${id}`);
      await still(`a click on ${id}`);
    }

    // Paused, so that Reset takes the focus too; then Tab and Shift+Tab all the way round.
    for (let i = 0; i < 2; i++) {
      await page.keyboard.down('Alt');
      await page.keyboard.press('KeyS');
      await page.keyboard.up('Alt');
    }
    assert.equal((await snapshot(page)).run, 'Paused');
    for (const backwards of [false, true]) {
      const reached = new Set();
      for (let i = 0; i < TAB_ORDER.length; i++) {
        if (backwards) await page.keyboard.down('Shift');
        await page.keyboard.press('Tab');
        if (backwards) await page.keyboard.up('Shift');
        const { focus } = await snapshot(page);
        reached.add(focus);
        await still(`${backwards ? 'Shift+Tab' : 'Tab'} to ${focus}`);
        if (!backwards && focus === 'btnStart' && !screen) {
          await leaveScreenshot(page, `clipped-${width}x${height}`,
            { clip: { x: 0, y: 0, width: 720, height: 280 } });
        }
      }
      assert.deepEqual([...reached].sort(), [...TAB_ORDER].sort());
    }

    // A box from Start, with the focus in V2, which is clipped at most of these sizes: the box
    // takes the focus and gives it back.
    while ((await snapshot(page)).focus !== 'edtV2') await page.keyboard.press('Tab');
    await page.keyboard.type('x');
    await page.keyboard.down('Alt');
    await page.keyboard.press('KeyS');
    await page.keyboard.up('Alt');
    assert.equal((await snapshot(page)).boxOpen, true);
    await still('the box open');
    await page.keyboard.press('Enter');
    const s = await snapshot(page);
    assert.deepEqual([s.boxOpen, s.focus, s.V2], [false, 'edtV2', 'x']);
    await still('the box answered');

    // A script's focus and scrolls on each control cut by the window's edges.
    const calls = ['focus()', 'scrollIntoView()', "scrollIntoView({ block: 'end', inline: 'end' })",
      "scrollIntoView({ block: 'center', inline: 'center' })"];
    const cut = TAB_ORDER.filter((id) => !seen[id].whole);
    assert.ok(cut.length > 0);
    for (const id of cut) {
      for (const call of calls) {
        await page.evaluate(`document.getElementById('${id}').${call}`);
        const what = `${id}.${call}`;
        // On a page taller than the screen the browser may bring what a script asks for into the
        // page's view (Firefox does so now and then even for focus()); the window never scrolls.
        await still(what, { pageMayScroll: Boolean(screen) || taller });
        // Back at the top before the next call, a few frames given to it: Firefox may still be
        // carrying out the scroll a call asked for when the script returns.
        await page.evaluate(() => new Promise((resolve) => {
          let frames = 0;
          const settle = () => {
            window.scrollTo(0, 0);
            if ((window.scrollX === 0 && window.scrollY === 0) || ++frames > 10) resolve();
            else requestAnimationFrame(settle);
          };
          settle();
        }));
      }
    }
  });
}
