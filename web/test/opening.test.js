// The window as the page opens: controls, texts, focus, title, and the separator from the
// browser's language.
'use strict';

const { test } = require('node:test');
const assert = require('node:assert/strict');
const { usePage } = require('./fixture');
const {
  snapshot, paste, step, answerBoxes, settle, PAST_IMPACT, runPastImpact, loadedFaces,
} = require('./window');

const ctx = usePage();

// The design: place, size and text of each control (labels take their text's width).
const controls = [
  ['Label1', 16, 16, 70, 20, 'Position:'], ['Label2', 16, 48, 67, 20, 'Masses:'],
  ['Label3', 16, 80, 66, 20, 'Vitesse:'], ['Label4', 112, 16, 22, 16, 'X1:'],
  ['Label5', 112, 48, 25, 16, 'M1:'], ['Label6', 112, 80, 23, 16, 'V1:'],
  ['Label7', 208, 16, 22, 16, 'X2:'], ['Label8', 208, 48, 25, 16, 'M2:'],
  ['Label9', 208, 80, 23, 16, 'V2:'], ['Label10', 296, 16, 34, 16, 'en m'],
  ['Label11', 296, 48, 39, 16, 'en kg'], ['Label12', 296, 80, 47, 16, 'en m/s'],
  ['edtX1', 136, 16, 50, 21, '1'], ['edtM1', 136, 48, 50, 21, '5'],
  ['edtV1', 136, 80, 50, 21, '0,1'], ['edtV2', 232, 80, 50, 21, '-0,03'],
  ['edtX2', 232, 16, 50, 21, '5'], ['edtM2', 232, 48, 50, 21, '8'],
  ['btnStart', 352, 16, 313, 33, 'Start'], ['btnReset', 352, 56, 313, 33, 'Reset'],
];

test('the 23 controls stand at their design places with their texts, drawn in creation order', async () => {
  const page = await ctx.open();
  const found = await page.evaluate((rows) => rows.map(([id]) => {
    const e = document.getElementById(id);
    const r = e.getBoundingClientRect();
    return [id, r.left, r.top, r.width, r.height, e.tagName === 'INPUT' ? e.value : e.textContent];
  }), controls);
  for (let i = 0; i < controls.length; i++) {
    const [id, left, top, width, height, text] = controls[i];
    const [, l, t, w, h, shown] = found[i];
    const label = id.startsWith('Label');
    assert.deepEqual([l, t, shown], [left, top, text], id);
    // Labels: the design's face and Liberation Sans differ by a few pixels in width.
    assert.ok(Math.abs(w - width) <= (label ? 6 : 0) && Math.abs(h - height) <= (label ? 3 : 0),
      `${id}: ${w} x ${h}`);
  }
  // Drawn in creation order by their stacking, whatever the order of the markup.
  const order = await page.evaluate(() => [...document.getElementById('frmMain').children]
    .sort((a, b) => getComputedStyle(a).zIndex - getComputedStyle(b).zIndex).map((e) => e.id));
  assert.deepEqual(order, ['Label1', 'Label2', 'Label3', 'Label4', 'Label5', 'Label6', 'Label7',
    'Label8', 'Label9', 'imgB1', 'imgB2', 'Label10', 'Label11', 'Label12', 'edtX1', 'edtM1',
    'edtV1', 'edtV2', 'edtX2', 'edtM2', 'btnStart', 'btnReset']);  // the timer is not drawn
});

test('opens Idle, with the focus in X1 and its text selected, the balls on the bottom edge', async () => {
  const page = await ctx.open();
  const s = await snapshot(page);
  assert.deepEqual([s.X1, s.M1, s.V1, s.X2, s.M2, s.V2], ['1', '5', '0,1', '5', '8', '-0,03']);
  assert.equal(s.run, 'Idle');
  assert.deepEqual([s.focus, s.selected], ['edtX1', '1']);
  assert.deepEqual([s.ball1, s.ball2, s.client], [[100, 168], [500, 168], [719, 268]]);
  assert.equal(await page.title(), 'Korvane (II)');
});

test('labels are bold pure red on black in Liberation Sans; the page loads nothing from elsewhere', async () => {
  const requests = [];
  const p = await ctx.open({ requests });
  const style = await p.evaluate(() => {
    const cs = getComputedStyle(document.getElementById('Label1'));
    return [cs.color, cs.backgroundColor, cs.fontWeight, cs.fontSize,
      document.fonts.check('700 16px "Korvane Sans"'), getComputedStyle(document.getElementById('frmMain')).backgroundColor];
  });
  assert.deepEqual(style, ['rgb(255, 0, 0)', 'rgb(0, 0, 0)', '700', '16px', true, 'rgb(0, 0, 0)']);
  // Every request, those that failed or were refused included, and every resource loaded; a
  // data: address (the WebAssembly, within korvane.js) is the page's own.
  const urls = await p.evaluate(() => performance.getEntriesByType('resource').map((e) => e.name));
  assert.ok(requests.includes(ctx.url), 'the page itself is among the requests');
  for (const u of [...requests, ...urls]) {
    assert.ok(u.startsWith(ctx.url) || u.startsWith('data:'), u.slice(0, 100));
  }
  // The bold face loaded from the page's folder: Firefox keeps it for the next page of the same
  // site without a new request, so it is asked of the page's fonts, not of its requests.
  assert.ok((await loadedFaces(p)).includes('700'));
});

test('the page reads numbers as French in any browser, unless its address names a language', async () => {
  const cases = [
    { lang: 'fr-FR', query: '', start: 'Running', x1: '1,1' },
    { lang: 'en-US', query: '', start: 'Running', x1: '1,1' },
    { lang: 'en-US', query: '?lang=de-DE', start: 'Running', x1: '1,1' },
    { lang: 'fr-FR', query: '?lang=en-US', start: 'Idle', x1: '1', box: "'0,1' is not a valid floating point value." },
    { lang: 'en-US', query: '?lang=not_a%20tag!', start: 'Running', x1: '1,1' },
    { lang: 'en-US', query: '?lang=', start: 'Running', x1: '1,1' },
  ];
  for (const c of cases) {
    const name = `${c.lang} ${c.query}`;
    const page = await ctx.open({ lang: c.lang, url: ctx.url + c.query });
    const boxes = await answerBoxes(page);
    assert.equal((await snapshot(page)).V1, '0,1', name);
    await page.click('#btnStart');
    await step(page);
    await settle(page);
    const s = await snapshot(page);
    assert.deepEqual([s.run, s.X1], [c.start, c.x1], name);
    assert.deepEqual((await boxes()).map((b) => b.text), c.box ? [c.box] : [], name);
    await page.close();
    ctx.page = null;
  }
});

test('a change of language is read again at once, by the same choice', async () => {
  const page = await ctx.open({ lang: 'en-US', url: ctx.url + '?lang=en-US' });
  await paste(page, 'edtV1', '0.1');
  await paste(page, 'edtV2', '-0.03');
  await page.click('#btnStart');
  await step(page);
  assert.equal((await snapshot(page)).X1, '1.1');
  await page.evaluate(() => {
    history.replaceState(null, '', '?lang=fr-FR');
    window.dispatchEvent(new Event('languagechange'));
  });
  const boxes = await answerBoxes(page);
  await step(page);
  await settle(page);
  const s = await snapshot(page);
  assert.equal(s.X2, '4,94');
  // The new X1 text placed ball 1, then the old X2 text could not be read: once.
  assert.deepEqual((await boxes()).map((b) => b.text), ["'4.97' is not a valid floating point value."]);
});

test('opened straight from the disk (file://) the window works the same, fonts included', async () => {
  const { siteDir } = require('./harness');
  const page = await ctx.open({ url: 'file://' + siteDir + '/index.html' });
  assert.deepEqual(await runPastImpact(page), PAST_IMPACT);
  assert.ok((await loadedFaces(page)).length >= 1);
});
