// Figures as bench/window/side_by_side.py prints them: a median with its spread, and for a
// side-by-side measure the median of the per-pair ratios (page / plain page) with the lowest and
// highest pair, so that a slow spell of the machine, which hits both sides of a pair, cancels.
'use strict';

const fs = require('node:fs');
const path = require('node:path');
const zlib = require('node:zlib');

const median = (xs) => {
  const s = [...xs].sort((a, b) => a - b);
  const m = Math.floor(s.length / 2);
  return s.length % 2 ? s[m] : (s[m - 1] + s[m]) / 2;
};

// "12.3 [11.0..14.2] unit"
function spread(xs, unit = '', digits = 1) {
  const f = (x) => x.toFixed(digits);
  return `${f(median(xs))} [${f(Math.min(...xs))}..${f(Math.max(...xs))}]${unit ? ` ${unit}` : ''}`;
}

// A measure: each side's median and spread, then, against each plain page, the ratio of each
// pair and the pairs themselves (page / plain page, in the order they ran). bySide: the values
// of each side, the page first.
function side(name, bySide, unit, digits = 1) {
  const [[, page], ...plains] = Object.entries(bySide);
  console.log(`  ${name}: ${Object.entries(bySide).map(([n, xs]) => `${n} ${spread(xs, unit, digits)}`).join(', ')}`);
  for (const [n, plain] of plains) {
    const ratios = page.map((p, i) => p / plain[i]);
    console.log(`    page / ${n}: ${spread(ratios, '', 2)} (${ratios.length} pairs); ` +
      `pairs ${page.map((p, i) => `${p.toFixed(digits)}/${plain[i].toFixed(digits)}`).join(' ')}`);
  }
}

// The files of a folder (names relative to it), with their sizes raw and gzipped (level 9, as
// a server would send them precompressed).
function filesOf(dir, names) {
  return names.map((name) => {
    const bytes = fs.readFileSync(path.join(dir, name));
    return { name, raw: bytes.length, gzip: zlib.gzipSync(bytes, { level: 9 }).length };
  });
}

// A font face, as opposed to the fonts' licence notice beside them.
const isFont = (name) => /\.(ttf|otf|woff2?)$/.test(name);

const kb = (n) => `${(n / 1024).toFixed(1)} KB`;

module.exports = { median, spread, side, filesOf, isFont, kb };
