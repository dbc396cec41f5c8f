// The studio: each field changed (through the page's own controls and through
// window.twl.studio) redraws #studio-screen to exactly the pixels `twl-export screen` writes for
// the resulting code, on a desktop and on a phone; a value out of range is marked while the
// picture keeps the last good design; undo and redo walk the same pictures; the address follows
// and Back opens the previous design; Explore and Gallery taps open in place (no reload, TWL's
// options kept); "Draw it in TWL" draws the studio's design on TWL's screen; the facts beside the
// picture are the winding list's and the maker's tools take the studio's design. The time from an
// input to the drawn canvas is printed as a benchmark, not checked.
'use strict';

const assert = require('node:assert/strict');
const { execFileSync, spawnSync } = require('node:child_process');
const fs = require('node:fs');
const path = require('node:path');
const { test } = require('node:test');
const kit = require('./browser_kit');

const web = kit.siteInBrowser();
const FIRST = 'T-120-120-5-4-68C8';  // demonstration 1
const PHONE = { width: 390, height: 844, deviceScaleFactor: 2, isMobile: true, hasTouch: true };

// twl-export's screen of `code` in `palette`, as RGBA bytes (cached: designs come back).
const nativeScreens = new Map();
function nativeScreen(code, palette) {
  const key = code + ' ' + palette;
  if (!nativeScreens.has(key)) {
    const file = path.join(kit.tempDir('twl-studio-'), 'screen.png');
    const made = spawnSync(path.join(kit.build, 'twl-export'),
      ['screen', code, '--palette', String(palette), '-o', file], { encoding: 'utf8' });
    assert.equal(made.status, 0, made.stderr);
    nativeScreens.set(key, execFileSync('convert', [file, '-depth', '8', 'rgba:-'],
      { maxBuffer: kit.WIDTH * kit.HEIGHT * 8 }));
  }
  return nativeScreens.get(key);
}

// The studio's canvas as RGBA bytes, with the design it says it shows.
async function studioScreen(page) {
  const shown = await page.evaluate(() => {
    const canvas = document.getElementById('studio-screen');
    const data = canvas.getContext('2d').getImageData(0, 0, canvas.width, canvas.height).data;
    let text = '';
    for (let i = 0; i < data.length; i += 0x8000) {
      text += String.fromCharCode.apply(null, data.subarray(i, i + 0x8000));
    }
    return { design: window.twl.studio.get(), size: [canvas.width, canvas.height], base64: btoa(text) };
  });
  return Object.assign(shown, { rgba: Buffer.from(shown.base64, 'base64') });
}

// Asserts the studio shows `code` in `palette`, every pixel twl-export's.
async function assertStudioShows(page, code, palette, what) {
  const shown = await studioScreen(page);
  assert.equal(shown.design.code, code, what);
  assert.equal(shown.design.palette, palette, what);
  assert.deepEqual(shown.size, [kit.WIDTH, kit.HEIGHT]);
  assert.equal(kit.differingPixels(shown.rgba, nativeScreen(code, palette)), 0,
    what + ': ' + code + ' in palette ' + palette + ' is twl-export\'s screen');
}

async function openStudio(viewport, hash = '#d=' + FIRST + '&p=2') {
  const page = await kit.openPage(web.browser, web.url + hash);
  if (viewport) {
    await page.setViewport(viewport);
    await page.reload();
    await page.evaluate(() => window.twl.ready);
  }
  if (hash !== '') {
    await page.waitForFunction(() => window.twl.studio.drawn() !== null, { polling: 20 });
  }
  return page;
}

// Sets a field through the page: types into it and leaves it (a change), or moves its slider.
async function typeInto(page, id, text) {
  await page.click('#' + id, { clickCount: 3 });
  await page.keyboard.press('End');
  await page.evaluate((field) => { document.getElementById(field).value = ''; }, id);
  await page.type('#' + id, text);
  await page.keyboard.press('Tab');
}
// A value put in a field at once (pasted) and left.
async function paste(page, id, text) {
  await page.evaluate((field, value) => {
    const input = document.getElementById(field);
    input.focus();
    input.value = value;
    input.dispatchEvent(new Event('input', { bubbles: true }));
    input.dispatchEvent(new Event('change', { bubbles: true }));
  }, id, text);
}
async function slide(page, name, values) {
  await page.evaluate((field, list) => {
    const slider = document.getElementById('studio-' + field + '-slider');
    for (const value of list) {
      slider.value = value;
      slider.dispatchEvent(new Event('input', { bubbles: true }));
    }
    slider.dispatchEvent(new Event('change', { bubbles: true }));
  }, name, values);
}
const settled = (page) => page.evaluate(() => window.twl.studio.set({}));

// Each change as the page's controls make it, and the code and palette it leads to.
const PAGE_CHANGES = [
  ['length 1 typed', (page) => typeInto(page, 'studio-length1', '130'), 'T-130-120-5-4-68C8', 2],
  ['length 2 stepped up', (page) => page.click('#studio-length2-box .studio-step:last-of-type'),
    'T-130-121-5-4-68C8', 2],
  ['rotations slid', (page) => slide(page, 'rotations', [6, 7, 8]), 'T-130-121-8-4-68C8', 2],
  ['index typed', (page) => typeInto(page, 'studio-index', '7'), 'T-130-121-8-7-68C8', 2],
  ['a colour removed', (page) => page.click('#studio-colours li:nth-child(2) button:last-child'),
    'T-130-121-8-7-6C8', 2],
  ['a colour added', (page) => page.click('#studio-add-colour [data-attribute="14"]'),
    'T-130-121-8-7-6C8E', 2],
  ['a colour moved', (page) => page.click('#studio-colours li:nth-child(1) button:first-of-type + button'),
    'T-130-121-8-7-C68E', 2],
  ['the palette chosen', (page) => page.select('#studio-palette', '3'), 'T-130-121-8-7-C68E', 3],
  ['two-line', (page) => page.select('#studio-type', 'W'), 'W-130-121-8-0-C68E', 3],
  ['one-line', (page) => page.select('#studio-type', 'O'), 'O-130-0-8-0-C68E', 3],
];

for (const [device, viewport] of [['a desktop', null], ['a phone', PHONE]]) {
  test('on ' + device + ', each field changed redraws the studio as twl-export screen draws it',
    async () => {
      const page = await openStudio(viewport);
      await assertStudioShows(page, FIRST, 2, 'opened');
      for (const [what, act, code, palette] of PAGE_CHANGES) {
        await act(page);
        await settled(page);
        await assertStudioShows(page, code, palette, what);
        assert.equal(await page.$eval('#studio-code', (line) => line.textContent),
          'Design ' + code + ', palette ' + palette, what);
      }
      const wide = await page.evaluate(() => document.documentElement.scrollWidth);
      assert.ok(wide <= (viewport ? viewport.width : 800), 'no sideways scrolling: ' + wide);
      if (viewport) {
        // Every control of the studio a thumb's size.
        const small = await page.$$eval('#studio button, #studio select, #studio input',
          (list) => list.filter((c) => c.offsetParent !== null).map((c) =>
            [c.id || c.getAttribute('aria-label'), c.getBoundingClientRect()])
            .filter(([, box]) => box.width < 44 || box.height < 44).map(([name]) => name));
        assert.deepEqual(small, []);
      }
      assert.deepEqual(page.errors, []);
      await page.done();
    });
}

test('a value out of range is marked with its reason and the picture keeps the last good design',
  async () => {
    const page = await openStudio(null);
    const ranges = await page.evaluate(() => window.twl.studio.rules().fields.map((rule) =>
      [rule.name, rule.lowest, rule.highest]));
    assert.deepEqual(ranges, [['length1', 1, 628], ['length2', 1, 628],
      ['rotations', 0.001, 500], ['index', 1, 628]]);
    for (const [id, text, why] of [
      ['studio-length1', '629', /Length of line 1 runs from 1 to 628/],
      ['studio-rotations', '0', /Rotations runs from \.001 to 500/],
      ['studio-index', '2.5', /Rotational index is a whole number/],
    ]) {
      await paste(page, id, text);
      assert.match(await page.$eval('#' + id.replace(/$/, '-problem'), (p) => p.textContent), why);
      assert.equal(await page.$eval('#' + id, (field) => field.getAttribute('aria-invalid')), 'true');
      await assertStudioShows(page, FIRST, 2, text + ' refused');
      await paste(page, id, { 'studio-length1': '120', 'studio-rotations': '5',
        'studio-index': '4' }[id]);
      assert.equal(await page.$eval('#' + id, (field) => field.getAttribute('aria-invalid')), 'false');
    }
    await assert.rejects(page.evaluate(() => window.twl.studio.set({ length2: 0 })),
      /length2 runs from 1 to 628/);
    await assertStudioShows(page, FIRST, 2, 'after a refused set()');
    assert.deepEqual(page.errors, []);
    await page.done();
  });

test('undo and redo walk the same pictures back and forth, by button and by key', async () => {
  const page = await openStudio(null);
  const steps = [[FIRST, 2]];
  for (const changes of [{ index: 13 }, { rotations: 101 }, { palette: 1 }, { type: 'one-line' }]) {
    const shown = await page.evaluate((c) => window.twl.studio.set(c), changes);
    steps.push([shown.code, shown.palette]);
  }
  for (let i = steps.length - 2; i >= 0; i -= 1) {
    if (i % 2) await page.click('#studio-undo');
    else {
      await page.focus('#studio-type');
      await page.keyboard.down('Control');
      await page.keyboard.press('z');
      await page.keyboard.up('Control');
    }
    await settled(page);
    await assertStudioShows(page, steps[i][0], steps[i][1], 'undo to step ' + i);
  }
  assert.equal(await page.$eval('#studio-undo', (button) => button.disabled), true);
  for (let i = 1; i < steps.length; i += 1) {
    if (i % 2) await page.click('#studio-redo');
    else {
      await page.focus('#studio-type');
      await page.keyboard.down('Control');
      await page.keyboard.press('y');
      await page.keyboard.up('Control');
    }
    await settled(page);
    await assertStudioShows(page, steps[i][0], steps[i][1], 'redo to step ' + i);
  }
  // The studio's keys never reach TWL: its screen still shows the drawn design's last row.
  assert.match((await page.evaluate(() => window.twl.rows()))[21], /TDELAY/);
  assert.deepEqual(page.errors, []);
  await page.done();
});

test('the address follows the studio, Back opens the previous design, all without a reload',
  async () => {
    const page = await openStudio(null);
    await page.evaluate(() => { window.keptAcrossChanges = true; });
    const historyBefore = await page.evaluate(() => history.length);
    await slide(page, 'length1', [121, 122, 123, 124]);
    await settled(page);
    assert.match(await page.evaluate(() => location.hash), /^#d=T-124-120-5-4-68C8&p=2$/);
    assert.equal(await page.evaluate(() => history.length), historyBefore + 1,
      'one history entry for one slider move');
    await page.evaluate(() => window.twl.studio.set({ index: 9 }));
    assert.match(await page.evaluate(() => location.hash), /^#d=T-124-120-5-9-68C8&p=2$/);
    await page.goBack();
    await page.waitForFunction(() => window.twl.studio.get().code === 'T-124-120-5-4-68C8');
    await settled(page);
    await assertStudioShows(page, 'T-124-120-5-4-68C8', 2, 'Back');
    await page.goBack();
    await page.waitForFunction((code) => window.twl.studio.get().code === code, {}, FIRST);
    await settled(page);
    await assertStudioShows(page, FIRST, 2, 'Back again');
    await page.goForward();
    await page.waitForFunction(() => window.twl.studio.get().code === 'T-124-120-5-4-68C8');
    // An address pasted opens too.
    await page.evaluate(() => { location.hash = '#d=O-157-0-9-0-1234&p=3'; });
    await page.waitForFunction(() => window.twl.studio.get().code === 'O-157-0-9-0-1234');
    await settled(page);
    await assertStudioShows(page, 'O-157-0-9-0-1234', 3, 'a pasted address');
    assert.equal(await page.evaluate(() => window.keptAcrossChanges), true, 'no reload');
    assert.deepEqual(page.errors, []);
    await page.done();
  });

test('Explore and Gallery taps open in the studio in place, TWL\'s options kept', async () => {
  const page = await openStudio(PHONE, '');
  // Options, Time delays: view delay 5, start colour rotation delay 20, step 10, in TWL's X
  // menu; TWL stays where it was through the taps.
  await kit.typeAndSettle(page, 'XT5\n 20\n10\n Q');
  const twlRows = await page.evaluate(() => window.twl.rows());
  await page.evaluate(() => { window.keptAcrossTaps = true; });
  await page.evaluate(() => { document.getElementById('gallery-box').open = true; });
  const gallery = await page.evaluate(() => window.twl.gallery());
  await page.tap('#gallery [data-code="' + gallery[0].code + '"]');
  await page.waitForFunction((code) => window.twl.studio.get() !== null &&
    window.twl.studio.get().code === code, {}, gallery[0].code);
  await settled(page);
  const palette = await page.evaluate(() => window.twl.studio.get().palette);
  await assertStudioShows(page, gallery[0].code, palette, 'a gallery tap');
  await page.tap('#explore');
  await page.evaluate(() => window.twl.explored());
  const chosen = await page.$$eval('#explore-grid [data-code]', (cells) => cells[3].dataset.code);
  await page.tap('#explore-grid [data-code="' + chosen + '"]');
  await page.waitForFunction((code) => window.twl.studio.get().code === code, {}, chosen);
  await settled(page);
  await assertStudioShows(page, chosen, palette, 'an explore tap');
  assert.equal(await page.evaluate(() => window.keptAcrossTaps), true, 'no reload');
  assert.deepEqual(await page.evaluate(() => window.twl.rows()), twlRows);
  assert.deepEqual(page.errors, []);
  await page.done();
});

test('the time from an input to the drawn studio (benchmark)', async () => {
  const page = await openStudio(null);
  const lines = [];
  for (const code of ['T-120-120-5-4-68C8', 'T-2-313-1-3-46E2958', 'T-10-50-100-12-D588',
    'T-240-240-10-2-48E8', 'T-100-200-52.1768-1-5', 'T-100-200-469.575-1-123456789']) {
    await page.evaluate((c) => window.twl.studio.open(c, 1), code);
    const timing = await page.evaluate(async () => {
      const longest = { ms: 0 };
      const observer = new PerformanceObserver((list) => {
        for (const entry of list.getEntries()) longest.ms = Math.max(longest.ms, entry.duration);
      });
      observer.observe({ type: 'longtask' });
      // The first length moved: the pass count stays the design's.
      const slider = document.getElementById('studio-length1-slider');
      const start = performance.now();
      slider.value = Number(slider.value) + 1;
      slider.dispatchEvent(new Event('input', { bubbles: true }));
      const handled = performance.now() - start;
      const drawn = await window.twl.studio.set({});
      const ms = performance.now() - start;
      await new Promise((resolve) => setTimeout(resolve, 50));
      observer.disconnect();
      return { code: drawn.code, ms: ms, handled: handled, longest: longest.ms };
    });
    lines.push(timing.code + ': ' + timing.ms.toFixed(1) + ' ms to the drawn canvas, the input event ' +
      timing.handled.toFixed(1) + ' ms, ' +
      (timing.longest > 0 ? 'a task of ' + timing.longest.toFixed(0) + ' ms' : 'no task over 50 ms'));
  }
  // A slider dragged across the largest design: one input a display frame for 30 frames.
  await page.evaluate((c) => window.twl.studio.open(c, 1), 'T-100-200-469.575-1-123456789');
  const drag = await page.evaluate(() => new Promise((resolve) => {
    const slider = document.getElementById('studio-length1-slider');
    const seen = { frames: 0, last: performance.now(), gap: 0, input: 0, task: 0 };
    // Every display-frame callback timed too (the studio draws in them): the longest of those
    // and of the input events is the longest main-thread task of the drag.
    const ask = window.requestAnimationFrame;
    window.requestAnimationFrame = (callback) => ask((now) => {
      const start = performance.now();
      callback(now);
      seen.task = Math.max(seen.task, performance.now() - start);
    });
    const frame = (now) => {
      seen.gap = Math.max(seen.gap, now - seen.last);
      seen.last = now;
      seen.frames += 1;
      if (seen.frames > 30) {
        window.twl.studio.set({}).then(() => {
          window.requestAnimationFrame = ask;
          resolve(seen);
        });
        return;
      }
      const start = performance.now();
      slider.value = 100 + seen.frames;
      slider.dispatchEvent(new Event('input', { bubbles: true }));
      seen.input = Math.max(seen.input, performance.now() - start);
      seen.task = Math.max(seen.task, seen.input);
      requestAnimationFrame(frame);
    };
    requestAnimationFrame(frame);
  }));
  lines.push('dragging length 1 of T-100-200-469.575-1-123456789 (32767 passes) for 30 frames: ' +
    'the longest input event ' + drag.input.toFixed(1) + ' ms, the longest main-thread task ' +
    drag.task.toFixed(1) + ' ms, the longest gap between frames ' + drag.gap.toFixed(1) + ' ms');
  const facts = await page.evaluate(() => {
    const start = performance.now();
    window.twl.studio.facts('499mm');  // a diameter the page has not asked for: made anew
    return performance.now() - start;
  });
  lines.push('its facts (the winding list\'s summary) at once: ' + facts.toFixed(0) + ' ms');
  // The page makes them over frames: the longest slice is the longest task they take.
  const over = await page.evaluate(async () => {
    const ask = window.requestAnimationFrame;
    const seen = { task: 0 };
    window.requestAnimationFrame = (callback) => ask((now) => {
      const start = performance.now();
      callback(now);
      seen.task = Math.max(seen.task, performance.now() - start);
    });
    // The page's own facts panel may ask for its facts meanwhile (once the drag has rested),
    // and the newest request is made: ask again until this one is.
    let start = 0;
    for (let tries = 0; tries < 5 && !seen.made; tries += 1) {
      start = performance.now();
      const made = window.twl.studio.factsOverFrames('498mm');
      seen.task = Math.max(seen.task, performance.now() - start);
      seen.made = await made;
    }
    seen.ms = performance.now() - start;
    window.requestAnimationFrame = ask;
    seen.atOnce = window.twl.studio.facts('498mm');
    return seen;
  });
  assert.deepEqual(over.made, over.atOnce);
  lines.push('its facts over frames: ' + over.ms.toFixed(0) + ' ms in all, the longest task ' +
    over.task.toFixed(1) + ' ms');
  console.log('studio, input to drawn canvas:\n  ' + lines.join('\n  '));
  assert.deepEqual(page.errors, []);
  await page.done();
});


// From the main menu L is typed; from another menu its Q first; at a question nothing is typed.
for (const [where, keys] of [['its main menu', ''], ['its palette menu', 'P'],
  ['its help menu', 'H']]) {
  test('"Draw it in TWL" draws the studio\'s design on TWL\'s screen from ' + where +
    ', as L draws the last design', async () => {
    const page = await openStudio(null, '');
    const code = 'T-10-50-100-12-D588';
    await page.evaluate((c) => window.twl.studio.open(c, 1), code);
    await page.evaluate(() => { window.keptAcrossDrawing = true; });
    await page.focus('#screen');
    await kit.typeAndSettle(page, keys);
    // Only the main menu offers H.
    assert.equal(await page.evaluate(() => window.twl.awaiting().menu.includes('H')), keys === '');
    await page.click('#studio-to-twl');
    await kit.untilRow(page, 22, 'TDELAY');
    // TWL's screen is twl-export's, but for the rows where the drawing writes its words.
    const expected = nativeScreen(code, 1);
    const differing = await page.evaluate((wanted) => {
      const screen = window.twl.pixels();
      const rows = window.twl.rows();
      let count = 0;
      for (let y = 0; y < 350; y += 1) {
        if (/[A-Z]{4}/.test(rows[Math.floor(y / 14)] || '')) continue;
        for (let i = y * 640 * 4; i < (y + 1) * 640 * 4; i += 1) count += screen[i] !== wanted[i];
      }
      return count;
    }, Array.from(expected));
    assert.equal(differing, 0);
    // It is TWL's last design now: Share gives it, and TWL's data table shows its numbers.
    await page.click('#share');
    assert.match(await page.$eval('#share-address', (field) => field.value),
      new RegExp('#d=' + code + '&p=1$'));
    assert.equal(await page.evaluate(() => window.keptAcrossDrawing), true, 'no reload');
    assert.deepEqual(page.errors, []);
    await page.done();
  });
}

test('"Draw it in TWL" types nothing at a question of TWL\'s: the design waits for L', async () => {
  const page = await openStudio(null, '');
  await page.evaluate((c) => window.twl.studio.open(c, 1), 'T-10-50-100-12-D588');
  await page.focus('#screen');
  await kit.typeAndSettle(page, 'S');
  const asked = await page.evaluate(() => window.twl.rows());
  assert.equal(await page.evaluate(() => window.twl.studio.toTwl()), 'taken');
  await kit.typeAndSettle(page, '');
  assert.deepEqual(await page.evaluate(() => window.twl.rows()), asked);
  assert.deepEqual(page.errors, []);
  await page.done();
});

test('the facts beside the picture are twl-export list\'s, and the maker\'s tools take the studio\'s design',
  async () => {
    const page = await openStudio(null);
    const shown = await page.evaluate(() => window.twl.studio.set({ index: 9, colours: [1, 14, 4] }));
    await page.evaluate(() => {
      const field = document.getElementById('tool-diameter');
      field.value = '50cm';
      field.dispatchEvent(new Event('input', { bubbles: true }));
    });
    const native = (args, extension) => {
      const file = path.join(kit.tempDir('twl-studio-list-'), 'list.' + extension);
      const made = spawnSync(path.join(kit.build, 'twl-export'), args.concat(['-o', file]),
        { encoding: 'utf8' });
      assert.equal(made.status, 0, made.stderr);
      return fs.readFileSync(file);
    };
    const list = native(['list', shown.code, '--diameter', '50cm', '--palette', '2'], 'txt')
      .toString().split('\n');
    await page.waitForFunction((line) => Array.from(document.querySelectorAll('#studio-list-facts li'))
      .some((item) => item.textContent === line), { polling: 20, timeout: 10000 }, list[3]);
    const lines = await page.$$eval('#studio-list-facts li', (items) => items.map((i) => i.textContent));
    assert.deepEqual(lines, list.slice(3, 6));
    const facts = await page.$$eval('#studio-facts dd', (items) => items.map((i) => i.textContent));
    assert.equal(facts[1], list[3].split(' ')[0], 'the chords');
    assert.equal(facts[2], '3', 'the colours');
    assert.equal(facts[3], list[5].split(' ')[0] + ' of 628', 'the pins used');
    const csv = await page.evaluate(async () => {
      const blob = await window.twl.export('list-csv', { diameter: '500mm' });
      return { name: blob.name, text: await blob.text() };
    });
    assert.equal(csv.name, shown.code + '.csv');
    assert.equal(csv.text, native(['list', shown.code, '--diameter', '500mm', '--palette', '2'],
      'csv').toString());
    assert.deepEqual(page.errors, []);
    await page.done();
  });

test('the spin turns the studio\'s colours as TWL does, goes on as numbers change, and stops back',
  async () => {
    const page = await openStudio(null);
    await page.emulateMediaFeatures([{ name: 'prefers-reduced-motion', value: 'reduce' }]);
    assert.equal(await page.$eval('#studio-spin', (b) => b.getAttribute('aria-pressed')), 'false');
    await page.click('#studio-spin');
    await page.evaluate(() => window.twl.studio.spin(undefined, 5));
    // The colours move: a frame soon differs from the still picture, in the palette's colours.
    const still = nativeScreen(FIRST, 2);
    await page.waitForFunction((first) => {
      const canvas = document.getElementById('studio-screen');
      const data = canvas.getContext('2d').getImageData(0, 0, 640, 350).data;
      return data.some((value, i) => value !== first[i]);
    }, { polling: 'raf', timeout: 10000 }, Array.from(still));
    await page.evaluate(() => window.twl.studio.set({ index: 6 }));
    assert.equal(await page.$eval('#studio-spin', (b) => b.getAttribute('aria-pressed')), 'true');
    await page.click('#studio-spin');
    await assertStudioShows(page, 'T-120-120-5-6-68C8', 2, 'the spin stopped');
    assert.deepEqual(page.errors, []);
    await page.done();
  });
