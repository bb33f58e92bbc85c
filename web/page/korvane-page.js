// The page around the run control: the DOM side of its front-end parts, the keyboard rules, the
// 10 ms timer, the error box and the decimal separator. korvane.js (C++ built to WebAssembly)
// calls the functions of `page` below; the page calls its exported handlers.
'use strict';

(function () {
  const $ = (id) => document.getElementById(id);
  // The same order as the C++ side's indices (web/dom_bridge.h).
  const fields = ['edtX1', 'edtM1', 'edtV1', 'edtV2', 'edtX2', 'edtM2'].map($);
  const buttons = ['btnStart', 'btnReset'].map($);
  const pictures = ['imgB1', 'imgB2'].map($);
  const client = $('frmMain');
  const box = $('errorBox');
  // Column by column, then the buttons.
  const tabOrder = ['edtX1', 'edtM1', 'edtV1', 'edtX2', 'edtM2', 'edtV2', 'btnStart', 'btnReset']
    .map($);

  // One call into the C++ at a time: a handler waiting in an error box has its whole stack
  // suspended, and nothing else may run in it until OK. Only then is anything queued sent.
  let suspended = false;
  const queued = [];
  function call(name, types = [], args = []) {
    if (suspended) return Promise.resolve();  // only a tick can come now, and it is dropped
    return Module.ccall(name, null, types, args, { async: true }).then(() => {
      while (!suspended && queued.length) queued.shift()();
    });
  }
  function whenIdle(action) {
    if (suspended) queued.push(action);
    else action();
  }

  // The letter after "&" in a caption, underlined.
  function mnemonic(caption) {
    const i = caption.indexOf('&');
    return i >= 0 && i + 1 < caption.length ? caption[i + 1].toUpperCase() : '';
  }
  function showCaption(button, caption) {
    button.dataset.caption = caption;
    button.replaceChildren();
    const i = caption.indexOf('&');
    if (i < 0 || i + 1 >= caption.length) {
      button.textContent = caption.replace('&', '');
      return;
    }
    const u = document.createElement('u');
    u.textContent = caption[i + 1];
    button.append(caption.slice(0, i), u, caption.slice(i + 2));
  }
  buttons.forEach((b) => { b.dataset.caption = b === buttons[0] ? '&Start' : '&Reset'; });

  // The timer: one tick per 10 ms at best; a tick that falls due while the page is busy is
  // dropped, never saved up. Tests may step it by hand instead (korvane.step).
  let interval = 0;
  let manual = false;
  let delivered = 0;
  function onTimer() {
    if (manual || suspended) return;
    delivered++;
    call('korvane_tick');
  }

  // The error box, modal: the rest of the page takes no clicks or keys while it is open.
  let closeBox = null;
  function showBox(caption, text) {
    suspended = true;
    const before = document.activeElement;
    $('errorCaption').textContent = caption;
    $('errorText').textContent = text;
    box.showModal();
    $('errorOk').focus();
    return new Promise((resolve) => {
      closeBox = () => {
        closeBox = null;
        suspended = false;  // the handler goes on at once, before any other event
        box.close();
        if (before && before !== document.body) before.focus();  // active again, as before
        resolve();
      };
    });
  }
  $('errorOk').addEventListener('click', () => closeBox && closeBox());
  box.addEventListener('cancel', (e) => { e.preventDefault(); if (closeBox) closeBox(); });

  // What korvane.js calls.
  const page = {
    fieldText: (i) => fields[i].value,
    setFieldText: (i, text) => { fields[i].value = text; },
    setCaption: (i, caption) => showCaption(buttons[i], caption),
    setEnabled: (i, on) => {
      // A focused button hands the focus to the page itself, at once, where its letter works.
      if (!on && document.activeElement === buttons[i]) buttons[i].blur();
      buttons[i].disabled = !on;
    },
    placePicture: (i, left, top) => {
      pictures[i].style.left = left + 'px';
      pictures[i].style.top = top + 'px';
    },
    switchTimer: (on) => {
      if (on && !interval) interval = setInterval(onTimer, 10);
      if (!on && interval) { clearInterval(interval); interval = 0; }
    },
    clientWidth: () => client.clientWidth,
    clientHeight: () => client.clientHeight,
    showBox,
  };

  // The page speaks French, and its texts are written with a decimal comma ("0,1", "-0,03"): it
  // reads numbers as French unless the address names another language (?lang=en-US). A value
  // that is no language tag is ignored.
  function numberLanguage() {
    const asked = new URLSearchParams(location.search).get('lang');
    try {
      if (asked) return Intl.getCanonicalLocales(asked)[0];
    } catch (e) {
      // not a language tag
    }
    return 'fr';
  }

  // The decimal separator of that language.
  function separator() {
    try {
      const parts = new Intl.NumberFormat(numberLanguage()).formatToParts(1.5);
      const decimal = parts.find((p) => p.type === 'decimal');
      return decimal ? decimal.value : '.';
    } catch (e) {
      return '.';
    }
  }

  function moveFocus(step) {
    const order = tabOrder.filter((c) => !c.disabled);
    const at = order.indexOf(document.activeElement);
    const from = at >= 0 ? at : step > 0 ? -1 : 0;
    const next = order[(from + step + order.length) % order.length];
    next.focus();
    if (next.tagName === 'INPUT') next.select();  // entered by the keyboard: all of it selected
  }

  function clickByMnemonic(letter) {
    const button = buttons.find((b) => mnemonic(b.dataset.caption) === letter);
    if (button && !button.disabled) call('korvane_button_clicked', ['number'], [buttons.indexOf(button)]);
  }

  function onKey(e) {
    if (box.open) return;  // the box takes its own keys
    if (e.key === 'Tab' && !e.altKey && !e.ctrlKey && !e.metaKey) {
      e.preventDefault();
      moveFocus(e.shiftKey ? -1 : 1);
      return;
    }
    const letter = /^Key[A-Z]$/.test(e.code) ? e.code.slice(3) : '';
    if (!letter || e.ctrlKey || e.metaKey) return;
    const inField = document.activeElement && document.activeElement.tagName === 'INPUT';
    const isMnemonic = buttons.some((b) => mnemonic(b.dataset.caption) === letter);
    // Alt and a button's letter everywhere, before the browser takes it, and never typed; the
    // letter alone on a button or on the page. Other Alt keys stay the browser's.
    if (isMnemonic && (e.altKey || !inField)) {
      e.preventDefault();
      clickByMnemonic(letter);
    }
  }

  function wire() {
    fields.forEach((f, i) => f.addEventListener('input',
      () => call('korvane_field_changed', ['number', 'string'], [i, f.value])));
    buttons.forEach((b, i) => b.addEventListener('click', () => call('korvane_button_clicked', ['number'], [i])));
    document.addEventListener('keydown', onKey, true);
    new ResizeObserver(() => whenIdle(() => call('korvane_resized', ['number', 'number'],
      [client.clientWidth, client.clientHeight]))).observe(client);
    window.addEventListener('languagechange', () =>
      whenIdle(() => call('korvane_set_separator', ['string'], [separator()])));
  }

  let opened;
  const ready = new Promise((resolve) => { opened = resolve; });

  window.Module = {
    korvanePage: page,
    onRuntimeInitialized() {
      call('korvane_set_separator', ['string'], [separator()]);
      const script = document.querySelector('script[src$="korvane.js"]');
      call('korvane_open', ['string'], [script ? script.getAttribute('src') : 'korvane']);
      wire();
      fields[0].focus();
      fields[0].select();
      requestAnimationFrame(() => requestAnimationFrame(() => opened(performance.now())));
    },
  };

  // For tests and benchmarks: step the timer by hand, wait for the window.
  window.korvane = {
    ready,
    manualTimer(on) { manual = on; },
    async step(n = 1) {
      for (let i = 0; i < n; i++) await call('korvane_tick');
    },
    timerOn: () => interval !== 0,
    delivered: () => delivered,  // ticks the real timer has delivered
    boxOpen: () => box.open,
  };
})();
