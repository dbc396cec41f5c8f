// Uploads are checked by the designer's own rules before they are stored: the name G lists
// (browser copy numbers taken off, the code page's capitals, names G could not list refused),
// the content G takes as a design, and a name already there replaced only when the visitor says.
'use strict';

const assert = require('node:assert/strict');
const crypto = require('node:crypto');
const fs = require('node:fs');
const path = require('node:path');
const { test } = require('node:test');
const kit = require('./browser_kit');

const web = kit.siteInBrowser();

function desktopDesign(demo) {
  const desktop = kit.tempDir('twl-native-');
  kit.runNative('twl', 'R' + demo + '{WAIT 0.5}MY\nDESIGN\n', desktop);
  return fs.readFileSync(path.join(desktop, 'DESIGN.T^W'));
}

// Uploads the file `name` holding `bytes` through the page's file input; resolves to the
// message the page then shows.
async function uploadFile(page, name, bytes) {
  const file = path.join(kit.tempDir('twl-upload-'), name);
  fs.writeFileSync(file, bytes);
  await page.$eval('#message', (box) => { box.textContent = ''; });
  await (await page.$('#upload')).uploadFile(file);
  await page.waitForFunction(() => document.getElementById('message').textContent !== '',
    { timeout: 10000 });
  return page.$eval('#message', (box) => box.textContent);
}

test('each upload TWL could not use gives its message, and nothing is stored', async () => {
  const design = desktopDesign(1);
  const cases = [
    { name: '\u65e5\u672c.T^W', bytes: design, message: /has no name TWL can list/ },
    { name: 'far too long a name.T^W', bytes: design, message: /has no name TWL can list/ },
    { name: 'noise.T^W', bytes: crypto.randomBytes(4096), message: /is no design file TWL can draw/ },
    { name: 'short.T^W', bytes: Buffer.from('1010\r\n120\r\n'), message: /fewer than the 22 numbers/ },
    { name: 'big.T^W', bytes: Buffer.alloc(65 * 1024, 0x31), message: /takes none over 64\.0 KB/ },
  ];
  const page = await kit.openPage(web.browser, web.url);
  for (const c of cases) {
    assert.match(await uploadFile(page, c.name, c.bytes), c.message, c.name);
    assert.equal(await page.$eval('#message', (box) => box.className), 'error', c.name);
    assert.deepEqual(await page.evaluate(() => window.twl.files()), [], c.name);
  }
  assert.deepEqual(page.errors, []);
  await page.done();
});

test('names are stored as G lists them, and a name already there asks before it replaces',
  async () => {
    const rope = desktopDesign(1);
    const other = desktopDesign(2);
    const page = await kit.openPage(web.browser, web.url);
    // A browser's second download of the same file, and letters beyond ASCII.
    assert.match(await uploadFile(page, 'rope (1).T^W', rope), /Uploaded as ROPE\.T\^W/);
    assert.match(await uploadFile(page, 'caf\u00e9.T^W', rope), /Uploaded as CAF\u00c9\.T\^W/);
    assert.deepEqual(await page.evaluate(() => window.twl.files()), ['CAF\u00c9.T^W', 'ROPE.T^W']);

    // "rope.twl.txt" would replace ROPE.T^W: the visitor is asked, and "no" keeps it.
    const asked = [];
    const answer = (yes) => page.once('dialog', (dialog) => {
      asked.push(dialog.message());
      return yes ? dialog.accept() : dialog.dismiss();
    });
    answer(false);
    assert.match(await uploadFile(page, 'rope.twl.txt', other), /ROPE\.T\^W stays as it was/);
    assert.match(asked[0], /ROPE\.T\^W is already in this browser/);
    const stored = async () => Buffer.from(await page.evaluate(() =>
      Array.from(window.twl.readFile('ROPE.T^W'))));
    assert.deepEqual(await stored(), rope);
    answer(true);
    assert.match(await uploadFile(page, 'rope.twl.txt', other), /Uploaded as ROPE\.T\^W/);
    assert.equal(asked.length, 2);
    assert.deepEqual(await stored(), other);

    // G lists both names as they were stored, and gets the accented one by its listed name.
    await kit.typeAndSettle(page, 'G');
    const listed = await page.evaluate(() => window.twl.rows().join('\n'));
    assert.match(listed, /CAF\u00c9 +\.T\^W/);
    assert.match(listed, /ROPE +\.T\^W/);
    // (typed through the page's keys: puppeteer's keyboard has no key for the capital)
    await page.evaluate(() => { for (const c of 'CAF\u00c9\r') window.twl.type(c.codePointAt(0)); });
    await kit.untilRow(page, 22, 'TDELAY');
    assert.deepEqual(page.errors, []);
    await page.done();
  });

test('a file chosen while TWL is still loading is taken, with its message, once TWL has started',
  async () => {
    const design = desktopDesign(1);
    const context = await web.browser.createBrowserContext();
    const page = await context.newPage();
    const errors = [];
    page.on('pageerror', (error) => errors.push(error.message));
    // The module is held back until the file has been chosen.
    await page.setRequestInterception(true);
    let release = null;
    const heldBack = new Promise((resolve) => {
      page.on('request', (request) => {
        if (!request.url().endsWith('.wasm')) {
          request.continue();
          return;
        }
        release = () => request.continue();
        resolve();
      });
    });
    await page.goto(web.url);
    await heldBack;
    const file = path.join(kit.tempDir('twl-upload-'), 'early.T^W');
    fs.writeFileSync(file, design);
    await (await page.$('#upload')).uploadFile(file);
    await page.waitForFunction(() => /taken once TWL has started/.test(
      document.getElementById('message').textContent), { timeout: 10000 });
    release();
    await page.evaluate(() => window.twl.ready);
    await page.waitForSelector('button[data-file="EARLY.T^W"]', { timeout: 10000 });
    assert.match(await page.$eval('#message', (box) => box.textContent), /Uploaded as EARLY\.T\^W/);
    assert.deepEqual(await page.evaluate(() => window.twl.files()), ['EARLY.T^W']);
    assert.deepEqual(errors, []);
    await context.close();
  });

test('Upload is a button the Tab key reaches, and Enter on it opens the file chooser', async () => {
  const design = desktopDesign(2);
  const page = await kit.openPage(web.browser, web.url);
  // (the chooser is intercepted from here on: asked for only with the key, it may open first)
  const chooser = page.waitForFileChooser({ timeout: 30000 });
  for (let i = 0; i < 80; i += 1) {
    if (await page.evaluate(() => document.activeElement.id) === 'upload-button') break;
    await page.keyboard.press('Tab');
  }
  assert.equal(await page.evaluate(() => document.activeElement.textContent),
    'Upload a design file');
  await page.keyboard.press('Enter');
  const file = path.join(kit.tempDir('twl-upload-'), 'keys.T^W');
  fs.writeFileSync(file, design);
  await (await chooser).accept([file]);
  await page.waitForSelector('button[data-file="KEYS.T^W"]', { timeout: 10000 });
  assert.deepEqual(page.errors, []);
  await page.done();
});
