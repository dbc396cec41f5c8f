// The design files in the browser's storage: one record a file, so that tabs never lose each
// other's files and see each other's changes; storage cleared under the page is opened again;
// storage never holds the program up, and a huge upload is refused before it is read.
'use strict';

const assert = require('node:assert/strict');
const fs = require('node:fs');
const path = require('node:path');
const { test } = require('node:test');
const kit = require('./browser_kit');

const web = kit.siteInBrowser();

// The bytes of a design file saved on the desktop (demonstration `demo`).
function desktopDesign(demo) {
  const desktop = kit.tempDir('twl-native-');
  kit.runNative('twl', 'R' + demo + '{WAIT 0.5}MY\nDESIGN\n', desktop);
  return Array.from(fs.readFileSync(path.join(desktop, 'DESIGN.T^W')));
}

// Another tab of the same browser context as `page` (the same storage).
async function otherTab(page) {
  const tab = await page.browserContext().newPage();
  tab.errors = [];
  tab.on('pageerror', (error) => tab.errors.push(error.message));
  await tab.goto(web.url);
  await tab.evaluate(() => window.twl.ready);
  return tab;
}

// The names of the records the storage holds, read straight from IndexedDB.
function records(page) {
  return page.evaluate(() => new Promise((resolve, reject) => {
    const request = indexedDB.open('twl-design-files');
    request.onsuccess = () => {
      const keys = request.result.transaction('files').objectStore('files').getAllKeys();
      keys.onsuccess = () => { request.result.close(); resolve(keys.result.sort()); };
      keys.onerror = () => reject(keys.error);
    };
    request.onerror = () => reject(request.error);
  }));
}

function upload(page, name, bytes) {
  return page.evaluate((n, b) => window.twl.upload(n, new Uint8Array(b), true), name, bytes);
}

test('two tabs keep both their files, and each tab takes the other\'s', async () => {
  const design = desktopDesign(1);
  const tabB = await kit.openPage(web.browser, web.url);  // opened first
  const tabA = await otherTab(tabB);
  assert.equal(await upload(tabA, 'froma.t^w', design), 'FROMA.T^W');
  assert.equal(await upload(tabA, 'twin.t^w', design), 'TWIN.T^W');
  // Tab B, opened before A saved anything, saves a design of its own through TWL.
  await kit.typeScript(tabB, 'R2');
  await kit.untilRow(tabB, 22, 'TDELAY');
  await kit.typeAndSettle(tabB, 'MY\nFROMB\n');
  await tabB.evaluate(() => window.twl.filesSaved());

  const all = ['FROMA.T^W', 'FROMB.T^W', 'TWIN.T^W'];
  const fresh = await otherTab(tabB);
  assert.deepEqual(await fresh.evaluate(() => window.twl.files()), all);
  assert.deepEqual(await records(fresh), all);
  // Each open tab's list and TWL's own folder hold the other's files.
  for (const tab of [tabA, tabB]) {
    await tab.waitForFunction((names) => JSON.stringify(window.twl.files()) ===
      JSON.stringify(names), { timeout: 10000 }, all);
  }
  await tabB.waitForSelector('button[data-file="FROMA.T^W"]');
  await kit.typeAndSettle(tabB, 'G');
  assert.match((await tabB.evaluate(() => window.twl.rows().join('\n'))), /FROMA/);
  // A file deleted in one tab goes from the other's folder too.
  await kit.typeScript(tabA, 'Dfroma\n');
  await kit.untilRow(tabA, 15, 'DELETE (Y/N/Q)');
  await kit.typeScript(tabA, 'y');
  await kit.untilRow(tabA, 17, 'Has Been DELETED');
  await tabB.waitForFunction(() => !window.twl.files().includes('FROMA.T^W'), { timeout: 10000 });
  assert.deepEqual(await records(tabB), ['FROMB.T^W', 'TWIN.T^W']);
  for (const tab of [tabA, tabB, fresh]) assert.deepEqual(tab.errors, []);
  await tabB.done();
});

const clearings = {
  'the database deleted': (page) => page.evaluate(() => new Promise((resolve, reject) => {
    const request = indexedDB.deleteDatabase('twl-design-files');
    request.onsuccess = resolve;
    request.onerror = () => reject(request.error);
  })),
  'the site\'s data cleared': async (page) => {
    const session = await page.target().createCDPSession();
    await session.send('Storage.clearDataForOrigin',
      { origin: new URL(web.url).origin, storageTypes: 'indexeddb' });
  },
};
for (const [how, clear] of Object.entries(clearings)) {
  test('storage cleared while the page is open (' + how + '): its files go, and an upload and ' +
    'a save still work',
    async () => {
      const design = desktopDesign(3);
      const page = await kit.openPage(web.browser, web.url);
      assert.equal(await upload(page, 'before.t^w', design), 'BEFORE.T^W');
      await page.evaluate(() => {
        window.shown = [];
        window.twl.on('message', (note) => window.shown.push(note.text));
      });
      await clear(page);
      assert.equal(await upload(page, 'after.t^w', design), 'AFTER.T^W');
      // The list follows the storage: the file kept before is gone, and said to be.
      await page.waitForFunction(() => JSON.stringify(window.twl.files()) === '["AFTER.T^W"]',
        { timeout: 10000 });
      assert.match((await page.evaluate(() => window.shown)).join('\n'),
        /storage for the page was cleared: the 1 file kept before is gone/);
      // The page answers: TWL draws and saves.
      await kit.typeScript(page, 'R1');
      await kit.untilRow(page, 22, 'TDELAY');
      await kit.typeAndSettle(page, 'MY\nSAVED\n');
      await page.evaluate(() => window.twl.filesSaved());
      // Nothing cleared is written back.
      assert.deepEqual(await records(page), ['AFTER.T^W', 'SAVED.T^W']);
      assert.deepEqual(await page.evaluate(() => window.twl.files()), ['AFTER.T^W', 'SAVED.T^W']);
      assert.deepEqual(page.errors, []);
      await page.done();
    });
}

test('a 300 MB upload is refused at once, and the next save works', async () => {
  const huge = path.join(kit.tempDir('twl-upload-'), 'huge.T^W');
  fs.closeSync(fs.openSync(huge, 'w'));
  fs.truncateSync(huge, 300 * 1024 * 1024);  // sparse: nothing is written
  const page = await kit.openPage(web.browser, web.url);
  const input = await page.$('#upload');
  await input.uploadFile(huge);
  await page.waitForFunction(() => /takes none over 64/.test(
    document.getElementById('message').textContent), { timeout: 10000 });
  assert.match(await page.$eval('#message', (box) => box.textContent), /300\.0 MB/);
  assert.deepEqual(await page.evaluate(() => window.twl.files()), []);

  await kit.typeScript(page, 'R1');
  await kit.untilRow(page, 22, 'TDELAY');
  await kit.typeAndSettle(page, 'MY\nNEXT\n');
  await page.evaluate(() => window.twl.filesSaved());
  assert.deepEqual(await page.evaluate(() => window.twl.files()), ['NEXT.T^W']);
  // Only the file itself is kept: no temporary file of the save is left.
  assert.deepEqual(await records(page), ['NEXT.T^W']);
  assert.deepEqual(page.errors, []);
  await page.done();
});

// Writes the storage refuses: a quota too small for anything, and a transaction that aborts.
const refusals = {
  'its quota': async (page) => {
    const session = await page.target().createCDPSession();
    await session.send('Storage.overrideQuotaForOrigin',
      { origin: new URL(web.url).origin, quotaSize: 1 });
  },
  'an aborted transaction': (page) => page.evaluate(() => {
    const put = IDBObjectStore.prototype.put;
    IDBObjectStore.prototype.put = function () {
      const request = put.apply(this, arguments);
      this.transaction.abort();
      return request;
    };
  }),
};
for (const [how, refuse] of Object.entries(refusals)) {
  test('a write refused by ' + how + ' is TWL\'s disk error 57 and a readable message',
    async () => {
      const page = await kit.openPage(web.browser, web.url);
      await refuse(page);
      await kit.typeScript(page, 'R1');
      await kit.untilRow(page, 22, 'TDELAY');
      await kit.typeAndSettle(page, 'MY\nREFUSED\n');
      await page.evaluate(() => window.twl.filesSaved());
      const rows = await page.evaluate(() => window.twl.rows().join('\n'));
      assert.match(rows, /Error Code = 57/);
      const message = await page.$eval('#message', (box) => box.textContent);
      assert.match(message, how === 'its quota' ? /storage for this site is full/
        : /gave up the write/);
      assert.deepEqual(await records(page), []);
      assert.deepEqual(page.errors, []);
      await page.done();
    });
}
