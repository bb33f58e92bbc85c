// The built site copied to a folder a test may change, served by a server whose network a test
// may cut or whose answers it may spoil; and the first visit that installs the page's worker.
'use strict';

const fs = require('node:fs');
const os = require('node:os');
const path = require('node:path');
const assert = require('node:assert/strict');
const { siteDir, serve } = require('./harness');

// Both the folder and the server gone after the test t. faults.offline drops every connection
// as it comes (the network gone, the server's port kept for its return); faults.answers maps a
// path ("/korvane.js") to what answers it instead of the file: (res) => void.
async function serveCopy(t) {
  const dir = fs.mkdtempSync(path.join(os.tmpdir(), 'korvane-site-'));
  fs.cpSync(siteDir, dir, { recursive: true });
  const faults = { offline: false, answers: new Map() };
  const server = await serve(dir, (name, req, res) => {
    if (faults.offline) {
      req.socket.destroy();
      return true;
    }
    const answer = faults.answers.get(name);
    if (answer) answer(res);
    return !!answer;
  });
  let open = true;
  const close = () => { open = false; return server.close(); };
  t.after(async () => {
    if (open) await close();
    fs.rmSync(dir, { recursive: true, force: true });
  });
  return { dir, url: server.url, close, faults };
}

// Whether the page's worker took the page within 10 s.
function controlled(page) {
  return page.evaluate(() => Promise.race([
    navigator.serviceWorker.ready.then(() => navigator.serviceWorker.controller || new Promise(
      (r) => navigator.serviceWorker.addEventListener('controllerchange', r, { once: true }))),
    new Promise((r) => setTimeout(r, 10000)),
  ]).then((done) => !!done));
}

// The first visit, until the worker has kept the files and controls the page.
async function firstVisit(ctx, url) {
  const page = await ctx.open({ url });
  assert.ok(await controlled(page), 'no service worker took the page in 10 s');
  return page;
}

module.exports = { serveCopy, controlled, firstVisit };
