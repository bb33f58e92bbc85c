// The built page in a headless browser: Debian's Chromium, or Debian's Firefox ESR over WebDriver
// BiDi when KORVANE_BROWSER=firefox; a fresh profile, no network of its own, and the page served
// from the build's site folder by a small static server on 127.0.0.1.
'use strict';

const fs = require('node:fs');
const http = require('node:http');
const os = require('node:os');
const path = require('node:path');
const puppeteer = require('puppeteer-core');

const siteDir = process.env.KORVANE_SITE || path.resolve(__dirname, '../../build-web/site');
const engine = process.env.KORVANE_BROWSER || 'chromium';
const types = {
  '.html': 'text/html; charset=utf-8', '.js': 'text/javascript', '.css': 'text/css',
  '.png': 'image/png', '.woff2': 'font/woff2', '.txt': 'text/plain; charset=utf-8',
  '.svg': 'image/svg+xml', '.webmanifest': 'application/manifest+json',
};

// Serves a folder, siteDir unless told; resolves to { url, close }. Closing drops every
// connection at once, as a network gone would. It takes an address as long as a browser sends.
// intercept(name, req, res), where given, may answer a request itself (a fault of the network or
// the server) and then returns true.
function serve(dir = siteDir, intercept = null) {
  const server = http.createServer({ maxHeaderSize: 4 << 20 }, (req, res) => {
    const name = decodeURIComponent(new URL(req.url, 'http://x').pathname);
    if (intercept && intercept(name, req, res)) return;
    const file = path.join(dir, name === '/' ? 'index.html' : name);
    if (!file.startsWith(dir) || !fs.existsSync(file) || fs.statSync(file).isDirectory()) {
      res.writeHead(404).end();
      return;
    }
    res.writeHead(200, { 'Content-Type': types[path.extname(file)] || 'application/octet-stream' });
    fs.createReadStream(file).pipe(res);
  });
  return new Promise((resolve) => server.listen(0, '127.0.0.1', () => resolve({
    url: `http://127.0.0.1:${server.address().port}/`,
    close: () => new Promise((done) => {
      server.close(done);
      server.closeAllConnections();
    }),
  })));
}

// Firefox: its own profile from puppeteer; prefs set there (Chromium's flags do not apply). Its
// headless screen is 1366 x 768 unless screen gives another (Chromium's is each page's emulation).
async function launchFirefox({ lang, prefs, screen }) {
  const browser = await puppeteer.launch({
    browser: 'firefox',
    executablePath: process.env.KORVANE_FIREFOX || '/usr/bin/firefox-esr',
    headless: true,
    extraPrefsFirefox: {
      'intl.accept_languages': lang, 'intl.locale.requested': lang,
      // Addresses of Chromium's longest (2 MB) and more, where Firefox would stop at 1 MB.
      'network.standard-url.max-length': 4 * 1024 * 1024, ...prefs,
    },
    ...(screen && { env: {
      ...process.env,
      MOZ_HEADLESS_WIDTH: String(screen.width),
      MOZ_HEADLESS_HEIGHT: String(screen.height),
    } }),
  });
  return { browser, close: () => browser.close() };
}

async function launch({ lang = 'fr-FR', prefs = {}, screen } = {}) {
  if (engine === 'firefox') return launchFirefox({ lang, prefs, screen });
  const profile = fs.mkdtempSync(path.join(os.tmpdir(), 'korvane-chromium-'));
  const args = [
    '--headless', '--disable-gpu', '--no-first-run', '--disable-background-networking',
    '--disable-component-update', '--disable-sync', `--user-data-dir=${profile}`,
    `--lang=${lang}`, '--window-size=900,500', '--font-render-hinting=none',
  ];
  // Chromium refuses to start as root with its sandbox on; as any other user it keeps it.
  if (process.getuid?.() === 0) args.push('--no-sandbox');
  const browser = await puppeteer.launch({
    executablePath: process.env.KORVANE_CHROMIUM || '/usr/bin/chromium',
    headless: true,
    args,
    env: { ...process.env, LANGUAGE: lang.replace('-', '_') },
  });
  const close = async () => {
    await browser.close();
    fs.rmSync(profile, { recursive: true, force: true });
  };
  return { browser, close };
}

// A page open on the window, the timer stepped by hand unless realTimer, the browser's
// language lang (headless Chromium keeps en-US whatever its flags say), in a viewport of 900 x 500
// unless told. With wait false it returns once the page has loaded (or reached waitUntil, a
// puppeteer navigation event), before the window is ready
// (a box may be open then). Where requests is given, the address of every request the page makes
// from the first is added to it.
async function openWindow(browser, url, {
  realTimer = false, lang = 'fr-FR', wait = true, viewport = { width: 900, height: 500 },
  requests = null, waitUntil = 'load',
} = {}) {
  const page = await browser.newPage();
  if (requests) page.on('request', (r) => requests.push(r.url()));
  await page.evaluateOnNewDocument((l) => {
    Object.defineProperty(navigator, 'language', { get: () => l, configurable: true });
    Object.defineProperty(navigator, 'languages', { get: () => [l], configurable: true });
  }, lang);
  await page.setViewport(viewport);
  await page.goto(url, { waitUntil });
  if (!wait) return page;
  await page.evaluate(() => window.korvane.ready);
  if (!realTimer) await page.evaluate(() => window.korvane.manualTimer(true));
  return page;
}

// A screenshot of the page (options as puppeteer's), also left in KORVANE_SCREENSHOT_DIR if set:
// page-<name>.png, or page.png without a name, with the engine first unless it is Chromium.
function leaveScreenshot(page, name, options = {}) {
  const dir = process.env.KORVANE_SCREENSHOT_DIR;
  const file = `${engine === 'chromium' ? '' : `${engine}-`}page${name ? `-${name}` : ''}.png`;
  return page.screenshot({ ...options, ...(dir && { path: path.join(dir, file) }) });
}

module.exports = { siteDir, engine, serve, launch, openWindow, leaveScreenshot };
