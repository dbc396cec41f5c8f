// The keyboard and the pointer as the PC's keys: a key pressed anywhere on the page (but in its
// text fields) types its PC code, a click or a tap on a menu line "(X) = ..." types its letter;
// PrtSc or Ctrl+F5 and Alt+Enter or F11 are the screen print's and the full screen's keys.
// `actions` are { type, screenPrint, fullScreen, wakeAudio }.
function twlKeyboard(program, canvas, actions) {
  'use strict';

  const SCAN = 0x1000000;    // a key without a character: its PC scan code in the low byte
  // Keys without a character, as the PC numbered them.
  const SCAN_CODES = {
    Home: 71, ArrowUp: 72, PageUp: 73, ArrowLeft: 75, ArrowRight: 77, End: 79,
    ArrowDown: 80, PageDown: 81, Insert: 82, Delete: 83,
  };
  const CONTROL_KEYS = { Enter: 13, Backspace: 8, Tab: 9, Escape: 27 };

  function functionKey(number, event) {
    // F1..F10 are 59..68, with Shift 84.., Ctrl 94.., Alt 104..; F11, F12 are 133, 134, with
    // Shift 135/136, Ctrl 137/138, Alt 139/140.
    const level = event.altKey ? 3 : event.ctrlKey ? 2 : event.shiftKey ? 1 : 0;
    if (number <= 10) return SCAN | (59 + (level === 0 ? 0 : 15 + 10 * level) + number - 1);
    return SCAN | (133 + 2 * level + number - 11);
  }

  // The PC's code of a key, or null when the key types nothing (Shift, Caps Lock...) or is the
  // browser's (Ctrl or Alt with a letter).
  function pcKey(event) {
    const key = event.key;
    if (key in CONTROL_KEYS && !event.ctrlKey && !event.altKey && !event.metaKey) {
      return CONTROL_KEYS[key];
    }
    if (key in SCAN_CODES) return SCAN | SCAN_CODES[key];
    const f = /^F([1-9]|1[0-2])$/.exec(key);
    if (f) return functionKey(Number(f[1]), event);
    if ([...key].length !== 1) return null;
    const altGraph = event.getModifierState && event.getModifierState('AltGraph');
    if ((event.ctrlKey || event.altKey || event.metaKey) && !altGraph) return null;
    return key.codePointAt(0);
  }

  function isScreenPrintKey(event) {
    return event.code === 'PrintScreen' || event.key === 'PrintScreen' ||
      (event.ctrlKey && !event.altKey && event.key === 'F5');
  }

  function isFullScreenKey(event) {
    return (event.key === 'F11' && !event.ctrlKey && !event.altKey && !event.shiftKey) ||
      (event.key === 'Enter' && event.altKey);
  }

  function typedIntoPage(event) {
    const target = event.target;
    return target && (target.tagName === 'TEXTAREA' ||
      (target.tagName === 'INPUT' && target.type !== 'file' && target.type !== 'button'));
  }

  function onKeyDown(event) {
    if (typedIntoPage(event)) return;
    actions.wakeAudio();
    if (isScreenPrintKey(event)) {
      event.preventDefault();
      actions.screenPrint();
      return;
    }
    if (isFullScreenKey(event)) {
      event.preventDefault();
      actions.fullScreen();
      return;
    }
    const code = pcKey(event);
    if (code === null) return;
    event.preventDefault();
    actions.type(code);
  }

  function onPointerDown(event) {
    actions.wakeAudio();
    canvas.focus();
    if (!program.frontEnd || program.ended !== null) return;
    const box = canvas.getBoundingClientRect();
    const column = 1 + Math.floor((event.clientX - box.left) * 80 / box.width);
    const row = 1 + Math.floor((event.clientY - box.top) * 25 / box.height);
    if (row < 1 || row > 25 || column < 1 || column > 80) return;
    const letter = Module._twl_menu_key(program.frontEnd, row, column);
    if (letter !== 0) actions.type(letter);
  }

  if (canvas) canvas.addEventListener('pointerdown', onPointerDown);
  window.addEventListener('keydown', onKeyDown);
}
