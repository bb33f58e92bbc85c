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

// The site's files as its build lists them in the service worker, the worker itself too, so
// that a file an earlier build left in the folder counts for neither page; every file of the
// folder where there is no worker.
// A list of files the build wrote into the worker (pattern: its JSON array in the first group);
// null where there is no worker.
function workerList(siteDir, pattern) {
  const worker = path.join(siteDir, 'sw.js');
  const listed = fs.existsSync(worker) && pattern.exec(fs.readFileSync(worker, 'utf8'));
  return listed ? JSON.parse(listed[1]) : null;
}
function siteFiles(siteDir) {
  const listed = workerList(siteDir, /const files = (\[[^\]]*\]);/);
  if (listed) return [...listed, 'sw.js'];
  const walk = (d) => fs.readdirSync(path.join(siteDir, d), { withFileTypes: true })
    .flatMap((e) => (e.isDirectory() ? walk(path.join(d, e.name)) : [path.join(d, e.name)]));
  return walk('');
}
// The files a visit loads only for a text that needs them (the rest of each font face): the
// worker keeps them once fetched.
function laterFiles(siteDir) {
  return workerList(siteDir, /const later = new Set\((\[[^\]]*\])/) || [];
}
const isScript = (name) => /\.(m?js|wasm)$/.test(name) || name.endsWith('.webmanifest');

// The markup with its script elements replaced: fit.js stays where it is, reference.js follows.
function referenceMarkup(html) {
  let found = 0;
  const bare = html.replace(/<script\b[^>]*\bsrc="([^"]*)"[^>]*><\/script>\n?/g, (tag, src) => {
    found++;
    return src === KEPT_SCRIPT ? tag : '';
  });
  if (!found || !bare.includes('</body>')) throw new Error('index.html: no script elements or no </body>');
  // Nor the early fetch of the WebAssembly, with the comment that says why.
  const alone = bare.replace(/(<!--[^>]*-->\n)?<link rel="preload"[^>]*>\n?/g, '');
  return alone.replace('</body>', '<script src="reference.js"></script>\n</body>');
}

// Writes the plain page's folder into a new temporary folder and returns its path.
function makeReferenceSite(siteDir) {
  const out = fs.mkdtempSync(path.join(os.tmpdir(), 'korvane-reference-'));
  for (const name of [...siteFiles(siteDir), ...laterFiles(siteDir)]) {
    if (name !== KEPT_SCRIPT && isScript(path.basename(name))) continue;
    fs.mkdirSync(path.dirname(path.join(out, name)), { recursive: true });
    fs.copyFileSync(path.join(siteDir, name), path.join(out, name));
  }
  const index = path.join(out, 'index.html');
  fs.writeFileSync(index, referenceMarkup(fs.readFileSync(index, 'utf8')));
  fs.copyFileSync(path.join(__dirname, 'reference.js'), path.join(out, 'reference.js'));
  return out;
}

module.exports = { makeReferenceSite, siteFiles, laterFiles };
