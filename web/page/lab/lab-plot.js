// The run's plot: X1 and X2, then V1 and V2, against t, drawn as the run goes, each impact marked.
// The C++ says what to draw (korvane_plot_frame): which rows are new, whether the axes changed,
// their graduations and every text. The script only draws it, at most once per animation frame,
// and only when the C++ says a tick, a Start or a Reset happened since the last one.
'use strict';

(function () {
  const lab = window.korvaneLab;
  const $ = (id) => document.getElementById(id);
  const pictures = [$('plotPositions'), $('plotVelocities')];
  const summary = $('plotSummary');
  // Ball 1 solid blue, ball 2 dashed vermilion (Okabe and Ito's pair, told apart by every kind
  // of colour vision), as the legend in the page shows them.
  const COLOURS = ['#0072b2', '#d55e00'];
  const DASH = [6, 4];  // CSS pixels
  const GRID = '#d8d8d8';
  const AXIS = '#000';
  const IMPACT = '#6a3d9a';
  const ROW = 6;  // t, X1, X2, V1, V2, impact
  const AXIS_NUMBERS = 10;  // low, high, count, then up to seven graduations
  let draws = 0;
  let requested = false;
  let resized = true;
  let store = new Float64Array(0);  // the rows fetched, ROW numbers each
  let kept = 0;

  // The C++'s blocks, read through the WebAssembly's memory, which may have grown meanwhile.
  const heap = () => Module.HEAPU8.buffer;
  const ints = (at, n) => new Int32Array(heap(), at, n);
  const doubles = (at, n) => new Float64Array(heap(), at, n);
  function texts() {
    const bytes = lab.send('korvane_plot_texts');
    const size = lab.send('korvane_plot_texts_size');
    return lab.text(new Uint8Array(heap(), bytes, size)).split('\n');
  }

  // Each picture's size in the screen's own pixels, its lines on whole pixels: sharp at any zoom.
  function fit(canvas) {
    const ratio = window.devicePixelRatio || 1;
    const box = canvas.getBoundingClientRect();
    const width = Math.max(1, Math.round(box.width * ratio));
    const height = Math.max(1, Math.round(box.height * ratio));
    if (canvas.width !== width || canvas.height !== height) {
      canvas.width = width;
      canvas.height = height;
    }
    return ratio;
  }

  // What each picture shows: its axes, where its plot area lies, and each series' pen.
  const plots = pictures.map((canvas, i) => ({
    canvas, context: canvas.getContext('2d'), series: [1 + 2 * i, 2 + 2 * i], x: null, y: null,
    pens: [{}, {}], lastImpactColumn: -Infinity,
  }));

  // A value's place between an axis's ends, which may be as far apart as the doubles go.
  const place = (value, axis) => (value / 2 - axis.low / 2) / (axis.high / 2 - axis.low / 2);

  function axisOf(numbers, i, labels) {
    const n = numbers.subarray(i * AXIS_NUMBERS, (i + 1) * AXIS_NUMBERS);
    return { low: n[0], high: n[1], values: Array.from(n.subarray(3, 3 + n[2])), labels };
  }

  // The whole picture again: its frame, graduations and labels, then every row.
  function drawAxes(plot, title, timeTitle, ratio) {
    const { canvas, context: c, x, y } = plot;
    const font = Math.round(12 * ratio);
    c.setTransform(1, 0, 0, 1, 0, 0);
    c.clearRect(0, 0, canvas.width, canvas.height);
    c.font = `${font}px "Korvane Sans", sans-serif`;
    // The same left edge in both pictures, so that their time axes line up.
    const labelWidth = Math.max(...plots.flatMap((p) => p.y.labels.map((l) => c.measureText(l).width)));
    const left = Math.ceil(labelWidth + 10 * ratio);
    const top = Math.round(font * 1.8);
    // Room on the right for half the last time label, then the time axis's title.
    const right = canvas.width - Math.ceil(c.measureText(x.labels[x.labels.length - 1]).width / 2 +
      c.measureText(timeTitle).width + 10 * ratio);
    const bottom = canvas.height - Math.round(font * 1.8);
    plot.area = { left, top, width: Math.max(1, right - left), height: Math.max(1, bottom - top) };
    // Graduations and impacts on whole pixels; the curves between them, smooth.
    plot.at = (t) => left + place(t, x) * plot.area.width;
    plot.height = (v) => bottom - place(v, y) * plot.area.height;
    const column = (t) => Math.round(plot.at(t));
    const row = (v) => Math.round(plot.height(v));
    plot.column = column;
    // For tests and tools: where the plot area lies, in the picture's pixels.
    Object.assign(canvas.dataset, { left, top, width: plot.area.width, height: plot.area.height });
    c.lineWidth = 1;
    c.fillStyle = AXIS;
    c.textBaseline = 'middle';
    c.textAlign = 'right';
    y.values.forEach((v, k) => {
      c.fillStyle = GRID;
      c.fillRect(left, row(v), plot.area.width, 1);
      c.fillStyle = AXIS;
      c.fillText(y.labels[k], left - 5 * ratio, row(v));
    });
    c.textBaseline = 'top';
    c.textAlign = 'center';
    x.values.forEach((t, k) => {
      c.fillStyle = GRID;
      c.fillRect(column(t), top, 1, plot.area.height);
      c.fillStyle = AXIS;
      c.fillText(x.labels[k], column(t), bottom + 4 * ratio);
    });
    c.fillStyle = AXIS;
    c.fillRect(left, top, 1, plot.area.height + 1);
    c.fillRect(left, bottom, plot.area.width + 1, 1);
    c.textAlign = 'left';
    c.fillText(title, 0, 2 * ratio);
    c.textAlign = 'right';
    c.textBaseline = 'bottom';
    c.fillText(timeTitle, canvas.width - 2 * ratio, canvas.height - 2 * ratio);
    plot.pens = [{}, {}];
    plot.lastImpactColumn = -Infinity;
  }

  // The impacts over the curves, which jump across them where the velocities change: each a line
  // labelled once where it has room. Drawn with the rows that bring them, after their segments.
  function drawImpacts(plot, rows, count, mark, ratio) {
    const { context: c, area } = plot;
    for (let r = 0; r < count; r++) {
      if (!rows[r * ROW + 5]) continue;
      const at = plot.column(rows[r * ROW]);
      c.fillStyle = IMPACT;
      c.fillRect(at, area.top, Math.max(1, Math.round(ratio)), area.height);
      if (at - plot.lastImpactColumn > c.measureText(mark).width + 4 * ratio) {
        c.textAlign = 'left';
        c.textBaseline = 'bottom';
        c.fillText(mark, at + 3 * ratio, area.top - 1);
        plot.lastImpactColumn = at;
      }
    }
  }

  // The new rows of each series, at most a few points per pixel column however many rows fall
  // in it (its first, lowest, highest and last), so a run of 100,000 rows costs what its width
  // does. Each pen goes on from where the last frame left it, its dashes too.
  function drawSeries(plot, rows, count, ratio) {
    const c = plot.context;
    c.lineWidth = 2 * ratio;
    c.lineJoin = 'round';
    plot.series.forEach((s, k) => {
      const pen = plot.pens[k];
      c.strokeStyle = COLOURS[k];
      c.setLineDash(k ? DASH.map((d) => d * ratio) : []);
      c.lineDashOffset = -(pen.length || 0);
      c.beginPath();
      let started = pen.x !== undefined;
      if (started) c.moveTo(pen.x, pen.y);
      let length = pen.length || 0;
      let column = null, low = 0, high = 0, last = 0, lastX = 0;
      const to = (px, py) => {
        if (started) length += Math.hypot(px - pen.x, py - pen.y);
        if (started) c.lineTo(px, py); else c.moveTo(px, py);
        started = true;
        pen.x = px;
        pen.y = py;
      };
      const flush = () => {
        if (column === null) return;
        if (low !== high) { to(column, low); to(column, high); }
        to(lastX, last);
      };
      for (let r = 0; r < count; r++) {
        const px = plot.at(rows[r * ROW]);
        const py = plot.height(rows[r * ROW + s]);
        if (Math.floor(px) !== Math.floor(column)) {
          flush();
          column = px;
          to(px, py);
          low = high = last = py;
          lastX = px;
        } else {
          low = Math.min(low, py);
          high = Math.max(high, py);
          last = py;
          lastX = px;
        }
      }
      flush();
      c.stroke();
      pen.length = length;
    });
    c.setLineDash([]);
  }

  function draw() {
    requested = false;
    // Nothing to draw where the lab is not shown: the C++ asks again only once this frame has
    // asked it, and the pictures' resize, once shown, draws them whole.
    if (lab.stopped() || !pictures[0].clientWidth) return;
    const [changed, whole, from, count, fresh] = ints(lab.send('korvane_plot_frame', resized ? 1 : 0), 5);
    resized = false;
    if (!changed) return;
    draws++;
    last = performance.now();
    const words = texts();
    // A copy: fetching the rows may grow the WebAssembly's memory, which detaches every view.
    const numbers = doubles(lab.send('korvane_plot_axes'), 3 * AXIS_NUMBERS).slice();
    const [said, timeTitle, positionTitle, velocityTitle, mark] = words.slice(0, 5);
    if (summary.textContent !== said) summary.textContent = said;
    const titles = [positionTitle, velocityTitle];
    // Only the rows new since the last frame are fetched; a whole drawing takes the others from
    // those kept here, unless they are of an earlier record.
    if (fresh) kept = 0;
    if (count > kept) {
      const block = doubles(lab.send('korvane_run_numbers', kept, count - kept), (count - kept) * ROW);
      if (store.length < count * ROW) {
        const larger = new Float64Array(Math.max(count * ROW, store.length * 2));
        larger.set(store.subarray(0, kept * ROW));
        store = larger;
      }
      store.set(block, kept * ROW);
      kept = count;
    }
    const rows = store.subarray(from * ROW, count * ROW);
    const ratio = whole ? Math.max(...pictures.map(fit)) : window.devicePixelRatio || 1;
    let at = 9;
    const labels = [0, 1, 2].map((i) => {
      const n = numbers[i * AXIS_NUMBERS + 2];
      const part = words.slice(at, at + n);
      at += n;
      return part;
    });
    if (whole) {
      plots.forEach((plot, i) => {
        plot.x = axisOf(numbers, 0, labels[0]);
        plot.y = axisOf(numbers, 1 + i, labels[1 + i]);
      });
    }
    plots.forEach((plot, i) => {
      const c = plot.context;
      if (whole) drawAxes(plot, titles[i], timeTitle, ratio);
      c.font = `${Math.round(12 * ratio)}px "Korvane Sans", sans-serif`;
      drawSeries(plot, rows, count - from, ratio);
      drawImpacts(plot, rows, count - from, mark, ratio);
    });
  }

  // Asked by the C++ after a tick or a Start (js_plot_changed), and by a resize: one frame,
  // however many ticks come before it, and at most one each PERIOD. The picture's every change
  // is drawn and composited again by the browser: ten a second show the curves growing at a
  // sixth of what sixty would cost.
  const PERIOD = 100;  // ms
  let last = -Infinity;
  function request() {
    if (requested) return;
    requested = true;
    const wait = last + PERIOD - performance.now();
    if (wait > 0) setTimeout(() => requestAnimationFrame(draw), wait);
    else requestAnimationFrame(draw);
  }
  const whole = () => { resized = true; request(); };

  // For tests and benchmarks: how many times the plot was drawn, and the whole plot drawn at once.
  // For tests and benchmarks: how many times the plot was drawn, the whole plot drawn at once,
  // and a promise that the plot has drawn all it was asked to.
  const settled = () => new Promise((resolve) => {
    const check = () => (requested ? setTimeout(check, 10) : resolve());
    check();
  });
  window.korvanePlot = { draws: () => draws, redraw: () => { resized = true; draw(); }, settled };

  lab.ready.then(() => {
    if (lab.stopped()) return;
    const words = texts();
    pictures[0].setAttribute('aria-label', words[5]);
    pictures[1].setAttribute('aria-label', words[6]);
    $('plotLegend1').textContent = words[7];
    $('plotLegend2').textContent = words[8];
    Module.korvanePlot = { changed: request };
    new ResizeObserver(whole).observe(pictures[0]);
    // A new pixel ratio (the page zoomed, or moved to another screen): drawn whole again.
    const watchRatio = () => matchMedia(`(resolution: ${window.devicePixelRatio}dppx)`)
      .addEventListener('change', () => { watchRatio(); whole(); }, { once: true });
    watchRatio();
    window.addEventListener('languagechange', whole);  // its separator, read again first
    whole();
  });
})();
