// The manual printer started from the help menu runs in the page; its printer is a download
// of the ten pages of 66 lines, byte for byte what DOCLST prints on the desktop.
'use strict';

const assert = require('node:assert/strict');
const fs = require('node:fs');
const path = require('node:path');
const { test } = require('node:test');
const kit = require('./browser_kit');

const web = kit.siteInBrowser();

test('the manual from the help menu downloads as ten pages of 66 lines', async () => {
  const desktop = kit.tempDir('twl-native-');
  const printer = path.join(desktop, 'printer.prn');
  kit.runNative('doclst', '', desktop, { TWL_PRINTER: printer });
  const expected = fs.readFileSync(printer);

  const downloads = kit.tempDir('twl-downloads-');
  const page = await kit.openPage(web.browser, web.url, downloads);
  // No printer row before anything was printed: its links would offer nothing.
  const shown = () => page.$eval('#print-offer', (row) => getComputedStyle(row).display !== 'none' &&
    row.getBoundingClientRect().height > 0);
  assert.equal(await shown(), false);
  // The manual print page speaks of the page's printer, not of a desktop's.
  await kit.typeAndSettle(page, 'HM');
  const help = (await page.evaluate(() => window.twl.rows().join('\n')));
  assert.match(help, /the page's printer/);
  assert.doesNotMatch(help, /TWL_PRINTER|\(lp\)/);
  await kit.typeScript(page, 'Y\n');
  // DOCLST's own screen, then the designer's help menu once it has ended.
  await page.waitForFunction(() => window.twl.rows().join('').includes('Users Manual'),
    { polling: 10, timeout: 30000 });
  await page.waitForSelector('#print-offer:not([hidden])', { timeout: 30000 });
  assert.equal(await shown(), true);
  await page.evaluate(() => window.twl.waiting());
  assert.ok((await page.evaluate(() => window.twl.rows().join('\n'))).includes('Help Screen Menu'));

  await page.click('#print-download');
  const file = fs.readFileSync(await kit.downloaded(downloads, 'LPT1.PRN'));
  const text = file.toString('latin1');
  assert.equal(text.split('\r\n').length - 1, 660);
  assert.equal(text.replace(/\r\n/g, '').includes('\n'), false);
  for (let pageNumber = 1; pageNumber <= 10; pageNumber += 1) {
    assert.ok(text.includes('PAGE ' + pageNumber + ' OF 10'));
  }
  // The desktop's manual, but for page 9's help of the manual print, which tells how the page
  // prints: no command line, no TWL_PRINTER, the page's own printer.
  const pages = (bytes) => {
    const lines = bytes.toString('latin1').split('\r\n');
    return Array.from({ length: 10 }, (_, i) => lines.slice(66 * i, 66 * (i + 1)).join('\n'));
  };
  const [webPages, desktopPages] = [pages(file), pages(expected)];
  const nine = webPages.findIndex((text) => text.includes('PAGE 9 OF 10'));
  assert.equal(nine, 8);
  webPages.forEach((text, i) => { if (i !== nine) assert.equal(text, desktopPages[i], 'page ' + i); });
  assert.match(webPages[nine], /In this web page the pages go to the page's printer: once DOCLST/);
  assert.match(webPages[nine], /Demo TWL Designs Menu Help Screen:/);
  assert.doesNotMatch(webPages[nine], /TWL_PRINTER|\(lp\)|type DOCLST/);

  // The same pages as a text file a phone opens: UTF-8, lines ended by a line feed alone.
  const asText = await page.$eval('#print-text', async (link) => [link.target,
    await (await fetch(link.href)).text(), (await fetch(link.href)).headers.get('content-type')]);
  assert.equal(asText[0], '_blank');
  assert.match(asText[2], /^text\/plain;\s*charset=utf-8$/);
  assert.equal(asText[1], webPages.join('\n') + '\n');
  assert.deepEqual(page.errors, []);
  await page.done();
});
