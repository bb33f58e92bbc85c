// The page's markup alone, before any script has run (scripts off): the client area at the
// window's size, every control at its place in the window's design table (KORVANE_DESIGN, from
// korvane_design_json) with its size and text, and both pictures in the design's size where the
// window opens them: the first frame is the window's own, whatever the scripts do next.
'use strict';

const fs = require('node:fs');
const { test } = require('node:test');
const assert = require('node:assert/strict');
const { usePage } = require('./fixture');
const { engine, launch } = require('./harness');

const ctx = usePage();
const design = JSON.parse(fs.readFileSync(process.env.KORVANE_DESIGN, 'utf8'));
const drawn = design.controls.filter((c) => c.kind !== 'timer');

// Every drawn control's box in the client area, its text and whether it is enabled; the client
// area's size. Once the page's fonts are in, so that each label has its width: asked again and
// again, since Firefox never settles a promise in a page whose scripts are off.
async function boxes(page) {
  while (await page.evaluate(() => document.fonts.status) !== 'loaded') {
    await new Promise((r) => { setTimeout(r, 20); });
  }
  return page.evaluate((names) => {
    const client = document.getElementById('frmMain');
    const c = client.getBoundingClientRect();
    const controls = Object.fromEntries(names.map((name) => {
      const e = document.getElementById(name);
      const r = e.getBoundingClientRect();
      const mnemonic = e.querySelector('u');
      return [name, {
        left: r.left - c.left - client.clientLeft, top: r.top - c.top - client.clientTop,
        width: r.width, height: r.height,
        text: e.tagName === 'INPUT' ? e.value : e.textContent,
        mnemonic: mnemonic ? mnemonic.textContent : null, enabled: !e.disabled,
      }];
    }));
    return { client: [client.clientWidth, client.clientHeight], controls };
  }, drawn.map((d) => d.name));
}

// The page with its scripts off: Chromium turns them off for one page (CDP); Firefox over BiDi
// cannot, so it gets a browser of its own with scripts off in its prefs.
async function withoutScripts() {
  const own = engine === 'firefox' ? await launch({ prefs: { 'javascript.enabled': false } }) : null;
  const page = await (own ? own.browser : ctx.browser).newPage();
  if (!own) await page.setJavaScriptEnabled(false);
  await page.setViewport({ width: 900, height: 500 });
  await page.goto(ctx.url, { waitUntil: 'load' });
  const found = await boxes(page);
  await page.close();
  if (own) await own.close();
  return found;
}

test('scripts off, every control stands at its design place with its size and text', async () => {
  const found = await withoutScripts();
  assert.deepEqual(found.client, [design.window.outerWidth, design.window.outerHeight]);
  for (const d of drawn) {
    const f = found.controls[d.name];
    const caption = d.kind === 'button' ? d.text.replace('&', '') : d.text;
    const mnemonic = d.kind === 'button' ? d.text[d.text.indexOf('&') + 1] : null;
    if (d.kind === 'picture') {
      assert.deepEqual([f.width, f.height], [d.width, d.height], d.name);
      continue;
    }
    assert.deepEqual([f.left, f.top, f.text, f.mnemonic, f.enabled],
      [d.left, d.top, caption, mnemonic, d.enabled], d.name);
    // Labels take their text's width: the design's face and Liberation Sans differ by a few pixels.
    const slack = d.kind === 'label' ? [6, 3] : [0, 0];
    assert.ok(Math.abs(f.width - d.width) <= slack[0] && Math.abs(f.height - d.height) <= slack[1],
      `${d.name}: ${f.width} x ${f.height}`);
  }
});

test('scripts off, the page shows what the opened window shows, both pictures where it opens them', async () => {
  const without = await withoutScripts();
  const opened = await boxes(await ctx.open());
  // The run control's opening places: the pictures on the bottom edge, apart.
  assert.deepEqual(['imgB1', 'imgB2'].map((n) => [opened.controls[n].left, opened.controls[n].top]),
    [[100, 168], [500, 168]]);
  for (const d of drawn) assert.deepEqual(without.controls[d.name], opened.controls[d.name], d.name);
  assert.deepEqual(without.client, opened.client);
});
