// The winding player in a real browser: Debian's chromium, headless, with the network off,
// opening the one HTML file twl-export writes straight from the disk. It shows step 1 of the
// first demonstration as 1 -> 121, Space and ArrowLeft move, a reload comes back to the step,
// and its chords in both orders are the winding list's.
'use strict';

const assert = require('node:assert/strict');
const { execFileSync } = require('node:child_process');
const fs = require('node:fs');
const path = require('node:path');
const { after, test } = require('node:test');
const { pathToFileURL } = require('node:url');
const kit = require('../browser_kit');

const build = process.env.TWL_BUILD_DIR;
const work = kit.tempDir('twl-player-');
after(() => fs.rmSync(work, { recursive: true, force: true }));

function exportTo(name, ...args) {
  const file = path.join(work, name);
  execFileSync(path.join(build, 'twl-export'), [...args, '-o', file]);
  return file;
}

// The chord rows of a winding list CSV as the player lists them: from, to, attribute, the pin
// a jump comes from (or null) and whether the thread changes.
function listChords(csvFile) {
  return fs.readFileSync(csvFile, 'utf8').split('\n').filter((row) => row.startsWith('chord,'))
    .map((row) => {
      const cells = row.split(',');
      return [Number(cells[6]), Number(cells[7]), Number(cells[4]),
        cells[10] === '' ? null : Number(cells[10]), cells[9] === '1'];
    });
}

// A page with the network off that notes every request other than for the page itself and
// every script error.
async function offlinePage(browser, url) {
  const context = await browser.createBrowserContext();
  const page = await context.newPage();
  page.errors = [];
  page.requests = [];
  page.on('pageerror', (error) => page.errors.push(error.message));
  await page.setOfflineMode(true);
  await page.setRequestInterception(true);
  page.on('request', (request) => {
    if (request.url() === url || request.url().startsWith('data:')) {
      request.continue();
    } else {
      page.requests.push(request.url());
      request.abort();
    }
  });
  return page;
}

// Chromium hands a page's storage writes on to the browser a moment later, and a reload may
// start in a new renderer before they arrive: waits until another page of the same origin
// reads what this one wrote, as a reload then will.
// Reloads the page and checks that it found, as its document started, what it had stored.
// Chromium hands storage writes on a moment later and may give a page reloaded at once the
// storage of before, so a reload that found that is made again (twenty times at most).
async function reloadKept(page) {
  const written = await page.evaluate(() => JSON.stringify(Object.entries(localStorage).sort()));
  if (!page.keptWatch) {
    page.keptWatch = true;
    await page.evaluateOnNewDocument(() => {
      window.storedAtStart = JSON.stringify(Object.entries(localStorage).sort());
    });
  }
  for (let attempt = 1; ; attempt += 1) {
    await page.reload({ waitUntil: 'load' });
    const read = await page.evaluate(() => window.storedAtStart);
    if (read === written) return;
    if (attempt === 20) assert.equal(read, written, 'the browser gave back what the page stored');
    console.log('# reload ' + attempt + ' found the storage of before: reloaded again');
  }
}

const shown = (page) => page.evaluate(() => ({
  step: document.getElementById('step').textContent,
  chord: document.getElementById('chord').textContent.replace(/\s+/g, ' ').trim(),
  colour: document.getElementById('colour-name').textContent,
  change: !document.getElementById('change').hidden,
  jump: document.getElementById('jump').hidden ? '' : document.getElementById('jump').textContent,
}));

test('the player guides the winding of demonstration 1', async () => {
  const html = exportTo('classic1.html', 'player', '--demo', '1', '--diameter', '500mm');
  const walk = listChords(exportTo('walk.csv', 'list', '--demo', '1', '--diameter', '500mm'));
  const byColour = listChords(exportTo('colour.csv', 'list', '--demo', '1', '--diameter', '500mm',
    '--by-colour'));
  const url = pathToFileURL(html).href;
  const browser = await kit.launchBrowser();
  try {
    const page = await offlinePage(browser, url);
    await page.goto(url, { waitUntil: 'load' });
    assert.deepEqual(await shown(page),
      { step: '1', chord: '1 → 121', colour: 'brown (colour 6)', change: false, jump: '' });

    await page.keyboard.press('Space');
    assert.equal((await shown(page)).chord, '121 → 241');
    await page.keyboard.press('ArrowLeft');
    assert.equal((await shown(page)).chord, '1 → 121');
    for (let i = 0; i < 9; i += 1) await page.keyboard.press('Space');
    // Step 10: colour 8 starts again at 13 where its thread last ended at 9.
    assert.deepEqual(await shown(page), { step: '10', chord: '13 → 133',
      colour: 'dark grey (colour 8)', change: true,
      jump: 'carry the thread along the rim from pin 9 to pin 13, clockwise, 4 pins' });
    assert.equal(await page.$eval('#change', (e) => e.textContent),
      'change thread to dark grey: its thread waits at pin 9');

    await reloadKept(page);
    assert.equal((await shown(page)).step, '10', 'a reload comes back to the step');

    assert.deepEqual(await page.evaluate(() => window.twlPlayer.chords()), walk);
    await page.select('#order', 'colour');
    assert.deepEqual(await page.evaluate(() => window.twlPlayer.chords()), byColour);
    assert.equal((await shown(page)).step, '1', 'each order keeps its own step');
    await page.select('#order', 'walk');
    assert.equal((await shown(page)).step, '10');

    // The slider and "go to step" reach any step.
    await page.$eval('#goto', (input) => { input.value = '2352'; });
    await page.click('#go');
    assert.equal((await shown(page)).step, '2352');

    assert.deepEqual(page.requests, [], 'the page asked for nothing but itself');
    assert.deepEqual(page.errors, []);
  } finally {
    await browser.close();
  }
});

test('taps, swipes, the spoken pins and play at a pace', async () => {
  const html = exportTo('classic1-spoken.html', 'player', '--demo', '1');
  const url = pathToFileURL(html).href;
  const browser = await kit.launchBrowser();
  try {
    const page = await offlinePage(browser, url);
    // The browser's speech, listened to instead of heard.
    await page.evaluateOnNewDocument(() => {
      window.said = [];
      Object.defineProperty(window, 'speechSynthesis', {
        configurable: true,
        value: { cancel() {}, speak(utterance) { window.said.push(utterance.text); } },
      });
    });
    await page.goto(url, { waitUntil: 'load' });
    await page.click('#speak');
    await page.click('#circle');  // a tap
    assert.equal((await shown(page)).chord, '121 → 241');
    const box = await (await page.$('#circle')).boundingBox();
    const swipe = async (from, to) => {
      await page.mouse.move(box.x + box.width * from, box.y + box.height / 2);
      await page.mouse.down();
      await page.mouse.move(box.x + box.width * to, box.y + box.height / 2, { steps: 5 });
      await page.mouse.up();
    };
    await swipe(0.8, 0.2);  // to the left: on
    assert.equal((await shown(page)).step, '3');
    await swipe(0.2, 0.8);  // to the right: back
    assert.equal((await shown(page)).step, '2');
    for (let i = 0; i < 8; i += 1) await page.keyboard.press('ArrowRight');
    assert.deepEqual((await page.evaluate(() => window.said)).slice(0, 3),
      ['121 to 241', '241 to 5', '121 to 241']);
    assert.equal(await page.evaluate(() => window.said[window.said.length - 1]),
      'change thread to dark grey: its thread waits at pin 9. carry the thread along the rim ' +
      'from pin 9 to pin 13, clockwise, 4 pins. 13 to 133');
    // Play goes on by itself at the chosen pace (the shortest, 2 s), and pauses.
    await page.select('#pace', '2');
    await page.click('#play');
    await page.waitForFunction(() => window.twlPlayer.step() === 11, { timeout: 5000 });
    await page.click('#play');
    assert.equal((await shown(page)).step, '11');
    await page.keyboard.press('Home');
    assert.equal(await page.evaluate(() => window.said[window.said.length - 1]),
      'tie on brown at pin 1. 1 to 121', 'the first step ties the thread on');
    assert.deepEqual(page.errors, []);
  } finally {
    await browser.close();
  }
});

test('the numbers stand in view on a phone held either way, and --by-colour opens that order',
  async () => {
    const html = exportTo('classic1-colour.html', 'player', '--demo', '1', '--by-colour',
      '--diameter', '500mm', '--wrap', '1cm', '--reserve', '10', '--spool', '100m');
    const url = pathToFileURL(html).href;
    const browser = await kit.launchBrowser();
    try {
      const page = await offlinePage(browser, url);
      for (const [width, height] of [[390, 844], [844, 390], [1280, 800]]) {
        await page.setViewport({ width, height, isMobile: width < height, hasTouch: true });
        await page.goto(url, { waitUntil: 'load' });
        assert.equal(await page.evaluate(() => window.twlPlayer.order()), 'colour');
        // Nothing wider than the screen, so nothing needs a sideways scroll.
        assert.ok(await page.evaluate(() => document.documentElement.scrollWidth) <= width,
          `the page is wider than ${width}`);
        for (const id of ['#chord', '#next', '#previous', '#colour-name']) {
          const box = await (await page.$(id)).boundingBox();
          assert.ok(box && box.y >= 0 && box.y + box.height <= height && box.x >= 0 &&
            box.x + box.width <= width, `${id} in view at ${width} x ${height}: ` +
            JSON.stringify(box));
        }
        // Big type: the pin numbers at least 40 CSS pixels tall.
        const size = await page.$eval('#chord', (e) => parseFloat(getComputedStyle(e).fontSize));
        assert.ok(size >= 40, `pin numbers ${size}px at ${width} x ${height}`);
      }
      assert.deepEqual(page.errors, []);
    } finally {
      await browser.close();
    }
  });

test('the player opens demonstration 3 and moves a step (time and size for the note)', async () => {
  const started = process.hrtime.bigint();
  const html = exportTo('rope1.html', 'player', '--demo', '3', '--diameter', '600mm');
  const written = Number(process.hrtime.bigint() - started) / 1e6;
  const url = pathToFileURL(html).href;
  const browser = await kit.launchBrowser();
  try {
    const page = await offlinePage(browser, url);
    const opening = Date.now();
    await page.goto(url, { waitUntil: 'load' });
    await page.waitForFunction(() => window.twlPlayer !== undefined);
    const opened = Date.now() - opening;
    const step = await page.evaluate(() => new Promise((resolve) => {
      const start = performance.now();
      window.twlPlayer.go(15000);
      requestAnimationFrame(() => {
        const far = performance.now() - start;
        const again = performance.now();
        window.twlPlayer.go(15001);
        requestAnimationFrame(() => resolve({ far, next: performance.now() - again }));
      });
    }));
    assert.equal((await shown(page)).step, '15001');
    assert.equal(await page.evaluate(() => window.twlPlayer.chords().length), 15696);
    console.log(`# demonstration 3: written in ${written.toFixed(0)} ms (with the process), ` +
      `${fs.statSync(html).size} bytes; opened in ${opened} ms; to step 15000 and shown ` +
      `${step.far.toFixed(1)} ms, one step on ${step.next.toFixed(1)} ms`);
    assert.deepEqual(page.errors, []);
  } finally {
    await browser.close();
  }
});

// What the place is, and what is kept of it, as the page shows it and the browser stores it.
const place = (page) => page.evaluate(() => ({
  step: document.getElementById('step').textContent,
  why: document.getElementById('goto-why').hidden ? '' :
    document.getElementById('goto-why').textContent,
  done: document.getElementById('done').textContent,
  kept: Object.values(window.localStorage).map((text) => JSON.parse(text)),
}));

test('a wrong "go to step" keeps the place and says why; "done up to" is kept', async () => {
  const html = exportTo('classic1-place.html', 'player', '--demo', '1');
  const url = pathToFileURL(html).href;
  const browser = await kit.launchBrowser();
  try {
    const page = await offlinePage(browser, url);
    await page.goto(url, { waitUntil: 'load' });
    await page.evaluate(() => window.twlPlayer.go(10));
    const goTo = async (text, how) => {
      await page.$eval('#goto', (input) => { input.value = ''; });
      await page.type('#goto', text);
      if (how === 'Enter') await page.keyboard.press('Enter');
      else await page.click('#go');
    };
    const range = 'the steps run from 1 to 2352. Still at step 10.';
    for (const [typed, why, how] of [
      ['abc', `"abc" is not a step number: ${range}`, 'click'],
      ['0', `There is no step 0: ${range}`, 'Enter'],
      ['-5', `There is no step -5: ${range}`, 'click'],
      ['', `Type the number of a step first: ${range}`, 'click'],
      ['   ', `Type the number of a step first: ${range}`, 'Enter'],
      ['2.5', `"2.5" is not a step number: ${range}`, 'click'],
      ['2353', `There is no step 2353: ${range}`, 'click'],
    ]) {
      await goTo(typed, how);
      const now = await place(page);
      assert.equal(now.step, '10', `"${typed}" moved the place`);
      assert.equal(now.why, why);
      assert.equal(now.kept[0].steps.walk, 10, `"${typed}" changed the kept step`);
    }
    // A good step goes there and the reason goes away.
    await goTo(' 2352 ', 'Enter');
    assert.deepEqual([(await place(page)).step, (await place(page)).why], ['2352', '']);

    // "Done up to here", in each order on its own, kept after a reload.
    await page.evaluate(() => window.twlPlayer.go(120));
    assert.equal((await place(page)).done, 'nothing marked done yet');
    await page.click('#mark');
    assert.equal(await page.$eval('#mark', (b) => b.disabled), true, 'marked here already');
    await page.evaluate(() => window.twlPlayer.go(125));
    assert.equal(await page.$eval('#mark', (b) => b.disabled), false);
    await reloadKept(page);
    assert.deepEqual([(await place(page)).step, (await place(page)).done],
      ['125', 'done up to step 120']);
    await page.select('#order', 'colour');
    assert.equal((await place(page)).done, 'nothing marked done yet');
    await page.click('#mark');
    await page.select('#order', 'walk');
    await reloadKept(page);
    assert.equal((await place(page)).done, 'done up to step 120');
    await page.select('#order', 'colour');
    assert.equal((await place(page)).done, 'done up to step 1');
    assert.deepEqual(page.errors, []);
  } finally {
    await browser.close();
  }
});

test('the screen is kept on while the page is open, again after it was hidden', async () => {
  const html = exportTo('classic1-awake.html', 'player', '--demo', '1', '--jumps', 'cut');
  const url = pathToFileURL(html).href;
  const browser = await kit.launchBrowser();
  try {
    const page = await offlinePage(browser, url);
    // A wake lock the page can be seen asking for, and a visibility the test sets.
    await page.evaluateOnNewDocument(() => {
      window.locks = [];
      window.shown = 'visible';
      Object.defineProperty(document, 'visibilityState', { configurable: true,
        get: () => window.shown });
      Object.defineProperty(navigator, 'wakeLock', { configurable: true, value: {
        request(kind) {
          const lock = new EventTarget();
          lock.kind = kind;
          lock.released = false;
          lock.release = () => { lock.released = true; lock.dispatchEvent(new Event('release')); };
          window.locks.push(lock);
          return Promise.resolve(lock);
        },
      } });
    });
    await page.goto(url, { waitUntil: 'load' });
    await page.waitForFunction(() => window.locks.length === 1);
    assert.equal(await page.evaluate(() => window.locks[0].kind), 'screen');
    assert.equal(await page.$eval('#awake', (e) => e.textContent),
      'The screen stays on while this page is open.');
    // Hidden, the browser lets go of the lock; shown again, the page asks anew.
    await page.evaluate(() => {
      window.shown = 'hidden';
      window.locks[0].release();
      document.dispatchEvent(new Event('visibilitychange'));
    });
    assert.equal(await page.evaluate(() => window.locks.length), 1);
    await page.evaluate(() => {
      window.shown = 'visible';
      document.dispatchEvent(new Event('visibilitychange'));
    });
    await page.waitForFunction(() => window.locks.length === 2);
    // Shown while it holds a lock: nothing more is asked.
    await page.evaluate(() => document.dispatchEvent(new Event('visibilitychange')));
    assert.equal(await page.evaluate(() => window.locks.length), 2);

    // With --jumps cut a jump is a cut and a new start.
    await page.evaluate(() => window.twlPlayer.go(10));
    assert.equal((await shown(page)).jump, 'cut and tie off at pin 9, tie on at pin 13');
    await page.evaluate(() => window.twlPlayer.go(2352));
    assert.equal(await page.$eval('#tie-off', (e) => (e.hidden ? '' : e.textContent)),
      'tie off at pin 625');
    assert.deepEqual(page.errors, []);
  } finally {
    await browser.close();
  }
});

test('the layout: the pins on one line, Next in view, the thread table fits or says it scrolls',
  async () => {
    const html = exportTo('classic1-layout.html', 'player', '--demo', '1', '--diameter', '500mm',
      '--wrap', '1cm', '--reserve', '10', '--spool', '100m');
    const url = pathToFileURL(html).href;
    const browser = await kit.launchBrowser();
    try {
      const page = await offlinePage(browser, url);
      for (const [width, height] of [[1024, 768], [390, 844], [768, 1024], [844, 390],
        [1280, 800], [1920, 1080]]) {
        await page.setViewport({ width, height, isMobile: width < height, hasTouch: true });
        await page.goto(url, { waitUntil: 'load' });
        // Step 1 (Previous disabled), step 10 (a change and a jump), the widest pins, the last.
        for (const step of [1, 2, 10, 2352]) {
          await page.evaluate((n) => window.twlPlayer.go(n), step);
          const at = `step ${step} at ${width} x ${height}`;
          const seen = await page.evaluate(() => {
            const box = (id) => document.getElementById(id).getBoundingClientRect().toJSON();
            const table = document.getElementById('budget-box');
            return { from: box('from'), to: box('to'), chord: box('chord'), next: box('next'),
              text: document.getElementById('chord').textContent,
              lineHeight: parseFloat(getComputedStyle(document.getElementById('chord')).lineHeight),
              wide: table.scrollWidth > table.clientWidth + 1,
              cue: !document.getElementById('budget-scrolls').hidden,
              cueBox: box('budget-scrolls'), tableBox: box('budget-box'),
              pageWidth: document.documentElement.scrollWidth };
          });
          assert.equal(seen.from.top, seen.to.top, `${seen.text} on two lines, ${at}`);
          assert.ok(seen.chord.height < 1.5 * seen.lineHeight, `${seen.text} wraps, ${at}`);
          assert.ok(seen.chord.right <= width, `${seen.text} wider than the screen, ${at}`);
          assert.ok(seen.next.top >= 0 && seen.next.bottom <= height && seen.next.right <= width,
            `Next out of view, ${at}: ${JSON.stringify(seen.next)}`);
          assert.ok(seen.pageWidth <= width, `the page is wider than the screen, ${at}`);
          // The table either fits its box or the line above it says it scrolls.
          assert.equal(seen.cue, seen.wide, `the cue is ${seen.cue}, the table wider ${seen.wide}`);
          if (seen.cue) assert.ok(seen.cueBox.height > 0 && seen.cueBox.bottom <= seen.tableBox.top);
          if (width >= 768) assert.equal(seen.wide, false, `the table scrolls at ${at}`);
        }
      }
      // A disabled button does not look like one that works.
      await page.evaluate(() => window.twlPlayer.go(1));
      const look = await page.evaluate(() => ['previous', 'next'].map((id) => {
        const s = getComputedStyle(document.getElementById(id));
        return { disabled: document.getElementById(id).disabled, color: s.color,
          border: s.borderTopStyle, cursor: s.cursor };
      }));
      assert.deepEqual(look.map((l) => l.disabled), [true, false]);
      assert.notEqual(look[0].color, look[1].color);
      assert.notEqual(look[0].border, look[1].border);
      assert.equal(look[0].cursor, 'not-allowed');
      assert.deepEqual(page.errors, []);
    } finally {
      await browser.close();
    }
  });
