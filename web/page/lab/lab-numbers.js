// The lab's numbers: the clock, the table of before and after the impact, the note that says what
// a Start will do with the fields' texts, and the run's data as a CSV file. Every text is the
// C++'s (web/lab_exports.cpp); this script asks for them at most once per animation frame, while
// the run goes and after the user's clicks, keys and typing, and draws them.
'use strict';

(function () {
  const lab = window.korvaneLab;
  const $ = (id) => document.getElementById(id);
  const client = $('@WINDOW_NAME@');

  // An export's text: its address, then its size (page_exports.h).
  function text(name) {
    const at = lab.send(name);
    const size = lab.send('korvane_lab_text_size');
    if (lab.stopped() || at < 0 || size < 0) return null;
    return lab.text(Module.HEAPU8.subarray(at, at + size));
  }

  function element(tag, props = {}, ...children) {
    const e = Object.assign(document.createElement(tag), props);
    e.append(...children);
    return e;
  }

  // The clock goes where the lab's time controls leave its place, else at the top of the numbers.
  const numbers = $('labNumbers');
  const clock = $('labClock') || element('p', { id: 'labClock' });
  if (!clock.isConnected) numbers.prepend(clock);

  // The note: visible text beside the window's numbers, read in its place; not announced.
  const note = element('p', { id: 'labNote', hidden: true });
  note.setAttribute('role', 'note');
  const residue = element('p', { id: 'labResidue' });
  const table = element('table', { id: 'labTable' });
  table.setAttribute('aria-describedby', 'labResidue');
  const scroller = element('div', { className: 'labScroll' }, table);
  numbers.append(note, scroller, residue);

  // The table from the C++'s lines: its shape built again only when its headers change, its
  // cells' texts written where they changed.
  let tableText = '';
  let shape = '';
  let cells = [];
  function showTable() {
    const t = text('korvane_lab_table');
    if (t === null || t === tableText) return;
    tableText = t;
    const lines = t.split('\n').filter((l) => l !== '');
    const [caption, sentence, headers, ...rows] = lines;
    const newShape = [caption, headers, ...rows.map((r) => r.split('\t')[0])].join('\n');
    residue.textContent = sentence;
    if (newShape !== shape) {
      shape = newShape;
      cells = [];
      const columns = headers.split('\t');
      const head = element('thead', {}, element('tr', {}, ...columns.map((c) => {
        const th = element('th', { textContent: c });
        th.scope = 'col';
        return th;
      })));
      const bodies = [];
      for (const line of rows) {
        const [header, ...values] = line.split('\t');
        if (!values.length) {
          const th = element('th', { textContent: header, colSpan: columns.length });
          th.scope = 'rowgroup';
          bodies.push(element('tbody', {}, element('tr', {}, th)));
          continue;
        }
        const th = element('th', { textContent: header });
        th.scope = 'row';
        const tds = values.map(() => element('td'));
        cells.push(...tds);
        bodies.at(-1).append(element('tr', {}, th, ...tds));
      }
      table.replaceChildren(element('caption', { textContent: caption }), head, ...bodies);
    }
    const values = rows.flatMap((line) => line.split('\t').slice(1));
    values.forEach((v, i) => { if (cells[i].textContent !== v) cells[i].textContent = v; });
  }

  function showText(e, t) {
    if (t === null) return;
    if (e.textContent !== t) e.textContent = t;
    e.hidden = t === '';
  }

  // After the user's events everything is asked again; while the run goes, at each frame, the
  // clock ten times a second, as the eye reads it, and the table only once its numbers changed.
  const CLOCK_MS = 100;
  let clockShown = -Infinity;
  let changes = null;
  let asked = false;  // by an event since the last frame
  function update(now) {
    pending = false;
    if (lab.stopped()) return;
    const event = asked;
    asked = false;
    if (event || now - clockShown >= CLOCK_MS) {
      showText(clock, text('korvane_lab_clock'));
      clockShown = now;
    }
    const changed = lab.send('korvane_lab_changes');
    if (event || changed !== changes) {
      changes = changed;
      showTable();
    }
    if (event) showText(note, text('korvane_lab_note'));
    if (client.dataset.run === 'Running') schedule();
  }
  let pending = false;
  function schedule() {
    if (pending) return;
    pending = true;
    requestAnimationFrame(update);
  }
  function ask() {
    asked = true;
    schedule();
  }

  // The data: the run's record as a CSV file, and where its run stopped when it did not end.
  const data = $('labData');
  const download = element('button', { type: 'button', id: 'labCsv', textContent: 'T\u00e9l\u00e9charger (CSV)' });
  const dataLine = element('p', { id: 'labCsvLine', hidden: true });
  data.append(download, dataLine);
  let fileUrl = null;
  download.addEventListener('click', () => {
    const at = lab.send('korvane_lab_csv');
    const size = lab.send('korvane_lab_text_size');
    if (lab.stopped() || at < 0 || size < 0) return;
    const file = new Blob([Module.HEAPU8.slice(at, at + size)], { type: 'text/csv' });
    if (fileUrl) URL.revokeObjectURL(fileUrl);
    fileUrl = URL.createObjectURL(file);
    element('a', { href: fileUrl, download: 'korvane-run.csv' }).click();
    showText(dataLine, text('korvane_lab_csv_line'));
    const told = text('korvane_lab_csv_told');
    if (told) lab.announce(told);
  });

  lab.ready.then(() => {
    // The run's state as the C++ writes it on the window (data-run), and whatever the user does:
    // each asks for the texts once, at the next frame.
    new MutationObserver(ask).observe(client, { attributes: true, attributeFilter: ['data-run'] });
    for (const type of ['click', 'keyup', 'input']) document.addEventListener(type, ask);
    window.addEventListener('languagechange', ask);
    ask();
  });
})();
