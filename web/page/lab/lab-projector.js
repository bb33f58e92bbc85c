// "Pour un projecteur": the window enlarged to fill the screen, by the whole factor the C++ gives,
// centred on black, its pictures drawn pixel for pixel. The page asks for the full screen; where
// the browser refuses it, the enlarged window fills the browser's own. The button, Esc (the C++'s
// key rule) or the browser's own leaving of the full screen ends it; the window works as ever
// meanwhile, and the page is left as it was.
'use strict';

(function () {
  const lab = window.korvaneLab;
  const root = document.documentElement;
  const client = document.getElementById('@WINDOW_NAME@');
  const button = document.getElementById('labProjector');
  let on = false, scrolled = [0, 0];

  function fit() {
    if (!on) return;
    const width = root.clientWidth, height = root.clientHeight;
    const w = client.offsetWidth, h = client.offsetHeight;
    const scale = lab.send('korvane_projector_scale', width, height, w, h);
    root.style.setProperty('--projector-scale', String(scale));
    root.style.setProperty('--projector-left', `${Math.max(0, Math.floor((width - w * scale) / 2))}px`);
    root.style.setProperty('--projector-top', `${Math.max(0, Math.floor((height - h * scale) / 2))}px`);
  }

  function enter() {
    on = true;
    scrolled = [scrollX, scrollY];
    root.classList.add('projecting');
    button.setAttribute('aria-pressed', 'true');
    fit();
    if (root.requestFullscreen) root.requestFullscreen().catch(() => {});  // refused: as it is
  }

  function leave() {
    if (!on) return;
    on = false;
    root.classList.remove('projecting');
    button.setAttribute('aria-pressed', 'false');
    if (document.fullscreenElement) document.exitFullscreen().catch(() => {});
    lab.placeLab();
    scrollTo(...scrolled);
  }
  lab.leaveProjector = leave;

  lab.ready.then(() => {
    button.addEventListener('click', () => (on ? leave() : enter()));
    // The browser's own way out of the full screen (its Esc) ends the enlarged view too.
    document.addEventListener('fullscreenchange', () => {
      if (!document.fullscreenElement) leave();
      else fit();
    });
    window.addEventListener('resize', fit);
    new ResizeObserver(fit).observe(client);
  });
})();
