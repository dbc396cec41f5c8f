// The key bar under the screen: buttons for the keys that matter now, as the module tells what
// the program waits for (its menu's letters, a question's answers, a typed line, any key) and
// what it does (drawing, viewing, spinning); the design files a name prompt lists, each a button
// that types its name; the answer field for typed lines; the page's Caps Lock and a Tab key.
// Each key is a button whose data-key names the PC key it types, so all of TWL can be used by
// taps alone. A key typed while TWL is busy (counting, drawing) is shown as waiting until TWL
// reads it. The focus stays on the bar when it changes, on the button now at its place.
// `keyboard` is the keyboard part (glue_keyboard.js), `turns` the program's turns
// (glue_turns.js, for the keys not yet read), `focusScreen` gives the keyboard back to the
// screen.
function twlKeyBar(events, keyboard, turns, focusScreen) {
  'use strict';

  const bar = document.getElementById('keys');
  const answer = document.getElementById('answer');
  const capsButton = document.getElementById('caps-lock');
  const tabKey = document.getElementById('tab-key');
  const pendingBox = document.getElementById('keys-pending');
  // Always shown (Caps Lock and Tab stand aside on touch): where the focus goes from a bar
  // left without keys.
  const largeText = document.getElementById('large-text');
  const shown = { state: { wait: 'none', activity: '', menu: '', answers: '', words: [], files: [] },
    ended: false, json: '', pending: '' };
  // What TWL waits for may change several times between two frames (a drawing starts and
  // ends): the bar follows the last of it, once, in the next animation frame.
  const told = { json: null, scheduled: false, pendingScheduled: false };

  // The keys of each activity that waits for no key (the program polls for them).
  const POLLED_KEYS = {
    drawing: [['Q', 'Stop (Q)']],
    viewing: [['R', 'Spin (R)'], ['Q', 'Numbers (Q)']],
    spinning: [[',', 'Slower (,)'], ['.', 'Faster (.)'], ['Q', 'Stop (Q)']],
  };

  // What a question's answer letters mean, for naming their keys.
  const ANSWER_WORDS = { Y: 'yes', N: 'no', Q: 'quit' };

  // A key button that types the PC key `key` (its data-key), or the keys `keys` one after
  // another when given; `name` is what it does, as assistive technology says it.
  function keyButton(key, label, hint, keys, name, kind) {
    const button = document.createElement('button');
    button.type = 'button';
    button.className = kind === 'file' ? 'key file-key' : 'key';
    button.dataset.key = key;
    button.textContent = label;
    if (hint) button.title = hint;
    if (name) button.setAttribute('aria-label', name);
    button.addEventListener('click', () => {
      handOverAnswer();
      for (const typed of keys || [key]) keyboard.typeKeyName(typed);
    });
    return button;
  }

  function isLine(state) {
    return state.wait === 'text' || state.wait === 'number';
  }

  // The name of letter `letter`'s key: its menu line's words ("T, Triangle Rotate Function"),
  // or what the answer means ("Y, yes").
  function nameOf(state, letter, index) {
    const words = state.menu !== '' ? (state.words || [])[index] : ANSWER_WORDS[letter];
    return words ? letter + ', ' + words : '';
  }

  // The buttons for `state`, as [keys, label, hint, typed keys, name, kind].
  function buttonsOf(state) {
    if (shown.ended) return [];
    if (state.wait === 'none') return POLLED_KEYS[state.activity] || [];
    if (state.wait === 'any') return [['Enter', 'Continue', 'Any key goes on']];
    const letters = [...(state.menu || state.answers)];
    if (state.wait === 'key') {
      const also = state.menu === '' ? [['Enter', 'Enter']] : [];
      return letters.map((letter, i) => [letter, letter, '', null, nameOf(state, letter, i)])
        .concat(also);
    }
    // A name prompt under a list of design files: each name in one tap (the line cleared, the
    // name, Enter).
    const files = (state.files || []).map((file) => [file, file, 'Types ' + file,
      ['Escape', ...file, 'Enter'], 'Design file ' + file, 'file']);
    // A typed answer: a question's letters answer it in one tap (the line cleared, the letter,
    // Enter).
    return files.concat(letters.map((letter, i) => [letter, letter, 'Answers ' + letter,
      ['Escape', letter, 'Enter'], nameOf(state, letter, i)]))
      .concat([['Enter', 'Enter', 'Ends the answer'], ['Backspace', '⌫', 'Backspace'],
        ['Escape', 'Esc', 'Clears the answer']]);
  }

  function show(state) {
    if (!bar) return;
    // A line to type with no answers to tap (a name, a number): the field takes the focus, also
    // when a question answered just before is still on the screen.
    const wasTyped = isLine(shown.state) && shown.state.answers === '';
    shown.state = state;
    // The place of the button that has the focus, to give it to the button now there.
    const focused = [...bar.children].indexOf(document.activeElement);
    bar.replaceChildren(...buttonsOf(state).map((button) => keyButton(...button)));
    if (focused >= 0) {
      const there = bar.children[Math.min(focused, bar.children.length - 1)];
      if (there) there.focus({ preventScroll: true });
      else if (largeText) largeText.focus({ preventScroll: true });
    }
    showPending();
    const line = isLine(state) && !shown.ended;
    answer.hidden = !line;
    // A menu acts on its own letters only: Tab would beep there.
    if (tabKey) tabKey.hidden = state.activity === 'menu';
    // Numbers may be fractions (rotations): a keypad with a decimal point.
    answer.inputMode = state.wait === 'number' ? 'decimal' : 'text';
    // A list of design files to tap keeps the touch keyboard away.
    const toType = state.answers === '' && (state.files || []).length === 0;
    if (line && !wasTyped && toType) answer.focus({ preventScroll: true });
    if (!line && document.activeElement === answer) focusScreen();
  }

  // What the answer field holds goes to the program as typed keys (a touch keyboard may put
  // text there without key events); the field stays empty, the program's echo shows the line.
  function handOverAnswer() {
    if (answer.value === '') return;
    keyboard.typeText(answer.value);
    answer.value = '';
  }

  function awaiting(json) {
    told.json = json;
    if (told.scheduled) return;
    told.scheduled = true;
    // A hidden page draws no frames; it follows at its next turn instead.
    if (document.hidden) setTimeout(follow, 0);
    else requestAnimationFrame(follow);
  }

  // Shows what TWL was told to wait for last, when it differs from what the bar shows.
  function follow() {
    told.scheduled = false;
    const json = told.json;
    told.json = null;
    if (json === null || json === shown.json) return;
    shown.json = json;
    const state = JSON.parse(json);
    show(state);
    events.emit('awaiting', state);
  }

  function ended() {
    follow();
    shown.ended = true;
    show(shown.state);
  }

  // A PC code as a key's name.
  function keyName(code) {
    const NAMED = { 8: 'Backspace', 9: 'Tab', 13: 'Enter', 27: 'Esc', 32: 'Space' };
    if (NAMED[code]) return NAMED[code];
    return code > 32 && code < 127 ? String.fromCharCode(code) : 'a key';
  }

  // The keys typed that TWL has not read yet, shown in the next animation frame (a key read at
  // once shows nothing): said, and their buttons marked.
  function keysChanged() {
    if (told.pendingScheduled) return;
    told.pendingScheduled = true;
    if (document.hidden) setTimeout(showPending, 0);
    else requestAnimationFrame(showPending);
  }

  function showPending() {
    told.pendingScheduled = false;
    if (!pendingBox) return;
    const codes = shown.ended ? [] : turns.pending();
    const names = codes.map(keyName);
    const text = names.length === 0 ? ''
      : 'Typed, for TWL to read when it next looks: ' + names.join(' ');
    if (text !== shown.pending) {
      shown.pending = text;
      pendingBox.textContent = text;
    }
    const waiting = new Set(codes.map((code) => keyName(code).toUpperCase()));
    for (const button of bar.children) {
      button.classList.toggle('pending', waiting.has(button.dataset.key.toUpperCase()));
    }
  }

  function showCapsLock(on) {
    capsButton.setAttribute('aria-pressed', on ? 'true' : 'false');
    capsButton.textContent = on ? 'Caps Lock on' : 'Caps Lock off';
  }

  if (answer) {
    answer.addEventListener('input', (event) => {
      if (!event.isComposing) handOverAnswer();
    });
    answer.addEventListener('compositionend', handOverAnswer);
    // Before the page's keyboard types Enter: the line held so far first.
    answer.addEventListener('keydown', handOverAnswer);
  }
  if (capsButton) {
    capsButton.addEventListener('click', () => keyboard.setCapsLock(!keyboard.capsLock()));
    keyboard.onCapsLock(showCapsLock);
    showCapsLock(keyboard.capsLock());
  }
  if (tabKey) tabKey.addEventListener('click', () => keyboard.typeKeyName('Tab'));
  turns.onKeysChanged(keysChanged);

  return {
    awaiting: awaiting,
    ended: ended,
    state: () => Object.assign({}, shown.state),
  };
}
