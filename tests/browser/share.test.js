// Sharing: an address with "#d=CODE" starts TWL drawing that design, as "G" of a file with the
// same numbers draws it; the share button makes the address of the design drawn last; a wrong
// code gives a clear message and the main menu, not a broken page.
'use strict';

const assert = require('node:assert/strict');
const { test } = require('node:test');
const kit = require('./browser_kit');

const web = kit.siteInBrowser();

test('a shared address draws its design as the desktop draws the same file', async () => {
  // Demonstration 1 saved on the desktop and got again: T-120-120-5-4-68C8.
  const desktop = kit.tempDir('twl-native-');
  kit.runNative('twl', 'R1{WAIT 0.5}MY\nSHARED\n', desktop);
  const expected = kit.readSnapshot(kit.runNative('twl', 'GSHARED\n{WAIT 0.5}{SNAP shot}', desktop),
    'shot');

  const page = await kit.openPage(web.browser, web.url + '#d=T-120-120-5-4-68C8');
  await kit.untilRow(page, 22, 'TDELAY 2');
  await kit.assertShows(page, expected);
  assert.deepEqual(page.errors, []);
  await page.done();
});

test('the share button gives the address of the design drawn last, and that address draws it',
  async () => {
    const page = await kit.openPage(web.browser, web.url);
    await page.click('#share');
    assert.equal(await page.$eval('#share-address', (field) => field.value), '');
    assert.match(await page.$eval('#message', (box) => box.textContent), /No design yet/);

    await kit.typeScript(page, 'R4');
    await kit.untilRow(page, 22, 'TDELAY 2');
    const drawn = await kit.pageScreen(page);
    await page.click('#share');
    const address = await page.$eval('#share-address', (field) => field.value);
    assert.match(address, /#d=[TOW]-[-0-9.]+-[-0-9.]+-[-0-9.]+-[-0-9.]+-[0-9A-F]+$/);
    assert.equal(await page.evaluate(() => location.href), address);

    const shared = await kit.openPage(web.browser, address);
    await kit.untilRow(shared, 22, 'TDELAY 2');
    await kit.assertShows(shared, drawn);
    await shared.done();
    await page.done();
  });

for (const code of ['X-1-2-3-4-5', 'T-120-120-5-4-', 'T-99999-1-1-1-1', '', '%E0%A4%A']) {
  test('the wrong code "' + code + '" gives a message and the main menu', async () => {
    const page = await kit.openPage(web.browser, web.url + '#d=' + code);
    await page.evaluate(() => window.twl.waiting());
    assert.match(await page.$eval('#message', (box) => box.textContent),
      /The address carries no design TWL can draw \(.+\)/);
    assert.ok((await page.evaluate(() => window.twl.rows().join('\n'))).includes('Threadwhirl Main Menu'));
    assert.deepEqual(page.errors, []);
    await page.done();
  });
}
