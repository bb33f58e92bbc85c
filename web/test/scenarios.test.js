// The run control's scenario table (tests/control/scenario_table.cpp, written as JSON by
// korvane_scenarios_json) played through the page with real clicks and keys: each error box is
// answered as a user would, with a click on OK or with Esc, and what a row does while a box is
// open is done then. The same rows pass through the fake parts and the real Qt window.
'use strict';

const fs = require('node:fs');
const { test } = require('node:test');
const assert = require('node:assert/strict');
const { usePage } = require('./fixture');
const { snapshot, paste, step, resizeClient } = require('./window');

const scenarios = JSON.parse(fs.readFileSync(process.env.KORVANE_SCENARIOS, 'utf8'));
const ctx = usePage();
const sleep = (ms) => new Promise((r) => setTimeout(r, ms));

const boxOpen = (page) => page.evaluate(() => document.getElementById('errorBox').open);

// A change of the locale's separator: the page's language, then the browser's announcement.
function setSeparator(page, separator) {
  return page.evaluate((lang) => {
    history.replaceState(null, '', `?lang=${lang}`);
    window.dispatchEvent(new Event('languagechange'));
  }, separator === '.' ? 'en-US' : 'fr-FR');
}

// The step itself, with nothing else going on: each verb named in the table's one list of names
// (kVerbNames in tests/control/scenario_table.cpp), which the JSON carries, mapped to its action.
function perform(page, s) {
  switch (s.verb) {
    case 'start': return page.click('#btnStart');
    case 'reset': return page.click('#btnReset');
    case 'tick': return step(page, s.count);
    case 'paste': return paste(page, `edt${s.field}`, s.text);
    case 'resize': return resizeClient(page, s.width, s.height);
    case 'separator': return setSeparator(page, s.separator);
    // The page was opened on the link: it is done once the window is ready, its boxes answered.
    case 'link': return page.evaluate(async () => {
      await window.korvane.ready;
      window.korvane.manualTimer(true);
    }).then(() => resizeClient(page, 711, 234));
    default: throw new Error(`no step ${s.verb}`);
  }
}

async function answer(page, run) {
  run.closed = await page.evaluate(() => window.__boxesClosed);
  const shown = await page.evaluate(() => ({
    caption: document.getElementById('errorCaption').textContent,
    text: document.getElementById('errorText').textContent,
    open: document.querySelectorAll('dialog[open]').length,
  }));
  run.boxes.push(shown);
  for (const kept of run.kept.splice(0)) await perform(page, kept);
  if (run.escape) await page.keyboard.press('Escape');
  else await page.click('#errorOk');
  // Closed, even if the handler going on opens the next box at once.
  const closed = await page.waitForFunction((n) => window.__boxesClosed > n, { timeout: 2000 },
    run.closed).then(() => true, () => false);
  run.closed++;
  if (!closed) {
    run.leftOpen++;
    await page.evaluate(() => document.getElementById('errorOk').click());
  }
}

// Takes the step and answers every box it opens until it is done.
async function take(page, run, s) {
  if (s.verb === 'escape') { run.escape = true; return; }
  if (s.whileBoxOpen) { run.kept.push(s); return; }
  let done = false;
  let failure = null;
  const going = perform(page, s).then(() => { done = true; }, (e) => { failure = e; done = true; });
  for (;;) {
    if (await boxOpen(page)) await answer(page, run);
    else if (done) break;
    else await sleep(2);
  }
  await going;
  if (failure) throw failure;
}

for (const s of scenarios) {
  const skip = s.needsTimerFailure && 'the page\'s interval timer cannot run out, so Start never fails for it';
  test(`scenario ${s.name}`, { skip }, async () => {
    // A link is the address the page opens on; its texts may show a box before it is ready.
    const link = s.steps.find((st) => st.verb === 'link');
    const page = await ctx.open(link ? { url: `${ctx.url}?${link.text}`, wait: false } : {});
    if (!link) await resizeClient(page, 711, 234);
    await page.evaluate(() => {
      window.__boxesClosed = 0;
      const box = document.getElementById('errorBox');
      new MutationObserver((changes) => {
        for (const c of changes) if (c.oldValue !== null) window.__boxesClosed++;  // 'open' removed
      }).observe(box, { attributes: true, attributeFilter: ['open'], attributeOldValue: true });
    });
    const run = { boxes: [], kept: [], escape: false, leftOpen: 0, closed: 0 };
    for (const st of s.steps) await take(page, run, st);
    const shown = await snapshot(page);
    assert.deepEqual(
      [shown.X1, shown.X2, shown.V1, shown.V2, shown.M1, shown.M2, shown.ball1[0], shown.ball2[0], shown.run],
      [s.x1, s.x2, s.v1, s.v2, s.m1, s.m2, s.column1, s.column2, s.run]);
    assert.deepEqual(run.boxes.map((b) => b.text), s.boxes);
    for (const b of run.boxes) assert.deepEqual([b.caption, b.open], ['korvane', 1]);
    assert.deepEqual([shown.ball1[1], shown.ball2[1]], [shown.client[1] - 100, shown.client[1] - 100]);
    assert.equal(run.leftOpen, 0, 'a box stayed open after its answer');
  });
}
