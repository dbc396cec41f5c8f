// Motion on the page: a spin flashes, so the page shows TWL's spin calmly when the visitor
// wants it calm. "Calm spin" (a setting remembered in the browser, on at first for a visitor
// whose system asks for reduced motion) shows at most three palette changes a second: the
// screen's frames keep the colours they last showed until a third of a second has passed,
// while the program itself spins at its own pace. A spin TWL starts by itself (its automatic
// rotation, at the end of the view delay) is held still for a visitor who asks for reduced
// motion, with a button to spin it; one asked for with R or C shows. TWL's program and its
// screen's pixels are unchanged: only what the page's canvas shows is held.
// `turns` is the program's turns (glue_turns.js), which tell the keys TWL takes.
function twlMotion(turns) {
  'use strict';

  const STORED = 'twl-calm-spin';
  const CALM_MS = 1000 / 3;
  const R = 'R'.charCodeAt(0);
  const C = 'C'.charCodeAt(0);
  const toggle = document.getElementById('calm-spin');
  const offer = document.getElementById('spin-offer');
  const offerButton = document.getElementById('spin-still');
  const reduced = window.matchMedia ? window.matchMedia('(prefers-reduced-motion: reduce)') : null;
  const state = {
    calm: storedCalm(),
    activity: '',
    asked: false,      // the visitor typed R or C, which TWL took while it viewed the design
    still: false,      // a spin TWL started by itself, held still until the visitor asks
    lastChange: -Infinity,
    changes: [],       // when the canvas showed a new palette while TWL spun (performance.now)
    held: 0,           // the frames drawn with TWL's newer palette held back, in this spin
    timer: null,
    repaint: () => {},
  };

  function storedCalm() {
    let stored = null;
    try {
      stored = window.localStorage.getItem(STORED);
    } catch (error) {
      stored = null;
    }
    if (stored === 'on' || stored === 'off') return stored === 'on';
    return Boolean(reduced && reduced.matches);
  }

  function setCalm(on) {
    state.calm = Boolean(on);
    try {
      window.localStorage.setItem(STORED, state.calm ? 'on' : 'off');
    } catch (error) {
      // A browser that keeps nothing: the setting lasts while the page is open.
    }
    showSetting();
    state.repaint();
  }

  function showSetting() {
    if (toggle) toggle.checked = state.calm;
  }

  // What TWL does now, as the module tells it (at once, not in the next frame, so that no
  // spin slips through between two frames).
  function awaiting(json) {
    const activity = JSON.parse(json).activity;
    if (activity === state.activity) return;
    const was = state.activity;
    state.activity = activity;
    if (activity === 'viewing') state.asked = false;
    if (activity === 'spinning') {
      state.still = Boolean(reduced && reduced.matches) && !(was === 'viewing' && state.asked);
      state.changes = [];
      state.held = 0;
    } else {
      state.still = false;
    }
    if (offer) offer.hidden = !state.still;
    state.repaint();
  }

  function keyTaken(code) {
    if (state.activity !== 'viewing' || code === null) return;
    const upper = code >= 97 && code <= 122 ? code - 32 : code;
    if (upper === R || upper === C) state.asked = true;
  }

  // Whether the frame drawn at `now` keeps the palette of the frame before it.
  function holdPalette(now) {
    if (state.activity !== 'spinning') return false;
    return state.still || (state.calm && now - state.lastChange < CALM_MS);
  }

  // A frame was drawn at `now`: its palette changed (`changed`), and TWL's palette is newer
  // than the frame's (`held`), which a later frame then shows.
  function frameDrawn(now, changed, held) {
    if (changed && state.activity === 'spinning') {
      state.lastChange = now;
      state.changes.push(now);
      if (state.changes.length > 600) state.changes.splice(0, 300);
    }
    if (held) state.held += 1;
    if (held && !state.still && state.timer === null) {
      state.timer = setTimeout(() => {
        state.timer = null;
        state.repaint();
      }, Math.max(0, state.lastChange + CALM_MS - now));
    }
  }

  if (toggle) {
    showSetting();
    toggle.addEventListener('change', () => setCalm(toggle.checked));
  }
  if (offerButton) {
    offerButton.addEventListener('click', () => {
      state.still = false;
      offer.hidden = true;
      state.repaint();
    });
  }
  turns.onKeysChanged(keyTaken);

  return {
    awaiting: awaiting,
    holdPalette: holdPalette,
    frameDrawn: frameDrawn,
    onRepaint: (repaint) => { state.repaint = repaint; },
    calm: () => state.calm,
    calmPause: () => Math.ceil(CALM_MS),
    setCalm: setCalm,
    report: () => ({ calm: state.calm, still: state.still, changes: state.changes.slice(),
      held: state.held }),
  };
}
