// Reading and driving the page's window as a user would, for the tests.
'use strict';

const fs = require('node:fs');

// The design table (KORVANE_DESIGN): the edit fields in tab order, and what the controls show in
// each state of a run (from the run control's table).
const DESIGN = JSON.parse(fs.readFileSync(process.env.KORVANE_DESIGN, 'utf8'));
const FIELDS = DESIGN.tabOrder.filter(
  (name) => DESIGN.controls.find((c) => c.name === name).kind === 'edit');
const RUN_STATES = DESIGN.runStates;

// Everything a test looks at: texts, captions, enabled flags, picture places, timer, focus.
function snapshot(page) {
  return page.evaluate((fields, runStates) => {
    const $ = (id) => document.getElementById(id);
    const texts = Object.fromEntries(fields.map((f) => [f.slice(3), $(f).value]));
    // A picture's place: the translation that moves it from the client area's corner, read by
    // the browser itself (Chromium writes a million pixels as "1e+06px").
    const place = (id) => {
      const moved = $(id).style.transform;
      if (!moved) return [NaN, NaN];
      const matrix = new DOMMatrixReadOnly(moved);
      return [matrix.m41, matrix.m42];
    };
    const start = $('btnStart'), reset = $('btnReset');
    const caption = start.dataset.caption;
    // The run's state as the page's C++ wrote it, held against what the controls show: Other
    // where they disagree.
    const shown = {
      caption, startEnabled: !start.disabled, resetEnabled: !reset.disabled,
      timerOn: window.korvane.timerOn(),
    };
    const look = runStates.find((l) => l.name === $('frmMain').dataset.run);
    const run = look && Object.keys(shown).every((k) => look[k] === shown[k]) ? look.name : 'Other';
    const active = document.activeElement;
    return {
      ...texts, caption, run, ball1: place('imgB1'), ball2: place('imgB2'),
      client: [$('frmMain').clientWidth, $('frmMain').clientHeight],
      focus: active === document.body ? 'page' : active.id,
      selected: active.tagName === 'INPUT'
        ? active.value.slice(active.selectionStart, active.selectionEnd) : '',
      boxOpen: $('errorBox').open,
    };
  }, FIELDS, RUN_STATES);
}

// Replaces a field's whole text in one step, as a paste would (one input event).
function paste(page, field, text) {
  return page.evaluate((id, t) => {
    const f = document.getElementById(id);
    f.focus();
    f.select();
    document.execCommand('insertText', false, t);
    if (t === '') document.execCommand('delete');
  }, field, text);
}

function step(page, n = 1) {
  return page.evaluate((count) => window.korvane.step(count), n);
}

async function resizeClient(page, width, height) {
  await page.evaluate((w, h) => {
    const c = document.getElementById('frmMain');
    c.style.width = w + 'px';
    c.style.height = h + 'px';
  }, width, height);
  // The resize observer reports after the next layout.
  await page.evaluate(() => new Promise((r) => requestAnimationFrame(() => setTimeout(r, 0))));
}

// The middle of the part of a control that the client area leaves to see, or null where it
// clips the whole control: where a user can click it.
function visibleMiddle(page, id) {
  return page.evaluate((i) => {
    const area = document.getElementById('frmMain').getBoundingClientRect();
    const r = document.getElementById(i).getBoundingClientRect();
    const left = Math.max(r.left, area.left), right = Math.min(r.right, area.right);
    const top = Math.max(r.top, area.top), bottom = Math.min(r.bottom, area.bottom);
    return right > left && bottom > top ? { x: (left + right) / 2, y: (top + bottom) / 2 } : null;
  }, id);
}

// Each box shown from now on: caption, text and what the page looked like, closed with OK
// after `hold` ms. Resolves the list when asked.
async function answerBoxes(page, { hold = 0 } = {}) {
  await page.evaluate((ms) => {
    window.__boxes = [];
    const box = document.getElementById('errorBox');
    new MutationObserver(() => {
      if (!box.open) return;
      const shown = {
        caption: document.getElementById('errorCaption').textContent,
        text: document.getElementById('errorText').textContent,
        icon: !!document.getElementById('errorIcon'),
        buttons: box.querySelectorAll('button').length,
        x1: document.getElementById('edtX1').value,
        x2: document.getElementById('edtX2').value,
        open: document.querySelectorAll('dialog[open]').length,
      };
      window.__boxes.push(shown);
      setTimeout(() => {
        shown.x1Closing = document.getElementById('edtX1').value;
        document.getElementById('errorOk').click();
      }, ms);
    }).observe(box, { attributes: true, attributeFilter: ['open'] });
  }, hold);
  return () => page.evaluate(() => window.__boxes);
}

// Lets queued events and box answers run.
function settle(page, ms = 30) {
  return page.evaluate((t) => new Promise((r) => setTimeout(r, t)), ms);
}

// Start, then 24 ticks, the first past the impact: the texts of X1, X2, V1 and V2 then.
const PAST_IMPACT = ['3,4', '4,27999999999999', '-0,06', '0,07'];
async function runPastImpact(page) {
  await page.click('#btnStart');
  await step(page, 24);
  const s = await snapshot(page);
  return [s.X1, s.X2, s.V1, s.V2];
}

// The weights of the page's faces that loaded, once its fonts are ready.
function loadedFaces(page) {
  return page.evaluate(async () => {
    await document.fonts.ready;
    return [...document.fonts].filter((f) => f.status === 'loaded').map((f) => f.weight);
  });
}

module.exports = {
  snapshot, paste, step, resizeClient, visibleMiddle, answerBoxes, settle,
  PAST_IMPACT, runPastImpact, loadedFaces, FIELDS,
};
