// The lab's ready-made runs are links written at build time; this adds the link to the fields as
// they stand, which the C++ writes, put on the clipboard where the browser allows it and shown
// selected in a field for the user to copy where it does not.
'use strict';

(function () {
  const lab = window.korvaneLab;
  const $ = (id) => document.getElementById(id);
  const copy = $('labCopy'), copied = $('labCopied'), box = $('labLinkBox'), field = $('labLink');
  lab.ready.then(() => {
    copy.addEventListener('click', async () => {
      lab.sendText('korvane_run_link', location.search);
      const link = location.href.replace(/[?#].*$/s, '') + lab.received;
      let onClipboard = false;
      try {
        await navigator.clipboard.writeText(link);
        onClipboard = true;
      } catch (e) {
        // No clipboard here (an address that is not secure), or the browser refused it.
      }
      lab.send('korvane_link_given', onClipboard ? 1 : 0);
      if (onClipboard) {
        copied.textContent = lab.received;
        box.hidden = true;
        return;
      }
      copied.textContent = '';
      $('labLinkLabel').textContent = lab.received;
      field.value = link;
      box.hidden = false;
      field.focus();
      field.select();
    });
    // A new text makes the link copied before an old one.
    document.querySelectorAll('#@WINDOW_NAME@ input').forEach((f) => f.addEventListener('input', () => {
      copied.textContent = '';
    }));
  });
})();
