// The run control that cannot be had: a server (or a captive portal, with no worker yet to keep
// the right bytes) that answers korvane.js with an error. The window must not look usable.
'use strict';

const { test } = require('node:test');
const assert = require('node:assert/strict');
const { usePage } = require('./fixture');
const { serve } = require('./harness');

const ctx = usePage();

const answers = [
  { name: 'a 404', answer: (res) => res.writeHead(404).end() },
  { name: 'a 503 with a page', answer: (res) => res.writeHead(503, { 'Content-Type': 'text/html' }).end('<p>Plus tard</p>') },
  { name: 'a dropped connection', answer: (res) => res.destroy() },
];

for (const { name, answer } of answers) {
  test(`korvane.js answered with ${name}: the page says so and Start and Reset are disabled`, async (t) => {
    const server = await serve(undefined, (file, req, res) => {
      if (file !== '/korvane.js') return false;
      answer(res);
      return true;
    });
    t.after(() => server.close());
    const page = await ctx.browser.newPage();
    ctx.page = page;
    await page.goto(server.url, { waitUntil: 'load' });
    await page.waitForSelector('#notLoaded:not([hidden])');
    assert.deepEqual(await page.evaluate(() => ({
      text: document.getElementById('notLoaded').textContent,
      role: document.getElementById('notLoaded').getAttribute('role'),
      disabled: ['btnStart', 'btnReset'].map((id) => document.getElementById(id).disabled),
      others: ['noWasm', 'stopped'].map((id) => document.getElementById(id).hidden),
    })), {
      text: 'Korvane n’a pas pu charger son calcul du mouvement : vérifiez la connexion, puis rechargez la page.',
      role: 'alert',
      disabled: [true, true],
      others: [true, true],
    });
  });
}
