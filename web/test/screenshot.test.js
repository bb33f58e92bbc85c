// The page's picture beside the desktop window's offscreen one (KORVANE_DESKTOP_PNG, written
// by tools/window_grab): the same balls pixel for pixel, the labels' text at the same places in
// the same red, the same black; fonts may render a little differently.
'use strict';

const fs = require('node:fs');
const path = require('node:path');
const { test } = require('node:test');
const assert = require('node:assert/strict');
const { usePage } = require('./fixture');
const { siteDir, leaveScreenshot } = require('./harness');

const ctx = usePage();
const desktop = process.env.KORVANE_DESKTOP_PNG;

const labels = [
  ['Label1', 16, 16, 70, 20], ['Label2', 16, 48, 67, 20], ['Label3', 16, 80, 66, 20],
  ['Label4', 112, 16, 22, 16], ['Label5', 112, 48, 25, 16], ['Label6', 112, 80, 23, 16],
  ['Label7', 208, 16, 22, 16], ['Label8', 208, 48, 25, 16], ['Label9', 208, 80, 23, 16],
  ['Label10', 296, 16, 34, 16], ['Label11', 296, 48, 39, 16], ['Label12', 296, 80, 47, 16],
];

// Runs in a blank page: both pictures decoded, and what the test compares measured in each.
function measure(pictures, labelRows) {
  const load = (src) => new Promise((resolve, reject) => {
    const img = new Image();
    img.onload = () => {
      const c = document.createElement('canvas');
      c.width = 719;
      c.height = 268;
      const g = c.getContext('2d');
      g.drawImage(img, 0, 0);
      resolve(g.getImageData(0, 0, 719, 268).data);
    };
    img.onerror = reject;
    img.src = src;
  });
  return Promise.all(pictures.map(load)).then((all) => {
    const px = (d, x, y) => Array.from(d.subarray((y * 719 + x) * 4, (y * 719 + x) * 4 + 3));
    const red = ([r, g, b]) => r >= 128 && g < 100 && b < 100;
    const one = (d) => {
      const boxes = labelRows.map(([, left, top, width, height]) => {
        let x0 = 1e9, y0 = 1e9, x1 = -1, y1 = -1, pure = 0;
        for (let y = top; y < top + height + 2; y++) {
          for (let x = left; x < left + width + 6; x++) {
            const p = px(d, x, y);
            if (!red(p)) continue;
            if (p[0] === 255 && p[1] === 0 && p[2] === 0) pure++;
            x0 = Math.min(x0, x); y0 = Math.min(y0, y); x1 = Math.max(x1, x); y1 = Math.max(y1, y);
          }
        }
        return { x0, y0, x1, y1, pure };
      });
      const ball = (left) => {
        const out = [];
        for (let y = 168; y < 268; y++) for (let x = left; x < left + 100; x++) out.push(px(d, x, y));
        return out;
      };
      return { boxes, balls: [ball(100), ball(500)], black: px(d, 700, 120), corner: px(d, 5, 5) };
    };
    const [a, b] = all.map(one);
    const ballDiff = a.balls.map((pixels, i) => pixels.filter(
      (p, k) => p.some((v, c) => Math.abs(v - b.balls[i][k][c]) > 2)).length);
    return { page: { boxes: a.boxes, black: a.black, corner: a.corner },
      desktop: { boxes: b.boxes, black: b.black, corner: b.corner }, ballDiff };
  });
}

test('the page looks like the desktop window', { skip: !desktop && 'KORVANE_DESKTOP_PNG not set' }, async () => {
  const page = await ctx.open();
  await page.evaluate(() => document.activeElement.blur());  // no caret in either picture
  const shot = await leaveScreenshot(page, null, { clip: { x: 0, y: 0, width: 719, height: 268 } });
  const blank = await ctx.browser.newPage();
  const dataUrl = (buffer) => 'data:image/png;base64,' + Buffer.from(buffer).toString('base64');
  const m = await blank.evaluate(measure, [dataUrl(shot), dataUrl(fs.readFileSync(desktop))], labels);
  await blank.close();

  assert.deepEqual(m.ballDiff, [0, 0], 'ball pixels that differ');
  assert.deepEqual([m.page.black, m.page.corner], [[0, 0, 0], [0, 0, 0]]);
  assert.deepEqual([m.desktop.black, m.desktop.corner], [[0, 0, 0], [0, 0, 0]]);
  labels.forEach(([name], i) => {
    const p = m.page.boxes[i], d = m.desktop.boxes[i];
    const where = `${name}: page ${JSON.stringify(p)} desktop ${JSON.stringify(d)}`;
    assert.ok(Math.abs(p.x0 - d.x0) <= 1 && Math.abs(p.y0 - d.y0) <= 2, where);  // same place
    assert.ok(Math.abs(p.x1 - d.x1) <= 4 && Math.abs(p.y1 - d.y1) <= 2, where);  // about the same size
    assert.ok(p.pure > 10 && d.pure > 10, where);  // pure red text in both
  });
});

test('in a low window "en m" hides the ball under it, while a ball hides "Position:"', async () => {
  const page = await ctx.open();
  const { paste, resizeClient, snapshot } = require('./window');
  await resizeClient(page, 719, 110);  // low enough for the pictures to reach the label rows
  const shoot = async (x1, x2) => {
    await paste(page, 'edtX1', x1);
    await paste(page, 'edtX2', x2);
    await page.evaluate(() => document.activeElement.blur());
    const shot = await page.screenshot({ clip: { x: 0, y: 0, width: 719, height: 110 } });
    return 'data:image/png;base64,' + Buffer.from(shot).toString('base64');
  };
  const apart = await shoot('5,9', '4');  // both balls away from the labels
  const over = await shoot('2,9', '0');  // ball 1 under "en m", ball 2 over "Position:"
  const s = await snapshot(page);
  assert.deepEqual([s.ball1, s.ball2], [[290, 10], [0, 10]]);
  const unit = await page.evaluate(() => {
    const r = document.getElementById('Label10').getBoundingClientRect();
    return [Math.ceil(r.left), Math.ceil(r.top), Math.floor(r.right), Math.floor(r.bottom)];
  });
  const ball2 = 'data:image/png;base64,' + fs.readFileSync(path.join(siteDir, 'ball2.png')).toString('base64');
  const blank = await ctx.browser.newPage();
  const m = await blank.evaluate(async (sources, [ux0, uy0, ux1, uy1]) => {
    const read = async (src) => {
      const img = new Image();
      img.src = src;
      await img.decode();
      const c = document.createElement('canvas');
      c.width = img.width;
      c.height = img.height;
      c.getContext('2d').drawImage(img, 0, 0);
      return { d: c.getContext('2d').getImageData(0, 0, img.width, img.height).data, w: img.width };
    };
    const [a, b, ball] = await Promise.all(sources.map(read));
    const at = (p, x, y) => Array.from(p.d.subarray((y * p.w + x) * 4, (y * p.w + x) * 4 + 4));
    let unitDiffers = 0, unitOverBall = 0;
    for (let y = uy0; y < uy1; y++) {
      for (let x = ux0; x < ux1; x++) {
        if (at(ball, x - 290, y - 10)[3] > 0) unitOverBall++;
        if (at(a, x, y).join() !== at(b, x, y).join()) unitDiffers++;
      }
    }
    let lit = 0, shown = 0;
    for (let y = 16; y < 36; y++) {
      for (let x = 16; x < 86; x++) {
        const p = at(ball, x, y - 10);
        if (p[3] === 0 || (p[0] === 0 && p[1] === 0 && p[2] === 0)) continue;
        lit++;
        if (at(b, x, y).slice(0, 3).join() === p.slice(0, 3).join()) shown++;
      }
    }
    return { unitDiffers, unitOverBall, lit, shown };
  }, [apart, over, ball2], unit);
  await blank.close();
  assert.ok(m.unitOverBall > 100);
  assert.equal(m.unitDiffers, 0, '"en m" looks the same with a ball under it');
  assert.ok(m.lit > 100);
  assert.equal(m.shown, m.lit, 'ball 2 drawn over "Position:"');
});
