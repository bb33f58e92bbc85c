// The lab's time: the speed of the run (the C++ gives the timer its period and tells a reader the
// new speed) and the "one tick" button, offered while the run is paused (the C++ says when).
'use strict';

(function () {
  const lab = window.korvaneLab;
  const step = document.getElementById('labStep');
  // Kept in the Tab order while it is not offered, so that the focus stays on it as a run starts
  // and stops; a reader hears it as unavailable.
  lab.showStep = (on) => { step.setAttribute('aria-disabled', on ? 'false' : 'true'); };
  lab.ready.then(() => {
    for (const choice of document.querySelectorAll('#labSpeed input')) {
      choice.addEventListener('change', () => {
        if (choice.checked) lab.send('korvane_lab_speed', +choice.value);
      });
    }
    step.addEventListener('click', () => {
      if (step.getAttribute('aria-disabled') === 'false') lab.sendAwaited('korvane_one_tick');
    });
  });
})();
