// The studio's working part (window.twl.studio): the design being changed, as its fields (the
// module's rules say their names, ranges and types, twl_studio_rules) and as the last good
// design {code, palette}; the module makes the code of the fields or says, field by field, why
// not (twl_studio_code); every change kept as a step to undo and redo; the page's address
// following the design ("#d=CODE&p=N": replaced while a slider moves, a new history entry once
// a change is made); the picture drawn by the module on #studio-screen exactly as the export's
// screen, a few passes at a time between frames, the newest request drawn and older ones
// dropped. It tells the page (studio.js) what to show through `events` ('studio'). `sharing` is
// the address's part, `program` the running program, `twl` what the studio asks of TWL's side:
// { typeKey(name), awaiting(), calmPause() } (the keyboard's typing, what TWL waits for, the
// shortest pause of a calm spin in milliseconds, 0 when the visitor has not asked for one).
function twlStudio(program, sharing, events, twl) {
  'use strict';

  const WIDTH = 640;
  const HEIGHT = 350;
  const SLICE_MS = 5;        // drawing in one display frame, leaving the rest of it to the page
  const FIRST_SLICE_MS = 3;  // drawing at once, in the event that asked (a demonstration's all)
  const FACTS_SLICE_MS = 4;  // the facts' share of a display frame, beside the drawing's

  const state = {
    rules: null,
    fields: null,      // what the fields hold: { type, length1, length2, rotations, index, colours, palette }
    shown: null,       // the last good design: { code, palette, fields }
    problems: {},      // field name: why its value is not taken
    steps: [],         // the designs kept to undo to: { code, palette }
    at: -1,            // the step shown (or changed live from)
    live: false,       // the shown design is a slider's, not yet a step
    liveEntry: false,  // a history entry is made for the slider's change
    drawing: null,     // { pointer, code, palette, passes, chunk } being drawn
    scheduled: false,  // a slice waits for the next display frame
    waiters: [],       // resolvers of the promises the newest drawing settles
    pixels: 0,         // the module's buffer for the picture
    drawn: null,       // { code, palette, milliseconds } of the picture on the canvas
    report: null,      // what the page was told last
    twlCode: '',       // the design TWL drew last, as the studio saw it
    kept: null,        // the last finished drawing, which the spin recolours
    colors: 0,         // the module's buffer for a spin's 16 colour values
    spin: { on: false, delay: 50, delaySet: false, writes: [], colors: [], at: 0, since: 0 },
    drawnInTwl: null,  // settles toTwl()'s promise once TWL has drawn the studio's design
    toMainMenu: null,  // "Draw it in TWL" from another menu: its messages, once Q is typed
    facts: null,       // the last facts made: { key: 'CODE PALETTE DIAMETER', text }
    factsWork: null,   // facts being made over frames: { pointer, resolve, chunk }
  };

  function rules() {
    if (state.rules === null) state.rules = JSON.parse(twlTakeText(Module._twl_studio_rules()));
    return state.rules;
  }

  // 'T' for 'T', 't', 'triangle'; null for no type.
  function typeLetter(type) {
    const text = String(type);
    for (const entry of rules().types) {
      if (text.toUpperCase() === entry.letter || text.toLowerCase() === entry.name) {
        return entry.letter;
      }
    }
    return null;
  }
  const typeName = (letter) => (rules().types.find((entry) => entry.letter === letter) || {}).name;

  // The fields of `code` in `palette`, or null (with the problem in `problem`) for no design.
  function fieldsOf(code, palette) {
    const made = JSON.parse(twlWithText(String(code), (text) => twlTakeText(Module._twl_studio_fields(text))));
    if (made.problem !== undefined) return { problem: made.problem };
    made.palette = Number(palette);
    return made;
  }

  // The module's verdict on the fields: { code, problems }.
  function verdict(fields) {
    const problems = {};
    if (![1, 2, 3].includes(Number(fields.palette))) {
      problems.palette = 'is 1, 2 or 3';
    }
    const words = [typeLetter(fields.type) || '?', fields.length1, fields.length2,
      fields.rotations, fields.index].map((value) => String(value).trim())
      .concat(fields.colours.map(String));
    const made = JSON.parse(twlWithText(words.join('\n'), (text) => twlTakeText(Module._twl_studio_code(text))));
    Object.assign(made.problems, problems);
    if (Object.keys(made.problems).length > 0) made.code = '';
    return made;
  }

  // What the page shows: the fields, the problems, the design shown and the steps.
  function report() {
    state.report = {
      fields: Object.assign({}, state.fields, { colours: state.fields.colours.slice() }),
      problems: Object.assign({}, state.problems),
      code: state.shown.code, palette: state.shown.palette,
      canUndo: state.live || state.at > 0, canRedo: !state.live && state.at < state.steps.length - 1,
      spin: { on: state.spin.on, delay: state.spin.delay },
      live: state.live,
    };
    events.emit('studio', state.report);
  }

  // --- The picture ---

  function canvas() {
    return document.getElementById('studio-screen');
  }

  function endDrawing() {
    if (state.drawing) Module._twl_studio_end(state.drawing.pointer);
    state.drawing = null;
  }

  function present(drawing) {
    if (!state.pixels) state.pixels = Module._malloc(WIDTH * HEIGHT * 4);
    Module._twl_studio_pixels(drawing.pointer, drawing.palette, state.pixels);
    const target = canvas();
    if (!target) return;
    // A view made now: the heap's buffer changes when memory grows.
    const rgba = new Uint8ClampedArray(HEAPU8.buffer, state.pixels, WIDTH * HEIGHT * 4);
    target.getContext('2d').putImageData(new ImageData(new Uint8ClampedArray(rgba), WIDTH, HEIGHT), 0, 0);
  }

  function settle(outcome) {
    const waiters = state.waiters;
    state.waiters = [];
    for (const waiter of waiters) waiter(outcome);
  }

  // Draws passes of the drawing for about a slice's time; true when the picture is complete.
  function drawSlice(drawing, budget) {
    const start = performance.now();
    for (;;) {
      const before = performance.now();
      const drawn = Module._twl_studio_draw(drawing.pointer, drawing.chunk);
      if (drawn < 0) return 'failed';
      const spent = performance.now() - before;
      drawing.passes = drawn;
      if (drawn >= drawing.count) return 'done';
      const left = budget - (performance.now() - start);
      if (left <= 0.5) return 'more';
      // As many passes as fit in what is left of the slice, judged by the last call, and at most
      // twice its passes: the page's clock is coarse, and a call too quick for it to see says
      // nothing of how long many more passes take.
      const fit = spent > 0 ? Math.floor((drawing.chunk * left * 0.8) / spent) : drawing.chunk * 2;
      drawing.chunk = Math.max(1, Math.min(4096, drawing.chunk * 2, fit));
    }
  }

  // A slice of the drawing (of `budget` ms, a frame's slice unless told), the picture shown.
  function pump(budget) {
    const drawing = state.drawing;
    if (!drawing) return;
    const outcome = drawSlice(drawing, budget || SLICE_MS);
    if (outcome === 'more') {
      present(drawing);
      schedule();
      return;
    }
    present(drawing);
    state.drawn = { code: drawing.code, palette: drawing.palette,
      milliseconds: performance.now() - drawing.requested, failed: outcome === 'failed' };
    // The finished screen is kept for the spin to turn its colours.
    if (state.kept) Module._twl_studio_end(state.kept.pointer);
    state.kept = drawing;
    state.drawing = null;
    if (state.spin.on) startCycle();
    settle(Object.assign({}, state.drawn));
  }

  // --- The spin: TWL's palette writes, one after each pause, shown once a display frame ---

  function startCycle() {
    const kept = state.kept;
    const made = JSON.parse(twlWithText(kept.code, (code) =>
      twlTakeText(Module._twl_studio_spin(code, kept.palette))));
    const spin = state.spin;
    spin.writes = made.writes || [];
    spin.colors = made.start || [];
    spin.at = 0;
    spin.since = performance.now();
  }

  function spinFrame(now) {
    const spin = state.spin;
    if (!spin.on) return;
    requestAnimationFrame(spinFrame);
    if (state.drawing || !state.kept || spin.writes.length === 0) return;
    const due = Math.floor((now - spin.since) / spin.delay);
    if (due <= 0) return;
    // Writes that fall in one frame are made together; a page left for long goes on from now.
    const writes = Math.min(due, spin.writes.length);
    for (let i = 0; i < writes; i += 1) {
      const [attribute, color] = spin.writes[spin.at];
      spin.colors[attribute] = color;
      spin.at = (spin.at + 1) % spin.writes.length;
    }
    spin.since = due > writes ? now : spin.since + due * spin.delay;
    recolor();
  }

  function recolor() {
    if (!state.pixels) state.pixels = Module._malloc(WIDTH * HEIGHT * 4);
    if (!state.colors) state.colors = Module._malloc(16);
    HEAPU8.set(state.spin.colors, state.colors);
    Module._twl_studio_recolor(state.kept.pointer, state.colors, state.pixels);
    const target = canvas();
    if (!target) return;
    const rgba = new Uint8ClampedArray(HEAPU8.buffer, state.pixels, WIDTH * HEIGHT * 4);
    target.getContext('2d').putImageData(new ImageData(new Uint8ClampedArray(rgba), WIDTH, HEIGHT), 0, 0);
  }

  // Spins the studio's design (on) or puts its palette back (off); `delay` the pause after each
  // palette write in milliseconds (TWL's rotation delay units), at least 5 as TWL's.
  function spin(on, delay) {
    const spinning = state.spin;
    if (delay !== undefined && Number.isFinite(Number(delay))) {
      spinning.delay = Math.max(5, Number(delay));
    }
    if (on === undefined || Boolean(on) === spinning.on) return spinState();
    spinning.on = Boolean(on);
    if (spinning.on && delay === undefined && !spinning.delaySet) {
      // TWL's own start colour rotation delay, as set in its options; a calm spin's pause at
      // least.
      const own = program.frontEnd ? Module._twl_rotation_delay(program.frontEnd) : 50;
      spinning.delay = Math.max(5, own, twl.calmPause());
    }
    if (delay !== undefined) spinning.delaySet = true;
    if (spinning.on) {
      if (state.kept) startCycle();
      requestAnimationFrame(spinFrame);
    } else if (state.kept && !state.drawing) {
      present(state.kept);
    }
    if (state.report) {
      state.report.spin = spinState();
      events.emit('studio', state.report);
    }
    return spinState();
  }
  const spinState = () => ({ on: state.spin.on, delay: state.spin.delay });

  // The next slice at the next display frame, so the page draws every frame between slices (a
  // stream of tasks between frames would hold the frames back).
  function schedule() {
    if (state.scheduled) return;
    state.scheduled = true;
    requestAnimationFrame(() => {
      state.scheduled = false;
      pump();
    });
  }

  // Draws `code` in `palette` on the canvas, the first slice at once; resolves once it (or a
  // newer request) is drawn.
  function draw(code, palette) {
    const promise = new Promise((resolve) => state.waiters.push(resolve));
    const current = state.drawing;
    if (current && current.code === code && current.palette === palette) return promise;
    if (!current && state.drawn && state.drawn.code === code && state.drawn.palette === palette) {
      settle(Object.assign({}, state.drawn));
      return promise;
    }
    endDrawing();
    const pointer = twlWithText(code, (text) => Module._twl_studio_start(text));
    if (!pointer) {
      settle({ code: code, palette: palette, failed: true });
      return promise;
    }
    state.drawing = { pointer: pointer, code: code, palette: palette, passes: 0,
      count: Module._twl_studio_pass_count(pointer), chunk: 1, requested: performance.now() };
    pump(FIRST_SLICE_MS);
    return promise;
  }

  // --- Steps and the address ---

  function addressOf(shown) {
    return sharing.addressOf(shown.code, shown.palette);
  }

  // The address shows the design: 'push' a new entry, 'replace' this one, 'keep' as it is.
  function follow(how) {
    if (how === 'keep' || !state.shown) return;
    const address = addressOf(state.shown);
    if (address === location.href) return;
    if (how === 'push') history.pushState(null, '', address);
    else history.replaceState(null, '', address);
  }

  // Shows `fields` when the module takes them: the picture, the address; the problems kept.
  // `step` is 'step' (a change made: a new step), 'live' (a slider moving) or 'none'.
  function apply(fields, step, how) {
    state.fields = fields;
    const made = verdict(fields);
    state.problems = made.problems;
    if (made.code === '') {
      report();
      return Promise.resolve(null);
    }
    const shown = { code: made.code, palette: Number(fields.palette) };
    const same = state.shown && state.shown.code === shown.code &&
      state.shown.palette === shown.palette;
    state.shown = shown;
    if (step === 'live') {
      if (!same && !state.liveEntry) {
        follow('push');
        state.liveEntry = true;
      } else if (!same) {
        follow('replace');
      }
      state.live = !sameAsStep(shown);
    } else if (step === 'step') {
      if (!sameAsStep(shown)) {
        state.steps = state.steps.slice(0, state.at + 1);
        state.steps.push(shown);
        state.at = state.steps.length - 1;
      }
      follow(state.liveEntry ? 'replace' : how || 'push');
      state.live = false;
      state.liveEntry = false;
    } else {
      follow(how || 'replace');
    }
    report();
    return draw(shown.code, shown.palette);
  }

  function sameAsStep(shown) {
    const step = state.steps[state.at];
    return step !== undefined && step.code === shown.code && step.palette === shown.palette;
  }

  // Shows step `at` (undo and redo).
  function showStep(at) {
    state.at = at;
    const step = state.steps[at];
    state.live = false;
    state.liveEntry = false;
    return apply(fieldsOf(step.code, step.palette), 'none', 'replace');
  }

  // --- What scripts and the page call ---

  // Opens `code` in `palette` (the palette shown when none is given) as a new step; `how` the
  // address's ('push' unless told). Rejects with why for a code that is no design.
  function open(code, palette, how) {
    const named = palette === undefined || palette === null ? currentPalette() : Number(palette);
    const fields = fieldsOf(code, named);
    if (fields.problem !== undefined) {
      return Promise.reject(new Error('TWL cannot open ' + code + ': ' + fields.problem));
    }
    const made = verdict(fields);
    if (made.code === '') {
      const why = Object.keys(made.problems).map((name) => name + ' ' + made.problems[name]);
      return Promise.reject(new Error('TWL cannot open ' + code + ': ' + why.join('; ')));
    }
    state.live = false;
    state.liveEntry = false;
    return apply(fields, 'step', how).then(() => get());
  }

  function currentPalette() {
    if (state.shown) return state.shown.palette;
    if (program.frontEnd) return Module._twl_palette_number(program.frontEnd);
    const named = Number(sharing.addressPalette());
    return [1, 2, 3].includes(named) ? named : 1;
  }

  // The fields with `changes` ({ length1: 130, type: 'one-line', colours: [1, 2] ... }) made.
  function changed(changes) {
    const fields = Object.assign({}, state.fields, { colours: state.fields.colours.slice() });
    for (const name of Object.keys(changes || {})) {
      const value = changes[name];
      if (name === 'colours') fields.colours = Array.from(value, Number);
      else if (name === 'type') fields.type = typeLetter(value) || String(value);
      else if (name in fields) fields[name] = value;
      else throw new Error('the studio has no field "' + name + '"');
    }
    return fields;
  }

  // Makes `changes` as one step; resolves once drawn to get(), rejects with the problems.
  function set(changes, options) {
    if (state.fields === null) return Promise.reject(new Error('the studio has no design yet'));
    const live = Boolean(options && options.live);
    return apply(changed(changes), live ? 'live' : 'step').then((drawn) => {
      if (drawn === null) {
        const why = Object.keys(state.problems).map((name) => name + ' ' + state.problems[name]);
        throw new Error(why.join('; '));
      }
      return get();
    });
  }

  // The design shown: { code, palette, type, length1, length2, rotations, index, colours }.
  function get() {
    if (state.shown === null) return null;
    const fields = fieldsOf(state.shown.code, state.shown.palette);
    return { code: state.shown.code, palette: state.shown.palette, type: typeName(fields.type),
      length1: fields.length1, length2: fields.length2, rotations: fields.rotations,
      index: fields.index, colours: fields.colours.slice() };
  }

  function undo() {
    if (state.live) return showStep(state.at).then(get);
    if (state.at <= 0) return Promise.resolve(get());
    return showStep(state.at - 1).then(get);
  }

  function redo() {
    if (state.live || state.at >= state.steps.length - 1) return Promise.resolve(get());
    return showStep(state.at + 1).then(get);
  }

  // A design the address names that the studio does not show (Back, Forward, a pasted address)
  // opens in it, the address kept as it is.
  function followAddress() {
    const code = sharing.addressCode();
    if (code === null) return;
    const palette = [1, 2, 3].includes(Number(sharing.addressPalette()))
      ? Number(sharing.addressPalette()) : 1;
    if (state.shown && state.shown.code === code && state.shown.palette === palette) return;
    open(code, palette, 'keep').catch((error) => events.message(error.message + '.', 'error'));
  }

  // The facts of the studio's design on a circle of `diameter` ("500mm"): { passes, chords,
  // colours, pins, diameter, lines } (the winding list's summary lines), or { problem }.
  // The last facts made are kept: asked again for the same design (an undo and a redo, the
  // tools' diameter put back) they are not made anew.
  function facts(diameter) {
    if (state.shown === null) return { problem: 'the studio has no design yet' };
    const shown = state.shown;
    const key = shown.code + ' ' + shown.palette + ' ' + String(diameter);
    if (state.facts === null || state.facts.key !== key) {
      state.facts = { key: key, text: twlWithText(shown.code, (code) =>
        twlWithText(String(diameter), (size) =>
          twlTakeText(Module._twl_studio_facts(code, shown.palette, size)))) };
    }
    return JSON.parse(state.facts.text);
  }

  // The same facts made a few passes a display frame (the winding list of the largest designs
  // takes a tenth of a second to make): resolves to them, or to null when a newer request came
  // first (the newest is made, older ones dropped).
  function factsOverFrames(diameter) {
    if (state.shown === null) return Promise.resolve(facts(diameter));
    const shown = state.shown;
    const key = shown.code + ' ' + shown.palette + ' ' + String(diameter);
    const working = state.factsWork;
    if (working !== null) {
      working.resolve(null);
      Module._twl_studio_facts_end(working.pointer);
      state.factsWork = null;
    }
    if (state.facts !== null && state.facts.key === key) return Promise.resolve(facts(diameter));
    const pointer = twlWithText(shown.code, (code) => twlWithText(String(diameter), (size) =>
      Module._twl_studio_facts_start(code, shown.palette, size)));
    return new Promise((resolve) => {
      const work = { pointer: pointer, resolve: resolve, chunk: 1 };
      state.factsWork = work;
      const slice = () => {
        if (state.factsWork !== work) return;
        const start = performance.now();
        for (;;) {
          const before = performance.now();
          if (Module._twl_studio_facts_step(pointer, work.chunk)) {
            state.facts = { key: key, text: twlTakeText(Module._twl_studio_facts_take(pointer)) };
            Module._twl_studio_facts_end(pointer);
            state.factsWork = null;
            resolve(JSON.parse(state.facts.text));
            return;
          }
          const spent = performance.now() - before;
          const left = FACTS_SLICE_MS - (performance.now() - start);
          if (left <= 0.5) break;
          // As the drawing's slices: at most twice the passes of the last call.
          const fit = spent > 0 ? Math.floor((work.chunk * left * 0.8) / spent) : work.chunk * 2;
          work.chunk = Math.max(1, Math.min(4096, work.chunk * 2, fit));
        }
        if (document.hidden) setTimeout(slice, 0);
        else requestAnimationFrame(slice);
      };
      slice();
    });
  }

  // TWL's main menu: the only menu with L (the last design) and H (help); the help menu has the
  // other letters.
  const atMainMenu = (waiting) => waiting.wait === 'key' &&
    ['T', 'L', 'G', 'R', 'H'].every((letter) => (waiting.menu || '').includes(letter));
  // One of TWL's other menus (palette, demonstrations, help, options): its Q goes straight back
  // to the main menu, with no question on the way.
  const atOtherMenu = (waiting) => waiting.wait === 'key' && waiting.activity === 'menu' &&
    !atMainMenu(waiting) && (waiting.menu || '').includes('Q');

  // "Draw it in TWL": the studio's design becomes TWL's last design (its record and numbers) and
  // L draws it, as the visitor's L would: at once at TWL's main menu; from its other menus after
  // their Q, back to the main menu. Elsewhere (a question, typing, a drawing or a spin, whose
  // keys lead to a question) no key is typed for the visitor: the design waits for L. Resolves
  // to what was done: 'drawn' (once TWL has drawn it), 'taken' or a reason.
  function toTwl() {
    if (state.shown === null) return Promise.resolve('the studio has no design yet');
    if (!program.state || program.ended !== null) return Promise.resolve('TWL is not running');
    const code = state.shown.code;
    if (!twlWithText(code, (text) => Module._twl_take_design(program.state, text))) {
      return Promise.resolve('TWL does not take ' + code);
    }
    state.twlCode = code;
    const waiting = twl.awaiting();
    const palette = Module._twl_palette_number(program.frontEnd);
    const inPalette = palette === state.shown.palette ? ''
      : ' TWL shows it in its own palette, ' + palette + ' (P on its main menu chooses another).';
    const waits = 'TWL\'s last design is now ' + code + ': L on its main menu draws it.' + inPalette;
    if (!atMainMenu(waiting) && !atOtherMenu(waiting)) {
      events.message(waits);
      return Promise.resolve('taken');
    }
    const drawn = new Promise((resolve) => { state.drawnInTwl = resolve; });
    const draws = 'TWL draws ' + code + ' as its last design.' + inPalette;
    if (atMainMenu(waiting)) {
      twl.typeKey('L');
      events.message(draws);
    } else {
      // L is typed once the main menu is shown (watchTwl), or not at all if TWL shows anything else.
      state.toMainMenu = { draws: draws, waits: waits, from: JSON.stringify(waiting) };
      twl.typeKey('Q');
    }
    return drawn;
  }

  // A design TWL has drawn anew (typed in, got from a file, a demonstration) opens in the studio.
  function watchTwl(awaiting) {
    if (state.toMainMenu !== null && awaiting.wait !== 'none' &&
        JSON.stringify(awaiting) !== state.toMainMenu.from) {
      const going = state.toMainMenu;
      state.toMainMenu = null;
      if (atMainMenu(awaiting)) {
        twl.typeKey('L');
        events.message(going.draws);
      } else {
        const resolve = state.drawnInTwl;
        state.drawnInTwl = null;
        events.message(going.waits);
        resolve('taken');
      }
    }
    if (state.drawnInTwl !== null && awaiting.activity === 'viewing') {
      const resolve = state.drawnInTwl;
      state.drawnInTwl = null;
      resolve('drawn');
    }
    if (!program.frontEnd || !['drawing', 'viewing', 'spinning'].includes(awaiting.activity)) return;
    const code = UTF8ToString(Module._twl_design_code(program.frontEnd));
    if (code === '' || code === state.twlCode) return;
    state.twlCode = code;
    const palette = Module._twl_palette_number(program.frontEnd);
    if (state.shown && state.shown.code === code && state.shown.palette === palette) return;
    // TWL's own drawing leaves the address alone: a reload starts TWL as it started.
    open(code, palette, 'keep').catch(() => {});
  }

  // The design of the page's address, if any, opens at once; later addresses follow.
  function start() {
    window.addEventListener('hashchange', followAddress);
    events.on('awaiting', watchTwl);
    const code = sharing.addressCode();
    if (code !== null && code !== '') {
      const palette = Number(sharing.addressPalette());
      open(code, [1, 2, 3].includes(palette) ? palette : 1, 'keep').catch(() => {});
    }
  }

  return {
    start: start,
    rules: rules,
    open: open,
    toTwl: toTwl,
    facts: facts,
    factsOverFrames: factsOverFrames,
    spin: spin,
    address: () => (state.shown ? addressOf(state.shown) : null),
    set: set,
    get: get,
    undo: undo,
    redo: redo,
    followAddress: followAddress,
    has: () => state.shown !== null,
    report: () => state.report,
    drawn: () => (state.drawn ? Object.assign({}, state.drawn) : null),
    fields: () => (state.fields ? changed({}) : null),
  };
}
