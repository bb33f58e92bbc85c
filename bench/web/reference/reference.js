// The plain page's whole run, in ordinary JavaScript doubles: the yardstick the WebAssembly page
// is measured against (bench/web/measure.js). It does the DOM work the page does on a run, and
// no more: each tick writes the two positions, and the velocities after an impact, into the
// fields, moves a picture only when its column changed, and tells the live region of the start,
// the impact and the end. It reads back only the texts it wrote (the pictures are placed from
// them, as on the page) and forces no layout. Texts have 15
// significant digits and a decimal comma; they match the page's on the design run, not on every
// run (the page works in extended precision). No error boxes, no keys: a benchmark needs neither.
'use strict';

(function () {
  const $ = (id) => document.getElementById(id);
  const client = $('frmMain');
  const start = $('btnStart');
  const reset = $('btnReset');
  const balls = [$('imgB1'), $('imgB2')];
  const announcer = $('announcer');
  const field = { X1: $('edtX1'), M1: $('edtM1'), V1: $('edtV1'), X2: $('edtX2'), M2: $('edtM2'), V2: $('edtV2') };

  const PICTURE = 100;  // the pictures' width and height, and pixels per metre
  const text = (v) => {
    if (v === 0) return '0';
    const t = v.toPrecision(15);
    if (t.includes('e')) return t.replace(/\.?0*e\+?/, 'E').replace('.', ',');
    return (t.includes('.') ? t.replace(/0+$/, '').replace(/\.$/, '') : t).replace('.', ',');
  };
  const read = (t) => Number(t.trim().replace(',', '.'));
  const announce = (t) => announcer.replaceChildren(document.createTextNode(t));

  // A picture moves as the page moves it, by a transform from the client area's corner; with
  // ?move=offsets by its left and top instead, as the page did before (a layout each move).
  const byOffsets = new URLSearchParams(location.search).get('move') === 'offsets';
  // With ?texts=kept a tick leaves the positions' fields as they are, and does all the rest: what
  // the fields' texts cost the renderer, which no page can spare while it shows them.
  const writesPositions = new URLSearchParams(location.search).get('texts') !== 'kept';
  const markupPlace = (b) => {
    const moved = /translate\((-?\d+)px, (-?\d+)px\)/.exec(b.style.transform);
    return moved ? [Number(moved[1]), Number(moved[2])] : [parseInt(b.style.left, 10), parseInt(b.style.top, 10)];
  };
  const show = byOffsets
    ? (b, left, top) => {
      b.style.left = left + 'px';
      b.style.top = top + 'px';
    }
    : (b, left, top) => { b.style.transform = `translate(${left}px, ${top}px)`; };

  // What the page shows, kept here so that a tick writes only what changed.
  const shown = { left: [], top: [] };
  balls.forEach((b, i) => {
    [shown.left[i], shown.top[i]] = markupPlace(b);
    if (byOffsets) {
      b.style.transform = 'none';
      show(b, shown.left[i], shown.top[i]);
    }
  });
  function place(i, left, top) {
    if (left === shown.left[i] && top === shown.top[i]) return;
    shown.left[i] = left;
    shown.top[i] = top;
    show(balls[i], left, top);
  }
  // The client area's size as the markup gives it until its resize observer reports.
  let width = parseInt(client.style.width, 10), height = parseInt(client.style.height, 10);
  const columnOf = (t) => Math.round(read(t) * PICTURE);
  function placeAt(x1, x2) {
    place(0, columnOf(x1), shown.top[0]);
    place(1, columnOf(x2), shown.top[1]);
  }
  const placeFromTexts = () => placeAt(field.X1.value, field.X2.value);
  function placeOnBottomEdge() {
    place(0, shown.left[0], height - PICTURE);
    place(1, shown.left[1], height - PICTURE);
  }
  function setText(f, t) {
    if (f.value !== t) f.value = t;
  }
  function setEnabled(button, on) {
    if (!on && document.activeElement === button) client.focus();
    button.disabled = !on;
  }
  // The run's state is written as the page's C++ writes it (data-run), for the tests' snapshot.
  const caption = (running) => {
    start.dataset.caption = running ? '&Stop' : '&Start';
    start.innerHTML = running ? '<u>S</u>top' : '<u>S</u>tart';
    client.dataset.run = running ? 'Running' : start.disabled ? 'Ended' : 'Paused';
  };

  let s = null;  // the run: positions, velocities, masses, and the values of its start
  let interval = 0;
  let delivered = 0;

  function pause() {
    clearInterval(interval);
    interval = 0;
    caption(false);
    setEnabled(reset, true);
  }

  function tick() {
    delivered++;
    s.X1 += s.V1;
    s.X2 += s.V2;
    if (1 + s.X1 >= s.X2) {  // the left ball's right edge, width / 100 metres, against X2
      const e = s.M1 / s.M2, a = s.V1, c = s.V2;
      s.V1 = (2 * c + (e - 1) * a) / (e + 1);
      s.V2 = (2 * e * a + (1 - e) * c) / (e + 1);
      setText(field.V1, text(s.V1));
      setText(field.V2, text(s.V2));
      announce(`Choc : V1 = ${field.V1.value} m/s, V2 = ${field.V2.value} m/s.`);
    }
    const x1 = text(s.X1), x2 = text(s.X2);
    if (writesPositions) {
      setText(field.X1, x1);
      setText(field.X2, x2);
    }
    placeAt(x1, x2);
    const out = (left) => left > width || left + PICTURE < 0;
    if (out(shown.left[0]) && out(shown.left[1])) {
      setEnabled(start, false);
      pause();
      announce(`Simulation terminée : X1 = ${field.X1.value} m, X2 = ${field.X2.value} m.`);
    }
  }

  start.addEventListener('click', () => {
    if (interval) {
      pause();
      announce('Simulation en pause.');
      return;
    }
    const v = Object.fromEntries(Object.entries(field).map(([k, f]) => [k, read(f.value)]));
    s = { ...v, start: v };
    interval = setInterval(tick, 10);
    caption(true);
    setEnabled(reset, false);
    announce('Simulation lancée.');
  });
  reset.addEventListener('click', () => {
    for (const k of ['V1', 'V2', 'X1', 'X2']) setText(field[k], text(s.start[k]));
    s = { ...s, ...s.start };
    placeFromTexts();
    setEnabled(start, true);
  });
  field.X1.addEventListener('input', placeFromTexts);
  field.X2.addEventListener('input', placeFromTexts);
  new ResizeObserver(() => {
    width = client.clientWidth;
    height = client.clientHeight;
    placeOnBottomEdge();
  }).observe(client);

  // The window opens as the page's does: the pictures where the markup puts them, the focus in X1.
  placeFromTexts();
  field.X1.focus();
  field.X1.select();

  // The page's hooks for benchmarks, under the same names.
  window.korvane = {
    ready: new Promise((resolve) => requestAnimationFrame(() => requestAnimationFrame(() => resolve(performance.now())))),
    delivered: () => delivered,
    timerOn: () => interval !== 0,
  };
})();
