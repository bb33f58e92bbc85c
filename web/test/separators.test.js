// Separators beyond one byte, and those the page refuses: the fields written and read with the
// separator of the address's language through a whole run, and the boxes quoting it.
'use strict';

const { test } = require('node:test');
const assert = require('node:assert/strict');
const { usePage } = require('./fixture');
const { snapshot, paste, step, answerBoxes, settle } = require('./window');

const ctx = usePage();
const SEP = '\u066B';  // the Arabic decimal separator, two bytes in UTF-8

// Arabic in Egypt writes its decimals with U+066B in both engines (with Arabic-Indic digits too,
// which the page does not take: only the separator); Pashto in Afghanistan in Firefox, while
// Chromium, which lacks Pashto's data, writes "." for it.
for (const lang of ['ps-AF', 'ar-EG']) {
  test(`?lang=${lang}: a whole run read and written with its two-byte separator`, async (t) => {
    const page = await ctx.open({ url: `${ctx.url}?lang=${lang}` });
    const browserSeparator = await page.evaluate((l) => new Intl.NumberFormat(l)
      .formatToParts(1.5).find((p) => p.type === 'decimal').value, lang);
    if (lang === 'ps-AF' && browserSeparator === '.') {
      t.skip('this browser writes "." for Pashto');
      return;
    }
    assert.equal(browserSeparator, SEP);
    const boxes = await answerBoxes(page);
    await page.click('#btnStart');  // the design's "0,1" is no number with that separator
    await settle(page);
    await paste(page, 'edtV1', `0${SEP}1${SEP}`);
    await page.click('#btnStart');
    await settle(page);
    assert.deepEqual((await boxes()).map((b) => b.text), [
      "'0,1' is not a valid floating point value.",
      `'0${SEP}1${SEP}' is not a valid floating point value.`,
    ]);
    assert.equal((await snapshot(page)).run, 'Idle');

    await paste(page, 'edtV1', `0${SEP}1`);
    await paste(page, 'edtV2', `-0${SEP}03`);
    await page.click('#btnStart');
    await step(page);
    let s = await snapshot(page);
    assert.deepEqual([s.run, s.X1, s.X2], ['Running', `1${SEP}1`, `4${SEP}97`]);
    await step(page, 23);
    s = await snapshot(page);
    assert.deepEqual([s.V1, s.V2], [`-0${SEP}06`, `0${SEP}07`]);
    await step(page, 98 - 24);
    s = await snapshot(page);
    assert.deepEqual([s.run, s.X1, s.X2], ['Ended', `-1${SEP}04`, `9${SEP}46000000000002`]);
    // The pictures stand where the texts say: ball 2 past the right edge, 946 pixels in.
    assert.equal(s.ball2[0], 946);
    await page.click('#btnReset');
    s = await snapshot(page);
    assert.deepEqual([s.X1, s.V1, s.X2, s.V2], ['1', `0${SEP}1`, '5', `-0${SEP}03`]);
    assert.deepEqual((await boxes()).map((b) => b.text).slice(2), [], 'no box after the first two');
  });
}

// A browser whose separator for a language is a character that a number text already uses
// (taken here from a language whose formatting is replaced): the page reads and writes with ".",
// as for a language with no separator, never "111" for 1.1.
test('a separator that is part of the number texts is taken as "."', async () => {
  for (const sep of ['1', '-', 'E', 'e', ' ', '\u0085']) {
    const page = await ctx.open({ url: `${ctx.url}?lang=fr-FR` });
    await page.evaluate((s) => {
      const format = Intl.NumberFormat.prototype.formatToParts;
      Intl.NumberFormat.prototype.formatToParts = function (n) {
        const parts = format.call(this, n);
        if (this.resolvedOptions().locale.startsWith('de')) {
          for (const p of parts) if (p.type === 'decimal') p.value = s;
        }
        return parts;
      };
      history.replaceState(null, '', '?lang=de-DE');
      window.dispatchEvent(new Event('languagechange'));
    }, sep);
    const boxes = await answerBoxes(page);
    await paste(page, 'edtV1', '0.1');
    await paste(page, 'edtV2', '-0.03');
    await page.click('#btnStart');
    await step(page);
    await settle(page);
    const s = await snapshot(page);
    const name = JSON.stringify(sep);
    assert.deepEqual([s.run, s.X1, s.X2], ['Running', '1.1', '4.97'], name);
    assert.deepEqual(await boxes(), [], name);
    await page.close();
    ctx.page = null;
  }
});
