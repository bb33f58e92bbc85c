// The plain page's folder, made from the built page's at benchmark time so that the two never
// drift apart: the same index.html, style sheet, pictures, fonts and icons, only the scripts
// differ. The page's own scripts go (the WebAssembly and its glue, the check for WebAssembly,
// the manifest and service worker of the installable page) except fit.js, the plain script that
// scales the window and draws its corner handle; reference.js runs the window in their place.
'use strict';

const fs = require('node:fs');
const os = require('node:os');
const path = require('node:path');

const KEPT_SCRIPT = 'fit.js';
const isScript = (name) => /\.(m?js|wasm)$/.test(name) || name.endsWith('.webmanifest');

// The markup with its script elements replaced: fit.js stays where it is, reference.js follows.
function referenceMarkup(html) {
  let found = 0;
  const bare = html.replace(/<script\b[^>]*\bsrc="([^"]*)"[^>]*><\/script>\n?/g, (tag, src) => {
    found++;
    return src === KEPT_SCRIPT ? tag : '';
  });
  if (!found || !bare.includes('</body>')) throw new Error('index.html: no script elements or no </body>');
  return bare.replace('</body>', '<script src="reference.js"></script>\n</body>');
}

// Writes the plain page's folder into a new temporary folder and returns its path.
function makeReferenceSite(siteDir) {
  const out = fs.mkdtempSync(path.join(os.tmpdir(), 'korvane-reference-'));
  fs.cpSync(siteDir, out, {
    recursive: true,
    filter: (from) => {
      const name = path.basename(from);
      return fs.statSync(from).isDirectory() || name === KEPT_SCRIPT || !isScript(name);
    },
  });
  const index = path.join(out, 'index.html');
  fs.writeFileSync(index, referenceMarkup(fs.readFileSync(index, 'utf8')));
  fs.copyFileSync(path.join(__dirname, 'reference.js'), path.join(out, 'reference.js'));
  return out;
}

module.exports = { makeReferenceSite };
