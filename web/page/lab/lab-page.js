// The lab around the window: shown below it (beside it where the screen is wide enough) once the
// window is open, where the address lets it (the C++ reads "?lab=0"). Each part of the lab is a
// script of its own in this folder; like the window's script, it only draws what the C++ gives it
// and forwards the user's events (window.korvaneLab). This one, first of them, holds the frame:
// where the lab stands, and the key that leaves the window for the lab and back.
'use strict';

(function () {
  const lab = window.korvaneLab;
  const main = document.getElementById('lab');
  const client = document.getElementById('@WINDOW_NAME@');
  const root = document.documentElement;
  // Beside the window where that leaves the lab this much room, else below it, after the notices.
  const LEAST_BESIDE = 480, GAP = 24, MARGIN = 16;

  // The lab's parts wait on this: it resolves once the window is open and the lab shown, and
  // never where the address says "?lab=0", so that they then do nothing at all.
  const windowOpen = lab.ready;
  lab.ready = windowOpen.then((at) => {
    if (lab.sendText('korvane_lab_open', location.search) !== 1) return new Promise(() => {});
    main.hidden = false;
    lab.takeKeys({ hasFocus, projecting, act });
    place();
    new ResizeObserver(place).observe(client);
    new ResizeObserver(place).observe(root);
    return at;
  });

  // Not while the window is shown enlarged, whose place says nothing of the page's: leaving that
  // view places the lab again (lab-projector.js).
  function place() {
    if (projecting()) return;
    const right = Math.ceil(client.getBoundingClientRect().right + scrollX);
    const beside = root.clientWidth - right - GAP - MARGIN >= LEAST_BESIDE;
    root.dataset.lab = beside ? 'beside' : 'below';
    root.style.setProperty('--lab-left', `${right + GAP}px`);
  }

  const hasFocus = () => main.contains(document.activeElement);
  const projecting = () => root.classList.contains('projecting');

  // The lab's controls a keyboard reaches, in reading order: those shown and usable.
  function reachable() {
    return [...main.querySelectorAll('button, a[href], input, select')].filter((e) =>
      !e.disabled && e.getClientRects().length > 0 && (e.type !== 'radio' || e.checked));
  }
  lab.reachable = reachable;
  lab.placeLab = place;

  // The key's own actions: into the lab at its first control; out of the enlarged view.
  function act(kind) {
    if (kind === lab.keyCodes.actions.toLab) {
      const first = reachable()[0];
      if (first) first.focus();
    }
    if (kind === lab.keyCodes.actions.leaveProjector && lab.leaveProjector) lab.leaveProjector();
  }
})();
