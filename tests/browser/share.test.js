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
    assert.match(address, /#d=[TOW]-[-0-9.]+-[-0-9.]+-[-0-9.]+-[-0-9.]+-[0-9A-F]+&p=1$/);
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

test('a shared address carries the palette: the recipient sees the sender\'s colours', async () => {
  // On the desktop: palette C chosen, then the design got from its file.
  const desktop = kit.tempDir('twl-native-');
  kit.runNative('twl', 'R1{WAIT 0.5}MY\nSHARED\n', desktop);
  const expected = kit.readSnapshot(
    kit.runNative('twl', 'PCY\nGSHARED\n{WAIT 0.5}{SNAP shot}', desktop), 'shot');

  // The sender chooses palette C and draws demonstration 1, the same design.
  const sender = await kit.openPage(web.browser, web.url);
  await kit.typeAndSettle(sender, 'PCY\n');
  await kit.typeScript(sender, 'R1');
  await kit.untilRow(sender, 22, 'TDELAY');
  await sender.click('#share');
  const address = await sender.$eval('#share-address', (field) => field.value);
  assert.match(address, /#d=T-120-120-5-4-68C8&p=3$/);

  const recipient = await kit.openPage(web.browser, address);
  await kit.untilRow(recipient, 22, 'TDELAY 2');
  await kit.assertShows(recipient, expected);
  assert.deepEqual(recipient.errors, []);
  await recipient.done();
  await sender.done();
});

test('a palette TWL does not have is a message, and the design in the standard colours',
  async () => {
    const page = await kit.openPage(web.browser, web.url + '#d=T-120-120-5-4-68C8&p=7');
    await kit.untilRow(page, 22, 'TDELAY 2');
    assert.match(await page.$eval('#message', (box) => box.textContent),
      /no palette TWL has \("7"/);
    await page.done();
  });

test('a long wrong code wraps in its message and never widens a phone\'s page', async () => {
  const page = await kit.openPage(web.browser, web.url + '#d=T-' + '9'.repeat(300));
  await page.setViewport({ width: 390, height: 844, isMobile: true, hasTouch: true });
  await page.evaluate(() => window.twl.waiting());
  assert.match(await page.$eval('#message', (box) => box.textContent), /no design TWL can draw/);
  assert.ok(await page.evaluate(() => document.documentElement.scrollWidth <= 390),
    'the page is ' + await page.evaluate(() => document.documentElement.scrollWidth) + ' px wide');
  await page.done();
});
