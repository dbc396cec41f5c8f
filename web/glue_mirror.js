// The screen as text, for assistive technology and for reading large: the element
// "screen-text" holds the screen's rows (each a line, trailing blanks dropped), which describes
// the screen's canvas; it follows the screen at most once a display frame, and only when a row
// changed. What changed is said politely (the live region "screen-said") only while TWL waits
// for a key or a line (a menu, a question, an error, the typed answer), not while it draws or
// spins, so a pass counter does not talk. The "large-text" toggle shows the mirror in the
// page's font at a readable size, remembered in the browser. `screen` is the screen part
// (glue_screen.js).
function twlMirror(screen) {
  'use strict';

  const STORED = 'twl-large-text';
  const mirror = document.getElementById('screen-text');
  const said = document.getElementById('screen-said');
  const toggle = document.getElementById('large-text');
  const shown = { rows: [], spoken: [], scheduled: false, waiting: false };

  function lines(rows) {
    return rows.map((row) => row.replace(/\s+$/, ''));
  }

  function changed() {
    if (mirror === null || shown.scheduled) return;
    shown.scheduled = true;
    if (document.hidden) setTimeout(follow, 0);
    else requestAnimationFrame(follow);
  }

  function follow() {
    shown.scheduled = false;
    const rows = lines(screen.rows());
    if (rows.length === shown.rows.length && rows.every((row, i) => row === shown.rows[i])) {
      return;
    }
    const before = shown.rows;
    shown.rows = rows;
    // One element a row, so that a row that stays is not read again; blank rows are kept
    // empty (hidden from the large view's height by the style).
    const children = mirror.children;
    for (let i = 0; i < rows.length; i += 1) {
      if (i < children.length) {
        if (before[i] !== rows[i]) children[i].textContent = rows[i];
      } else {
        const line = document.createElement('div');
        line.className = 'screen-row';
        line.textContent = rows[i];
        mirror.appendChild(line);
      }
    }
    while (mirror.children.length > rows.length) mirror.lastChild.remove();
    if (shown.waiting) speak();
  }

  // Says the rows that differ from what was said last: the whole new screen, or the line typed.
  function speak() {
    if (said === null) return;
    const rows = shown.rows;
    const news = rows.filter((row, i) => row !== '' && row !== shown.spoken[i]);
    shown.spoken = rows.slice();
    if (news.length > 0) said.textContent = news.join('\n');
  }

  // What TWL waits for changed (the key bar's state): it speaks while it waits for keys.
  function awaiting(state) {
    shown.waiting = state.wait !== 'none';
    if (shown.waiting) {
      follow();
      speak();
    }
  }

  function showLarge(on) {
    if (mirror === null) return;
    mirror.classList.toggle('large', on);
    if (toggle !== null) toggle.setAttribute('aria-pressed', on ? 'true' : 'false');
  }

  function storedLarge() {
    try {
      return window.localStorage.getItem(STORED) === 'on';
    } catch (error) {
      return false;
    }
  }

  function setLarge(on) {
    showLarge(on);
    try {
      window.localStorage.setItem(STORED, on ? 'on' : 'off');
    } catch (error) {
      // Storage refused: the view holds for this visit.
    }
  }

  if (toggle !== null) {
    toggle.addEventListener('click', () => setLarge(toggle.getAttribute('aria-pressed') !== 'true'));
  }
  showLarge(storedLarge());

  return {
    changed: changed,
    awaiting: awaiting,
    large: (on) => {
      if (on !== undefined) setLarge(Boolean(on));
      return mirror !== null && mirror.classList.contains('large');
    },
    text: () => shown.rows.join('\n'),
  };
}
