// The page around the screen: shown at 4:3 with sharp pixels, full screen on Alt+Enter and F11,
// and the screen-print keys PrtSc and Ctrl+F5 download what the screen shows as SCREENnn.PNG.
'use strict';

const assert = require('node:assert/strict');
const { execFileSync } = require('node:child_process');
const { after, before, test } = require('node:test');
const kit = require('./browser_kit');

let server;
let browser;
before(async () => {
  server = await kit.serveSite();
  browser = await kit.launchBrowser();
});
after(async () => {
  await browser.close();
  await server.close();
});

test('the screen is shown at 4:3 with sharp pixels', async () => {
  const page = await kit.openPage(browser, server.url);
  for (const [width, height] of [[1200, 900], [800, 1000], [1600, 700]]) {
    await page.setViewport({ width: width, height: height });
    const shown = await page.$eval('#screen', (canvas) => {
      const box = canvas.getBoundingClientRect();
      return { width: box.width, height: box.height,
        rendering: getComputedStyle(canvas).imageRendering };
    });
    assert.ok(Math.abs(shown.width / shown.height - 4 / 3) < 0.01, JSON.stringify(shown));
    assert.ok(shown.width <= width && shown.height <= height, JSON.stringify(shown));
    assert.equal(shown.rendering, 'pixelated');
  }
  await page.done();
});

test('the page title tells what the program does, as the window title does', async () => {
  const page = await kit.openPage(browser, server.url);
  await page.waitForFunction(() => document.title === 'TWL - NONAME.T^W - menu', { timeout: 5000 });
  await kit.typeScript(page, 'R1');
  await page.waitForFunction(() => document.title === 'TWL - CLASSIC1.T^W - viewing',
    { timeout: 30000 });
  await page.done();
});

test('a click on a menu line types its letter, as in the window', async () => {
  const expected = kit.readSnapshot(kit.runNative('twl', 'P{SNAP shot}', kit.tempDir('twl-native-')),
    'shot');
  const page = await kit.openPage(browser, server.url);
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
  const page = await kit.openPage(browser, server.url);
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
  const page = await kit.openPage(browser, server.url, downloads);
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
