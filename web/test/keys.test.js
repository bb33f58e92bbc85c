// The key table (tests/control/key_table.cpp, written as JSON by korvane_keys_json) played
// through the page with real keys: each row's run, its focus, its key, and what the key did.
// The same rows pass through the fake parts and the real Qt window.
'use strict';

const fs = require('node:fs');
const { test } = require('node:test');
const assert = require('node:assert/strict');
const { usePage } = require('./fixture');
const { engine } = require('./harness');
const { snapshot, paste, step } = require('./window');

const rows = JSON.parse(fs.readFileSync(process.env.KORVANE_KEYS, 'utf8'));
const ctx = usePage();

// The browser's names of the row's keys. WebDriver BiDi names both Enter keys by their code
// points: U+E006 the main one, U+E007 the keypad's.
const modifierNames = { Shift: 'Shift', Alt: 'Alt', Ctrl: 'Control', Meta: 'Meta' };
function browserKey(name) {
  if (/^[A-Z]$/.test(name)) return `Key${name}`;
  if (name === 'Esc') return 'Escape';
  if (name === 'Space') return ' ';
  if (name === 'Enter') return engine === 'firefox' ? '\uE006' : 'Enter';
  if (name === 'KeypadEnter') return engine === 'firefox' ? '\uE007' : 'NumpadEnter';
  return name;
}

async function press(page, key) {
  const parts = key.split('+');
  const modifiers = parts.slice(0, -1).map((m) => modifierNames[m]);
  for (const m of modifiers) await page.keyboard.down(m);
  await page.keyboard.press(browserKey(parts[parts.length - 1]));
  for (const m of [...modifiers].reverse()) await page.keyboard.up(m);
}

async function setUpRun(page, run) {
  if (run === 'Ended') {
    await paste(page, 'edtX1', '-5');
    await paste(page, 'edtX2', '20');
  }
  if (run !== 'Idle') await page.click('#btnStart');
  if (run === 'Paused' || run === 'Ended') await step(page);
  if (run === 'Paused') await page.click('#btnStart');
  assert.equal((await snapshot(page)).run, run);
}

// The focus by the table's names: "" for the window itself, "OK" for the box's button.
const focusName = (id) => ({ frmMain: '', errorOk: 'OK' }[id] ?? id);

for (const row of rows) {
  test(`key ${row.name}`, async () => {
    const page = await ctx.open();
    await setUpRun(page, row.run);
    // Every click the C++ is told of, by the control's design name.
    await page.evaluate(() => {
      const clicked = Module._korvane_button_clicked;
      window.__clicked = [];
      Module._korvane_button_clicked = (i) => {
        window.__clicked.push(document.querySelector(`[data-control="${i}"]`).id);
        return clicked(i);
      };
    });
    let before = null;
    if (row.boxOpen) {
      await paste(page, 'edtX1', 'abc');
      assert.equal((await snapshot(page)).boxOpen, true);
    } else {
      const id = row.focused || 'frmMain';
      before = await page.evaluate((i) => {
        const e = document.getElementById(i);
        e.focus();
        if (e.tagName === 'INPUT') e.setSelectionRange(e.value.length, e.value.length);
        return e.tagName === 'INPUT' ? e.value : null;
      }, id);
    }
    await press(page, row.key);
    const s = await snapshot(page);
    const clicked = await page.evaluate(() => window.__clicked);
    assert.deepEqual(
      [clicked.join(','), focusName(s.focus), !s.boxOpen && row.boxOpen],
      [row.clicked, row.focusAfter, row.answered]);
    if (before !== null) assert.equal(s[row.focused.slice(3)] !== before, row.typed, 'typed');
    if (!row.boxOpen && row.focusAfter.startsWith('edt') && row.focusAfter !== row.focused) {
      assert.equal(s.selected, s[row.focusAfter.slice(3)], 'entered by the keyboard: all selected');
    }
    if (s.boxOpen) await page.click('#errorOk');
  });
}
