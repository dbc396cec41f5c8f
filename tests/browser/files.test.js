// Design files in the page: a saved design is still listed after a reload and downloads byte
// for byte as the desktop's file; a desktop file uploaded into the page draws as on the desktop.
'use strict';

const assert = require('node:assert/strict');
const fs = require('node:fs');
const path = require('node:path');
const { test } = require('node:test');
const kit = require('./browser_kit');

const web = kit.siteInBrowser();

test('a design saved in the page is listed after a reload and downloads as the desktop file',
  async () => {
    const desktop = kit.tempDir('twl-native-');
    kit.runNative('twl', 'R1{WAIT 0.5}MY\nMYDESIGN\n', desktop);
    const expected = fs.readFileSync(path.join(desktop, 'MYDESIGN.T^W'));

    const downloads = kit.tempDir('twl-downloads-');
    const page = await kit.openPage(web.browser, web.url, downloads);
    await kit.typeScript(page, 'R1');
    await kit.untilRow(page, 22, 'TDELAY');
    await kit.typeAndSettle(page, 'MY\nMYDESIGN\n');
    await page.evaluate(() => window.twl.filesSaved());

    await page.reload();
    await page.evaluate(() => window.twl.ready);
    assert.ok((await page.evaluate(() => window.twl.files())).includes('MYDESIGN.T^W'));
    // TWL's own listing finds it too.
    await kit.typeAndSettle(page, 'G');
    assert.ok((await page.evaluate(() => window.twl.rows().join('\n'))).includes('MYDESIGN'));

    await page.click('button[data-file="MYDESIGN.T^W"]');
    const file = await kit.downloaded(downloads, 'MYDESIGN.T^W');
    assert.deepEqual(fs.readFileSync(file), expected);
    // And the designer reads it back: the get dialogue draws it.
    await kit.typeScript(page, 'MYDESIGN\n');
    await kit.untilRow(page, 22, 'TDELAY');
    assert.deepEqual(page.errors, []);
    await page.done();
  });

test('a desktop design file uploaded into the page draws as on the desktop', async () => {
  const desktop = kit.tempDir('twl-native-');
  kit.runNative('twl', 'R2{WAIT 0.5}MY\nSPIRAL\n', desktop);
  const upload = path.join(kit.tempDir('twl-upload-'), 'spiral.t^w');
  fs.copyFileSync(path.join(desktop, 'SPIRAL.T^W'), upload);
  const shots = kit.runNative('twl', 'GSPIRAL\n{WAIT 0.5}{SNAP shot}', desktop);
  const expected = kit.readSnapshot(shots, 'shot');

  const page = await kit.openPage(web.browser, web.url);
  const input = await page.$('#upload');
  await input.uploadFile(upload);
  await page.waitForFunction(() => window.twl.files().includes('SPIRAL.T^W'), { timeout: 10000 });
  assert.deepEqual(Buffer.from(await page.evaluate(() => Array.from(window.twl.readFile('SPIRAL.T^W')))),
    fs.readFileSync(upload));
  await kit.typeScript(page, 'GSPIRAL\n');
  await kit.untilRow(page, 22, 'TDELAY 2');
  await kit.assertShows(page, expected);
  assert.deepEqual(page.errors, []);
  await page.done();
});

test('a design deleted in TWL is gone from the list and after a reload', async () => {
  const desktop = kit.tempDir('twl-native-');
  kit.runNative('twl', 'R1{WAIT 0.5}MY\nGONE\n', desktop);
  const bytes = Array.from(fs.readFileSync(path.join(desktop, 'GONE.T^W')));

  const page = await kit.openPage(web.browser, web.url);
  assert.equal(await page.evaluate((b) => window.twl.upload('gone.t^w', new Uint8Array(b)), bytes),
    'GONE.T^W');
  await page.waitForSelector('button[data-file="GONE.T^W"]');
  await kit.typeScript(page, 'Dgone\n');
  await kit.untilRow(page, 15, 'DELETE (Y/N/Q)');
  await kit.typeScript(page, 'y');
  await kit.untilRow(page, 17, 'Has Been DELETED');
  await page.evaluate(() => window.twl.filesSaved());
  assert.deepEqual(await page.evaluate(() => window.twl.files()), []);
  await page.waitForFunction(() => !document.querySelector('button[data-file="GONE.T^W"]'),
    { timeout: 10000 });

  await page.reload();
  await page.evaluate(() => window.twl.ready);
  assert.deepEqual(await page.evaluate(() => window.twl.files()), []);
  assert.deepEqual(page.errors, []);
  await page.done();
});

test('a file whose name DOS could not hold is refused with a message', async () => {
  const page = await kit.openPage(web.browser, web.url);
  const upload = path.join(kit.tempDir('twl-upload-'), 'far too long a name.T^W');
  fs.writeFileSync(upload, '1010\r\n');
  const input = await page.$('#upload');
  await input.uploadFile(upload);
  await page.waitForFunction(() => document.getElementById('message').textContent.includes('no name'),
    { timeout: 10000 });
  assert.deepEqual(await page.evaluate(() => window.twl.files()), []);
  await page.done();
});
