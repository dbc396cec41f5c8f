// The page around the TWL screen: messages, the design files kept in this browser (upload,
// download), the printer's output (download, the browser's print dialogue) and sharing.
(function () {
  'use strict';

  const twl = window.twl;
  const element = (id) => document.getElementById(id);
  const screen = element('screen');

  function showMessage(note) {
    const box = element('message');
    box.textContent = note ? note.text : '';
    box.className = note && note.kind === 'error' ? 'error' : '';
  }

  // Buttons give the keyboard back to the screen once clicked.
  function onClick(id, action) {
    element(id).addEventListener('click', (event) => {
      action(event);
      screen.focus();
    });
  }

  function showFiles(names) {
    const list = element('files');
    list.replaceChildren();
    for (const name of names) {
      const item = document.createElement('li');
      item.textContent = name;
      const button = document.createElement('button');
      button.type = 'button';
      button.textContent = 'download';
      button.title = 'Download ' + name;
      button.dataset.file = name;
      button.addEventListener('click', () => { twl.download(name); screen.focus(); });
      item.appendChild(button);
      list.appendChild(item);
    }
    if (names.length === 0) {
      const item = document.createElement('li');
      item.textContent = 'none yet: S in TWL saves a design, or upload one';
      list.appendChild(item);
    }
  }

  // The printer's output as pages of 66 lines for the browser's print dialogue.
  function printText(text) {
    const lines = text.replace(/\r\n/g, '\n').replace(/\n$/, '').split('\n');
    const pages = [];
    for (let i = 0; i < lines.length; i += 66) pages.push(lines.slice(i, i + 66).join('\n'));
    const escape = (s) => s.replace(/&/g, '&amp;').replace(/</g, '&lt;');
    const frame = document.createElement('iframe');
    frame.style.display = 'none';
    frame.srcdoc = '<!DOCTYPE html><meta charset="utf-8"><style>' +
      '@page { margin: 1cm; } pre { font: 9pt/1.2 monospace; margin: 0; ' +
      'page-break-after: always; }</style>' +
      pages.map((page) => '<pre>' + escape(page) + '</pre>').join('');
    frame.onload = () => {
      frame.contentWindow.print();
      setTimeout(() => frame.remove(), 60000);
    };
    document.body.appendChild(frame);
  }

  const offered = { text: '' };  // the text of the print offered last
  function offerPrint(print) {
    const link = element('print-download');
    if (link.href) URL.revokeObjectURL(link.href);
    link.href = URL.createObjectURL(new Blob([print.bytes], { type: 'text/plain' }));
    link.download = print.name;
    link.textContent = 'Download ' + print.name;
    const textLink = element('print-text');
    if (textLink.href) URL.revokeObjectURL(textLink.href);
    textLink.href = URL.createObjectURL(new Blob([print.text], { type: 'text/plain;charset=utf-8' }));
    offered.text = print.text;
    element('print-offer').hidden = false;
    showMessage({ text: 'The print has ended: its ' + print.bytes.length +
      ' bytes can be downloaded or printed below.' });
  }

  // The "how to start" line that fits what TWL shows now: the main menu (it offers T and R), the
  // demonstrations' menu (it offers 1), a design drawn, shown or spinning.
  function stepOf(state) {
    if (state.wait === 'key' && /T/.test(state.menu) && /R/.test(state.menu)) return 'menu';
    if (state.wait === 'key' && /1/.test(state.menu)) return 'demonstrations';
    if (['drawing', 'viewing', 'spinning'].includes(state.activity)) return 'design';
    return null;
  }
  function showStep(state) {
    const step = stepOf(state);
    for (const line of document.querySelectorAll('#how-to-start li')) {
      line.classList.toggle('now', line.dataset.step === step);
      if (line.dataset.step === step) line.setAttribute('aria-current', 'step');
      else line.removeAttribute('aria-current');
    }
  }

  twl.on('awaiting', showStep);
  twl.on('ended', () => {
    element('restart').hidden = false;
    element('restart').focus();
  });
  element('restart').addEventListener('click', () => location.reload());
  twl.ready.then(() => { element('loading').hidden = true; }, () => {
    element('loading').textContent = 'TWL could not start.';
  });
  twl.on('message', showMessage);
  twl.on('files', showFiles);
  twl.on('printed', offerPrint);

  // A real button (reachable by Tab, used by Enter or Space) opens the hidden file chooser.
  element('upload-button').addEventListener('click', () => element('upload').click());
  // The file itself goes to the check, which looks at its size before reading a byte of it.
  element('upload').addEventListener('change', async (event) => {
    for (const file of event.target.files) await twl.upload(file.name, file);
    event.target.value = '';
    screen.focus();
  });
  onClick('screen-print', () => twl.screenPrint());
  onClick('full-screen', () => twl.fullScreen());
  onClick('print-dialogue', () => printText(offered.text));
  onClick('share', () => {
    // The studio's design once it has one, else the design TWL drew last.
    const studio = twl.studio && twl.studio.address ? twl.studio.address() : null;
    const address = studio !== null ? studio : twl.shareAddress ? twl.shareAddress() : null;
    const field = element('share-address');
    if (address === null) {
      field.value = '';
      showMessage({ text: 'No design yet: draw one first (T, O, W, R or G).', kind: 'error' });
      return;
    }
    field.value = address;
    history.replaceState(null, '', address);
    if (navigator.clipboard) navigator.clipboard.writeText(address).catch(() => {});
    showMessage({ text: 'The address of this design is below (and copied, where allowed).' });
  });

  // A first visit without a design in the address opens on the gallery, TWL's own screen one
  // tap away; a visitor who has gone on to TWL's screen comes back to it first.
  const CAME_BACK = 'twl-came-back-to-twl';
  const remember = () => {
    try {
      localStorage.setItem(CAME_BACK, '1');
    } catch (error) {
      // A browser that keeps nothing shows the gallery first each time.
    }
  };
  const cameBack = (() => {
    try {
      return localStorage.getItem(CAME_BACK) === '1';
    } catch (error) {
      return false;
    }
  })();
  if (!cameBack && !/^#d=/.test(location.hash)) {
    const first = element('gallery-first');
    const box = element('gallery-box');
    first.appendChild(box);
    first.hidden = false;
    box.open = true;
  }
  element('to-twl-screen').addEventListener('click', () => {
    remember();
    element('screen-box').scrollIntoView({ block: 'start' });
    screen.focus({ preventScroll: true });
  });
  screen.addEventListener('keydown', remember, { once: true });

  showFiles([]);
  showStep(twl.awaiting());
  screen.focus();
})();
