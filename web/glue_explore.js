// Explore and the gallery: around the current design, a grid of thumbnails of its variations
// (the list and the order the module gives, the contact sheet's), and the gallery's designs
// (gallery.json); each thumbnail drawn by the module with the sheet's thumbnail rule, the
// screen after the drawing at 4:3, one after another between display frames so the page stays
// responsive while large designs draw. Each tile of the grid says what it changed ("index 13"),
// and a tile whose thumbnail is the design's own or an earlier tile's is left out (their pixels
// compared); a gallery tile is drawn in the palette it was named in and spins while pointed at
// or focused. A tap on one opens it in the studio, in place (TWL's state and the page's kept),
// and Explore walks on around it. `program` is the running program (twl_glue.js), `sharing`
// the address's design and palette, `message` the page's message line, `studio` the studio
// (glue_studio.js), whose design is the current one once it has one, `motion` the page's calm
// spin (glue_motion.js).
function twlExplore(program, sharing, message, studio, motion) {
  'use strict';

  const GRID = 24;           // the grid's thumbnails
  const WIDTH = 160;         // a thumbnail's pixels, at 4:3
  const HEIGHT = 120;
  const FRAME_BUDGET = 12;   // milliseconds of drawing between two display frames
  const SPIN_PAUSE = 50;     // a spinning tile's pause per palette write: TWL's own at start

  const state = {
    queue: [],         // { code, canvas, grid } still to draw, in order
    pumping: false,
    grid: null,        // the grid shown: { around, codes, opened, drawn, milliseconds, done }
    gallery: null,     // the promise of the gallery's entries
    spinning: null,    // the gallery tile that spins now
  };
  const element = (id) => document.getElementById(id);

  function palette() {
    if (studio.has()) return studio.get().palette;
    if (program.frontEnd) return Module._twl_palette_number(program.frontEnd);
    const named = Number(sharing.addressPalette());
    return [1, 2, 3].includes(named) ? named : 1;
  }

  // The current design's code: the one Share gives, else the one the address starts with.
  function currentCode() {
    if (studio.has()) return studio.get().code;
    const drawn = program.frontEnd ? UTF8ToString(Module._twl_design_code(program.frontEnd)) : '';
    return drawn !== '' ? drawn : sharing.addressCode();
  }

  // "" when TWL draws `code` as it stands, else why not.
  function problemOf(code) {
    return twlWithText(code, (text) => twlTakeText(Module._twl_code_problem(text)));
  }

  // The variations of `code`, in the grid's order, as { code, label } (what it changed, "index
  // 13"); [] for no design TWL draws.
  function variations(code, count) {
    const text = twlWithText(code, (pointer) => twlTakeText(Module._twl_explore_codes(pointer, count)));
    if (text === '') return [];
    return text.replace(/\n$/, '').split('\n').map((line) => {
      const [variation, label] = line.split('\t');
      return { code: variation, label: label };
    });
  }

  // A short fingerprint of a thumbnail's pixels, to find tiles that look alike.
  function fingerprint(rgba) {
    const words = new Uint32Array(rgba.buffer, rgba.byteOffset, rgba.length >> 2);
    let a = 0x811c9dc5;
    let b = 0;
    for (let i = 0; i < words.length; i += 1) {
      a = Math.imul(a ^ words[i], 16777619) >>> 0;
      b = (b + words[i] * (i + 1)) >>> 0;
    }
    return a + ':' + b;
  }

  // The thumbnail of `code` as RGBA bytes (width x height x 4), or null when it does not draw.
  function thumbnail(code, width = WIDTH, height = HEIGHT, paletteNumber = palette()) {
    const size = width * height * 4;
    const pixels = Module._malloc(size);
    try {
      const drawn = twlWithText(code, (text) =>
        Module._twl_explore_thumbnail(text, paletteNumber, width, height, pixels));
      return drawn ? new Uint8ClampedArray(HEAPU8.slice(pixels, pixels + size)) : null;
    } finally {
      Module._free(pixels);
    }
  }

  // Draws the queue's thumbnails, as many as fit in a frame's budget (at least one), then lets
  // the page have the frame.
  function pump() {
    const start = performance.now();
    do {
      const next = state.queue.shift();
      if (!next) break;
      drawThumbnail(next);
    } while (performance.now() - start < FRAME_BUDGET);
    if (state.queue.length > 0) requestAnimationFrame(pump);
    else state.pumping = false;
  }
  function schedule(item) {
    state.queue.push(item);
    if (state.pumping) return;
    state.pumping = true;
    requestAnimationFrame(pump);
  }

  function drawThumbnail(item) {
    const rgba = thumbnail(item.code, WIDTH, HEIGHT, item.palette);
    const cell = item.canvas.parentElement;
    if (rgba === null) {
      cell.classList.add('undrawn');
    } else if (item.grid && item.grid.seen.has(fingerprint(rgba))) {
      // A tile that looks like the design itself or like one before it is left out.
      cell.hidden = true;
      cell.classList.add('alike');
      item.grid.alike.push(item.code);
    } else {
      if (item.grid) item.grid.seen.add(fingerprint(rgba));
      item.canvas.getContext('2d').putImageData(new ImageData(rgba, WIDTH, HEIGHT), 0, 0);
      cell.classList.add('drawn');
    }
    if (item.grid) {
      item.grid.drawn += 1;
      if (item.grid.drawn === item.grid.codes.length) {
        item.grid.milliseconds = performance.now() - item.grid.opened;
        item.grid.done.resolve(item.grid);
      }
    }
  }

  // A gallery tile spins while pointed at or focused, as TWL spins a design (its palette writes,
  // one each SPIN_PAUSE ms, or a calm spin's pause), but not for a visitor who asks for less
  // motion.
  function spinTile(code, canvas, named) {
    stopTile();
    if (window.matchMedia && window.matchMedia('(prefers-reduced-motion: reduce)').matches) return;
    const pointer = twlWithText(code, (text) => Module._twl_studio_start(text));
    if (!pointer) return;
    Module._twl_studio_draw(pointer, 32767);
    const cycle = JSON.parse(twlWithText(code, (text) => twlTakeText(Module._twl_studio_spin(text, named))));
    const spin = { canvas: canvas, pointer: pointer, writes: cycle.writes || [],
      colors: cycle.start || [], at: 0, since: performance.now(), frame: 0,
      pixels: Module._malloc(WIDTH * HEIGHT * 4), palette: Module._malloc(16) };
    state.spinning = spin;
    const turn = (now) => {
      if (state.spinning !== spin) return;
      spin.frame = requestAnimationFrame(turn);
      const pause = motion.calm() ? motion.calmPause() : SPIN_PAUSE;
      const due = Math.min(Math.floor((now - spin.since) / pause), spin.writes.length);
      if (due <= 0 || spin.writes.length === 0) return;
      for (let i = 0; i < due; i += 1) {
        const [attribute, color] = spin.writes[spin.at];
        spin.colors[attribute] = color;
        spin.at = (spin.at + 1) % spin.writes.length;
      }
      spin.since = now;
      HEAPU8.set(spin.colors, spin.palette);
      Module._twl_studio_thumbnail(spin.pointer, spin.palette, WIDTH, HEIGHT, spin.pixels);
      const rgba = new Uint8ClampedArray(HEAPU8.slice(spin.pixels, spin.pixels + WIDTH * HEIGHT * 4));
      spin.canvas.getContext('2d').putImageData(new ImageData(rgba, WIDTH, HEIGHT), 0, 0);
    };
    spin.frame = requestAnimationFrame(turn);
    spin.still = () => thumbnail(code, WIDTH, HEIGHT, named);
  }

  // The spinning tile still again, in its own colours.
  function stopTile() {
    const spin = state.spinning;
    if (!spin) return;
    state.spinning = null;
    cancelAnimationFrame(spin.frame);
    Module._twl_studio_end(spin.pointer);
    Module._free(spin.pixels);
    Module._free(spin.palette);
    const rgba = spin.still();
    if (rgba !== null) spin.canvas.getContext('2d').putImageData(new ImageData(rgba, WIDTH, HEIGHT), 0, 0);
  }

  // A thumbnail's cell: a button holding its canvas and its label, `data-code` its design.
  function cellOf(code, label, grid, named) {
    const cell = document.createElement('button');
    cell.type = 'button';
    cell.className = 'thumbnail';
    cell.dataset.code = code;
    cell.title = 'Open ' + code + ' in the studio';
    cell.setAttribute('aria-label', label + ': open ' + code + ' in the studio');
    const canvas = document.createElement('canvas');
    canvas.width = WIDTH;
    canvas.height = HEIGHT;
    const name = document.createElement('span');
    name.textContent = label;
    cell.append(canvas, name);
    cell.addEventListener('click', () => choose(code, named));
    if (grid === null) {
      const spin = () => spinTile(code, canvas, named || palette());
      cell.addEventListener('pointerenter', spin);
      cell.addEventListener('focus', spin);
      cell.addEventListener('pointerleave', stopTile);
      cell.addEventListener('blur', stopTile);
    }
    schedule({ code: code, canvas: canvas, grid: grid, palette: named || palette() });
    return cell;
  }

  // Opens `code` in the studio (a new step, a new history entry); an open Explore walks on
  // around it. Resolves once the studio has drawn it.
  function choose(code, named) {
    const around = element('explore-box') && !element('explore-box').hidden;
    return studio.open(code, named || palette()).then((shown) => {
      if (around) explore(code);
      return shown;
    }, (error) => message(error.message + '.', 'error'));
  }

  // Opens Explore around `code` (the current design when none is given): the grid of its
  // variations, drawn as they come; their codes in the grid's order ([] and a message when there
  // is no design to explore around).
  function explore(code) {
    const around = code === undefined || code === null ? currentCode() : String(code);
    const box = element('explore-box');
    const grid = element('explore-grid');
    if (box) box.hidden = false;
    if (around === null || around === '' || problemOf(around) !== '') {
      if (grid) grid.replaceChildren();
      message(around ? 'TWL cannot explore around ' + around + ': ' + problemOf(around) + '.'
        : 'No design yet to explore around: draw one first, or pick one from the gallery.',
        'error');
      state.grid = null;
      return [];
    }
    const listed = variations(around, GRID);
    const itself = thumbnail(around);
    const shown = {
      around: around, codes: listed.map((entry) => entry.code),
      labels: listed.map((entry) => entry.label), opened: performance.now(), drawn: 0,
      milliseconds: null, done: twlSettlers(), alike: [],
      seen: new Set(itself === null ? [] : [fingerprint(itself)]),
    };
    // The thumbnails of an earlier grid still waiting are no longer wanted.
    state.queue = state.queue.filter((item) => !item.grid);
    state.grid = shown;
    if (grid) {
      grid.replaceChildren(...listed.map((entry) => cellOf(entry.code, entry.label, shown)));
      const about = element('explore-about');
      if (about) {
        about.textContent = 'Variations of ' + around + ', each named by what it changes: tap ' +
          'one to open it in the studio.';
      }
    }
    if (!grid || shown.codes.length === 0) shown.done.resolve(shown);
    return shown.codes.slice();
  }

  // The last grid once every thumbnail of it is drawn: { around, codes, labels, alike,
  // milliseconds } (what each changed; the codes left out as looking like the design or a tile
  // before them; the time from opening it to its last thumbnail on the page).
  function explored() {
    if (state.grid === null) return Promise.resolve(null);
    return state.grid.done.promise.then((grid) => ({
      around: grid.around, codes: grid.codes.slice(), labels: grid.labels.slice(),
      alike: grid.alike.slice(), milliseconds: grid.milliseconds,
    }));
  }

  // The palette a gallery entry was named in (gallery.json's "palette", else the standard one).
  const namedPalette = (entry) => ([1, 2, 3].includes(entry.palette) ? entry.palette : 1);

  // The gallery's entries ({ code, name, palette }), from gallery.json, shown in its box once,
  // each tile in the palette it was named in.
  function gallery() {
    if (state.gallery === null) {
      state.gallery = fetch('gallery.json').then((response) => {
        if (!response.ok) throw new Error('gallery.json: ' + response.status);
        return response.json();
      }).then((data) => {
        const list = element('gallery');
        if (list) {
          // Each shown in the palette it was named in, which its tile says.
          list.replaceChildren(...data.designs.map((entry) => cellOf(entry.code,
            entry.name + ' (palette ' + namedPalette(entry) + ')', null, namedPalette(entry))));
        }
        return data.designs.map((entry) => ({ code: entry.code, name: entry.name,
          palette: namedPalette(entry) }));
      });
      state.gallery.catch(() => message('The gallery could not be loaded.', 'error'));
    }
    return state.gallery;
  }

  // Explore is offered once there is a design to explore around.
  function followDesign() {
    const button = element('explore');
    if (button) button.hidden = (currentCode() || '') === '';
  }

  // The page's buttons.
  function start() {
    followDesign();
    const button = element('explore');
    if (button) button.addEventListener('click', () => explore());
    const close = element('explore-close');
    if (close) close.addEventListener('click', () => { element('explore-box').hidden = true; });
    const galleryBox = element('gallery-box');
    if (galleryBox) {
      galleryBox.addEventListener('toggle', () => { if (galleryBox.open) gallery(); });
      if (galleryBox.open) gallery();
    }
  }

  return {
    start: start,
    followDesign: followDesign,
    explore: explore,
    explored: explored,
    thumbnail: thumbnail,
    codeProblem: problemOf,
    choose: choose,
    gallery: gallery,
  };
}
