// The window on any screen: the client area keeps its design size and is scaled down, never up,
// to the page's width, so nothing scrolls sideways. Its corner handle resizes it with a mouse, a
// finger or a pen; the size it sets is the client area's own, whatever the scale. An upright
// phone that shows it scaled down is told that turning it shows it at full size, and the error
// box opens centred on the window, as a desktop centres a message box on its window.
'use strict';

(function () {
  const client = document.getElementById('@WINDOW_NAME@');
  const box = document.getElementById('errorBox');
  const turnNotice = document.getElementById('turnNotice');
  const handle = document.createElement('div');
  handle.id = 'resizeHandle';
  handle.setAttribute('aria-hidden', 'true');
  document.body.append(handle);

  let scale = 1;
  let drag = null;  // while a pointer holds the handle: where it started, and the scale then

  function fit() {
    const width = client.offsetWidth, height = client.offsetHeight;
    // The scale stays as it was while the handle is held, or the corner would run from the finger.
    if (!drag) scale = Math.min(1, document.documentElement.clientWidth / width);
    client.style.transform = scale < 1 ? `scale(${scale})` : '';
    const size = handle.offsetWidth;
    handle.style.left = `${Math.max(0, width * scale - size)}px`;
    handle.style.top = `${Math.max(0, height * scale - size)}px`;
    document.documentElement.style.setProperty('--client-bottom', `${height * scale}px`);
    // Turned sideways, the page is as wide as the screen's long side.
    const upright = matchMedia('(orientation: portrait) and (pointer: coarse)').matches;
    turnNotice.hidden = !(scale < 1 && upright && Math.max(screen.width, screen.height) >= width);
    placeBox();
  }

  // The box: the browser centres it on the screen; it is moved onto the window's centre, kept
  // whole on the screen. A translation, so that the move never changes its size or wrapping.
  let shift = [0, 0];
  function placeBox() {
    if (!box.open) return;
    const area = client.getBoundingClientRect(), shown = box.getBoundingClientRect();
    const root = document.documentElement;
    // Along one axis: centred on the window, within the screen, on a whole pixel.
    const at = (start, size, own, room) =>
      Math.round(Math.max(0, Math.min(room - own, start + (size - own) / 2)));
    const left = at(area.left, area.width, shown.width, root.clientWidth);
    const top = at(area.top, area.height, shown.height, root.clientHeight);
    shift = [left - (shown.left - shift[0]), top - (shown.top - shift[1])];
    box.style.transform = `translate(${shift[0]}px, ${shift[1]}px)`;
  }

  handle.addEventListener('pointerdown', (e) => {
    if (e.button !== 0) return;
    e.preventDefault();  // no text selection, no focus taken from the field
    handle.setPointerCapture(e.pointerId);
    drag = { id: e.pointerId, x: e.clientX, y: e.clientY,
      width: client.offsetWidth, height: client.offsetHeight };
  });
  handle.addEventListener('pointermove', (e) => {
    if (!drag || e.pointerId !== drag.id) return;
    const least = handle.offsetWidth;  // the handle stays within reach
    client.style.width = `${Math.max(least, Math.round(drag.width + (e.clientX - drag.x) / scale))}px`;
    client.style.height = `${Math.max(least, Math.round(drag.height + (e.clientY - drag.y) / scale))}px`;
  });
  const release = (e) => {
    if (!drag || e.pointerId !== drag.id) return;
    drag = null;
    fit();
  };
  handle.addEventListener('pointerup', release);
  handle.addEventListener('pointercancel', release);
  handle.addEventListener('mousedown', (e) => e.preventDefault());

  // A new size of the client area, of the window (a rotation) or of the page's scroll bar.
  new ResizeObserver(fit).observe(client);
  new ResizeObserver(fit).observe(document.documentElement);
  window.addEventListener('resize', fit);
  // As it opens (its size changes from none), and as the page scrolls the window under it.
  new ResizeObserver(placeBox).observe(box);
  window.addEventListener('scroll', placeBox, { passive: true });
  fit();
})();
