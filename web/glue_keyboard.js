// The keyboard and the pointer as the PC's keys: a key pressed anywhere on the page (but in its
// text fields) types its PC code, a click or a tap on a menu line "(X) = ..." types its letter;
// PrtSc or Ctrl+F5 and Alt+Enter or F11 are the screen print's and the full screen's keys.
// Which code a key without text types, and which letter a click types, the module says: the
// keys come as its table (learnKeys, when its front end starts), the clicks as its answer.
// `screen` is the screen part (glue_screen.js); `actions` are
// { type, screenPrint, fullScreen, wakeAudio }.
function twlKeyboard(program, screen, actions) {
  'use strict';

  const canvas = screen.canvas;
  // The module's keys: the browser's key name to the 16 codes it types, one for each set of
  // modifiers held (Shift 1, Ctrl 2, Alt 4, Meta 8), null where the key is the browser's.
  const keyTable = new Map();

  function learnKeys(json) {
    const table = JSON.parse(json);
    for (const name of Object.keys(table)) keyTable.set(name, table[name]);
  }

  // The PC's code of a key, or null when the key types nothing (Shift, Caps Lock...) or is the
  // browser's (Ctrl or Alt with a letter).
  function pcKey(event) {
    const key = event.key;
    const codes = keyTable.get(key);
    if (codes !== undefined) {
      return codes[(event.shiftKey ? 1 : 0) | (event.ctrlKey ? 2 : 0) | (event.altKey ? 4 : 0) |
        (event.metaKey ? 8 : 0)];
    }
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
    const point = screen.pointAt(event.clientX, event.clientY);
    const letter = Module._twl_click_key(program.frontEnd, point.x, point.y);
    if (letter !== 0) actions.type(letter);
  }

  if (canvas) canvas.addEventListener('pointerdown', onPointerDown);
  window.addEventListener('keydown', onKeyDown);

  return { learnKeys: learnKeys };
}
