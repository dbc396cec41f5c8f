// The same key script gives the same screen in the page as in the headless display: the rows as
// read back and every pixel through the palette.
'use strict';

const assert = require('node:assert/strict');
const { test } = require('node:test');
const kit = require('./browser_kit');

const web = kit.siteInBrowser();

// Each case: the key script (its last snapshot is compared) and what the page waits for before
// it reads the screen: the program waiting for a key, or a text on a row (a drawing polls).
const cases = [
  { name: 'the main menu', script: '{SNAP shot}' },
  { name: 'the main menu after a wrong key', script: 'z{SNAP shot}' },
  { name: 'the palette menu', script: 'P{SNAP shot}' },
  { name: 'a help screen', script: 'HT{SNAP shot}' },
  { name: 'the error handler for a file that is not there', script: 'GNOSUCH\n{SNAP shot}' },
  { name: 'a typed answer edited with Escape, Backspace and Left',
    script: 'T99{ESC}128{BS}{LEFT}5{F1}\n{SNAP shot}' },
  { name: 'a drawn demonstration', script: 'R1{WAIT 0.5}{SNAP shot}', row: 22, text: 'TDELAY 2' },
];

for (const c of cases) {
  test(c.name + ' is the same in the page as in the headless display', async () => {
    const shots = kit.runNative('twl', c.script, kit.tempDir('twl-native-'));
    const expected = kit.readSnapshot(shots, 'shot');
    const page = await kit.openPage(web.browser, web.url);
    if (c.text) {
      await kit.typeScript(page, c.script);
      await kit.untilRow(page, c.row, c.text);
    } else {
      await kit.typeAndSettle(page, c.script);
    }
    await kit.assertShows(page, expected);
    // The beeps of the headless run's snapshot, one a wrong key.
    const beeps = JSON.parse(require('node:fs').readFileSync(shots + '/shot.json', 'utf8')).beeps;
    assert.equal(await page.evaluate(() => window.twl.beeps()), beeps);
    assert.deepEqual(page.errors, []);
    await page.done();
  });
}
