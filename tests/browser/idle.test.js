// A page at the main menu waits without spinning: ten seconds there (once the first visit's
// gallery is drawn) cost under 2 % of a core.
'use strict';

const assert = require('node:assert/strict');
const { test } = require('node:test');
const kit = require('./browser_kit');

test('the page at the main menu for ten seconds costs under 2 % of a core', async () => {
  const server = await kit.serveSite();
  const browser = await kit.launchBrowser();
  const page = await kit.openPage(browser, server.url);
  await page.evaluate(() => window.twl.waiting());
  // A first visit opens on the gallery: its thumbnails are drawn once, then the page rests.
  await page.evaluate(() => window.twl.gallery());
  await page.waitForFunction(() => document.querySelectorAll('#gallery .drawn, #gallery .undrawn')
    .length === document.querySelectorAll('#gallery [data-code]').length, { polling: 50 });
  const before = await page.metrics();
  await new Promise((resolve) => setTimeout(resolve, 10000));
  const after = await page.metrics();
  const busy = (after.TaskDuration - before.TaskDuration) / (after.Timestamp - before.Timestamp);
  console.log('# main menu: ' + (busy * 100).toFixed(3) + ' % of a core');
  assert.ok(busy < 0.02, 'busy ' + busy);
  await browser.close();
  await server.close();
});
