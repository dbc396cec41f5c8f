// Explore and the gallery: the grid around a design holds its variations in the module's order,
// each thumbnail the module's thumbnail of its code, pixel for pixel; a tap opens that design in
// the studio without a reload; the gallery's designs all draw; the first grid's time.
'use strict';

const assert = require('node:assert/strict');
const { test } = require('node:test');
const kit = require('./browser_kit');

const web = kit.siteInBrowser();

const DEMONSTRATIONS = ['T-120-120-5-4-68C8', 'T-2-313-1-3-46E2958', 'T-10-50-100-12-D588',
  'T-240-240-10-2-48E8'];

// For each thumbnail shown in `box`: its code and whether its canvas holds exactly the module's
// thumbnail of that code.
function thumbnailsMatch(page, box) {
  return page.$$eval(box + ' [data-code]', (cells) => cells.map((cell) => {
    const canvas = cell.querySelector('canvas');
    const shown = canvas.getContext('2d').getImageData(0, 0, canvas.width, canvas.height).data;
    const module = window.twl.thumbnail(cell.dataset.code, canvas.width, canvas.height);
    const same = module !== null && module.length === shown.length &&
      module.every((value, i) => value === shown[i]);
    return { code: cell.dataset.code, same: same, lit: shown.some((v, i) => i % 4 !== 3 && v) };
  }));
}

// Taps (or clicks) `selector` and waits for the studio to show its design, in the same page
// (a value set in `window` before is still there).
async function chooseInPlace(page, selector, tap) {
  await page.evaluate(() => { window.beforeChoice = true; });
  const code = await page.$eval(selector, (cell) => cell.dataset.code);
  if (tap) await page.tap(selector);
  else await page.click(selector);
  await page.waitForFunction((c) => window.twl.studio.get() !== null &&
    window.twl.studio.get().code === c, { polling: 20, timeout: 30000 }, code);
  assert.equal(await page.evaluate(() => window.beforeChoice), true, 'no reload');
}

test('every variation of the demonstrations is shown as the module draws its thumbnail',
  async () => {
    const page = await kit.openPage(web.browser, web.url + '#d=' + DEMONSTRATIONS[0]);
    for (const demonstration of DEMONSTRATIONS) {
      const codes = await page.evaluate((code) => window.twl.explore(code), demonstration);
      assert.equal(codes.length, 24, demonstration);
      assert.equal(new Set(codes).size, 24, demonstration + ': distinct');
      assert.ok(!codes.includes(demonstration), demonstration + ': only its variations');
      const grid = await page.evaluate(() => window.twl.explored());
      assert.deepEqual(grid.codes, codes);
      // The same design gives the same grid, in the same order.
      assert.deepEqual(await page.evaluate((code) => window.twl.explore(code), demonstration),
        codes);
      await page.evaluate(() => window.twl.explored());
      const shown = await thumbnailsMatch(page, '#explore-grid');
      assert.deepEqual(shown.map((cell) => cell.code), codes);
      for (const cell of shown) {
        if (grid.alike.includes(cell.code)) continue;
        assert.ok(cell.same, cell.code + ': the canvas is the module\'s thumbnail');
        assert.ok(cell.lit, cell.code + ': the thumbnail shows chords');
      }
      for (const code of codes) {
        assert.equal(await page.evaluate((c) => window.twl.codeProblem(c), code), '', code);
      }
    }
    assert.deepEqual(page.errors, []);
    await page.done();
  });

test('each tile says what it changed, and tiles that look alike are left out', async () => {
  const page = await kit.openPage(web.browser, web.url + '#d=' + DEMONSTRATIONS[0]);
  await page.evaluate((code) => window.twl.explore(code), DEMONSTRATIONS[0]);
  const grid = await page.evaluate(() => window.twl.explored());
  // What each tile changed, read off its code against the design's (T-120-120-5-4-68C8).
  const [, length1, length2, rotations, index] = DEMONSTRATIONS[0].split('-');
  for (let i = 0; i < grid.codes.length; i += 1) {
    const [type, l1, l2, r, n] = grid.codes[i].split('-');
    const label = grid.labels[i];
    const expected = type !== 'T' ? { O: 'one-line', W: 'two-line' }[type]
      : n !== index ? 'index ' + n : l1 !== length1 ? 'length 1 ' + l1
        : l2 !== length2 ? 'length 2 ' + l2 : r !== rotations ? 'rotations ' + r : null;
    if (expected !== null) assert.equal(label, expected, grid.codes[i]);
    else assert.match(label, /^colours (turned|\d+ and \d+ swapped)/, grid.codes[i]);
  }
  assert.deepEqual(await page.$$eval('#explore-grid [data-code] span', (spans) =>
    spans.map((span) => span.textContent)), grid.labels);
  // Each tile left out has the very pixels of the design or of a tile before it.
  const twins = await page.evaluate((around, codes, alike) => {
    const same = (a, b) => a !== null && b !== null && a.every((v, i) => v === b[i]);
    return alike.map((code) => {
      const mine = window.twl.thumbnail(code);
      const before = [around].concat(codes.slice(0, codes.indexOf(code)));
      return before.some((other) => !alike.includes(other) && same(mine, window.twl.thumbnail(other)));
    });
  }, DEMONSTRATIONS[0], grid.codes, grid.alike);
  assert.ok(twins.every(Boolean), JSON.stringify(grid.alike));
  assert.ok(grid.alike.length < 6, JSON.stringify(grid.alike));
  // One pass at 24 rotations, and at 25 and 26 too: those tiles are left out, hidden.
  const plateau = 'T-120-120-24-628-0123456789ABCDEF';
  await page.evaluate((code) => window.twl.explore(code), plateau);
  const flat = await page.evaluate(() => window.twl.explored());
  assert.ok(flat.alike.includes('T-120-120-25-628-0123456789ABCDEF'), JSON.stringify(flat.alike));
  const hidden = await page.$$eval('#explore-grid [data-code]', (cells) =>
    cells.filter((cell) => cell.hidden).map((cell) => cell.dataset.code));
  assert.deepEqual(hidden, flat.alike);
  assert.deepEqual(page.errors, []);
  await page.done();
});

test('the thumbnail rule draws a design as TWL draws it in the page', async () => {
  // The page's drawing of a design is the headless one (share.test.js). At 640 x 350 the rule
  // averages each screen pixel alone, so the module's thumbnail there is its drawing of the
  // screen: it must be the page's own screen after TWL's drawing, the rows of its words left
  // out.
  const page = await kit.openPage(web.browser, web.url + '#d=' + DEMONSTRATIONS[3]);
  await kit.untilRow(page, 22, 'TDELAY 2');
  const difference = await page.evaluate((code) => {
    const screen = window.twl.pixels();
    const full = window.twl.thumbnail(code, 640, 350);
    const rows = window.twl.rows();
    // A row with a word in it (the drawing's pass counter, the delay) is text over the chords.
    const text = (x, y) => /[A-Z]{4}/.test(rows[Math.floor(y / 14)] || '');
    const result = { worst: 0, compared: 0, lit: 0, at: [] };
    for (let y = 0; y < 350; y += 1) {
      for (let x = 0; x < 640; x += 1) {
        if (text(x, y)) continue;
        for (let c = 0; c < 3; c += 1) {
          const i = (y * 640 + x) * 4 + c;
          const gap = Math.abs(screen[i] - full[i]);
          if (gap > 0 && result.at.length < 5) result.at.push([x, y, screen[i], full[i]]);
          result.worst = Math.max(result.worst, gap);
          result.compared += 1;
          if (full[i] > 0) result.lit += 1;
        }
      }
    }
    return result;
  }, DEMONSTRATIONS[3]);
  assert.equal(difference.worst, 0, JSON.stringify(difference.at));
  assert.ok(difference.lit > 10000, difference.lit + ' lit values of ' + difference.compared);
  await page.done();
});

test('a click on a thumbnail opens that design in the studio, in place, and Share gives it',
  async () => {
    const page = await kit.openPage(web.browser, web.url + '#d=' + DEMONSTRATIONS[0]);
    await kit.untilRow(page, 22, 'TDELAY 2');
    await page.click('#explore');
    await page.evaluate(() => window.twl.explored());
    const cells = await page.$$eval('#explore-grid [data-code]', (list) =>
      list.map((cell) => cell.dataset.code));
    assert.equal(cells.length, 24);
    const chosen = cells[5];
    const rows = await page.evaluate(() => window.twl.rows());
    await chooseInPlace(page, '[data-code="' + chosen + '"]', false);
    assert.equal(await page.evaluate(() => window.twl.addressCode()), chosen);
    // TWL's screen is left as it was; Share gives the studio's design, TWL's its own.
    assert.deepEqual(await page.evaluate(() => window.twl.rows()), rows);
    await page.click('#share');
    const address = await page.$eval('#share-address', (field) => field.value);
    assert.ok(address.includes('#d=' + chosen + '&p=1'), address);
    assert.match(await page.evaluate(() => window.twl.shareAddress()),
      new RegExp('#d=' + DEMONSTRATIONS[0] + '&p=1$'));
    // Explore stays open, now around the chosen design, and walks on from it.
    assert.equal(await page.$eval('#explore-box', (box) => box.hidden), false);
    const around = await page.evaluate(() => window.twl.explored());
    assert.equal(around.around, chosen);
    assert.equal(around.codes.length, 24);
    assert.deepEqual(page.errors, []);
    await page.done();
  });

test('the first grid of 24 thumbnails is on the page within half a second', async () => {
  const page = await kit.openPage(web.browser, web.url + '#d=' + DEMONSTRATIONS[0]);
  await kit.untilRow(page, 22, 'TDELAY 2');
  const times = [];
  for (const demonstration of DEMONSTRATIONS) {
    await page.evaluate((code) => window.twl.explore(code), demonstration);
    const grid = await page.evaluate(() => window.twl.explored());
    times.push(Math.round(grid.milliseconds));
  }
  console.log('first grid of 24 thumbnails (ms), demonstrations 1-4: ' + times.join(', '));
  assert.ok(Math.max(...times) < 500, times.join(', '));
  await page.done();
});

test('no design yet: Explore is not offered and says so; a code TWL cannot draw gives no grid', async () => {
  const page = await kit.openPage(web.browser, web.url);
  assert.equal(await page.$eval('#explore', (button) => button.hidden), true);
  assert.deepEqual(await page.evaluate(() => window.twl.explore()), []);
  assert.match(await page.$eval('#message', (box) => box.textContent), /No design yet/);
  assert.deepEqual(await page.evaluate(() => window.twl.explore('X-1-2')), []);
  assert.match(await page.$eval('#message', (box) => box.textContent), /cannot explore/);
  assert.equal(await page.$$eval('#explore-grid [data-code]', (list) => list.length), 0);
  assert.deepEqual(page.errors, []);
  await page.done();
});

test('the gallery lists the demonstrations and at least twenty more, each drawn', async () => {
  const page = await kit.openPage(web.browser, web.url);
  await page.setViewport({ width: 390, height: 844, isMobile: true, hasTouch: true });
  // A first visit shows the gallery at the top, open.
  assert.equal(await page.$eval('#gallery-first', (box) => box.hidden), false);
  assert.equal(await page.$eval('#gallery-box', (box) => box.open && box.closest('#gallery-first') !== null), true);
  const entries = await page.evaluate(() => window.twl.gallery());
  assert.ok(entries.length >= 24, entries.length + ' entries');
  assert.deepEqual(entries.slice(0, 4).map((entry) => entry.code), DEMONSTRATIONS);
  assert.equal(new Set(entries.map((entry) => entry.code)).size, entries.length);
  for (const entry of entries) {
    assert.ok(entry.name.length > 0 && entry.name.length <= 40, entry.code);
    assert.equal(await page.evaluate((c) => window.twl.codeProblem(c), entry.code), '',
      entry.code);
  }
  await page.waitForFunction(() => document.querySelectorAll('#gallery .drawn').length ===
    document.querySelectorAll('#gallery [data-code]').length, { polling: 20, timeout: 30000 });
  for (const cell of await thumbnailsMatch(page, '#gallery')) {
    assert.ok(cell.same && cell.lit, cell.code);
  }
  // Each tile says the palette its name was given in, and is drawn in it.
  const labels = await page.$$eval('#gallery [data-code] span', (spans) =>
    spans.map((span) => span.textContent));
  assert.deepEqual(labels, entries.map((entry) => entry.name + ' (palette ' + entry.palette + ')'));
  assert.ok(await page.evaluate(() => document.documentElement.scrollWidth <= 390));
  // A tile focused spins, as TWL spins its design; left, it is still again.
  const tile = '#gallery [data-code="' + entries[0].code + '"]';
  const still = () => page.$eval(tile, (cell) => {
    const canvas = cell.querySelector('canvas');
    const shown = canvas.getContext('2d').getImageData(0, 0, canvas.width, canvas.height).data;
    const module = window.twl.thumbnail(cell.dataset.code, canvas.width, canvas.height, 1);
    return module.every((value, i) => value === shown[i]);
  });
  await page.focus(tile);
  await page.waitForFunction((selector) => {
    const cell = document.querySelector(selector);
    const canvas = cell.querySelector('canvas');
    const shown = canvas.getContext('2d').getImageData(0, 0, canvas.width, canvas.height).data;
    const module = window.twl.thumbnail(cell.dataset.code, canvas.width, canvas.height, 1);
    return module.some((value, i) => value !== shown[i]);
  }, { polling: 'raf', timeout: 10000 }, tile);
  await page.focus('#screen');
  assert.equal(await still(), true, 'still again once left');
  // A tap on a gallery design opens it in the studio.
  const code = entries[6].code;
  await chooseInPlace(page, '#gallery [data-code="' + code + '"]', true);
  assert.equal(await page.evaluate(() => window.twl.addressCode()), code);
  assert.deepEqual(page.errors, []);
  await page.done();
});
