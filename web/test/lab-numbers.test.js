// The lab's numbers below the window: the clock, the table of before and after the impact, the
// notes that say what a Start will do with the fields' texts, and the run's data as a CSV file,
// byte for byte RunCsv's (KORVANE_LAB_CSV, written by the native korvane_lab_csv_json).
'use strict';

const fs = require('node:fs');
const { test } = require('node:test');
const assert = require('node:assert/strict');
const { usePage } = require('./fixture');
const { engine, leaveScreenshot } = require('./harness');
const { paste, step, snapshot, answerBoxes, settle, PAST_IMPACT } = require('./window');

const ctx = usePage();
const CSV = JSON.parse(fs.readFileSync(process.env.KORVANE_LAB_CSV, 'utf8'));
const chromiumOnly = { skip: engine !== 'chromium' &&
  'the accessibility tree is Chromium\'s (CDP Accessibility.getFullAXTree); WebDriver BiDi has none' };

// After the lab's next frame, which is when it asks the C++ for its texts.
const frame = (page) => page.evaluate(() => new Promise((r) => requestAnimationFrame(() => setTimeout(r, 0))));

async function lab(page) {
  await frame(page);
  return page.evaluate(() => {
    const $ = (id) => document.getElementById(id);
    const shown = (e) => (e.hidden ? null : e.textContent);
    const rows = [...$('labTable').querySelectorAll('tr')]
      .map((tr) => [...tr.children].map((c) => c.textContent));
    return {
      clock: $('labClock').textContent, note: shown($('labNote')), rows,
      caption: $('labTable').caption.textContent, residue: $('labResidue').textContent,
      csvLine: shown($('labCsvLine')),
    };
  });
}

const NONE = '\u2014';
const HEADERS = ['Grandeur', 'Avant le choc', 'Après le choc', 'Variation (après - avant)'];
// The design run's table once the impact is applied (tests/control checks the same bit for bit).
const DESIGN_TABLE = [
  HEADERS,
  ['Boule 1'],
  ['Masse M1 (kg)', '5', '5', '0'],
  ['Vitesse V1 (m/s)', '0,1', '-0,06', '-0,16'],
  ['Quantité de mouvement p1 = M1 × V1 (kg·m/s)', '0,5', '-0,3', '-0,8'],
  ['Énergie cinétique Ec1 = M1 × V1² / 2 (J)', '0,025', '0,009', '-0,016'],
  ['Boule 2'],
  ['Masse M2 (kg)', '8', '8', '0'],
  ['Vitesse V2 (m/s)', '-0,03', '0,07', '0,1'],
  ['Quantité de mouvement p2 = M2 × V2 (kg·m/s)', '-0,24', '0,56', '0,8'],
  ['Énergie cinétique Ec2 = M2 × V2² / 2 (J)', '0,0036', '0,0196', '0,016'],
  ['Total'],
  ['Masse M1 + M2 (kg)', '13', '13', '0'],
  ['Quantité de mouvement p = p1 + p2 (kg·m/s)', '0,26', '0,26', '2,77555756156289E-17'],
  ['Énergie cinétique Ec = Ec1 + Ec2 (J)', '0,0286', '0,0286', '5,55653613398821E-19'],
];
// The same rows with what a column shows while it has no number.
const withColumns = (table, columns) => table.map((row, i) => (i === 0 || row.length === 1 ? row
  : row.map((cell, c) => (c > 0 && columns.includes(c) ? NONE : cell))));

// While the run goes the clock is drawn ten times a second: the text it comes to.
const clockComes = (page, text) => page.waitForFunction(
  (t) => document.getElementById('labClock').textContent === t, { polling: 'raf' }, text);

// The clock's text fits the box it is painted in (which clips it): the width of its text as it
// stands, and of its longest, a tick count of six digits past a thousand seconds, each measured
// on one line in the clock's font.
const clockRoom = (page) => page.evaluate(() => {
  const clock = document.getElementById('labClock');
  const width = (text) => {
    const probe = document.createElement('span');
    probe.style.font = getComputedStyle(clock).font;
    probe.style.cssText += 'position: absolute; white-space: nowrap; width: max-content;';
    probe.textContent = text;
    document.body.append(probe);
    const w = probe.getBoundingClientRect().width;
    probe.remove();
    return w;
  };
  return { box: clock.getBoundingClientRect().width, shown: width(clock.textContent),
    longest: width('t = 1000,37 s — pas 100037') };
});

test('the clock gives t and the tick as the run goes, and 0 again after Reset', async () => {
  const page = await ctx.open();
  assert.equal((await lab(page)).clock, 't = 0 s — pas 0');
  const room = await clockRoom(page);
  assert.ok(room.shown > 0 && room.box >= room.longest, `the clock's box ${JSON.stringify(room)}`);
  await page.click('#btnStart');
  assert.equal((await lab(page)).clock, 't = 0 s — pas 0');
  await step(page, 37);
  await clockComes(page, 't = 0,37 s — pas 37');
  await page.click('#btnStart');  // Stop
  assert.equal((await lab(page)).clock, 't = 0,37 s — pas 37');
  await page.click('#btnReset');
  assert.equal((await lab(page)).clock, 't = 0 s — pas 0');
  // With the point as the separator the clock writes it too.
  const en = await ctx.open({ url: `${ctx.url}?lang=en&v1=0.1&v2=-0.03` });
  await en.click('#btnStart');
  await step(en, 98);  // the end: Ended, the clock drawn at once
  assert.equal((await lab(en)).clock, 't = 0.98 s — pas 98');
});

test('the table shows before, after and the change of the design run, its residues as they are', async () => {
  const page = await ctx.open();
  let shown = await lab(page);
  assert.equal(shown.caption, 'Avant et après le choc');
  assert.match(shown.residue, /^Chaque opération est arrondie à la mantisse de 64 bits du modèle/);
  assert.deepEqual(shown.rows, withColumns(DESIGN_TABLE, [1, 2, 3]));  // no Start yet
  await page.click('#btnStart');
  await step(page, 23);
  shown = await lab(page);
  assert.deepEqual(shown.rows, withColumns(DESIGN_TABLE, [2, 3]));  // no impact yet
  await step(page, 1);  // tick 24: the impact
  assert.deepEqual((await lab(page)).rows, DESIGN_TABLE);
  await step(page, 74);  // to the end on tick 98: the last impact is still tick 24's
  assert.equal(await page.evaluate(() => document.getElementById('frmMain').dataset.run), 'Ended');
  assert.deepEqual((await lab(page)).rows, DESIGN_TABLE);
  // Reset keeps the record to read; the next Start begins a new one, before its impact.
  await page.click('#btnReset');
  assert.deepEqual((await lab(page)).rows, DESIGN_TABLE);
  await page.click('#btnStart');
  assert.deepEqual((await lab(page)).rows, withColumns(DESIGN_TABLE, [2, 3]));
});

const LEFT_OF = 'La boule 1 ne part pas à gauche de la boule 2 : X1 + 1 > X2, et chaque image fait 1 m de large. ';
const NOTES = [
  ['', null],
  ['?x1=6&x2=2', `${LEFT_OF}Au Start, le choc sera appliqué à chaque pas où elles se touchent : ` +
    '260 fois, du pas 1 au pas 260, et après le dernier V1 = 0,1 et V2 = -0,03.'],
  ['?m2=0', 'La masse M2 est nulle. Au pas 24, la fenêtre affichera «\u00a0Floating point division ' +
    'by zero.\u00a0» et la course se mettra en pause.'],
  ['?m1=-5', 'La masse M1 est négative. Au Start, le choc sera appliqué une fois, au pas 24 : ' +
    'V1 deviendra -0,593333333333333 et V2 deviendra -0,463333333333333.'],
];

test('a note says what a Start will do with texts that put ball 1 right of ball 2, or a mass at 0 or below', async () => {
  for (const [query, note] of NOTES) {
    const page = await ctx.open({ url: ctx.url + query });
    assert.equal((await lab(page)).note, note, query);
    await page.close();
    ctx.page = null;
  }
});

test('the note follows the typing, goes while the run goes and comes back after Reset', async () => {
  const page = await ctx.open();
  await paste(page, 'edtM2', '0');
  assert.equal((await lab(page)).note, NOTES[2][1]);
  await paste(page, 'edtM2', '-');  // cannot be read: the box the window shows says it
  assert.equal((await lab(page)).note, null);
  await paste(page, 'edtM2', '8');
  assert.equal((await lab(page)).note, null);
  await paste(page, 'edtX1', '6');
  await paste(page, 'edtX2', '2');
  assert.equal((await lab(page)).note, NOTES[1][1]);
  await page.click('#btnStart');
  assert.equal((await lab(page)).note, null);
  await step(page, 3);
  await page.click('#btnStart');  // Stop: a Start resumes here, no note
  assert.equal((await lab(page)).note, null);
  await page.click('#btnReset');  // the start's texts again
  assert.equal((await lab(page)).note, NOTES[1][1]);
});

test('the lab reads on while a box waits in the C++, and the window goes on after it', async () => {
  const page = await ctx.open();
  const boxes = await answerBoxes(page, { hold: 200 });
  await paste(page, 'edtX1', 'abc');  // the change handler's box, its stack suspended
  assert.equal((await snapshot(page)).boxOpen, true);
  const read = await page.evaluate(() => {
    for (const name of ['korvane_lab_note', 'korvane_lab_table', 'korvane_lab_clock', 'korvane_lab_csv']) Module['_' + name]();
    return [Module._korvane_lab_text_size() > 0, window.korvaneLab.stopped()];
  });
  assert.deepEqual(read, [true, false]);
  await frame(page);
  while ((await snapshot(page)).boxOpen) await settle(page);
  assert.equal((await boxes()).length, 1);
  await paste(page, 'edtX1', '1');
  await page.click('#btnStart');
  await step(page, 24);
  const s = await snapshot(page);
  assert.deepEqual([s.X1, s.X2, s.V1, s.V2], PAST_IMPACT);
  assert.deepEqual((await lab(page)).rows, DESIGN_TABLE);
});

// Every file the page gives from now on: its bytes, type and name, the file not saved.
async function catchDownloads(page) {
  await page.evaluate(() => {
    window.__files = [];
    const blobs = new Map();
    const create = URL.createObjectURL;
    URL.createObjectURL = (blob) => {
      const url = create.call(URL, blob);
      blobs.set(url, blob);
      return url;
    };
    HTMLAnchorElement.prototype.click = function () {
      const blob = blobs.get(this.href);
      window.__files.push(blob.arrayBuffer().then((b) => ({
        name: this.download, type: blob.type, bytes: [...new Uint8Array(b)],
      })));
    };
  });
  return () => page.evaluate(() => Promise.all(window.__files));
}

test('the download gives RunCsv\'s bytes for the fields\' texts before a Start', async () => {
  for (const { query, csv } of CSV) {
    const page = await ctx.open({ url: ctx.url + query });
    const files = await catchDownloads(page);
    await page.click('#labCsv');
    const [file] = await files();
    assert.equal(file.name, 'korvane-run.csv');
    assert.equal(file.type, 'text/csv');
    assert.deepEqual(Buffer.from(file.bytes), Buffer.from(csv, 'utf8'), query);
    const { csvLine } = await lab(page);
    assert.equal(csvLine, query === '?m2=0' ? 'La course s\'arrête au pas 24 sur le message ' +
      '«\u00a0Floating point division by zero.\u00a0» : le fichier s\'arrête là.' : null);
    assert.equal(await page.evaluate(() => document.getElementById('announcer').textContent),
      'Fichier CSV téléchargé.');
    await page.close();
    ctx.page = null;
  }
});

test('the download gives the texts the run started with, whatever the fields show since', async () => {
  const page = await ctx.open();
  const files = await catchDownloads(page);
  await page.click('#btnStart');
  await step(page, 10);
  await page.click('#btnStart');  // Stop
  await paste(page, 'edtM2', '0');
  await page.click('#btnStart');  // a resume goes on with the same record
  await step(page, 3);
  await page.click('#labCsv');
  const [file] = await files();
  assert.deepEqual(Buffer.from(file.bytes), Buffer.from(CSV.find((c) => c.query === '').csv, 'utf8'));
});

test('the table, the note and the download are read as what they are', chromiumOnly, async () => {
  const page = await ctx.open({ url: `${ctx.url}?m2=0` });
  await lab(page);
  const cdp = await page.target().createCDPSession();
  const { nodes } = await cdp.send('Accessibility.getFullAXTree');
  await cdp.detach();
  const byId = new Map(nodes.map((n) => [n.nodeId, n]));
  const live = nodes.filter((n) => !n.ignored);
  const named = (role) => live.filter((n) => n.role && n.role.value === role).map((n) => n.name.value);
  assert.deepEqual(named('table'), ['Avant et après le choc']);
  assert.deepEqual(named('columnheader'), HEADERS);
  assert.deepEqual(named('rowheader').filter((n) => n.startsWith('Masse')),
    ['Masse M1 (kg)', 'Masse M2 (kg)', 'Masse M1 + M2 (kg)']);
  const table = live.find((n) => n.role.value === 'table');
  assert.match(table.description.value, /^Chaque opération est arrondie/);
  // A data cell, read with its row's and column's headers by a reader.
  const cells = live.filter((n) => n.role.value === 'cell').map((n) => n.name.value);
  assert.equal(cells.length, 33);
  const text = (n) => (n.role.value === 'StaticText' ? n.name.value
    : (n.childIds || []).map((c) => text(byId.get(c)) || '').join(''));
  const note = live.find((n) => n.role.value === 'note');
  assert.equal(text(note), NOTES[2][1]);
  assert.deepEqual(named('button').filter((n) => /CSV/.test(n)), ['Télécharger (CSV)']);
});

test('what the lab shows, at 1366 × 768 and on an upright phone', async () => {
  // After the design run, its residues the widest numbers; and before a Start with a note.
  for (const [name, viewport, query, ticks] of [
    ['lab-laptop', { width: 1366, height: 768 }, '', 98],
    ['lab-phone', { width: 390, height: 844 }, '', 98],
    ['lab-phone-note', { width: 390, height: 844 }, '?m1=0', 0]]) {
    const page = await ctx.open({ viewport, url: ctx.url + query });
    if (ticks) {
      await page.click('#btnStart');
      await step(page, ticks);
    }
    await lab(page);
    await leaveScreenshot(page, name, { fullPage: true });
    // The table stays within the page's width (a narrower screen scrolls it in its own box).
    const overflow = await page.evaluate(() => document.documentElement.scrollWidth - innerWidth);
    assert.ok(overflow <= 0, `${name}: the page is ${overflow} px wider than the screen`);
    await page.close();
    ctx.page = null;
  }
});
