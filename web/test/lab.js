// Reading and driving the lab around the page's window, for the lab's tests.
'use strict';

// The key that leaves the window for the lab and back (control/lab_keyboard.h).
async function labKey(page) {
  await page.keyboard.down('Alt');
  await page.keyboard.press('KeyL');
  await page.keyboard.up('Alt');
}

// The lab as Chromium's accessibility tree gives it: the landmark's name, and each control a
// reader can reach in it, in reading order (role and name), with the focused one marked.
async function labTree(page) {
  const cdp = await page.target().createCDPSession();
  const { nodes } = await cdp.send('Accessibility.getFullAXTree');
  await cdp.detach();
  const byId = new Map(nodes.map((n) => [n.nodeId, n]));
  const prop = (n, name) => (n.properties || []).find((p) => p.name === name)?.value.value;
  let main = null;
  const controls = [];
  const walk = (n, inLab) => {
    if (!n) return;
    const role = n.role && n.role.value;
    const here = inLab || (role === 'main' && n.name && n.name.value === 'Laboratoire');
    if (here && !inLab) main = n.name.value;
    if (here && !n.ignored && ['button', 'radio', 'link', 'textbox', 'checkbox', 'combobox'].includes(role)) {
      controls.push({ role, name: n.name ? n.name.value : '', focused: !!prop(n, 'focused'),
        disabled: !!prop(n, 'disabled'), pressed: prop(n, 'pressed'), checked: prop(n, 'checked') });
    }
    (n.childIds || []).forEach((c) => walk(byId.get(c), here));
  };
  walk(nodes[0], false);
  return { main, controls };
}

// Where the window, the lab and each notice shown stand on the screen, and the page's scroll.
function frame(page) {
  return page.evaluate(() => {
    const box = (e) => {
      const r = e.getBoundingClientRect();
      return { left: r.left, top: r.top, right: r.right, bottom: r.bottom, width: r.width, height: r.height };
    };
    const root = document.documentElement;
    return {
      client: box(document.getElementById('frmMain')),
      lab: document.getElementById('lab').getClientRects().length ? box(document.getElementById('lab')) : null,
      notices: [...document.querySelectorAll('.notice')].filter((n) => n.getClientRects().length)
        .map((n) => ({ id: n.id, ...box(n) })),
      place: root.dataset.lab || '',
      screen: { width: root.clientWidth, height: innerHeight },
      scroll: { width: root.scrollWidth, height: root.scrollHeight },
    };
  });
}

const overlap = (a, b) => a.left < b.right && b.left < a.right && a.top < b.bottom && b.top < a.bottom;

// A page on the window, prepared by a script that runs before the page's own (page.evaluate's
// function and argument), its timer stepped by hand.
async function openPrepared(ctx, prepare, arg, { url = ctx.url, viewport = { width: 1366, height: 768 } } = {}) {
  const page = await ctx.browser.newPage();
  ctx.page = page;
  await page.evaluateOnNewDocument(prepare, arg);
  await page.setViewport(viewport);
  await page.goto(url, { waitUntil: 'load' });
  await page.evaluate(() => window.korvane.ready);
  await page.evaluate(() => window.korvane.manualTimer(true));
  return page;
}

module.exports = { labKey, labTree, frame, overlap, openPrepared };
