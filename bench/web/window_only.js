// The page without its lab, for the lab's cost: the same built folder with the lab's markup
// (<main id="lab">) and its script (lab.js) taken out of index.html, and without the service
// worker, whose list of hashes the changed index.html no longer matches (its install would fail
// over and over). The WebAssembly is the same, so a tick costs the same on both.
'use strict';

const fs = require('node:fs');
const os = require('node:os');
const path = require('node:path');
const { siteFiles, laterFiles } = require('./reference/site');

function windowOnlyMarkup(html) {
  const bare = html
    .replace(/(<!--[^>]*-->\n)?<main id="lab"[\s\S]*?<\/main>\n/, '')
    .replace(/(<!--[^>]*-->\n)?<script src="lab\.js"><\/script>\n/, '');
  if (bare.includes('id="lab"') || bare.includes('lab.js')) throw new Error('index.html: the lab is still in it');
  return bare;
}

// Writes the folder into a new temporary folder and returns its path.
function makeWindowOnlySite(siteDir) {
  const out = fs.mkdtempSync(path.join(os.tmpdir(), 'korvane-window-only-'));
  for (const name of [...siteFiles(siteDir), ...laterFiles(siteDir)]) {
    if (name === 'sw.js' || name === 'lab.js') continue;
    fs.mkdirSync(path.dirname(path.join(out, name)), { recursive: true });
    fs.copyFileSync(path.join(siteDir, name), path.join(out, name));
  }
  const index = path.join(out, 'index.html');
  fs.writeFileSync(index, windowOnlyMarkup(fs.readFileSync(index, 'utf8')));
  return out;
}

module.exports = { makeWindowOnlySite };
