// The lab around the window: shown below it (beside it where the screen is wide enough) once the
// window is open. Each part of the lab is a script of its own in this folder; like the window's
// script, it only draws what the C++ gives it and forwards the user's events (window.korvaneLab).
'use strict';

(function () {
  const lab = document.getElementById('lab');
  window.korvaneLab.ready.then(() => { lab.hidden = false; });
})();
