// The keyboard and the pointer as the PC's keys: a key pressed anywhere on the page (but in its
// text fields other than the answer field, and Enter or Space on its buttons) types its PC code,
// a click or a tap on a menu line "(X) = ..." types its letter; PrtSc or Ctrl+F5 and Alt+Enter
// or F11 are the screen print's and the full screen's keys. Tab is the page's: it moves between
// its controls (the key bar's Tab types it). The page's own Caps Lock, on at start and switched
// by the Caps Lock key, types letters in upper case (the module's rule, twl_caps_lock_code).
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
  const caps = { on: true, listeners: [] };

  // Keys pressed before the table came (the page still loading), as their events' fields:
  // typed in order once it has come (`keys` null after).
  const early = { keys: [] };

  function learnKeys(json) {
    const table = JSON.parse(json);
    for (const name of Object.keys(table)) keyTable.set(name, table[name]);
    const waiting = early.keys || [];
    early.keys = null;
    for (const event of waiting) typeKeyOf(event);
  }

  // The fields of a key event that say which key it types.
  function keyFields(event) {
    const altGraph = Boolean(event.getModifierState && event.getModifierState('AltGraph'));
    return { key: event.key, shiftKey: event.shiftKey, ctrlKey: event.ctrlKey,
      altKey: event.altKey, metaKey: event.metaKey, getModifierState: () => altGraph };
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

  // A character typed into the program, through the page's Caps Lock.
  function typeCharacter(code) {
    actions.type(caps.on ? Module._twl_caps_lock_code(code) : code);
  }

  // Types the characters of `text`, as typed keys.
  function typeText(text) {
    for (const character of text) typeCharacter(character.codePointAt(0));
  }

  // Types the PC key a browser would name `name` ("Enter", "Escape", "Tab", "R", ","), alone.
  function typeKeyName(name) {
    const codes = keyTable.get(name);
    if (codes !== undefined && codes[0] !== null) actions.type(codes[0]);
    else if ([...name].length === 1) typeCharacter(name.codePointAt(0));
  }

  function setCapsLock(on) {
    caps.on = on;
    for (const listener of caps.listeners) listener(on);
  }

  function isScreenPrintKey(event) {
    return event.code === 'PrintScreen' || event.key === 'PrintScreen' ||
      (event.ctrlKey && !event.altKey && event.key === 'F5');
  }

  function isFullScreenKey(event) {
    return (event.key === 'F11' && !event.ctrlKey && !event.altKey && !event.shiftKey) ||
      (event.key === 'Enter' && event.altKey);
  }

  // Keys the page keeps: typing into its text fields (the answer field's keys are the
  // program's), Enter and Space on a focused control, and Tab, which moves the focus.
  function keptByPage(event) {
    const target = event.target;
    if (event.key === 'Tab') return true;
    if (!target || target.id === 'answer') return false;
    if (target.tagName === 'TEXTAREA' ||
        (target.tagName === 'INPUT' && target.type !== 'file' && target.type !== 'button')) {
      return true;
    }
    const control = ['BUTTON', 'A', 'SUMMARY', 'SELECT', 'LABEL'].includes(target.tagName);
    return control && (event.key === 'Enter' || event.key === ' ');
  }

  function onKeyDown(event) {
    if (keptByPage(event)) return;
    actions.wakeAudio();
    if (event.key === 'CapsLock') {
      setCapsLock(!caps.on);
      return;
    }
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
    if (early.keys !== null) {
      early.keys.push(keyFields(event));
      return;
    }
    if (typeKeyOf(event)) event.preventDefault();
  }

  // Types the PC key of a key event; false when it types nothing.
  function typeKeyOf(event) {
    const code = pcKey(event);
    if (code === null) return false;
    if (keyTable.has(event.key)) actions.type(code);
    else typeCharacter(code);
    return true;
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

  return {
    learnKeys: learnKeys,
    typeText: typeText,
    typeKeyName: typeKeyName,
    capsLock: () => caps.on,
    setCapsLock: setCapsLock,
    onCapsLock: (listener) => caps.listeners.push(listener),
  };
}
