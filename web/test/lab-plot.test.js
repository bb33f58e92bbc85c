// The run's plot below the window: what it shows after the design run (read from its pixels), how
// often it is drawn against the ticks and frames, its summary, and what a screen reader finds.
'use strict';

const { test } = require('node:test');
const assert = require('node:assert/strict');
const { usePage } = require('./fixture');
const { engine, leaveScreenshot } = require('./harness');
const { step } = require('./window');

const ctx = usePage({ viewport: { width: 1366, height: 768 } });
const chromiumOnly = { skip: engine !== 'chromium' &&
  'the accessibility tree is Chromium\'s (CDP Accessibility.getFullAXTree); WebDriver BiDi has none' };

const IMPACT_SUMMARY =
  'Choc au pas 24 (t = 0,24 s) : V1 passe de 0,1 à -0,06 m/s, V2 de -0,03 à 0,07 m/s.';
const NO_RUN_SUMMARY = 'Pas encore de course : les courbes se tracent dès Start.';

// The plot has drawn what it was asked to (at most ten times a second), then a frame more.
const frames = (page) => page.evaluate(async () => {
  await window.korvanePlot.settled();
  await new Promise((r) => requestAnimationFrame(r));
});
const summary = (page) => page.$eval('#plotSummary', (p) => p.textContent);

// What a picture shows where the plot would put a time: the pixels of the column of t that are
// the impact's colour, and those of each ball's colour anywhere in the picture, in its own
// pixels; the plot area's place as the picture gives it (data-left, ...).
function look(page, id, t, timeAxis) {
  return page.$eval(`#${id}`, (canvas, time, [low, high]) => {
    const { left, top, width, height } = Object.fromEntries(
      Object.entries(canvas.dataset).map(([k, v]) => [k, Number(v)]));
    const data = canvas.getContext('2d').getImageData(0, 0, canvas.width, canvas.height).data;
    const near = (i, [r, g, b]) => Math.abs(data[i] - r) + Math.abs(data[i + 1] - g) +
      Math.abs(data[i + 2] - b) < 24 && data[i + 3] > 200;
    const IMPACT = [0x6a, 0x3d, 0x9a], BALL1 = [0x00, 0x72, 0xb2], BALL2 = [0xd5, 0x5e, 0x00];
    const columnOf = (c) => {
      let n = 0;
      for (let y = top; y < top + height; y++) n += near((y * canvas.width + c) * 4, IMPACT);
      return n;
    };
    const column = left + Math.round((time - low) / (high - low) * width);
    let ball1 = 0, ball2 = 0;
    for (let i = 0; i < data.length; i += 4) {
      ball1 += near(i, BALL1);
      ball2 += near(i, BALL2);
    }
    return {
      height, ball1, ball2, impact: columnOf(column),
      beside: [columnOf(column - 3), columnOf(column + 3)],
    };
  }, t, timeAxis);
}

test('after the design run both plots show both balls and the impact at t = 0,24 s', async () => {
  const page = await ctx.open();
  await frames(page);
  assert.equal(await summary(page), NO_RUN_SUMMARY);
  await page.click('#btnStart');
  for (let i = 0; i < 98; i += 7) {  // drawn as it goes, a few ticks a frame
    await step(page, 7);
    await frames(page);
  }
  assert.equal(await page.$eval('#frmMain', (c) => c.dataset.run), 'Ended');
  await leaveScreenshot(page, 'lab-plot', { fullPage: true });
  for (const id of ['plotPositions', 'plotVelocities']) {
    const seen = await look(page, id, 0.24, [0, 1]);  // 98 ticks: the time axis from 0 to 1 s
    assert.ok(seen.impact > 0.8 * seen.height, `${id}: impact line ${seen.impact} of ${seen.height}`);
    assert.deepEqual(seen.beside, [0, 0], `${id}: only the impact's column`);
    assert.ok(seen.ball1 > 200 && seen.ball2 > 100, `${id}: ${seen.ball1} and ${seen.ball2}`);
  }
  assert.equal(await summary(page), IMPACT_SUMMARY);

  // Reset keeps the record and the plot; a new Start begins another, and the plot with it.
  await page.click('#btnReset');
  await frames(page);
  assert.equal(await summary(page), IMPACT_SUMMARY);
  assert.ok((await look(page, 'plotPositions', 0.24, [0, 1])).impact > 0);
  await page.click('#btnStart');
  await step(page, 5);
  await frames(page);
  assert.equal(await summary(page),
    'Aucun choc jusqu\'au pas 5 (t = 0,05 s) : V1 reste à 0,1 m/s, V2 à -0,03 m/s.');
  const again = await look(page, 'plotPositions', 0.24, [0, 0.1]);
  assert.equal(again.impact, 0);
  assert.ok(again.ball1 > 50 && again.ball2 > 50, `${again.ball1} and ${again.ball2}`);
});

// Each callback of requestAnimationFrame is told its frame's time, the same for every callback of
// one frame: the plot's draws are counted frame by frame.
test('the plot is drawn at most once per frame, not once per tick', async () => {
  const page = await ctx.open();
  await frames(page);
  await page.evaluate(() => {
    const ask = window.requestAnimationFrame.bind(window);
    window.__drawsByFrame = new Map();
    window.requestAnimationFrame = (callback) => ask((time) => {
      const before = window.korvanePlot.draws();
      callback(time);
      const drawn = window.korvanePlot.draws() - before;
      window.__drawsByFrame.set(time, (window.__drawsByFrame.get(time) || 0) + drawn);
    });
  });
  const drawsBefore = await page.evaluate(() => window.korvanePlot.draws());
  await page.click('#btnStart');
  const ticks = 98;
  for (let i = 0; i < ticks; i += 14) {  // many ticks a frame
    await step(page, 14);
    await frames(page);
  }
  const { draws, most, framesSeen } = await page.evaluate(() => ({
    draws: window.korvanePlot.draws(),
    most: Math.max(...window.__drawsByFrame.values()),
    framesSeen: window.__drawsByFrame.size,
  }));
  assert.equal(await page.$eval('#frmMain', (c) => c.dataset.run), 'Ended');
  assert.equal(most, 1);
  assert.ok(draws - drawsBefore <= framesSeen, `${draws - drawsBefore} draws in ${framesSeen} frames`);
  assert.ok(draws - drawsBefore < ticks / 5, `${draws - drawsBefore} draws for ${ticks} ticks`);
  assert.equal(await summary(page), IMPACT_SUMMARY);
});

test('the summary writes its numbers with the separator in use', async () => {
  const page = await ctx.open({ url: `${ctx.url}?lang=en&v1=0.1&v2=-0.03` });
  await page.click('#btnStart');
  await step(page, 30);
  await frames(page);
  assert.equal(await summary(page),
    'Choc au pas 24 (t = 0.24 s) : V1 passe de 0.1 à -0.06 m/s, V2 de -0.03 à 0.07 m/s.');
});

// The pictures are images named in French and described by the summary, which a reader also
// reaches as text; it is no live region, so a run's frames are never announced.
test('a screen reader finds both plots by name, described by the summary', chromiumOnly, async () => {
  const page = await ctx.open();
  await page.click('#btnStart');
  await step(page, 30);
  await frames(page);
  const cdp = await page.target().createCDPSession();
  const { nodes } = await cdp.send('Accessibility.getFullAXTree');
  await cdp.detach();
  const images = nodes.filter((n) => !n.ignored && n.role && n.role.value === 'image' &&
    n.name && n.name.value.startsWith('Courbes'));
  assert.deepEqual(images.map((n) => [n.name.value, n.description && n.description.value]), [
    ['Courbes des positions X1 et X2 selon le temps', IMPACT_SUMMARY],
    ['Courbes des vitesses V1 et V2 selon le temps', IMPACT_SUMMARY],
  ]);
  // Their details: the table of before and after the impact.
  const table = nodes.find((n) => !n.ignored && n.role && n.role.value === 'table');
  assert.ok(table, 'the table of before and after');
  for (const image of images) {
    const details = (image.properties || []).find((p) => p.name === 'details');
    assert.deepEqual(details && details.value.relatedNodes.map((r) => r.backendDOMNodeId),
      [table.backendDOMNodeId]);
  }
  const texts = nodes.filter((n) => !n.ignored && n.role && n.role.value === 'StaticText')
    .map((n) => n.name.value);
  assert.ok(texts.includes(IMPACT_SUMMARY));
  const live = nodes.filter((n) => (n.properties || []).some((p) => p.name === 'live'));
  assert.equal(live.length, 1);  // the window's announcer alone
  assert.ok(!live[0].name || live[0].name.value !== IMPACT_SUMMARY);
});
