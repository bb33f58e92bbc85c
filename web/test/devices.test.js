// The page on phones, tablets and laptops: the window scaled down to the width, never up, with
// nothing sideways to scroll; full size where it fits; a design run with a finger; a re-fit on
// rotation; the corner handle dragged by a finger; the notice that tells an upright phone to turn.
// A screenshot of each screen is left in KORVANE_SCREENSHOT_DIR.
//
// Chromium emulates each device (the meta viewport, a touch screen, the pixel ratio). Firefox
// has no mobile emulation: it runs the same screens as a window of that size, and its touch
// input comes from WebDriver BiDi's touch actions; the checks are the same.
'use strict';

const { test } = require('node:test');
const assert = require('node:assert/strict');
const { usePage } = require('./fixture');
const { engine, launch, openWindow, leaveScreenshot } = require('./harness');
const { snapshot, step, resizeClient } = require('./window');

// Firefox draws its scroll bars over the page, as a phone's browser does: a page taller than
// the screen (the lab below the window) keeps the screen's whole width.
const OVERLAY_SCROLLBARS = engine === 'firefox' ? { 'ui.useOverlayScrollbars': 1 } : {};
const ctx = usePage({}, { prefs: OVERLAY_SCROLLBARS });
const DESIGN_WIDTH = 719;

// turn: the screen that is told that turning it shows the window at full size.
const devices = [
  { name: 'phone upright', width: 390, height: 844, deviceScaleFactor: 3, isMobile: true, turn: true },
  { name: 'phone sideways', width: 844, height: 390, deviceScaleFactor: 3, isMobile: true },
  { name: 'tablet', width: 768, height: 1024, deviceScaleFactor: 2, isMobile: true },
  { name: 'laptop', width: 1366, height: 768, deviceScaleFactor: 1, isMobile: false },
  { name: 'narrow phone', width: 320, height: 568, deviceScaleFactor: 2, isMobile: true },
];

// What a user sees of the fit: the page's sideways scroll, the window's box on the screen and
// the labels' height and text size there.
function measureFit(page) {
  return page.evaluate(() => {
    const root = document.documentElement;
    const box = document.getElementById('frmMain').getBoundingClientRect();
    const labels = [...document.querySelectorAll('#frmMain .label')].map((e) => ({
      id: e.id, height: e.getBoundingClientRect().height,
      font: parseFloat(getComputedStyle(e).fontSize) * (box.width / e.offsetParent.offsetWidth),
    }));
    return {
      innerWidth, scrollWidth: root.scrollWidth, clientWidth: root.clientWidth,
      box: { left: box.left, top: box.top, right: box.right, bottom: box.bottom, width: box.width },
      labels,
    };
  });
}

async function tap(page, id) {
  const r = await page.$eval(`#${id}`, (e) => {
    const b = e.getBoundingClientRect();
    return { x: b.left + b.width / 2, y: b.top + b.height / 2 };
  });
  await page.touchscreen.tap(r.x, r.y);
}

for (const device of devices) {
  const { name, width, height } = device;
  test(`${name} (${width} x ${height}): fits, full size where it can, a design run by taps`, async () => {
    const page = await ctx.open({ viewport: { ...device, hasTouch: true } });
    const fit = await measureFit(page);
    // The page's width less a scroll bar, where a page taller than the screen has one that takes
    // room (Firefox, which emulates no phone, draws the desktop's).
    const scale = Math.min(1, fit.clientWidth / DESIGN_WIDTH);
    assert.equal(fit.innerWidth, width, 'the meta viewport: the page is as wide as the screen');
    assert.ok(fit.scrollWidth <= fit.clientWidth, `sideways scroll: ${fit.scrollWidth} > ${fit.clientWidth}`);
    assert.deepEqual([fit.box.left, fit.box.top], [0, 0]);
    assert.ok(Math.abs(fit.box.width - DESIGN_WIDTH * scale) < 0.5, `window ${fit.box.width} wide`);
    assert.ok(fit.box.right <= fit.clientWidth + 0.5, 'nothing cut off at the right');
    if (scale === 1) {
      for (const l of fit.labels) {
        assert.ok(l.height >= 16 && l.font >= 12, `${l.id}: ${l.height} px high, ${l.font} px text`);
      }
    }

    // A tap is a click: the caret in the field, nothing selected. Typed again, the same text.
    await tap(page, 'edtV1');
    let s = await snapshot(page);
    assert.deepEqual([s.focus, s.selected], ['edtV1', '']);
    await page.keyboard.press('End');
    for (let i = 0; i < 3; i++) await page.keyboard.press('Backspace');
    assert.equal((await snapshot(page)).V1, '');
    await page.keyboard.type('0,1');
    await tap(page, 'btnStart');
    await step(page, 30);
    s = await snapshot(page);
    assert.deepEqual([s.run, s.V1, s.V2], ['Running', '-0,06', '0,07']);  // past the impact
    await leaveScreenshot(page, `${width}x${height}`);
    await step(page, 68);
    s = await snapshot(page);
    assert.deepEqual([s.run, s.X1, s.X2], ['Ended', '-1,04', '9,46000000000002']);
    await tap(page, 'btnReset');
    s = await snapshot(page);
    assert.deepEqual([s.run, s.X1, s.X2], ['Paused', '1', '5']);
  });
}

// The notice: shown or not, its text, and whether it stands below the window and on the screen.
function turnNotice(page) {
  return page.evaluate(() => {
    const n = document.getElementById('turnNotice');
    const r = n.getBoundingClientRect();
    const client = document.getElementById('frmMain').getBoundingClientRect();
    return {
      shown: r.height > 0, text: n.textContent,
      placed: r.top >= client.bottom && r.left >= 0 && r.right <= innerWidth && r.bottom <= innerHeight,
    };
  });
}

test('only an upright phone showing the window scaled down is told to turn it, below the window', async () => {
  const turned = (d) => ({ ...d, width: d.height, height: d.width, hasTouch: true });
  const mouse = { name: 'a narrow window with a mouse', width: 500, height: 800, deviceScaleFactor: 1,
    isMobile: false, mouse: true };
  for (const device of [...devices, mouse]) {
    // Firefox: no device emulation, so a browser whose screen is the device's and whose pointer
    // is a finger (coarse) unless a mouse.
    const finger = { 'ui.primaryPointerCapabilities': 1, 'ui.allPointerCapabilities': 1 };
    const own = engine === 'firefox'
      ? await launch({ screen: device, prefs: { ...OVERLAY_SCROLLBARS, ...(device.mouse ? {} : finger) } })
      : null;
    const page = await openWindow(own ? own.browser : ctx.browser, ctx.url,
      { viewport: { ...device, hasTouch: !device.mouse } });
    try {
      const n = await turnNotice(page);
      assert.equal(n.shown, Boolean(device.turn), device.name);
      if (!device.turn) continue;
      assert.equal(n.text, 'La fenêtre est réduite à la largeur de l’écran : '
        + 'tournez le téléphone pour la voir en taille réelle.');
      assert.ok(n.placed, 'below the window, on the screen');
      await leaveScreenshot(page, `turn-${device.width}x${device.height}`);
      // Turned, the window is at full size and the notice gone; upright again, it is back.
      const shownAfter = [];
      for (const viewport of [turned(device), { ...device, hasTouch: true }]) {
        await page.setViewport(viewport);
        await page.evaluate(() => new Promise((r) => requestAnimationFrame(() => setTimeout(r, 0))));
        shownAfter.push((await turnNotice(page)).shown);
      }
      // A window made narrow enough to fit upright needs no turn.
      await resizeClient(page, 380, 268);
      shownAfter.push((await turnNotice(page)).shown);
      assert.deepEqual(shownAfter, [false, true, false]);
    } finally {
      await page.close();
      if (own) await own.close();
    }
  }
});

test('rotating the phone re-fits the window, both ways', async () => {
  const upright = devices[0];
  const page = await ctx.open({ viewport: { ...upright, hasTouch: true } });
  const widths = [];
  for (const [w, h] of [[844, 390], [390, 844]]) {
    await page.setViewport({ ...upright, width: w, height: h, hasTouch: true });
    await page.evaluate(() => new Promise((r) => requestAnimationFrame(() => setTimeout(r, 0))));
    const fit = await measureFit(page);
    assert.ok(fit.scrollWidth <= fit.clientWidth, `${w} x ${h}: sideways scroll`);
    widths.push(Math.round(fit.box.width));
  }
  assert.deepEqual(widths, [DESIGN_WIDTH, 390]);
});

test('a finger on the corner handle resizes the window, in its own pixels whatever the scale', async () => {
  const page = await ctx.open({ viewport: { ...devices[0], hasTouch: true } });
  const corner = await page.$eval('#resizeHandle', (e) => {
    const b = e.getBoundingClientRect();
    return { x: b.left + b.width / 2, y: b.top + b.height / 2 };
  });
  const scale = 390 / DESIGN_WIDTH;
  await page.touchscreen.touchStart(corner.x, corner.y);
  await page.touchscreen.touchMove(corner.x - 20, corner.y + 10);
  await page.touchscreen.touchMove(corner.x - 60, corner.y + 30);
  await page.touchscreen.touchEnd();
  await page.evaluate(() => new Promise((r) => requestAnimationFrame(() => setTimeout(r, 0))));
  const s = await snapshot(page);
  assert.ok(Math.abs(s.client[0] - (DESIGN_WIDTH - 60 / scale)) <= 1, `client ${s.client}`);
  assert.ok(Math.abs(s.client[1] - (268 + 30 / scale)) <= 1, `client ${s.client}`);
  assert.deepEqual([s.ball1[1], s.ball2[1]], [s.client[1] - 100, s.client[1] - 100]);
  // The narrower window now fits at a larger scale, still within the width.
  const fit = await measureFit(page);
  assert.ok(Math.abs(fit.box.width - 390) < 0.5, `window ${fit.box.width} wide on screen`);
});

test('pinch-zoom stays allowed', async () => {
  const page = await ctx.open({ viewport: { ...devices[0], hasTouch: true } });
  const meta = await page.$eval('meta[name="viewport"]', (m) => m.content);
  assert.doesNotMatch(meta, /user-scalable\s*=\s*(no|0)|maximum-scale/);
  if (engine !== 'chromium') return;  // the pinch itself is a Chromium input command (CDP)
  // A trackpad's pinch: headless Chromium runs no touch pinch, and both obey the viewport's
  // limits (with user-scalable=no this one leaves the scale at 1).
  const cdp = await page.createCDPSession();
  await cdp.send('Input.synthesizePinchGesture',
    { x: 100, y: 100, scaleFactor: 2, gestureSourceType: 'mouse' });
  const zoom = await page.evaluate(() => window.visualViewport.scale);
  assert.ok(zoom > 1.5, `zoomed to ${zoom}`);
});

test('phones get a keyboard with the minus sign wherever a field takes one', async () => {
  const page = await ctx.open();
  const modes = await page.$$eval('#frmMain input', (fields) => fields.map((f) => [f.id, f.inputMode]));
  // iOS's decimal and numeric pads have no minus sign; its text keyboard's number layer has it
  // with both separators. Masses are never negative: the decimal pad is all they need.
  for (const [id, mode] of modes) {
    assert.equal(mode, id.startsWith('edtM') ? 'decimal' : 'text', id);
  }
  assert.equal(modes.length, 6);
});
