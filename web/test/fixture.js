// One static server and one browser per test file; a fresh page on the window per test.
'use strict';

const { before, after, afterEach } = require('node:test');
const { serve, launch, openWindow } = require('./harness');

// options: each page's (openWindow's); launchOptions: the browser's (launch's).
function usePage(options = {}, launchOptions = {}) {
  const ctx = {};
  let server, browser;
  before(async () => {
    server = await serve();
    browser = await launch(launchOptions);
    ctx.url = server.url;
    ctx.browser = browser.browser;
  });
  after(async () => {
    await browser.close();
    await server.close();
  });
  ctx.open = async (more = {}) => {
    const { url = ctx.url, ...rest } = more;
    ctx.page = await openWindow(ctx.browser, url, { ...options, ...rest });
    return ctx.page;
  };
  afterEach(async () => {
    if (ctx.page) await ctx.page.close();
    ctx.page = null;
  });
  return ctx;
}

module.exports = { usePage };
