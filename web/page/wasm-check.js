// Without WebAssembly, or where the browser refuses to run it (a content policy, a locked-down
// phone), the run control cannot start: say so, and let Start and Reset not look usable.
'use strict';

window.korvaneCannotRun = () => {
  document.getElementById('noWasm').hidden = false;
  for (const id of ['btnStart', 'btnReset']) document.getElementById(id).disabled = true;
};
if (typeof WebAssembly !== 'object' || typeof WebAssembly.instantiate !== 'function') {
  window.korvaneCannotRun();
}
