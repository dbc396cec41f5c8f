// The winding player: steps through a design's chords in winding order, draws the pin circle
// with the chords wound so far, the current one and the next few, says the pins when asked,
// advances by itself at a chosen pace, and keeps the step of each design in the browser's
// storage. The design comes from the JSON of the script element "design" that twl-export fills.
//
// twl-export works out every step of both orders (the same winding list `twl-export list`
// prints), with its thread change, its jump and its words, the thread table and where each pin
// stands. This script only looks steps up, draws them and reads out their words: it computes no
// winding order, no thread change, no jump, no rim, no pin's place and no instruction of its own.
'use strict';

(function () {
  const AHEAD = 3;  // the chords after the current one, drawn faintly
  const data = JSON.parse(document.getElementById('design').textContent);
  // Where each pin stands on a circle of radius 1 (y downwards), pin 1 first: twl-export's.
  const PIN_POINTS = data.pins || [];
  const PINS = PIN_POINTS.length;
  const byId = (id) => document.getElementById(id);
  const words = data.words || [];
  const colourOf = (attribute) => (data.colours && data.colours[attribute]) ||
    { rgb: '#ffffff', name: 'colour ' + attribute, line: 'colour ' + attribute };

  // An order's steps: columns of numbers, one entry a step (from, to, colour, pass, position,
  // the pin a jump comes from or 0, and the number of the step's words).
  function readOrder(columns) {
    const list = Object.assign({ from: [], to: [], colour: [], pass: [], position: [], jump: [],
      words: [] }, columns);
    list.length = list.from.length;
    return list;
  }
  // The words of a step with its own pins put in where they say {from}, {to} and {jump}.
  const fill = (text, step) => String(text || '').replace(/\{(from|to|jump)\}/g,
    (all, name) => String(step[name]));
  // What a step asks besides its chord, in the order it is done: the words' parts and the
  // element each is shown in.
  const PARTS = [['thread', 'change'], ['tieOn', 'tie-on'], ['jump', 'jump'], ['tieOff', 'tie-off']];
  // Step `index` (0..) of `list`, as the page shows it.
  function stepAt(list, index) {
    if (index < 0 || index >= list.length) return null;
    const told = words[list.words[index]] || { change: false, said: '' };
    const step = { from: list.from[index], to: list.to[index], attribute: list.colour[index],
      pass: list.pass[index], position: list.position[index], jump: list.jump[index] || null,
      change: told.change, parts: {} };
    for (const [part] of PARTS) step.parts[part] = fill(told[part], step);
    step.said = fill(told.said, step);
    return step;
  }

  const orders = {
    walk: readOrder(data.orders && data.orders.walk),
    colour: readOrder(data.orders && data.orders.colour),
  };

  // --- What is remembered: the step in each order, and the order last used, per design.
  const storageKey = 'twl-player:' + (data.code || data.name || 'design');
  function loadSaved() {
    try {
      const saved = JSON.parse(window.localStorage.getItem(storageKey) || 'null');
      if (saved && typeof saved === 'object') return saved;
    } catch (e) { /* storage refused or unreadable: start afresh */ }
    return null;
  }
  function save() {
    try {
      window.localStorage.setItem(storageKey,
        JSON.stringify({ order: state.order, steps: state.steps, done: state.done }));
    } catch (e) { /* storage refused: the step is simply not kept */ }
  }

  const saved = loadSaved();
  const state = {
    order: saved && orders[saved.order] ? saved.order : (data.order === 'colour' ? 'colour' : 'walk'),
    steps: { walk: 1, colour: 1 },
    done: { walk: 0, colour: 0 },  // the step marked "done up to" in each order, 0 for none
    playing: null,
  };
  for (const order of ['walk', 'colour']) {
    const n = Number(saved && saved.steps && saved.steps[order]);
    if (Number.isInteger(n) && n >= 1) state.steps[order] = Math.min(n, Math.max(1, orders[order].length));
    const done = Number(saved && saved.done && saved.done[order]);
    if (Number.isInteger(done) && done >= 1) state.done[order] = Math.min(done, orders[order].length);
  }
  const chords = () => orders[state.order];
  const step = () => state.steps[state.order];

  // --- The circle.
  const canvas = byId('circle');
  const wound = document.createElement('canvas');  // the chords before the current one
  let woundCount = 0;
  let woundOrder = null;
  let size = 0;

  function pinPoint(pin, radius, centre) {
    const point = PIN_POINTS[((pin - 1) % PINS + PINS) % PINS];
    return [centre + radius * point[0], centre + radius * point[1]];
  }
  function geometry() {
    return { centre: size / 2, radius: size * 0.42 };
  }
  function resizeCanvas() {
    const shown = canvas.getBoundingClientRect().width || 800;
    const wanted = Math.max(300, Math.min(2400, Math.round(shown * (window.devicePixelRatio || 1))));
    if (wanted !== size) {
      size = wanted;
      canvas.width = canvas.height = wound.width = wound.height = size;
      woundCount = 0;
      woundOrder = null;
    }
  }
  function line(context, from, to, g) {
    const a = pinPoint(from, g.radius, g.centre);
    const b = pinPoint(to, g.radius, g.centre);
    context.moveTo(a[0], a[1]);
    context.lineTo(b[0], b[1]);
  }
  // Brings the picture of the wound chords up to the `count` chords before the current one.
  function windUpTo(count) {
    const g = geometry();
    const context = wound.getContext('2d');
    if (woundOrder !== state.order || count < woundCount) {
      context.clearRect(0, 0, size, size);
      woundCount = 0;
      woundOrder = state.order;
    }
    context.lineWidth = Math.max(1, size / 900);
    const list = chords();
    while (woundCount < count) {
      const attribute = list.colour[woundCount];
      context.beginPath();
      context.strokeStyle = colourOf(attribute).rgb;
      while (woundCount < count && list.colour[woundCount] === attribute) {
        line(context, list.from[woundCount], list.to[woundCount], g);
        woundCount += 1;
      }
      context.stroke();
    }
  }
  function drawPins(context, g, current) {
    context.fillStyle = '#9a9a9a';
    const dot = Math.max(1, size / 500);
    context.beginPath();
    for (let pin = 1; pin <= PINS; pin += 1) {
      const p = pinPoint(pin, g.radius, g.centre);
      context.moveTo(p[0] + dot, p[1]);
      context.arc(p[0], p[1], dot, 0, 2 * Math.PI);
    }
    context.fill();
    context.fillStyle = '#ffffff';
    context.font = Math.round(size / 34) + 'px system-ui, sans-serif';
    context.textAlign = 'center';
    context.textBaseline = 'middle';
    for (let pin = 1; pin <= PINS; pin += pin === 1 ? 49 : 50) {
      const p = pinPoint(pin, g.radius * 1.1, g.centre);
      context.fillText(String(pin), p[0], p[1]);
    }
    if (!current) return;
    // The pins of the current chord, ringed: where the thread is and where it goes.
    for (const [pin, colour] of [[current.from, '#ffffff'], [current.to, '#ffd400']]) {
      const p = pinPoint(pin, g.radius, g.centre);
      context.beginPath();
      context.lineWidth = Math.max(2, size / 250);
      context.strokeStyle = colour;
      context.arc(p[0], p[1], size / 70, 0, 2 * Math.PI);
      context.stroke();
    }
  }
  function drawCircle() {
    resizeCanvas();
    const list = chords();
    const index = step() - 1;
    windUpTo(Math.min(index, list.length));
    const g = geometry();
    const context = canvas.getContext('2d');
    context.fillStyle = '#000000';
    context.fillRect(0, 0, size, size);
    context.globalAlpha = 0.85;
    context.drawImage(wound, 0, 0);
    context.globalAlpha = 1;
    // The next few, faint and dashed.
    context.setLineDash([size / 120, size / 120]);
    context.lineWidth = Math.max(1, size / 500);
    for (let i = index + AHEAD; i > index; i -= 1) {
      if (i >= list.length) continue;
      context.globalAlpha = 0.25 + 0.1 * (index + AHEAD - i);
      context.beginPath();
      context.strokeStyle = colourOf(list.colour[i]).rgb;
      line(context, list.from[i], list.to[i], g);
      context.stroke();
    }
    context.setLineDash([]);
    context.globalAlpha = 1;
    const current = stepAt(list, index);
    if (current) {
      context.lineCap = 'round';
      context.beginPath();
      context.strokeStyle = '#ffffff';
      context.lineWidth = Math.max(4, size / 110);
      line(context, current.from, current.to, g);
      context.stroke();
      context.beginPath();
      context.strokeStyle = colourOf(current.attribute).rgb;
      context.lineWidth = Math.max(2, size / 220);
      line(context, current.from, current.to, g);
      context.stroke();
    }
    drawPins(context, g, current);
  }

  // --- The words and numbers of the current step.
  function speak(chord) {
    if (!byId('speak').checked || !window.speechSynthesis || !chord) return;
    window.speechSynthesis.cancel();
    window.speechSynthesis.speak(new SpeechSynthesisUtterance(chord.said));
  }
  function show() {
    const list = chords();
    const chord = stepAt(list, step() - 1);
    byId('steps').textContent = String(list.length);
    byId('step').textContent = String(step());
    byId('slider').max = String(Math.max(1, list.length));
    byId('slider').value = String(step());
    byId('goto').max = String(Math.max(1, list.length));
    if (document.activeElement !== byId('goto')) byId('goto').value = String(step());
    byId('order').value = state.order;
    byId('passes').textContent = String(data.passes || 1);
    if (chord) {
      const colour = colourOf(chord.attribute);
      byId('from').textContent = String(chord.from);
      byId('to').textContent = String(chord.to);
      byId('swatch').style.background = colour.rgb;
      byId('colour-name').textContent = colour.line;
      byId('pass').textContent = String(chord.pass);
      byId('position').textContent = String(chord.position);
      for (const [part, id] of PARTS) {
        byId(id).hidden = chord.parts[part] === '';
        byId(id).textContent = chord.parts[part];
      }
    }
    const done = state.done[state.order];
    byId('done').textContent = done ? 'done up to step ' + done : 'nothing marked done yet';
    byId('mark').disabled = done === step();
    byId('previous').disabled = step() <= 1;
    byId('next').disabled = step() >= list.length;
    drawCircle();
    showScrollCue();
  }
  function go(n, spoken = true) {
    const list = chords();
    const target = Math.max(1, Math.min(list.length, Math.round(Number(n)) || 1));
    const moved = target !== step();
    state.steps[state.order] = target;
    byId('goto-why').hidden = true;
    save();
    show();
    if (moved && spoken) speak(stepAt(list, target - 1));
    return target;
  }
  // A step typed into "go to step": a whole number of a step there is, or the place is kept
  // and the page says why.
  function goTyped(text) {
    const typed = String(text).trim();
    const last = chords().length;
    const range = 'the steps run from 1 to ' + last + '.';
    let why = '';
    if (typed === '') why = 'Type the number of a step first: ' + range;
    else if (!/^[+-]?[0-9]+$/.test(typed)) why = '"' + typed + '" is not a step number: ' + range;
    else if (Number(typed) < 1 || Number(typed) > last) why = 'There is no step ' + Number(typed) + ': ' + range;
    if (why === '') return go(Number(typed));
    byId('goto-why').textContent = why + ' Still at step ' + step() + '.';
    byId('goto-why').hidden = false;
    return step();
  }
  // "Done up to here": the step the winding has reached for sure, kept with the design.
  function markDone() {
    state.done[state.order] = step();
    save();
    show();
  }
  const next = () => go(step() + 1);
  const previous = () => go(step() - 1);
  function setOrder(order) {
    if (!orders[order]) return;
    state.order = order;
    save();
    show();
  }

  // --- Playing at a pace.
  function stop() {
    if (state.playing !== null) window.clearInterval(state.playing);
    state.playing = null;
    byId('play').textContent = '▶ Play';
    byId('play').setAttribute('aria-pressed', 'false');
  }
  function play() {
    stop();
    const seconds = Number(byId('pace').value) || 5;
    state.playing = window.setInterval(() => {
      if (step() >= chords().length) stop();
      else next();
    }, seconds * 1000);
    byId('play').textContent = '❚❚ Pause';
    byId('play').setAttribute('aria-pressed', 'true');
  }

  // --- Keys, taps and swipes.
  document.addEventListener('keydown', (event) => {
    const target = event.target;
    const typing = target && (target.tagName === 'SELECT' ||
      (target.tagName === 'INPUT' && target.type !== 'range' && target.type !== 'checkbox'));
    if (typing || event.altKey || event.ctrlKey || event.metaKey) return;
    const forward = [' ', 'ArrowRight', 'ArrowDown', 'PageDown'];
    const back = ['ArrowLeft', 'ArrowUp', 'PageUp', 'Backspace'];
    if (forward.includes(event.key)) next();
    else if (back.includes(event.key)) previous();
    else if (event.key === 'Home') go(1);
    else if (event.key === 'End') go(chords().length);
    else return;
    event.preventDefault();
  });
  let pointer = null;
  const board = byId('board');
  board.addEventListener('pointerdown', (event) => { pointer = { x: event.clientX, y: event.clientY }; });
  board.addEventListener('pointerup', (event) => {
    if (!pointer) return;
    const dx = event.clientX - pointer.x;
    const dy = event.clientY - pointer.y;
    pointer = null;
    if (Math.abs(dx) > 40 && Math.abs(dx) > Math.abs(dy)) {
      if (dx < 0) next();
      else previous();
    } else if (Math.abs(dx) < 12 && Math.abs(dy) < 12) {
      next();
    }
  });
  board.addEventListener('pointercancel', () => { pointer = null; });

  byId('next').addEventListener('click', next);
  byId('previous').addEventListener('click', previous);
  byId('slider').addEventListener('input', (event) => go(event.target.value, false));
  byId('go').addEventListener('click', () => goTyped(byId('goto').value));
  byId('goto').addEventListener('keydown', (event) => {
    if (event.key === 'Enter') goTyped(byId('goto').value);
  });
  byId('mark').addEventListener('click', markDone);
  byId('play').addEventListener('click', () => (state.playing === null ? play() : stop()));
  byId('pace').addEventListener('change', () => { if (state.playing !== null) play(); });
  byId('order').addEventListener('change', (event) => setOrder(event.target.value));
  window.addEventListener('resize', () => { drawCircle(); showScrollCue(); });

  // --- The screen kept on while the page is open, where the browser can: a lock the browser
  // lets go of when the page is hidden, asked for again when it is shown.
  let wakeLock = null;
  async function keepScreenOn() {
    if (!navigator.wakeLock || document.visibilityState !== 'visible' || wakeLock) return;
    try {
      const lock = await navigator.wakeLock.request('screen');
      wakeLock = lock;
      lock.addEventListener('release', () => { if (wakeLock === lock) wakeLock = null; });
      byId('awake').textContent = 'The screen stays on while this page is open.';
    } catch (e) {
      byId('awake').textContent = 'The browser lets the screen sleep: ' + (e && e.message || 'refused') + '.';
    }
  }
  document.addEventListener('visibilitychange', () => {
    if (document.visibilityState === 'visible') keepScreenOn();
  });
  if (!navigator.wakeLock) byId('awake').textContent = 'This browser cannot keep the screen on.';
  keepScreenOn();

  // --- The thread each colour takes: the table as twl-export lays it out; where it is wider
  // than its box the box scrolls sideways, and says so.
  function showScrollCue() {
    const box = byId('budget-box');
    const scrolls = box.scrollWidth > box.clientWidth + 1;
    byId('budget-scrolls').hidden = !scrolls;
    box.classList.toggle('scrolls', scrolls);
  }
  function showBudget() {
    const budget = data.budget;
    const head = document.querySelector('#budget-table thead');
    const body = document.querySelector('#budget-table tbody');
    const cell = (tag, text) => {
      const element = document.createElement(tag);
      element.textContent = text;
      return element;
    };
    const header = document.createElement('tr');
    ((budget && budget.head) || []).forEach((c) => header.appendChild(cell('th', c)));
    head.appendChild(header);
    for (const row of (budget && budget.rows) || []) {
      const tr = document.createElement('tr');
      row.cells.forEach((text, i) => {
        const td = cell('td', text);
        if (i === 0 && row.rgb) {
          const chip = document.createElement('span');
          chip.className = 'chip';
          chip.style.background = row.rgb;
          td.prepend(chip);
        }
        tr.appendChild(td);
      });
      body.appendChild(tr);
    }
    byId('budget-note').textContent = budget ? budget.note : '';
  }

  byId('design-name').textContent = data.heading || 'TWL design';
  byId('design-code').textContent = data.caption || '';
  document.title = data.title || 'TWL design - winding player';
  showBudget();
  show();

  // What the page offers to a script (and to the tests): the step, the order, the chord list.
  window.twlPlayer = {
    step,
    order: () => state.order,
    go: (n) => go(n),
    done: () => state.done[state.order],
    setOrder,
    chords: () => {
      const list = chords();
      const all = [];
      for (let i = 0; i < list.length; i += 1) {
        const c = stepAt(list, i);
        all.push([c.from, c.to, c.attribute, c.jump, c.change]);
      }
      return all;
    },
  };
}());
