// The page for a visitor without Caps Lock or without a keyboard: the page's own Caps Lock, the
// key bar that follows what TWL waits for, the answer field, the title, the hints, a phone held
// either way, and frames no faster than the display.
'use strict';

const assert = require('node:assert/strict');
const { test } = require('node:test');
const kit = require('./browser_kit');

const web = kit.siteInBrowser();

// Waits until the key bar shows the state `wanted` (its fields as window.twl.awaiting() gives
// them) with the program waiting for a key, or polling when it waits for none.
function untilState(page, wanted) {
  return page.waitForFunction((w) => {
    const state = window.twl.awaiting();
    return Object.keys(w).every((k) => state[k] === w[k]);
  }, { polling: 10, timeout: 30000 }, wanted);
}

// The data-key of every key bar button for the state shown now.
function barKeys(page) {
  return page.$$eval('#keys [data-key]', (buttons) => buttons.map((b) => b.dataset.key));
}

// Waits until the page's title ends in ` - activity` (it is set at the browser's next turn).
function untilTitle(page, activity) {
  return page.waitForFunction((a) => document.title.endsWith(' - ' + a),
    { polling: 10, timeout: 30000 }, activity);
}

async function tap(page, key) {
  await page.tap(`#keys [data-key="${key}"]`);
}

test('a phone draws demonstration 3, spins and stops it, and types a triangle design by taps and the answer field', async () => {
  const page = await kit.openPage(web.browser, web.url);
  await page.emulate({
    viewport: { width: 390, height: 844, isMobile: true, hasTouch: true, deviceScaleFactor: 3 },
    userAgent: 'Mozilla/5.0 (Linux; Android 14) Mobile',
  });
  await page.evaluate(() => {
    window.canvasKeys = 0;
    document.getElementById('screen').addEventListener('keydown', () => { window.canvasKeys += 1; });
  });
  await untilState(page, { wait: 'key', activity: 'menu' });
  // Every key shown is large enough to tap; Caps Lock and Tab stand aside on a touch phone,
  // whose taps arrive as TWL wants them.
  const sizes = await page.$$eval('#key-bar button', (buttons) => buttons.map((b) => {
    const box = b.getBoundingClientRect();
    return [b.id || b.textContent, box.width, box.height];
  }));
  const shown = sizes.filter(([, width]) => width > 0);
  assert.deepEqual(sizes.filter(([, width]) => width === 0).map(([label]) => label),
    ['caps-lock', 'tab-key']);
  for (const [label, width, height] of shown) {
    assert.ok(width >= 44 && height >= 44, `${label}: ${width} x ${height}`);
  }
  // The hints name no key a phone lacks.
  const hint = await page.$eval('#tools .hint', (p) => p.innerText);
  assert.doesNotMatch(hint, /PrtSc|Ctrl|F11|Alt/);

  await tap(page, 'R');
  await untilState(page, { wait: 'key', menu: '1234Q' });
  await tap(page, '3');
  await untilState(page, { wait: 'none', activity: 'viewing' });
  assert.deepEqual(await barKeys(page), ['R', 'Q']);
  await tap(page, 'R');
  await untilState(page, { wait: 'none', activity: 'spinning' });
  assert.deepEqual(await barKeys(page), [',', '.', 'Q']);
  await tap(page, '.');
  await tap(page, 'Q');
  await untilState(page, { wait: 'text', answers: 'YN' });
  await untilTitle(page, 'question');
  // A tap on an answer answers with it alone, whatever was typed before.
  await page.type('#answer', 'X');
  await tap(page, 'N');
  await untilState(page, { wait: 'key', activity: 'menu' });
  await tap(page, 'T');
  await untilState(page, { wait: 'number' });
  assert.deepEqual(await page.evaluate(() => [document.activeElement.id,
    document.getElementById('answer').inputMode]), ['answer', 'decimal']);
  await untilTitle(page, 'typing');
  for (const number of ['120', '120', '5']) {
    await page.type('#answer', number);
    await page.keyboard.press('Enter');
  }
  // A touch keyboard may put its text in the field without key events.
  await page.$eval('#answer', (field) => {
    field.value = '4';
    field.dispatchEvent(new InputEvent('input', { data: '4', inputType: 'insertText' }));
  });
  await tap(page, 'Enter');
  for (const number of ['9', '12', '99']) {
    await page.type('#answer', number);
    await tap(page, 'Enter');
  }
  await untilState(page, { wait: 'text', answers: 'YN' });
  await page.evaluate(() => window.twl.waiting());
  const shots = kit.runNative('twl', 'R3{WAIT 1}R{WAIT 1}.Q' + 'N\nT120\n120\n5\n4\n9\n12\n99\n{SNAP shot}',
    kit.tempDir('twl-native-'));
  await kit.assertShows(page, kit.readSnapshot(shots, 'shot'));
  await tap(page, 'Y');
  await untilState(page, { wait: 'none', activity: 'viewing' });
  assert.equal(await page.evaluate(() => window.canvasKeys), 0);
  assert.deepEqual(page.errors, []);
  await page.done();
});

test('a phone held sideways shows the screen the whole height, the keys beside it', async () => {
  const page = await kit.openPage(web.browser, web.url + '#d=T-120-120-5-4-68C8');
  await page.emulate({
    viewport: { width: 844, height: 390, isMobile: true, hasTouch: true, deviceScaleFactor: 2 },
    userAgent: 'Mozilla/5.0 (Linux; Android 14) Mobile',
  });
  await untilState(page, { wait: 'none', activity: 'viewing' });
  const [screen, keys] = await page.evaluate(() => ['#screen', '#keys [data-key]'].map((s) => {
    const box = document.querySelector(s).getBoundingClientRect();
    return { left: box.left, right: box.right, top: box.top, bottom: box.bottom,
      width: box.width, height: box.height };
  }));
  assert.ok(screen.height >= 0.9 * 390 && screen.bottom <= 390, JSON.stringify(screen));
  assert.ok(Math.abs(screen.width / screen.height - 4 / 3) < 0.01, JSON.stringify(screen));
  // The key bar's first key beside the screen, in view without scrolling, large enough to tap.
  assert.ok(keys.left >= screen.right && keys.bottom <= 390 && keys.height >= 44,
    JSON.stringify(keys));
  assert.ok(await page.evaluate(() => document.documentElement.scrollWidth <= 844));
  assert.deepEqual(page.errors, []);
  await page.done();
});

test('keys typed while the page is still loading reach TWL in order once it has started', async () => {
  const context = await web.browser.createBrowserContext();
  const page = await context.newPage();
  const errors = [];
  page.on('pageerror', (error) => errors.push(error.message));
  // The module is held back until the keys are typed.
  let release;
  const held = new Promise((resolve) => { release = resolve; });
  await page.setRequestInterception(true);
  page.on('request', async (request) => {
    if (request.url().endsWith('.wasm')) await held;
    request.continue();
  });
  await page.goto(web.url, { waitUntil: 'domcontentloaded' });
  await page.waitForFunction(() => window.twl !== undefined, { polling: 10, timeout: 30000 });
  await kit.typeScript(page, 't120\n120\n');
  release();
  await page.evaluate(() => window.twl.ready);
  await page.evaluate(() => window.twl.waiting());
  const shots = kit.runNative('twl', 'T120\n120\n{SNAP shot}', kit.tempDir('twl-native-'));
  await kit.assertShows(page, kit.readSnapshot(shots, 'shot'));
  assert.deepEqual(errors, []);
  await context.close();
});

test('the page\'s Caps Lock: r opens the demonstrations, R with Shift too, and off r beeps', async () => {
  const page = await kit.openPage(web.browser, web.url);
  assert.equal(await page.$eval('#caps-lock', (b) => b.getAttribute('aria-pressed')), 'true');
  await kit.typeAndSettle(page, 'r');
  assert.match((await page.evaluate(() => window.twl.rows())).join('\n'), /Demo TWL Designs Menu/);
  await kit.typeAndSettle(page, 'Q');
  await page.keyboard.down('Shift');
  await page.keyboard.press('KeyR');
  await page.keyboard.up('Shift');
  await page.evaluate(() => window.twl.waiting());
  assert.match((await page.evaluate(() => window.twl.rows())).join('\n'), /Demo TWL Designs Menu/);
  await kit.typeAndSettle(page, 'Q');
  await page.keyboard.press('CapsLock');
  assert.equal(await page.$eval('#caps-lock', (b) => b.getAttribute('aria-pressed')), 'false');
  const beeps = await page.evaluate(() => window.twl.beeps());
  await kit.typeAndSettle(page, 'r');
  assert.equal(await page.evaluate(() => window.twl.beeps()), beeps + 1);
  assert.match((await page.evaluate(() => window.twl.rows())).join('\n'), /Main Menu/);
  // The key bar's toggle switches it back on.
  await page.click('#caps-lock');
  await kit.typeAndSettle(page, 'r');
  assert.match((await page.evaluate(() => window.twl.rows())).join('\n'), /Demo TWL Designs Menu/);
  assert.deepEqual(page.errors, []);
  await page.done();
});

test('the key bar and the title follow each screen; Tab reaches the page\'s controls', async () => {
  const page = await kit.openPage(web.browser, web.url);
  const cases = [
    { keys: '', state: { wait: 'key', activity: 'menu' }, bar: [...'TOWLPGSDXHRQ'] },
    // D names no palette and only beeps: it is not offered, nor Tab at a menu.
    { keys: 'P', state: { wait: 'key', activity: 'menu' }, bar: [...'ABCQ'] },
    { keys: 'A', state: { wait: 'text', answers: 'YN', activity: 'question' },
      bar: ['Y', 'N', 'Enter', 'Backspace', 'Escape'] },
    { keys: 'Y\nH', state: { wait: 'key', activity: 'menu' } },
    { keys: 'T', state: { wait: 'any', activity: 'reading' }, bar: ['Enter'] },
    { keys: '\n', state: { wait: 'any', activity: 'reading' } },
    { keys: '\n', state: { wait: 'key', activity: 'menu' } },
    { keys: 'Q', state: { wait: 'key', activity: 'menu' }, bar: [...'TOWLPGSDXHRQ'] },
    // The options menu's (x) and (y) rows are kept for later: no key of them is offered.
    { keys: 'X', state: { wait: 'key', activity: 'menu' }, bar: [...'TAQ'] },
    { keys: 'Q', state: { wait: 'key', activity: 'menu' }, bar: [...'TOWLPGSDXHRQ'] },
    { keys: 'O', state: { wait: 'number', activity: 'typing' },
      bar: ['Enter', 'Backspace', 'Escape'] },
  ];
  for (const c of cases) {
    await kit.typeAndSettle(page, c.keys);
    await untilState(page, c.state).catch(async (error) => {
      throw new Error(JSON.stringify(c) + ': ' + JSON.stringify(
        await page.evaluate(() => window.twl.awaiting())) + ' ' + error.message);
    });
    await untilTitle(page, c.state.activity);
    if (c.bar) assert.deepEqual(await barKeys(page), c.bar, 'after ' + JSON.stringify(c.keys));
    assert.equal(await page.$eval('#tab-key', (t) => t.hidden), c.state.activity === 'menu');
    assert.equal(await page.$eval('#answer', (a) => a.hidden),
      !['text', 'number'].includes(c.state.wait));
  }
  // Tab moves to the page's controls and types nothing into TWL.
  const beeps = await page.evaluate(() => window.twl.beeps());
  const rows = await page.evaluate(() => window.twl.rows());
  await page.keyboard.press('Tab');
  await page.keyboard.press('Tab');
  assert.notEqual(await page.evaluate(() => document.activeElement.tagName), 'BODY');
  assert.deepEqual(await page.evaluate(() => window.twl.rows()), rows);
  assert.equal(await page.evaluate(() => window.twl.beeps()), beeps);
  assert.deepEqual(page.errors, []);
  await page.done();
});

test('how to start follows the state, and Quit offers a restart', async () => {
  const page = await kit.openPage(web.browser, web.url);
  const now = () => page.$eval('#how-to-start li.now', (li) => li.dataset.step);
  assert.equal(await page.$eval('#loading', (p) => p.hidden), true);
  assert.equal(await now(), 'menu');
  await kit.typeAndSettle(page, 'R');
  assert.equal(await now(), 'demonstrations');
  await kit.typeScript(page, '1');
  await untilState(page, { activity: 'viewing' });
  assert.equal(await now(), 'design');
  await kit.typeScript(page, 'Q');
  await untilState(page, { wait: 'text' });
  await kit.typeAndSettle(page, 'N\n');
  await kit.typeAndSettle(page, 'Q');
  assert.equal(await page.$eval('#restart', (b) => b.hidden), true);
  await kit.typeScript(page, '\n');
  await page.evaluate(() => window.twl.ended);
  assert.equal(await page.$eval('#restart', (b) => b.hidden), false);
  assert.deepEqual(await barKeys(page), []);
  await Promise.all([page.waitForNavigation(), page.click('#restart')]);
  await page.evaluate(() => window.twl.ready);
  assert.match((await page.evaluate(() => window.twl.rows())).join('\n'), /Main Menu/);
  await page.done();
});

test('a spin at its shortest pause draws no more frames than the display shows', async () => {
  const page = await kit.openPage(web.browser, web.url);
  await kit.typeScript(page, 'R1');
  await untilState(page, { activity: 'viewing' });
  await kit.typeScript(page, 'R' + '.'.repeat(60));
  await untilState(page, { activity: 'spinning' });
  const counted = await page.evaluate(() => new Promise((resolve) => {
    const start = { frames: window.twl.frames(), display: 0 };
    const tick = () => { start.display += 1; requestAnimationFrame(tick); };
    requestAnimationFrame(tick);
    setTimeout(() => resolve({ frames: window.twl.frames() - start.frames,
      display: start.display }), 2000);
  }));
  console.log('# spinning: ' + counted.frames / 2 + ' frames a second, the display ' +
    counted.display / 2);
  assert.ok(counted.frames <= counted.display + 1, JSON.stringify(counted));
  assert.ok(counted.frames > 0);
  assert.match((await page.evaluate(() => window.twl.rows()))[2], / 5 /);
  await page.done();
});

test('by keyboard alone: Enter on a key keeps the focus on the bar, on the key now at its place', async () => {
  const page = await kit.openPage(web.browser, web.url);
  await untilState(page, { wait: 'key', activity: 'menu' });
  await kit.typeAndSettle(page, '');
  const place = await page.$$eval('#keys [data-key]', (keys) =>
    keys.findIndex((key) => key.dataset.key === 'R'));
  await page.focus('#keys [data-key="R"]');
  await page.keyboard.press('Enter');
  await untilState(page, { wait: 'key', menu: '1234Q' });
  await kit.typeAndSettle(page, '');
  const focused = await page.evaluate(() => {
    const keys = [...document.querySelectorAll('#keys [data-key]')];
    return [keys.indexOf(document.activeElement), keys.length];
  });
  assert.deepEqual(focused, [Math.min(place, focused[1] - 1), 5]);
  // Enter again types the key now there (Q, the last of the demonstrations' menu).
  await page.keyboard.press('Enter');
  await untilState(page, { wait: 'key', activity: 'menu', menu: 'TOWLPGSDXHRQ' });
  assert.ok(await page.evaluate(() => document.activeElement.closest('#key-bar') !== null));
  await page.done();
});

test('a key typed while TWL counts the view delay is shown as waiting until TWL reads it', async () => {
  const page = await kit.openPage(web.browser, web.url + '#d=T-120-120-5-4-68C8');
  await page.evaluate(() => {
    window.pendingSeen = [];
    const box = document.getElementById('keys-pending');
    new MutationObserver(() => window.pendingSeen.push([box.textContent,
      [...document.querySelectorAll('#keys .pending')].map((key) => key.dataset.key)]))
      .observe(box, { childList: true, characterData: true, subtree: true });
  });
  // Just after a count, the next look for a key is a second away.
  await kit.untilRow(page, 22, 'TDELAY 2');
  await page.click('#keys [data-key="R"]');
  await untilState(page, { activity: 'spinning' });
  await page.waitForFunction(() => document.getElementById('keys-pending').textContent === '',
    { polling: 10, timeout: 30000 });
  const seen = await page.evaluate(() => window.pendingSeen);
  assert.deepEqual(seen[0], ['Typed, for TWL to read when it next looks: R', ['R']]);
  assert.deepEqual(seen[seen.length - 1], ['', []]);
  // The sign is said politely.
  assert.equal(await page.$eval('#keys-pending', (box) => box.getAttribute('role')), 'status');
  await page.done();
});

test('on a 390 x 844 touch phone every control of the page is at least 44 x 44 px', async () => {
  const page = await kit.openPage(web.browser, web.url + '#d=T-120-120-5-4-68C8');
  await page.emulate({
    viewport: { width: 390, height: 844, isMobile: true, hasTouch: true, deviceScaleFactor: 3 },
    userAgent: 'Mozilla/5.0 (Linux; Android 14) Mobile',
  });
  await untilState(page, { activity: 'viewing' });
  // Every part opened: the maker's tools, the gallery, the studio with the design, Explore.
  await page.evaluate(async () => {
    for (const box of document.querySelectorAll('details')) box.open = true;
    await window.twl.studio.open('T-120-120-5-4-68C8', 1);
    document.getElementById('explore').click();
    await window.twl.explored();
    // The page laid out again after it all.
    await new Promise((resolve) => requestAnimationFrame(() => requestAnimationFrame(resolve)));
  });
  const small = await page.evaluate(() => {
    const controls = document.querySelectorAll('button, a[href], input, select, summary, textarea, ' +
      '[tabindex]:not([tabindex="-1"])');
    return [...controls].map((control) => {
      // A checkbox is tapped by its label.
      const target = control.type === 'checkbox' && control.closest('label') || control;
      const box = target.getBoundingClientRect();
      return [control.id || control.textContent.trim().slice(0, 30) || control.tagName,
        Math.round(box.width), Math.round(box.height)];
    }).filter(([, width, height]) => (width > 0 || height > 0) && (width < 44 || height < 44));
  });
  assert.deepEqual(small, []);
  assert.deepEqual(page.errors, []);
  await page.done();
});
