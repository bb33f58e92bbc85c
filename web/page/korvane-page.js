// The page around the run control: it forwards the page's events to the C++ (korvane.js, built
// to WebAssembly) and draws what the C++ asks of it. Every rule is the C++'s: which key does what,
// where the focus goes, what happens while the error box is open. The page only knows how its
// elements are drawn, and finds each control by its index in the window's design table
// (data-control, written into the markup at build time).
'use strict';

(function () {
  const $ = (id) => document.getElementById(id);
  const controls = [];
  document.querySelectorAll('[data-control]').forEach((e) => { controls[+e.dataset.control] = e; });
  const indexOf = (element) => (element && element.dataset && element.dataset.control !== undefined
    ? +element.dataset.control : -1);
  const client = $('@WINDOW_NAME@');
  const TEXT_BLOCK = 4096;  // characters (showText)
  const box = $('errorBox');
  const announcer = $('announcer');
  // New nodes each time, so that the same text told twice is heard twice (showText, below).
  const announce = (text) => showText(announcer, text);

  // The C++ fails only by a fault of its own (a trap, an abort, an exception let out): what it
  // holds is then unknown, so the page sends it nothing more, and says so (wasm-check.js).
  let stopped = false;
  // A fault can be reported late (a handler that resumes after its box and traps is known only
  // from its promise's rejection), and a tick may have opened a box meanwhile: it is closed too,
  // its handler left waiting, so the notice is all the page shows.
  function stop() {
    if (stopped) return;
    stopped = true;
    page.switchTimer(false);
    if (closeBox) closeBox();
    window.korvaneCannotRun('stopped');
  }

  // Each event goes straight into the C++, also while an error box is open: a handler waiting in
  // the box has its stack suspended (Asyncify), and the C++ decides what an event does meanwhile.
  // Calls go to the exports themselves, which return at once when a handler suspends.
  function send(name, ...args) {
    if (stopped) return -1;
    try {
      return Module['_' + name](...args);
    } catch (e) {
      stop();
      throw e;
    }
  }
  // An export called through to the end of any box it shows: a promise.
  async function sendAwaited(name, ...args) {
    if (stopped) return -1;
    try {
      return await Module.ccall(name, 'number', args.map(() => 'number'), args, { async: true });
    } catch (e) {
      stop();
      throw e;
    }
  }
  // A text for the C++, in its heap (a long address or paste would overflow its stack), ended by
  // a NUL and with its size in bytes without it; the caller frees its bytes.
  function heapText(text) {
    const size = Module.lengthBytesUTF8(text) + 1;
    const bytes = Module._malloc(size);
    if (!bytes) {
      stop();
      throw new RangeError(`no memory for a text of ${size} bytes`);
    }
    Module.stringToUTF8(text, bytes, size);
    return { bytes, size: size - 1 };
  }
  // The text goes last, after any number, and then its size in bytes: a NUL in it is a character.
  function sendText(name, ...args) {
    if (stopped) return -1;
    const { bytes, size } = heapText(args.pop());
    try {
      return send(name, ...args, bytes, size);  // copied by the C++ before anything can suspend
    } finally {
      Module._free(bytes);
    }
  }

  // A caption with its mnemonic underlined, in the parts the C++ split it into.
  function showCaption(button, caption, before, mnemonic, after) {
    button.dataset.caption = caption;
    if (!mnemonic) {
      button.textContent = before;
      return;
    }
    const u = document.createElement('u');
    u.textContent = mnemonic;
    button.replaceChildren(before, u, after);
  }

  // The timer: one tick per 10 ms at best; a tick that falls due while the page is busy is
  // dropped, never saved up. Tests may step it by hand instead (korvane.step).
  let interval = 0;
  let period = @TICK_MS@;  // the C++ gives another for the lab's slow motion
  let manual = false;
  let delivered = 0;
  function onTimer() {
    if (manual) return;
    delivered++;
    send('korvane_tick');
  }

  // A long text (a paste of megabytes, which its box repeats) in blocks, each laid out only once
  // scrolled into sight: laid out whole it would hold the page for seconds. No block ends inside
  // a character.
  function showText(element, text) {
    if (text.length <= TEXT_BLOCK) {
      element.replaceChildren(document.createTextNode(text));
      return;
    }
    const blocks = document.createDocumentFragment();
    for (let i = 0; i < text.length;) {
      let end = Math.min(i + TEXT_BLOCK, text.length);
      const last = text.charCodeAt(end - 1);
      if (last >= 0xd800 && last < 0xdc00) end++;  // the first half of a pair
      const block = document.createElement('span');
      block.className = 'block';
      block.textContent = text.slice(i, end);
      blocks.append(block);
      i = end;
    }
    element.replaceChildren(blocks);
  }

  // The error box, modal: the rest of the page takes no clicks or keys while it is open.
  let closeBox = null;
  function showBox(caption, text) {
    const before = document.activeElement;
    // Where the caret was: focusing a field from a click handler does not put it back, and keys
    // typed after a click on OK would otherwise land nowhere.
    const caret = before && before.tagName === 'INPUT'
      ? [before.selectionStart, before.selectionEnd, before.selectionDirection] : null;
    // The box takes the focus: the field's selection goes meanwhile, or Chromium would go over
    // it again at every frame, megabytes of it after a paste, while the box's blocks are drawn.
    if (before) before.blur();
    getSelection().removeAllRanges();
    $('errorCaption').textContent = caption;
    // Heard once, as the box's description when it opens; the live region, left inert under the
    // modal box, does not tell it again.
    showText($('errorText'), text);
    box.showModal();
    $('errorOk').focus();
    return new Promise((resolve) => {
      closeBox = () => {
        closeBox = null;
        box.close();
        if (stopped) return;  // the handler waiting in it is not to go on
        if (before && before !== document.body) {  // active again, as before
          before.focus();
          if (caret) before.setSelectionRange(...caret);
        }
        resolve();  // the handler goes on at once, before any other event
      };
    });
  }
  $('errorOk').addEventListener('click', () => closeBox && closeBox());

  // The C++ hands over well-formed UTF-8 with its size; one decoder serves every text, and keeps
  // a leading byte order mark, a character of the text like any other.
  const decoder = new TextDecoder('utf-8', { ignoreBOM: true });

  // What korvane.js calls, each control named by its index in the design table.
  const page = {
    text: (bytes) => decoder.decode(bytes),
    fieldText: (i) => controls[i].value,
    setFieldText: (i, text) => { controls[i].value = text; },
    setCaption: (i, ...parts) => showCaption(controls[i], ...parts),
    setEnabled: (i, on) => { controls[i].disabled = !on; },
    hasFocus: (i) => document.activeElement === controls[i],
    focusWindow: () => client.focus(),
    // Moved by a transform, which the compositor alone carries out: no layout on any tick. The
    // place is still the design's integer pixels.
    placePicture: (i, left, top) => {
      controls[i].style.transform = `translate(${left}px, ${top}px)`;
    },
    switchTimer: (on) => {
      if (on && !interval) interval = setInterval(onTimer, period);
      if (!on && interval) { clearInterval(interval); interval = 0; }
    },
    // A new period takes effect at once, on a running timer too.
    setTimerPeriod: (ms) => {
      period = ms;
      if (interval) { clearInterval(interval); interval = setInterval(onTimer, period); }
    },
    // The run's state, which the controls show: for the page's tests.
    showRun: (name) => { client.dataset.run = name; },
    clientWidth: () => client.clientWidth,
    clientHeight: () => client.clientHeight,
    announce,
    separatorOf,
    showBox,
  };

  // The decimal separator the browser writes numbers with in a language; null for a tag that is
  // no language. Which language the page reads numbers in is the C++'s to say.
  function separatorOf(language) {
    try {
      const parts = new Intl.NumberFormat(Intl.getCanonicalLocales(language)[0]).formatToParts(1.5);
      const decimal = parts.find((p) => p.type === 'decimal');
      return decimal ? decimal.value : '';
    } catch (e) {
      return null;
    }
  }
  const readSeparator = () => sendText('korvane_read_separator', location.search);

  // The key as the C++ reads it: which key, which letter, which modifiers; the codes are the
  // C++'s (korvaneKeyCodes, written at build time).
  const codes = korvaneKeyCodes;
  // The lab around the window, once shown (lab.js): whether the focus is in it, whether the
  // window is enlarged, and what the lab's own actions do.
  let lab = null;
  function askKey(e) {
    const letter = /^Key[A-Z]$/.test(e.code) ? e.code.charCodeAt(3) : 0;
    const key = letter ? codes.letter : codes.keys[e.key] ?? codes.other;
    const focused = indexOf(document.activeElement);
    if (lab) {
      return send('korvane_lab_key', key, letter, e.altKey, e.ctrlKey, e.metaKey, e.shiftKey,
        focused, lab.hasFocus(), lab.projecting());
    }
    return send('korvane_key', key, letter, e.altKey, e.ctrlKey, e.metaKey, e.shiftKey, focused);
  }
  // Every key is asked before the browser takes it; what the C++ answers is done, and the
  // browser's own use of that key prevented. The others stay the browser's (typing, Space and
  // Enter on a button, the box's own keys).
  function act(action) {
    const kind = Math.floor(action / codes.stride), index = action % codes.stride;
    if (kind === codes.actions.click) send('korvane_button_clicked', index);
    if (kind === codes.actions.focus) {
      controls[index].focus();
      if (controls[index].tagName === 'INPUT') controls[index].select();  // entered by the keyboard
    }
    if (kind === codes.actions.answerBox && closeBox) closeBox();
    // Tab under the box: the focus stays on its OK.
    if (kind === codes.actions.focusBoxButton) $('errorOk').focus();
    if (lab && (kind === codes.actions.toLab || kind === codes.actions.leaveProjector)) lab.act(kind);
  }
  // The Esc the dialog's cancel may follow, with its modifiers: Alt+Esc, say, answers nothing.
  let escape = null;
  function onKey(e) {
    escape = e.key === 'Escape' ? e : null;
    const action = askKey(e);
    if (action < codes.stride) return;
    e.preventDefault();
    act(action);
  }
  // The dialog's own cancel (Escape, or a platform's back gesture): the C++ says what it does.
  box.addEventListener('cancel', (e) => {
    e.preventDefault();
    const k = escape || {};  // none for a platform's back gesture: a plain Esc
    escape = null;
    const action = send('korvane_key', codes.keys.Escape, 0, !!k.altKey, !!k.ctrlKey, !!k.metaKey,
      !!k.shiftKey, -1);
    if (action >= codes.stride) act(action);
  });

  function wire() {
    controls.forEach((c, i) => {
      if (c.tagName === 'INPUT') c.addEventListener('input', () => sendText('korvane_field_changed', i, c.value));
      if (c.tagName === 'BUTTON') c.addEventListener('click', () => send('korvane_button_clicked', i));
    });
    document.addEventListener('keydown', onKey, true);
    new ResizeObserver(() => send('korvane_resized', client.clientWidth, client.clientHeight))
      .observe(client);
    window.addEventListener('languagechange', readSeparator);
  }

  let opened;
  const ready = new Promise((resolve) => { opened = resolve; });

  window.Module = {
    korvanePage: page,
    async onRuntimeInitialized() {
      readSeparator();
      const script = document.querySelector('script[src$="korvane.js"]');
      // The address may give the fields' texts (a run to share), which the opened window takes as
      // typed. Wired first, so that a box they show has the page's events going on behind it as
      // any box has; no event can come before the window exists, which this same task creates.
      const name = heapText(script ? script.getAttribute('src') : 'korvane');
      const query = heapText(location.search);
      wire();
      let focus;
      try {
        focus = await sendAwaited('korvane_open', name.bytes, query.bytes);
      } finally {
        Module._free(name.bytes);
        Module._free(query.bytes);
      }
      if (stopped) return;
      controls[focus].focus();
      controls[focus].select();
      requestAnimationFrame(() => requestAnimationFrame(() => opened(performance.now())));
    },
    // The WebAssembly refused before the window opened: the notice of wasm-check.js.
    onAbort() {
      if (!Module.calledRun) window.korvaneCannotRun();
      else stop();
    },
  };
  // A handler that goes on after its box was resumed from a promise, so a fault there reaches
  // none of the page's calls: it is left unhandled, a trap or abort as a RuntimeError and a
  // C++ exception as the number of its object.
  window.addEventListener('unhandledrejection', (e) => {
    const fault = e.reason instanceof WebAssembly.RuntimeError || typeof e.reason === 'number';
    if (fault && Module.calledRun) stop();
  });

  // For tests and benchmarks: step the timer by hand (each step waits for its tick, box and
  // all), wait for the window.
  window.korvane = {
    ready,
    manualTimer(on) { manual = on; },
    async step(n = 1) {
      for (let i = 0; i < n && !stopped; i++) await sendAwaited('korvane_tick');
    },
    timerOn: () => interval !== 0,
    delivered: () => delivered,  // ticks the real timer has delivered
    boxOpen: () => box.open,
  };

  // What the lab around the window (lab.js) calls the C++ through, as the window does, and
  // when: once the window is open.
  window.korvaneLab = {
    ready,
    send,
    sendAwaited,
    sendText,
    heapText,
    text: (bytes) => decoder.decode(bytes),
    announce,
    stopped: () => stopped,
    // The lab's keys (korvane_lab_key): hooks { hasFocus(), projecting(), act(kind) }.
    takeKeys: (hooks) => { lab = hooks; },
    keyCodes: codes,
  };

  // The WebAssembly (korvane.js, fetched early by the preload in the page's head) starts once the
  // window has drawn complete: decoding and starting it would hold up that frame. The window's
  // two faces are asked for at once; a face that is slow to come keeps nothing waiting long.
  const faces = ['@FONT_HEIGHT@px "Korvane Sans"', '700 @BOLD_FONT_HEIGHT@px "Korvane Sans"'].map((f) => document.fonts.load(f));
  const patience = new Promise((resolve) => { setTimeout(resolve, 300); });
  Promise.race([Promise.allSettled(faces), patience])
    .then(() => requestAnimationFrame(() => setTimeout(() => {
      const script = document.createElement('script');
      script.src = 'korvane.js';
      // No answer, or a wrong one the worker refused: nothing can run, and the page says so.
      script.onerror = () => window.korvaneCannotRun('notLoaded');
      document.body.append(script);
    })));
})();
