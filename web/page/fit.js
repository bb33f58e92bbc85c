// The window on any screen: the client area keeps its design size and is scaled down, never up,
// to the page's width, so nothing scrolls sideways. Its corner handle resizes it with a mouse, a
// finger or a pen; the size it sets is the client area's own, whatever the scale.
'use strict';

(function () {
  const client = document.getElementById('frmMain');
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
  fit();
})();
