// Without WebAssembly, or where the browser refuses to run it (a content policy, a locked-down
// phone), the run control cannot start: say so, and let Start and Reset not look usable. The
// same for a run control stopped by a fault (the notice "stopped", from korvane-page.js) and for
// a korvane.js that could not be had (the notice "notLoaded").
'use strict';

window.korvaneCannotRun = (notice = 'noWasm') => {
  document.getElementById(notice).hidden = false;
  for (const id of [@BUTTONS@]) {
    const button = document.getElementById(id);
    // A focused button hands the focus to the window, as the page's own buttons do.
    if (document.activeElement === button) document.getElementById('@WINDOW_NAME@').focus();
    button.disabled = true;
  }
};
if (typeof WebAssembly !== 'object' || typeof WebAssembly.instantiate !== 'function') {
  window.korvaneCannotRun();
}
