// What a screen reader finds on the page, read from the browser's accessibility tree (Chromium's
// DevTools protocol; Firefox's WebDriver BiDi has no such tree, so this file runs in Chromium
// only): the controls' names, descriptions and shortcuts, the reading order, and the polite
// live region's text as a run goes.
'use strict';

const { test } = require('node:test');
const assert = require('node:assert/strict');
const { usePage } = require('./fixture');
const { engine } = require('./harness');
const { paste, step, answerBoxes, settle } = require('./window');

const ctx = usePage();
const chromiumOnly = { skip: engine !== 'chromium' &&
  'the accessibility tree is Chromium\'s (CDP Accessibility.getFullAXTree); WebDriver BiDi has none' };

// The tree's nodes that a reader meets, in reading order: role, name, description, shortcuts.
async function readingOrder(page) {
  const cdp = await page.target().createCDPSession();
  const { nodes } = await cdp.send('Accessibility.getFullAXTree');
  await cdp.detach();
  const byId = new Map(nodes.map((n) => [n.nodeId, n]));
  const out = [];
  const walk = (n, inStatus) => {
    if (!n) return;
    const role = n.role && n.role.value;
    if (role === 'main' && n.name && n.name.value === 'Laboratoire') return;  // the lab's own tests read it
    if (!n.ignored && ['textbox', 'button', 'image', 'status', 'dialog'].includes(role)) {
      const prop = (name) => (n.properties || []).find((p) => p.name === name);
      out.push({
        role, name: n.name ? n.name.value : '', description: n.description ? n.description.value : '',
        shortcuts: prop('keyshortcuts') ? prop('keyshortcuts').value.value : '',
        live: prop('live') ? prop('live').value.value : '',
      });
    }
    if (!n.ignored && role === 'StaticText' && !inStatus) out.push({ role, name: n.name.value });
    if (!n.ignored && role === 'StaticText' && inStatus) out.at(-1).text = n.name.value;
    (n.childIds || []).forEach((c) => walk(byId.get(c), inStatus || role === 'status'));
  };
  walk(nodes[0], false);
  return out;
}

const liveText = async (page) => {
  const status = (await readingOrder(page)).filter((n) => n.role === 'status');
  assert.equal(status.length, 1);
  assert.equal(status[0].live, 'polite');
  return status[0].text || '';
};

test('fields are named by their label and described by their unit; buttons give their shortcut', chromiumOnly, async () => {
  const page = await ctx.open();
  const controls = (await readingOrder(page)).filter((n) => n.role !== 'StaticText' && n.role !== 'status');
  assert.deepEqual(controls.map((n) => [n.role, n.name, n.description, n.shortcuts]), [
    ['textbox', 'Position X1', 'en m', ''], ['textbox', 'Masse M1', 'en kg', ''],
    ['textbox', 'Vitesse V1', 'en m/s', ''], ['textbox', 'Position X2', 'en m', ''],
    ['textbox', 'Masse M2', 'en kg', ''], ['textbox', 'Vitesse V2', 'en m/s', ''],
    ['button', 'Start', '', 'Alt+S'], ['button', 'Reset', '', 'Alt+R'],
    ['image', 'Boule 1', '', ''], ['image', 'Boule 2', '', ''],
  ]);
});

test('the reading order is the visual order, column by column, which is also the tab order', chromiumOnly, async () => {
  const page = await ctx.open();
  const read = (await readingOrder(page)).filter((n) => n.role !== 'status').map((n) => n.name);
  assert.deepEqual(read, ['Position:', 'Masses:', 'Vitesse:', 'X1:', 'Position X1', '1', 'M1:',
    'Masse M1', '5', 'V1:', 'Vitesse V1', '0,1', 'X2:', 'Position X2', '5', 'M2:', 'Masse M2', '8',
    'V2:', 'Vitesse V2', '-0,03', 'en m', 'en kg', 'en m/s', 'Start', 'S', 'tart', 'Reset', 'R',
    'eset', 'Boule 1', 'Boule 2']);
  // Tab from X1 meets the fields and buttons in the same order as the reading.
  const tabbed = [];
  for (let i = 0; i < 7; i++) {
    await page.keyboard.press('Tab');
    tabbed.push(await page.evaluate(() => document.activeElement.getAttribute('aria-label') ||
      document.activeElement.textContent));
  }
  assert.deepEqual(tabbed, ['Masse M1', 'Vitesse V1', 'Position X2', 'Masse M2', 'Vitesse V2',
    'Start', 'Position X1']);  // Reset is disabled: skipped, and Tab wraps
});

test('the live region tells the start, the impact and the end, never a tick', chromiumOnly, async () => {
  const page = await ctx.open();
  assert.equal(await liveText(page), '');
  await page.click('#btnStart');
  assert.equal(await liveText(page), 'Simulation lancée.');
  await step(page, 23);
  assert.equal(await liveText(page), 'Simulation lancée.');
  await step(page, 1);
  assert.equal(await liveText(page), 'Choc : V1 = -0,06 m/s, V2 = 0,07 m/s.');
  await step(page, 98 - 24);
  assert.equal(await liveText(page), 'Simulation terminée : X1 = -1,04 m, X2 = 9,46000000000002 m.');
  // The run ended with the focus on Start: it is left on the window, where R resets.
  assert.equal(await page.evaluate(() => document.activeElement.id), 'frmMain');
});

// The live region's text after each tick, one tick at a time, until the run ends: each text as
// it is told. A new text node is a new announcement, the same text told again included.
async function toldUntilTheEnd(page) {
  const cdp = await page.target().createCDPSession();
  const told = [];
  let last = null;
  for (let tick = 0; tick < 1000 && await page.evaluate(() => window.korvane.timerOn()); tick++) {
    await step(page, 1);
    const { nodes } = await cdp.send('Accessibility.getFullAXTree');
    const status = nodes.find((n) => !n.ignored && n.role && n.role.value === 'status');
    const byId = new Map(nodes.map((n) => [n.nodeId, n]));
    const text = (status.childIds || []).map((c) => byId.get(c)).find((n) => n && !n.ignored);
    if (text && text.backendDOMNodeId !== last) {
      last = text.backendDOMNodeId;
      told.push(text.name.value);
    }
  }
  await cdp.detach();
  return told;
}

test('balls touching for the whole run are told one impact, not one a tick', chromiumOnly, async () => {
  const page = await ctx.open({ url: `${ctx.url}?x1=6&x2=2` });
  await page.click('#btnStart');
  assert.deepEqual(await toldUntilTheEnd(page), [
    'Choc : V1 = -0,06 m/s, V2 = 0,07 m/s.',
    'Simulation terminée : X1 = 11,1999999999999 m, X2 = 7,2 m.',  // the page's 719 columns
  ]);  // "Simulation lancée." came before the first tick
});

test('the live region tells a pause and a reset; a box is heard once, as its description', chromiumOnly, async () => {
  const page = await ctx.open();
  await page.click('#btnStart');
  await step(page, 2);
  await page.click('#btnStart');
  assert.equal(await liveText(page), 'Simulation en pause.');
  await page.click('#btnReset');
  assert.equal(await liveText(page), 'Simulation réinitialisée.');
  await answerBoxes(page, { hold: 200 });
  const typing = paste(page, 'edtX2', 'abc');
  await page.waitForFunction(() => document.getElementById('errorBox').open);
  const text = "'abc' is not a valid floating point value.";
  const open = await readingOrder(page);
  // The dialog, named by its caption and described by its text; the live region, under the modal
  // box, is out of the tree and does not tell the text again.
  assert.deepEqual(open.filter((n) => n.role === 'dialog').map((n) => [n.name, n.description]),
    [['korvane', text]]);
  assert.deepEqual(open.filter((n) => n.role === 'status'), []);
  await typing;
  await settle(page, 300);
  assert.equal(await liveText(page), 'Simulation réinitialisée.');
});

// WCAG's relative luminance and contrast of two sRGB colours ("rgb(r, g, b)").
function luminance(css) {
  const [r, g, b] = css.match(/\d+(\.\d+)?/g).slice(0, 3).map(Number).map((v) => {
    const c = v / 255;
    return c <= 0.03928 ? c / 12.92 : ((c + 0.055) / 1.055) ** 2.4;
  });
  return 0.2126 * r + 0.7152 * g + 0.0722 * b;
}
const contrast = (a, b) => {
  const [hi, lo] = [luminance(a), luminance(b)].sort((x, y) => y - x);
  return (hi + 0.05) / (lo + 0.05);
};

test('the focus ring of fields and buttons is two pixels at 3:1 or more against their unfocused look', async () => {
  const page = await ctx.open();
  for (const id of ['edtM1', 'btnStart']) {
    const look = (focused) => page.evaluate((i, f) => {
      const e = document.getElementById(i);
      if (f) e.focus(); else e.blur();
      const cs = getComputedStyle(e);
      return { border: cs.borderTopColor, width: cs.borderTopWidth, shadow: cs.boxShadow,
        background: cs.backgroundColor === 'rgba(0, 0, 0, 0)' ? 'rgb(240, 240, 240)' : cs.backgroundColor };
    }, id, focused);
    const unfocused = await look(false), focused = await look(true);
    // The outer pixel: the border, against the unfocused border; the inner one: the inset
    // shadow, against what shows there unfocused (the field's white, the button's light grey).
    const inner = /rgb\([^)]*\)/.exec(focused.shadow);
    assert.ok(inner && /inset/.test(focused.shadow) && /1px/.test(focused.shadow), `${id}: ${focused.shadow}`);
    assert.equal(focused.width, '1px', id);
    assert.ok(contrast(focused.border, unfocused.border) >= 3, `${id} border: ${focused.border} against ${unfocused.border}`);
    assert.ok(contrast(inner[0], unfocused.background) >= 3, `${id} inside: ${inner[0]} against ${unfocused.background}`);
  }
});
