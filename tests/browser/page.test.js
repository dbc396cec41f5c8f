// The page around the screen: shown at 4:3 with sharp pixels, full screen on Alt+Enter and F11,
// and the screen-print keys PrtSc and Ctrl+F5 download what the screen shows as SCREENnn.PNG.
'use strict';

const assert = require('node:assert/strict');
const { execFileSync } = require('node:child_process');
const { test } = require('node:test');
const kit = require('./browser_kit');

const web = kit.siteInBrowser();

test('the screen is shown at 4:3, every pixel a block of the same size', async () => {
  const page = await kit.openPage(web.browser, web.url);
  await kit.typeAndSettle(page, 'P');
  const frame = await page.evaluate(() => Array.from(window.twl.pixels()));
  for (const [width, height] of [[1200, 900], [800, 1000], [1600, 700]]) {
    await page.setViewport({ width: width, height: height });
    // The canvas is fitted again once the browser has laid the page out at its new size.
    await page.evaluate(() => new Promise((resolve) => requestAnimationFrame(() =>
      requestAnimationFrame(resolve))));
    const shown = await page.$eval('#screen', (canvas) => {
      const box = canvas.getBoundingClientRect();
      const view = canvas.getContext('2d').getImageData(0, 0, canvas.width, canvas.height);
      return { width: box.width, height: box.height, across: canvas.width / 640,
        down: canvas.height / 350, data: Array.from(view.data) };
    });
    const what = `${width} x ${height}: ${shown.width} x ${shown.height}, blocks ` +
      `${shown.across} x ${shown.down}`;
    assert.ok(Math.abs(shown.width / shown.height - 4 / 3) < 0.01, what);
    assert.ok(shown.width <= width && shown.height <= height, what);
    // Whole blocks, at least as large as the screen is shown, so that the browser only ever
    // scales them down evenly.
    assert.ok(Number.isInteger(shown.across) && Number.isInteger(shown.down), what);
    assert.ok(shown.across * 640 >= shown.width - 1 && shown.down * 350 >= shown.height - 1, what);
    // Every pixel of each block is the frame's pixel.
    let differing = 0;
    const rowBytes = 640 * shown.across * 4;
    for (let y = 0; y < 350 * shown.down; y += 1) {
      for (let x = 0; x < 640 * shown.across; x += 1) {
        const source = (Math.floor(y / shown.down) * 640 + Math.floor(x / shown.across)) * 4;
        const target = y * rowBytes + x * 4;
        for (let c = 0; c < 4; c += 1) {
          if (shown.data[target + c] !== frame[source + c]) differing += 1;
        }
      }
    }
    assert.equal(differing, 0, what);
  }
  await page.done();
});

test('the screen shows the whole frame when only a few of its rows changed', async () => {
  const page = await kit.openPage(web.browser, web.url);
  // The menu, then a typed line's echo and a design's view delay counting its seconds: frames
  // that change a few rows of the one before.
  for (const keys of ['T', '12', '0\n120\n5\n4\n9\n12\n99\nY\n']) {
    if (!keys.endsWith('Y\n')) {
      await kit.typeAndSettle(page, keys);
    } else {
      // The view delay waits for no key.
      await kit.typeScript(page, keys);
      await page.waitForFunction(() => window.twl.rows()[21].includes('TDELAY 2'),
        { polling: 20, timeout: 30000 });
    }
    await page.evaluate(() => new Promise((resolve) => requestAnimationFrame(() =>
      requestAnimationFrame(resolve))));
    const [frame, shown] = await page.evaluate(() => {
      const canvas = document.getElementById('screen');
      const view = canvas.getContext('2d').getImageData(0, 0, canvas.width, canvas.height);
      return [Array.from(window.twl.pixels()),
        { across: canvas.width / 640, down: canvas.height / 350, data: Array.from(view.data) }];
    });
    let differing = 0;
    for (let y = 0; y < 350; y += 1) {
      for (let x = 0; x < 640; x += 1) {
        const target = (y * shown.down * 640 * shown.across + x * shown.across) * 4;
        for (let c = 0; c < 4; c += 1) {
          if (shown.data[target + c] !== frame[(y * 640 + x) * 4 + c]) differing += 1;
        }
      }
    }
    assert.equal(differing, 0, JSON.stringify(keys));
  }
  await page.done();
});

test('the page title tells what the program does, as the window title does', async () => {
  const page = await kit.openPage(web.browser, web.url);
  await page.waitForFunction(() => document.title === 'TWL - NONAME.T^W - menu', { timeout: 5000 });
  await kit.typeScript(page, 'R1');
  await page.waitForFunction(() => document.title === 'TWL - CLASSIC1.T^W - viewing',
    { timeout: 30000 });
  await page.done();
});

test('a click on a menu line types its letter, as in the window', async () => {
  const expected = kit.readSnapshot(kit.runNative('twl', 'P{SNAP shot}', kit.tempDir('twl-native-')),
    'shot');
  const page = await kit.openPage(web.browser, web.url);
  const rows = await page.evaluate(() => window.twl.rows());
  const row = rows.findIndex((text) => text.includes('(P) = Palette Select Menu'));
  const column = rows[row].indexOf('Palette');
  const box = await page.$eval('#screen', (canvas) => {
    const r = canvas.getBoundingClientRect();
    return { x: r.left, y: r.top, width: r.width, height: r.height };
  });
  // A click beside the menu lines types nothing.
  await page.mouse.click(box.x + box.width * 0.02, box.y + box.height * 0.02);
  await page.evaluate(() => window.twl.waiting());
  assert.deepEqual(await page.evaluate(() => window.twl.rows()), rows);
  await page.mouse.click(box.x + (column + 0.5) * box.width / 80, box.y + (row + 0.5) * box.height / 25);
  await page.evaluate(() => window.twl.waiting());
  assert.deepEqual(await page.evaluate(() => window.twl.rows()), expected.rows);
  await page.done();
});

test('Alt+Enter and F11 switch full screen on and off', async () => {
  const page = await kit.openPage(web.browser, web.url);
  const full = () => page.evaluate(() => document.fullscreenElement !== null);
  for (const press of [async () => {
    await page.keyboard.down('Alt');
    await page.keyboard.press('Enter');
    await page.keyboard.up('Alt');
  }, () => page.keyboard.press('F11')]) {
    await press();
    await page.waitForFunction(() => document.fullscreenElement !== null, { timeout: 5000 });
    await press();
    await page.waitForFunction(() => document.fullscreenElement === null, { timeout: 5000 });
  }
  assert.equal(await full(), false);
  // Neither reached the program: the main menu still waits for its letter.
  assert.ok((await page.evaluate(() => window.twl.rows().join('\n'))).includes('Main Menu'));
  await page.done();
});

test('PrtSc and Ctrl+F5 download the screen as SCREEN01.PNG and SCREEN02.PNG', async () => {
  const downloads = kit.tempDir('twl-downloads-');
  const page = await kit.openPage(web.browser, web.url, downloads);
  await kit.typeAndSettle(page, 'P');
  const shown = await kit.pageScreen(page);
  await page.keyboard.press('PrintScreen');
  const first = await kit.downloaded(downloads, 'SCREEN01.PNG');
  await page.keyboard.down('Control');
  await page.keyboard.press('F5');
  await page.keyboard.up('Control');
  const second = await kit.downloaded(downloads, 'SCREEN02.PNG');
  for (const file of [first, second]) {
    const rgba = execFileSync('convert', [file, '-depth', '8', 'rgba:-'], { maxBuffer: 1 << 22 });
    assert.equal(rgba.length, kit.WIDTH * kit.HEIGHT * 4);
    assert.equal(kit.differingPixels(new Uint8Array(rgba), shown.rgba), 0);
  }
  // The page was not reloaded and the keys did not reach the program.
  assert.deepEqual((await kit.pageScreen(page)).rows, shown.rows);
  assert.deepEqual(page.errors, []);
  await page.done();
});
