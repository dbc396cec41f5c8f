// The maker's tools in the page: window.twl.export of the design drawn gives what twl-export
// gives for the same design and options (the same bytes for the lists, the player and the spin,
// the same pixels, resolution and words for a PNG); what the page cannot make says so; the
// "Maker's tools" buttons hand over the files.
'use strict';

const assert = require('node:assert/strict');
const { execFileSync, spawnSync } = require('node:child_process');
const fs = require('node:fs');
const path = require('node:path');
const { test } = require('node:test');
const kit = require('./browser_kit');

const web = kit.siteInBrowser();
const CODE = 'T-120-120-5-4-68C8';  // demonstration 1

// twl-export's file for `args` (after the command and the design), read back.
function nativeExport(command, args, extension) {
  const folder = kit.tempDir('twl-tools-');
  const file = path.join(folder, 'out.' + extension);
  const result = spawnSync(path.join(kit.build, 'twl-export'), [command, CODE].concat(args, ['-o', file]),
    { encoding: 'utf8' });
  assert.equal(result.status, 0, result.stderr);
  return fs.readFileSync(file);
}

// The page's Blob for `kind` and `options`, as bytes, and its name.
async function pageExport(page, kind, options) {
  const made = await page.evaluate(async (kind, options) => {
    const blob = await window.twl.export(kind, options);
    const bytes = new Uint8Array(await blob.arrayBuffer());
    let text = '';
    for (let i = 0; i < bytes.length; i += 0x8000) {
      text += String.fromCharCode.apply(null, bytes.subarray(i, i + 0x8000));
    }
    return { name: blob.name, type: blob.type, note: blob.note, base64: btoa(text) };
  }, kind, options);
  return { name: made.name, type: made.type, note: made.note,
    bytes: Buffer.from(made.base64, 'base64') };
}

async function pageRefusal(page, kind, options) {
  return page.evaluate((kind, options) =>
    window.twl.export(kind, options).then(() => 'made', (error) => error.message), kind, options);
}

// A PNG's chunks other than its pixels and its end: [type, data] in order.
function metadataChunks(png) {
  const chunks = [];
  for (let at = 8; at < png.length;) {
    const length = png.readUInt32BE(at);
    const type = png.toString('latin1', at + 4, at + 8);
    if (!['IHDR', 'IDAT', 'IEND'].includes(type)) {
      chunks.push([type, png.toString('latin1', at + 8, at + 8 + length)]);
    }
    at += 12 + length;
  }
  return chunks;
}

function pngPixels(png) {
  const file = path.join(kit.tempDir('twl-png-'), 'picture.png');
  fs.writeFileSync(file, png);
  return execFileSync('convert', [file, '-depth', '8', 'rgb:-'], { maxBuffer: 1 << 28 });
}

async function pageWithDesign(hash) {
  const page = await kit.openPage(web.browser, web.url + hash);
  await kit.untilRow(page, 22, 'TDELAY 2');
  return page;
}

const SAME_BYTES = [
  ['list-csv', { diameter: '500mm' }, 'list', ['--diameter', '500mm', '--palette', '2'], 'csv'],
  ['list-text', { diameter: '50cm', wrap: '1cm', reserve: 10, spool: '100m', palette: 3 }, 'list',
    ['--diameter', '50cm', '--wrap', '1cm', '--reserve', '10', '--spool', '100m', '--palette', '3'],
    'txt'],
  ['list-csv', { diameter: '20in', byColour: true, pins: false }, 'list',
    ['--diameter', '20in', '--by-colour', '--palette', '2'], 'csv'],
  ['player', { diameter: '600mm' }, 'player', ['--diameter', '600mm', '--palette', '2'], 'html'],
  ['spin', {}, 'spin', ['--palette', '2'], 'gif'],
  ['spin', { delay: 5, aspect: 'screen', palette: 3 }, 'spin',
    ['--delay', '5', '--aspect', 'screen', '--palette', '3'], 'gif'],
];

test('the lists, the player and the spin are twl-export\'s, byte for byte, in the palette shown', async () => {
  const page = await pageWithDesign('#d=' + CODE + '&p=2');
  for (const [kind, options, command, args, extension] of SAME_BYTES) {
    const made = await pageExport(page, kind, options);
    const expected = nativeExport(command, args, extension);
    assert.equal(made.name, CODE + '.' + extension, kind);
    assert.ok(made.bytes.equals(expected), kind + ' ' + JSON.stringify(options) + ' differs from ' +
      'twl-export ' + command + ' ' + args.join(' '));
  }
  // twl-export's warning of a pause too short for a GIF frame comes with the file.
  assert.match((await pageExport(page, 'spin', { delay: 5 })).note,
    /^A pause of 5 ms is shorter than a GIF frame can show \(20 ms\): each frame holds 4 /);
  assert.equal((await pageExport(page, 'spin', {})).note, '');
  assert.deepEqual(page.errors, []);
  await page.done();
});

test('a PNG picture has twl-export\'s pixels, resolution and words', async () => {
  const page = await pageWithDesign('#d=' + CODE + '&p=1');
  for (const [options, args] of [
    [{ diameter: '100mm', dpi: 150 }, ['--diameter', '100mm', '--dpi', '150']],
    [{ page: 'A4', dpi: 40, background: 'white', thread: '0.5mm', palette: 3 },
      ['--page', 'A4', '--dpi', '40', '--background', 'white', '--thread', '0.5mm',
        '--palette', '3']],
  ]) {
    const made = await pageExport(page, 'png', options);
    const expected = nativeExport('picture', args, 'png');
    assert.equal(made.type, 'image/png');
    assert.deepEqual(metadataChunks(made.bytes), metadataChunks(expected));
    assert.ok(pngPixels(made.bytes).equals(pngPixels(expected)), JSON.stringify(options));
  }
  await page.done();
});

test('what the page cannot make, or options twl-export refuses, give a clear error', async () => {
  const page = await pageWithDesign('#d=' + CODE);
  for (const kind of ['svg', 'template']) {
    assert.match(await pageRefusal(page, kind, { diameter: '500mm' }),
      new RegExp('"' + kind + '" is not in the web edition'));
  }
  for (const [kind, options, message] of [
    ['list-csv', {}, /give the diameter of the pin circle/],
    ['list-csv', { diameter: '5 parsecs' }, /is not a length such as 500mm/],
    ['list-csv', { diameter: '500mm', dpi: 300 }, /option --dpi does not apply to list/],
    ['player', { diameter: '500mm', colour: 3 }, /unknown option --colour/],
    ['png', { diameter: '100mm', dpi: 0 }, /--dpi 0 is out of range: from 1 to 10000/],
    ['gif', {}, /unknown kind "gif" \(player, png, svg, list-csv, list-text, template, spin\)/],
  ]) {
    assert.match(await pageRefusal(page, kind, options), message, kind + JSON.stringify(options));
  }
  assert.ok((await page.evaluate(() => window.twl.rows().join('\n'))).includes('TDELAY'));
  await page.done();
});

test('before a design is drawn the tools say so', async () => {
  const page = await kit.openPage(web.browser, web.url);
  await page.evaluate(() => window.twl.waiting());
  assert.match(await pageRefusal(page, 'list-csv', { diameter: '500mm' }), /no design yet/);
  await page.done();
});

test('the Maker\'s tools buttons download the list and open the player', async () => {
  const downloads = kit.tempDir('twl-tools-downloads-');
  const page = await kit.openPage(web.browser, web.url + '#d=' + CODE + '&p=2', downloads);
  await kit.untilRow(page, 22, 'TDELAY 2');
  await page.$eval('#tool-diameter', (field) => { field.value = '500mm'; });
  await page.click('#makers-tools summary');
  await page.click('#tool-list-csv');
  await page.waitForFunction(() => /downloaded/.test(document.getElementById('message').textContent));
  const file = await kit.downloaded(downloads, CODE + '.csv');
  assert.ok(fs.readFileSync(file).equals(nativeExport('list', ['--diameter', '500mm',
    '--palette', '2'], 'csv')));

  const opened = new Promise((resolve) => web.browser.once('targetcreated', resolve));
  await page.click('#tool-player-open');
  const tab = await (await opened).page();
  await tab.waitForFunction(() => document.title.length > 0);
  assert.match(await tab.title(), /T-120-120-5-4-68C8/);
  await tab.close();

  await page.click('#tool-template');
  assert.match(await page.$eval('#message', (box) => box.textContent), /not in the web edition/);
  await page.done();
});
