// A spin flashes: under reduced motion a spin TWL starts by itself stays still until the visitor
// asks, a calm spin shows at most three colour changes a second, and the setting is kept.
'use strict';

const assert = require('node:assert/strict');
const { test } = require('node:test');
const kit = require('./browser_kit');

const web = kit.siteInBrowser();

const CALM_GAP_MS = 1000 / 3;

function untilState(page, wanted) {
  return page.waitForFunction((w) => {
    const state = window.twl.awaiting();
    return Object.keys(w).every((k) => state[k] === w[k]);
  }, { polling: 10, timeout: 30000 }, wanted);
}

// A checksum of the page's screen canvas as the visitor sees it.
function shownPicture(page) {
  return page.evaluate(() => {
    const canvas = document.getElementById('screen');
    const data = canvas.getContext('2d').getImageData(0, 0, canvas.width, canvas.height).data;
    let sum = 0;
    for (let i = 0; i < data.length; i += 1) sum = (sum * 31 + data[i]) % 1000000007;
    return sum;
  });
}

// The gaps between the palette changes the canvas showed while TWL spun.
function gaps(changes) {
  return changes.slice(1).map((at, i) => at - changes[i]);
}

test('under reduced motion the automatic flow leaves the picture still; a spin asked for changes at most three times a second', async () => {
  const page = await kit.openPage(web.browser, web.url);
  await page.emulateMediaFeatures([{ name: 'prefers-reduced-motion', value: 'reduce' }]);
  await page.reload();
  await page.evaluate(() => window.twl.ready);
  assert.equal(await page.$eval('#calm-spin', (box) => box.checked), true);
  // The options: a view delay of one second, the automatic rotation on; then demonstration 1.
  await kit.typeAndSettle(page, 'XT1\n ');
  await kit.typeAndSettle(page, '50\n5\n ');
  await kit.typeAndSettle(page, 'A ON\n Q');
  await kit.typeScript(page, 'R1');
  await untilState(page, { wait: 'none', activity: 'spinning' });
  const before = await shownPicture(page);
  // TWL spins (its own palette moves on) while the canvas keeps its colours.
  await page.waitForFunction(() => window.twl.motion().held >= 20, { polling: 10, timeout: 30000 });
  assert.equal((await page.evaluate(() => window.twl.motion())).changes.length, 0);
  assert.equal(await shownPicture(page), before);
  assert.equal(await page.$eval('#spin-offer', (offer) => offer.hidden), false);

  // Asked for: it spins, calmly.
  await page.click('#spin-still');
  assert.equal(await page.$eval('#spin-offer', (offer) => offer.hidden), true);
  await page.waitForFunction(() => window.twl.motion().changes.length >= 5,
    { polling: 10, timeout: 30000 });
  const shown = gaps((await page.evaluate(() => window.twl.motion())).changes);
  assert.ok(shown.every((gap) => gap >= CALM_GAP_MS - 1), shown.join(', '));
  assert.notEqual(await shownPicture(page), before);
  // Q stops it: TWL's data table, and no offer left.
  await kit.typeScript(page, 'Q');
  await untilState(page, { wait: 'text' });
  assert.equal(await page.$eval('#spin-offer', (offer) => offer.hidden), true);
  assert.deepEqual(page.errors, []);
  await page.done();
});

test('a spin asked for with R shows TWL\'s pace, or a calm one once the visitor chose it, remembered', async () => {
  const page = await kit.openPage(web.browser, web.url);
  assert.equal(await page.$eval('#calm-spin', (box) => box.checked), false);
  const spin = async () => {
    await kit.typeScript(page, 'R1');
    await untilState(page, { activity: 'viewing' });
    await kit.typeScript(page, 'R');
    await untilState(page, { activity: 'spinning' });
    assert.equal(await page.$eval('#spin-offer', (offer) => offer.hidden), true);
    await page.waitForFunction(() => window.twl.motion().changes.length >= 6,
      { polling: 10, timeout: 30000 });
    const shown = gaps((await page.evaluate(() => window.twl.motion())).changes);
    await kit.typeScript(page, 'Q');
    await untilState(page, { wait: 'text' });
    await kit.typeAndSettle(page, 'N\n');
    return shown;
  };
  // TWL's own pace: 50 delay units a palette write, many a second.
  const own = await spin();
  assert.ok(Math.min(...own) < CALM_GAP_MS, own.join(', '));

  await page.click('#calm-spin');
  await page.reload();
  await page.evaluate(() => window.twl.ready);
  assert.equal(await page.$eval('#calm-spin', (box) => box.checked), true);
  const calm = await spin();
  assert.ok(calm.every((gap) => gap >= CALM_GAP_MS - 1), calm.join(', '));
  // The studio's spin keeps to it too, unless the visitor sets its pause.
  assert.ok((await page.evaluate(() => window.twl.studio.spin(true))).delay >= CALM_GAP_MS);
  assert.deepEqual(page.errors, []);
  await page.done();
});
