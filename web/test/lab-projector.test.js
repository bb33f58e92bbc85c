// "Pour un projecteur": at 1920 x 1080 the window is shown twice its size (719 x 268 as
// 1438 x 536), centred, its ball pictures pixel for pixel (each pixel a 2 x 2 square of the same
// colour, no blend); the window works as ever (a real click on Start, keys); Esc or the button
// leaves it and the page is as it was. In the full screen, and where the browser refuses it.
'use strict';

const { test } = require('node:test');
const assert = require('node:assert/strict');
const { usePage } = require('./fixture');
const { engine, launch, openWindow, leaveScreenshot } = require('./harness');
const { snapshot, step, PAST_IMPACT } = require('./window');

const ctx = usePage();
const SCREEN = { width: 1920, height: 1080 };

// Where the page stands, to compare before and after.
const layout = (page) => page.evaluate(() => {
  const box = (id) => {
    const r = document.getElementById(id).getBoundingClientRect();
    return [r.left, r.top, r.width, r.height];
  };
  return { client: box('frmMain'), lab: box('lab'), scroll: [scrollX, scrollY],
    pressed: document.getElementById('labProjector').getAttribute('aria-pressed'),
    full: !!document.fullscreenElement, projecting: document.documentElement.classList.contains('projecting') };
});

// The pixels of a screenshot, read in a blank page: [width, height, RGBA bytes].
async function pixels(browser, shot) {
  const blank = await browser.newPage();
  try {
    return await blank.evaluate(async (src) => {
      const img = new Image();
      img.src = src;
      await img.decode();
      const c = document.createElement('canvas');
      c.width = img.width;
      c.height = img.height;
      const g = c.getContext('2d');
      g.drawImage(img, 0, 0);
      return [img.width, img.height, Array.from(g.getImageData(0, 0, img.width, img.height).data)];
    }, 'data:image/png;base64,' + Buffer.from(shot).toString('base64'));
  } finally {
    await blank.close();
  }
}

const modes = [
  { name: 'in the full screen', refuse: false },
  { name: 'where the full screen is refused', refuse: true },
];

for (const { name, refuse } of modes) {
  test(`for a projector, ${name}: twice the size, sharp, working, and left as it was`, async () => {
    // Firefox's full screen is its headless screen's size, which a browser of its own sets.
    const own = engine === 'firefox' ? await launch({ screen: SCREEN }) : null;
    const browser = own ? own.browser : ctx.browser;
    const page = await openWindow(browser, ctx.url, { viewport: SCREEN });
    try {
      if (refuse) {
        await page.evaluate(() => {
          document.documentElement.requestFullscreen = () => Promise.reject(new TypeError('refused'));
        });
      }
      await page.evaluate(() => document.activeElement.blur());
      const before = await layout(page);
      const ball = { x: 100, y: 168, width: 100, height: 100 };  // ball 1 where the window opens
      const small = await pixels(browser, await page.screenshot({ clip: ball }));

      await page.click('#labProjector');
      await page.waitForFunction(() => document.getElementById('frmMain').getBoundingClientRect().width === 1438);
      await page.evaluate(() => new Promise((r) => requestAnimationFrame(() => requestAnimationFrame(r))));
      const on = await layout(page);
      assert.deepEqual(on.client, [241, 272, 1438, 536]);
      assert.deepEqual([on.pressed, on.full, on.projecting], ['true', !refuse, true]);
      await page.evaluate(() => document.activeElement.blur());
      const big = await pixels(browser, await page.screenshot({
        clip: { x: 241 + 2 * ball.x, y: 272 + 2 * ball.y, width: 2 * ball.width, height: 2 * ball.height } }));
      await leaveScreenshot(page, `projector${refuse ? '-refused' : ''}`);
      // Each pixel of the picture a square of 2 x 2 of its very colour.
      let differ = 0;
      for (let y = 0; y < 2 * ball.height; y++) {
        for (let x = 0; x < 2 * ball.width; x++) {
          const a = (y * 2 * ball.width + x) * 4, b = ((y >> 1) * ball.width + (x >> 1)) * 4;
          if ([0, 1, 2].some((c) => big[2][a + c] !== small[2][b + c])) differ++;
        }
      }
      assert.equal(differ, 0, 'pixels of the enlarged ball not its own');

      // A real click on the enlarged Start, and the window's keys.
      const start = await page.$eval('#btnStart', (b) => {
        const r = b.getBoundingClientRect();
        return { x: r.left + r.width / 2, y: r.top + r.height / 2 };
      });
      await page.mouse.click(start.x, start.y);
      await step(page, 24);
      let s = await snapshot(page);
      assert.deepEqual([s.run, s.X1, s.X2, s.V1, s.V2], ['Running', ...PAST_IMPACT]);
      await page.keyboard.down('Alt');
      await page.keyboard.press('KeyS');
      await page.keyboard.up('Alt');
      s = await snapshot(page);
      assert.equal(s.run, 'Paused');

      // Esc leaves it; the button too.
      await page.keyboard.press('Escape');
      await page.waitForFunction(() => !document.documentElement.classList.contains('projecting') && !document.fullscreenElement);
      assert.deepEqual(await layout(page), before);
      await page.click('#labProjector');
      await page.waitForFunction(() => document.documentElement.classList.contains('projecting'));
      await page.click('#labProjector');
      await page.waitForFunction(() => !document.documentElement.classList.contains('projecting') && !document.fullscreenElement);
      assert.deepEqual(await layout(page), before);
      assert.equal((await snapshot(page)).run, 'Paused');
    } finally {
      await page.close();
      if (own) await own.close();
    }
  });
}
