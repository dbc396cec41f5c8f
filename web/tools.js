// The page's "Maker's tools": each button asks window.twl.export for its file of the design
// drawn last, with the pin circle and resolution given beside them, and downloads it (the
// winding player may also open in a new tab; the pin template opens there, to print). What
// cannot be made is said in the message line.
(function () {
  'use strict';

  const twl = window.twl;
  const element = (id) => document.getElementById(id);

  function say(text, kind) {
    const box = element('message');
    box.textContent = text;
    box.className = kind === 'error' ? 'error' : '';
  }

  // The pin circle for every tool but the spin; the resolution for the PNG picture.
  function optionsOf(kind) {
    const options = {};
    if (kind !== 'spin') options.diameter = element('tool-diameter').value;
    if (kind === 'png') options.dpi = element('tool-dpi').value;
    return options;
  }

  function save(blob) {
    const link = document.createElement('a');
    link.href = URL.createObjectURL(blob);
    link.download = blob.name;
    document.body.appendChild(link);
    link.click();
    link.remove();
    setTimeout(() => URL.revokeObjectURL(link.href), 60000);
  }

  async function use(button) {
    const kind = button.dataset.tool;
    // A tab opened at once, before the file is made, is not taken for a pop-up.
    const tab = button.hasAttribute('data-open') ? window.open('', '_blank') : null;
    try {
      const blob = await twl.export(kind, optionsOf(kind));
      if (tab) {
        tab.location.href = URL.createObjectURL(blob);
      } else {
        save(blob);
      }
      say(blob.name + (tab ? ' opened in a new tab.' : ' is downloaded.') +
        (blob.note ? ' ' + blob.note : ''), 'info');
    } catch (error) {
      if (tab) tab.close();
      say(error.message.replace(/^./, (c) => c.toUpperCase()) + '.', 'error');
    }
  }

  for (const button of document.querySelectorAll('#makers-tools [data-tool]')) {
    button.addEventListener('click', () => use(button));
  }
})();
