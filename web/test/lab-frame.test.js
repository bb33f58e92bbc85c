// The lab around the window: where it stands (beside the window on a wide screen, below it
// elsewhere, filling what an upright phone leaves below it), never over the window or a notice;
// "?lab=0" shows the window alone; without scripts only its ready-made links show; and the key
// that leaves the window for the lab and back, read from the accessibility tree.
'use strict';

const { test } = require('node:test');
const assert = require('node:assert/strict');
const { usePage } = require('./fixture');
const { engine, launch, leaveScreenshot } = require('./harness');
const { snapshot, paste } = require('./window');
const { labKey, labTree, frame, overlap } = require('./lab');

const ctx = usePage();
const chromiumOnly = { skip: engine !== 'chromium' &&
  'the accessibility tree is Chromium\'s (CDP Accessibility.getFullAXTree); WebDriver BiDi has none' };

const screens = [
  { name: 'laptop', viewport: { width: 1366, height: 768 }, place: 'beside' },
  { name: 'full HD', viewport: { width: 1920, height: 1080 }, place: 'beside' },
  { name: 'small window', viewport: { width: 900, height: 500 }, place: 'below' },
  { name: 'phone upright', viewport: { width: 390, height: 844, deviceScaleFactor: 3, isMobile: true, hasTouch: true }, place: 'below' },
  { name: 'phone sideways', viewport: { width: 844, height: 390, deviceScaleFactor: 3, isMobile: true, hasTouch: true }, place: 'below' },
];

for (const { name, viewport, place } of screens) {
  test(`${name} (${viewport.width} x ${viewport.height}): the lab ${place} the window, over nothing`, async () => {
    const page = await ctx.open({ viewport });
    // A notice shown too (the run control stopped): it stays in view, the lab moves down.
    for (const shown of [false, true]) {
      if (shown) await page.evaluate(() => window.korvaneCannotRun('stopped'));
      const f = await frame(page);
      const where = `${shown ? 'with' : 'without'} a notice: ${JSON.stringify(f)}`;
      assert.equal(f.place, place, where);
      assert.ok(f.lab && f.lab.height > 0, where);
      assert.ok(!overlap(f.lab, f.client), `the lab over the window ${where}`);
      for (const n of f.notices) {
        assert.ok(!overlap(f.lab, n) && !overlap(n, f.client), `${n.id} covered ${where}`);
        assert.ok(n.top >= f.client.bottom && n.bottom <= f.screen.height, `${n.id} out of view ${where}`);
      }
      // Firefox has no phone to emulate: its window is not told to turn.
      const turn = name === 'phone upright' && engine === 'chromium';
      assert.equal(f.notices.length, (shown ? 1 : 0) + (turn ? 1 : 0), where);
      assert.ok(f.scroll.width <= f.screen.width, `sideways scroll ${where}`);
      if (place === 'beside') {
        assert.ok(f.lab.left >= f.client.right && f.lab.top < f.client.bottom, where);
        assert.ok(f.lab.right <= f.screen.width, where);
      } else {
        assert.ok(f.lab.top >= f.client.bottom, where);
        // The whole width, down to the screen's bottom where the screen has room for it.
        assert.ok(f.lab.left <= 0 && f.lab.right >= f.screen.width, where);
        if (name === 'phone upright') assert.ok(Math.abs(f.lab.bottom - f.screen.height) <= 1, where);
      }
      if (!shown) await leaveScreenshot(page, `lab-${viewport.width}x${viewport.height}`);
    }
  });
}

test('?lab=0 shows the window alone: no lab, and its scripts do nothing', async () => {
  const page = await ctx.open({ url: `${ctx.url}?x1=2&lab=0` });
  const f = await frame(page);
  assert.equal(f.lab, null);
  assert.equal(f.place, '');
  const labReady = await page.evaluate(() => Promise.race([
    window.korvaneLab.ready.then(() => true), new Promise((r) => setTimeout(() => r(false), 300))]));
  assert.equal(labReady, false);
  // The lab's key is no key here; the window is as ever.
  await page.focus('#edtV2');
  await labKey(page);
  const s = await snapshot(page);
  assert.deepEqual([s.focus, s.X1, s.V2], ['edtV2', '2', '-0,03']);
  if (engine === 'chromium') assert.equal((await labTree(page)).main, null);
});

test('without scripts the lab shows its ready-made runs, links below the notice', async () => {
  const own = engine === 'firefox' ? await launch({ prefs: { 'javascript.enabled': false } }) : null;
  const page = await (own ? own.browser : ctx.browser).newPage();
  try {
    if (!own) await page.setJavaScriptEnabled(false);
    await page.setViewport({ width: 900, height: 600 });
    await page.goto(ctx.url, { waitUntil: 'load' });
    const shown = await page.evaluate(() => [...document.querySelectorAll('#lab a, #lab button, #lab input')]
      .filter((e) => e.getClientRects().length).map((e) => e.tagName));
    assert.ok(shown.length >= 5 && shown.every((t) => t === 'A'), shown.join());
    const f = await frame(page);
    assert.equal(f.notices.length, 1);
    assert.ok(f.lab.top >= f.notices[0].bottom);
    await leaveScreenshot(page, 'lab-no-javascript');
  } finally {
    await page.close();
    if (own) await own.close();
  }
});

// The lab's controls a keyboard reaches, in reading order, as the page lists them.
const reachable = (page) => page.evaluate(() => window.korvaneLab.reachable().map((e) => e.id ||
  e.getAttribute('aria-label') || e.textContent.trim()));
const focused = (page) => page.evaluate(() => {
  const e = document.activeElement;
  return e.id || e.getAttribute('aria-label') || e.textContent.trim();
});

test('the lab key leaves the window for the lab and back; Tab walks the lab in reading order', async () => {
  const page = await ctx.open({ viewport: { width: 1366, height: 768 } });
  await page.focus('#edtV2');
  await labKey(page);
  const order = await reachable(page);
  assert.equal(await focused(page), order[0]);
  assert.deepEqual(order.slice(0, 3), ['labProjector', 'labSpeed', 'labStep'].map((id, i) =>
    (i === 1 ? order[1] : id)));
  // Tab meets each of them once, in order; Shift+Tab goes back.
  const met = [order[0]];
  for (let i = 1; i < order.length; i++) {
    await page.keyboard.press('Tab');
    met.push(await focused(page));
  }
  assert.deepEqual(met, order);
  await page.keyboard.down('Shift');
  await page.keyboard.press('Tab');
  await page.keyboard.up('Shift');
  assert.equal(await focused(page), order.at(-2));
  // Back to the field it left from, its text selected as the keyboard enters a field; the
  // window's Tab order is the window's again.
  await labKey(page);
  let s = await snapshot(page);
  assert.deepEqual([s.focus, s.selected], ['edtV2', '-0,03']);
  await page.keyboard.press('Tab');
  assert.equal((await snapshot(page)).focus, 'btnStart');
  await page.keyboard.press('Tab');
  assert.equal((await snapshot(page)).focus, 'edtX1');  // Reset disabled: skipped, and round
  // Alt+S from the lab starts and stops the run; a letter alone there is the lab's.
  await labKey(page);
  await page.keyboard.down('Alt');
  await page.keyboard.press('KeyS');
  await page.keyboard.up('Alt');
  s = await snapshot(page);
  assert.equal(s.run, 'Running');
  assert.equal(await focused(page), order[0]);
  await page.keyboard.press('KeyS');
  assert.equal((await snapshot(page)).run, 'Running');
  // The window is left from itself (no control focused): back at its opening focus.
  await page.evaluate(() => document.getElementById('frmMain').focus());
  await labKey(page);
  await labKey(page);
  assert.equal((await snapshot(page)).focus, 'edtX1');
});

test('a reader finds the lab as a landmark of French-named controls, and the key moves the focus there and back', chromiumOnly, async () => {
  const page = await ctx.open({ viewport: { width: 1366, height: 768 } });
  await paste(page, 'edtM1', '7');
  let tree = await labTree(page);
  assert.equal(tree.main, 'Laboratoire');
  const mine = tree.controls.filter((c) => c.role !== 'link' && [
    'Pour un projecteur', '1', '1/2', '1/4', '1/10', 'Un pas', 'Copier le lien'].includes(c.name));
  assert.deepEqual(mine.map((c) => [c.role, c.name]), [
    ['button', 'Pour un projecteur'], ['radio', '1'], ['radio', '1/2'], ['radio', '1/4'],
    ['radio', '1/10'], ['button', 'Un pas'], ['button', 'Copier le lien']]);
  const links = tree.controls.filter((c) => c.role === 'link').map((c) => c.name);
  assert.ok(links.length >= 5, links.join());
  assert.ok(links.includes('Masses égales, vitesses opposées') && links.includes('Une boule au repos'));
  assert.equal(tree.controls.find((c) => c.name === 'Un pas').disabled, true);
  assert.ok(!tree.controls.some((c) => c.focused));
  await labKey(page);
  tree = await labTree(page);
  assert.deepEqual(tree.controls.filter((c) => c.focused).map((c) => c.name), ['Pour un projecteur']);
  // Each Tab lands on the next control the tree lists, in its order (a radio group once).
  const inTree = tree.controls.filter((c) => c.role !== 'radio' || String(c.checked) === 'true').map((c) => c.name);
  for (let i = 1; i < inTree.length; i++) {
    await page.keyboard.press('Tab');
    const now = (await labTree(page)).controls.filter((c) => c.focused).map((c) => c.name);
    assert.deepEqual(now, [inTree[i]], `Tab ${i}`);
  }
  await labKey(page);
  tree = await labTree(page);
  assert.ok(!tree.controls.some((c) => c.focused));
  const s = await snapshot(page);
  assert.equal(s.focus, 'edtM1');
});
