// Without WebAssembly the run control cannot start: say so, and let Start not look usable.
'use strict';

if (typeof WebAssembly !== 'object' || typeof WebAssembly.instantiate !== 'function') {
  document.getElementById('noWasm').hidden = false;
  for (const id of ['btnStart', 'btnReset']) document.getElementById(id).disabled = true;
}
