// The address's values as the browser itself reads them: each field opens with exactly what
// URLSearchParams gives for its parameter, whatever bytes the escapes make.
'use strict';

const { test } = require('node:test');
const assert = require('node:assert/strict');
const { usePage } = require('./fixture');
const { snapshot, step, answerBoxes, settle } = require('./window');

const ctx = usePage();

// The fields whose bad text waits for Start: a position's would open a box as the page opens.
const FIELDS = ['m1', 'v1', 'm2', 'v2'];

// Opens the page with these values, one per field, and returns for each its field's text and
// what URLSearchParams reads in the same page, as a text field of the browser holds it (without
// line breaks: "%0A" gives none).
async function openWith(values) {
  const query = values.map((v, i) => `${FIELDS[i]}=${v}`).join('&');
  const page = await ctx.open({ url: `${ctx.url}?${query}` });
  const read = await page.evaluate((names) => {
    const params = new URLSearchParams(location.search);
    const held = (text) => Object.assign(document.createElement('input'), { value: text }).value;
    const field = (n) => document.getElementById('edt' + n.toUpperCase()).value;
    return names.map((n) => [field(n), held(params.get(n))]);
  }, FIELDS.slice(0, values.length));
  await page.close();
  ctx.page = null;
  return read;
}

function printable(text) {
  return JSON.stringify(text).replace(/[\u0080-\uffff]/g, (c) => `\\u${c.charCodeAt(0).toString(16)}`);
}

test('a value reads as URLSearchParams reads it: one U+FFFD for each ill-formed part, a NUL kept', async () => {
  const R = '\uFFFD';
  const cases = [
    ['%FF', R], ['%C3', R], ['%E2%82', R], ['%C0%AF', R + R], ['%ED%A0%80', R + R + R],
    ['%F4%90%80%80', R.repeat(4)], ['%F5%80', R + R], ['%C3(', R + '('],
    ['0123456789abcdef%C3', '0123456789abcdef' + R], ['%F0%9F%98', R],
    ['a%00b', 'a\u0000b'], ['%00', '\u0000'], ['%C3%A9+%e2%82%ac', '\u00e9 \u20ac'],
    ['%F0%9F%98%80', '\u{1F600}'], ['%EF%BB%BF1', '\uFEFF1'],  // a byte order mark is kept
    ['%', '%'], ['%4', '%4'], ['%zz%4a%4A', '%zzJJ'],
  ];
  for (let i = 0; i < cases.length; i += FIELDS.length) {
    const group = cases.slice(i, i + FIELDS.length);
    const read = await openWith(group.map(([value]) => value));
    group.forEach(([value, expected], k) => {
      assert.equal(printable(read[k][0]), printable(read[k][1]), value);
      assert.equal(printable(read[k][0]), printable(expected), value);
    });
  }
});

// Each byte alone between dots and at the value's end, where a reading past the value would
// show; four bytes to a field, so that every value stays short.
test('every escape, in either case of its hex digits, reads as URLSearchParams reads it', async () => {
  const escapes = [];
  for (const upper of [false, true]) {
    for (let b = 0; b < 256; b++) {
      const hex = b.toString(16).padStart(2, '0');
      escapes.push('%' + (upper ? hex.toUpperCase() : hex));
    }
  }
  const perField = 4;
  const perPage = perField * FIELDS.length;
  for (let i = 0; i < escapes.length; i += perPage) {
    const values = [];
    for (let k = i; k < i + perPage; k += perField) values.push(escapes.slice(k, k + perField).join('.'));
    const read = await openWith(values);
    values.forEach((value, k) => assert.equal(printable(read[k][0]), printable(read[k][1]), value));
  }
});

test('the 64 characters are those decoding gives, and a NUL is read and shown as typed', async () => {
  // 64 bytes that are each a U+FFFD fill V2; 5,000 of them are a value too long for X2.
  const query = `?v2=${'%80'.repeat(64)}&x2=${'%80'.repeat(5000)}&v1=a%00b`;
  const page = await ctx.open({ url: ctx.url + query });
  const opened = await snapshot(page);
  assert.deepEqual([opened.V2, opened.X2], ['\uFFFD'.repeat(64), '5']);
  // The C++ reads the whole text, NUL and all, and so does the box that shows it.
  const boxes = await answerBoxes(page);
  await page.click('#btnStart');
  await settle(page);
  await page.evaluate(() => {
    const f = document.getElementById('edtV1');
    f.value = 'c\u0000d';
    f.dispatchEvent(new Event('input'));
  });
  await page.click('#btnStart');
  await settle(page);
  assert.deepEqual((await boxes()).map((b) => printable(b.text)), [
    printable("'a\u0000b' is not a valid floating point value."),
    printable("'c\u0000d' is not a valid floating point value."),
  ]);
});

test('a language tag holding a NUL is no language: numbers are read as French', async () => {
  // The browser's language writes "0.1": French reads the design's "0,1" and runs.
  const page = await ctx.open({ lang: 'en-US', url: `${ctx.url}?lang=en%00` });
  const boxes = await answerBoxes(page);
  await page.click('#btnStart');
  await step(page);
  await settle(page);
  const s = await snapshot(page);
  assert.deepEqual([s.run, s.X1], ['Running', '1,1']);
  assert.deepEqual(await boxes(), []);
});
