// The maker's tools in the page: window.twl.export of the design drawn gives what twl-export
// gives for the same design and options (the same bytes for the lists, the player and the spin,
// the same pixels, resolution and words for a PNG, the same picture for an SVG, the same pages
// for the pin template printed to PDF); options twl-export refuses say so; the "Maker's tools"
// buttons hand over the files, on a desktop and on a phone.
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
  return nativeFile([command, CODE].concat(args), extension);
}

// twl-export's file for the command line `args` (then "-o FILE"), read back.
function nativeFile(args, extension) {
  const folder = kit.tempDir('twl-tools-');
  const file = path.join(folder, 'out.' + extension);
  const result = spawnSync(path.join(kit.build, 'twl-export'), args.concat(['-o', file]),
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

test('the spin pauses as long as TWL\'s start colour rotation delay set in its options', async () => {
  const page = await kit.openPage(web.browser, web.url);
  // Options, Time delays: view delay 5, start colour rotation delay 20, step 10; then
  // demonstration 1.
  await kit.typeAndSettle(page, 'XT5\n 20\n10\n Q');
  await kit.typeScript(page, 'R1');
  await kit.untilRow(page, 22, 'TDELAY 2');
  const made = await pageExport(page, 'spin', {});
  assert.ok(made.bytes.equals(nativeExport('spin', ['--delay', '20', '--palette', '1'], 'gif')));
  // A pause the options name is the one taken.
  const named = await pageExport(page, 'spin', { delay: 50 });
  assert.ok(named.bytes.equals(nativeExport('spin', ['--palette', '1'], 'gif')));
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

test('options twl-export refuses, or a kind the page does not know, give a clear error', async () => {
  const page = await pageWithDesign('#d=' + CODE);
  for (const [kind, options, message] of [
    // The page's template is printed by the browser, to paper or to PDF.
    ['template', { diameter: '500mm', format: 'pdf' },
      /print it, choosing the browser's "Save as PDF" printer/],
    ['template', {}, /give the diameter of the pin circle/],
    ['template', { diameter: '500mm', overlap: '6cm' }, /^overlap 6cm is out of range: from 0 to 50mm$/],
    ['template', { diameter: '500mm', dpi: 300 }, /^the picture dpi does not apply to template/],
    ['svg', { diameter: '100mm', page: 'A4', margin: '2m' }, /^margin 2m is out of range/],
    ['list-csv', {}, /give the diameter of the pin circle/],
    ['list-csv', { diameter: '5 parsecs' }, /is not a length such as 500mm/],
    ['list-csv', { diameter: '500mm', dpi: 300 }, /the picture dpi does not apply to list/],
    ['player', { diameter: '500mm', colour: 3 }, /unknown option colour/],
    // The page's own fields by their labels, no command-line word in any message.
    ['png', { diameter: '100mm', dpi: 0 }, /^the picture dpi 0 is out of range: from 1 to 10000$/],
    ['png', { diameter: '0', dpi: 300 }, /^the pin circle 0 is out of range: from 1mm to 100m$/],
    ['gif', {}, /unknown kind "gif" \(png, svg, spin, template, list-csv, list-text, player\)/],
  ]) {
    const refusal = await pageRefusal(page, kind, options);
    assert.match(refusal, message, kind + JSON.stringify(options));
    assert.doesNotMatch(refusal, /--/, kind + JSON.stringify(options));
  }
  assert.ok((await page.evaluate(() => window.twl.rows().join('\n'))).includes('TDELAY'));
  await page.done();
});

test('before a design is drawn the tools say so', async () => {
  const page = await kit.openPage(web.browser, web.url);
  await page.evaluate(() => window.twl.waiting());
  assert.match(await pageRefusal(page, 'list-csv', { diameter: '500mm' }), /no design yet/);
  assert.match(await pageRefusal(page, 'template', { diameter: '500mm', usedPins: true }),
    /no design yet/);
  // A template of the circle alone needs no design.
  assert.equal(await pageRefusal(page, 'template', { diameter: '500mm' }), 'made');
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

  // The SVG picture downloads; the pin template opens in a tab of its own, to print.
  await page.click('#tool-svg');
  const svg = await kit.downloaded(downloads, CODE + '.svg');
  assert.match(fs.readFileSync(svg, 'utf8'), /<title>TWL design [^<]*T-120-120-5-4-68C8/);
  const printing = new Promise((resolve) => web.browser.once('targetcreated', resolve));
  await page.click('#tool-template');
  const sheets = await (await printing).page();
  await sheets.waitForFunction(() => document.querySelectorAll('body > svg').length > 0);
  assert.equal(await sheets.title(), 'TWL pin template 500 mm');
  assert.match(await sheets.$eval('.print-note', (note) => note.textContent), /Actual size/);
  await sheets.close();
  assert.match(await page.$eval('#message', (box) => box.textContent),
    /pin-template\.html opened in a new tab/);
  assert.deepEqual(page.errors, []);
  await page.done();
});

// An SVG as Chromium draws it at `width` x `height` pixels: RGB bytes.
async function drawnSvg(svg, width, height) {
  const page = await web.browser.newPage();
  await page.setViewport({ width: width, height: height });
  await page.setContent('<body style="margin:0;background:#f0f"><img width="' + width +
    '" height="' + height + '" src="data:image/svg+xml;base64,' +
    Buffer.from(svg).toString('base64') + '"></body>');
  await page.waitForFunction(() => document.images[0].complete);
  const shot = await page.screenshot({ type: 'png' });
  await page.close();
  return pngPixels(Buffer.from(shot));
}

// The share of pixels of two RGB pictures of one size whose colours differ by more than
// `threshold` in a channel.
function differingShare(a, b, threshold = 64) {
  assert.equal(a.length, b.length);
  let differing = 0;
  for (let i = 0; i < a.length; i += 3) {
    if (Math.abs(a[i] - b[i]) > threshold || Math.abs(a[i + 1] - b[i + 1]) > threshold ||
        Math.abs(a[i + 2] - b[i + 2]) > threshold) {
      differing += 1;
    }
  }
  return differing / (a.length / 3);
}

// The root element's size: ["100mm", "100mm"], its numbers as numbers.
function svgSize(svg) {
  const root = svg.toString().match(/<svg[^>]*>/)[0];
  return [root.match(/ width="([^"]*)"/)[1], root.match(/ height="([^"]*)"/)[1]]
    .map((size) => parseFloat(size) + size.replace(/^[\d.]+/, ''));
}

test('an SVG picture is twl-export\'s picture, drawn by the same browser', async () => {
  const page = await pageWithDesign('#d=' + CODE + '&p=1');
  for (const [options, args, pixels] of [
    [{ diameter: '100mm' }, ['--diameter', '100mm'], 600],
    [{ diameter: '200mm', pins: true, background: 'white', palette: 3 },
      ['--diameter', '200mm', '--pins', '--background', 'white', '--palette', '3'], 800],
    [{ page: 'A4', landscape: true, thread: '0.6mm' },
      ['--page', 'A4', '--landscape', '--thread', '0.6mm'], 700],
  ]) {
    const what = JSON.stringify(options);
    const made = await pageExport(page, 'svg', options);
    const expected = nativeExport('picture', args.concat(['--format', 'svg']), 'svg');
    assert.equal(made.type, 'image/svg+xml');
    assert.equal(made.name, CODE + '.svg');
    const [width, height] = svgSize(expected);
    assert.deepEqual(svgSize(made.bytes), [width, height], what);
    // The title and the words, as the native file has them.
    for (const element of ['title', 'desc']) {
      const pattern = new RegExp('<' + element + '>[^<]*</' + element + '>');
      assert.equal(made.bytes.toString().match(pattern)[0], expected.toString().match(pattern)[0]);
    }
    const tall = Math.round(pixels * parseFloat(height) / parseFloat(width));
    const share = differingShare(await drawnSvg(made.bytes, pixels, tall),
      await drawnSvg(expected, pixels, tall));
    assert.ok(share <= 0.002, what + ': ' + (share * 100).toFixed(3) + ' % of the pixels differ');
  }
  assert.deepEqual(page.errors, []);
  await page.done();
});

// A PDF's pages and the size of each in millimetres, as pdfinfo reads them.
function pdfPages(file) {
  const info = execFileSync('pdfinfo', ['-f', '1', '-l', '100000', file], { encoding: 'utf8' });
  return [...info.matchAll(/^Page +\d+ size: +([\d.]+) x ([\d.]+) pts/gm)]
    .map((match) => [match[1] * 25.4 / 72, match[2] * 25.4 / 72]);
}

// Each page of a PDF as grey bytes at `dpi`.
function pdfPixels(file, dpi) {
  const folder = kit.tempDir('twl-pdf-');
  execFileSync('pdftoppm', ['-r', String(dpi), '-gray', file, path.join(folder, 'page')]);
  return fs.readdirSync(folder).sort().map((name) => {
    const pgm = fs.readFileSync(path.join(folder, name));
    // P5, its width, height and 255, then the bytes.
    const header = pgm.toString('latin1', 0, 40).match(/^P5\s+(\d+)\s+(\d+)\s+255\s/);
    return { width: +header[1], height: +header[2], grey: pgm.subarray(header[0].length) };
  });
}

// The share of the pixels inked in one page's picture with no ink within a pixel of them in the
// other's, either way, over the part both cover (the browser sets a page's size in whole CSS
// pixels, a quarter of a millimetre); and the inked ones of `a`. Ink is darker than the glue
// strips' grey (the two PDFs' hairlines are drawn a little lighter or darker by the rasteriser).
function inkDiffers(a, b) {
  const width = Math.min(a.width, b.width);
  const height = Math.min(a.height, b.height);
  const inked = (picture, x, y) => picture.grey[y * picture.width + x] < 200;
  const near = (picture, x, y) => {
    for (let dy = -1; dy <= 1; dy++) {
      for (let dx = -1; dx <= 1; dx++) {
        const nx = x + dx;
        const ny = y + dy;
        if (nx >= 0 && ny >= 0 && nx < width && ny < height && inked(picture, nx, ny)) return true;
      }
    }
    return false;
  };
  let differing = 0;
  let ink = 0;
  for (let y = 0; y < height; y++) {
    for (let x = 0; x < width; x++) {
      if (inked(a, x, y)) {
        ink += 1;
        if (!near(b, x, y)) differing += 1;
      }
      if (inked(b, x, y) && !near(a, x, y)) differing += 1;
    }
  }
  return { share: differing / (width * height), inked: ink };
}

test('the pin template prints from the browser as twl-export\'s PDF: its pages, their size, the pins where they are', async () => {
  const page = await pageWithDesign('#d=' + CODE);
  const printer = await web.browser.newPage();
  for (const [options, args, pages] of [
    [{ diameter: '150mm', paper: 'none' }, ['--diameter', '150mm', '--paper', 'none'], 1],
    [{ diameter: '500mm', overlap: '20mm' }, ['--diameter', '500mm', '--overlap', '20mm'], 12],
    [{ diameter: '20in', paper: 'Letter', usedPins: true },
      [CODE, '--diameter', '20in', '--paper', 'Letter', '--used-pins'], 10],
  ]) {
    const what = JSON.stringify(options);
    const made = await pageExport(page, 'template', options);
    assert.equal(made.type, 'text/html', what);
    assert.equal(made.name, options.usedPins ? CODE + '-template.html' : 'pin-template.html');
    const native = path.join(kit.tempDir('twl-template-'), 'native.pdf');
    fs.writeFileSync(native, nativeFile(['template'].concat(args, ['--format', 'pdf']), 'pdf'));
    await printer.setContent(made.bytes.toString());
    const printed = path.join(kit.tempDir('twl-template-'), 'printed.pdf');
    fs.writeFileSync(printed, await printer.pdf({ preferCSSPageSize: true, printBackground: true }));
    const expected = pdfPages(native);
    assert.equal(expected.length, pages, what);
    const sizes = pdfPages(printed);
    assert.equal(sizes.length, expected.length, what);
    sizes.forEach((size, i) => {
      assert.ok(Math.abs(size[0] - expected[i][0]) < 0.5 && Math.abs(size[1] - expected[i][1]) < 0.5,
        what + ' page ' + (i + 1) + ': ' + size.map((mm) => mm.toFixed(1)).join(' x ') +
        ' mm, not ' + expected[i].map((mm) => mm.toFixed(1)).join(' x '));
    });
    // Page by page, the ink where twl-export's has it: each pin's ring and cross, its tick and
    // number, the marks (the words are in the browser's font, held to cairo's widths, so a
    // letter's edge may stand a pixel off).
    const ours = pdfPixels(printed, 100);
    const theirs = pdfPixels(native, 100);
    ours.forEach((sheet, i) => {
      const { share, inked } = inkDiffers(sheet, theirs[i]);
      assert.ok(inked > 100, what + ' page ' + (i + 1) + ' is blank');
      assert.ok(share < 0.0005, what + ' page ' + (i + 1) + ': ' + (share * 100).toFixed(3) +
        ' % of the pixels differ (' + printed + ', ' + native + ')');
    });
    // The line on screen says how to print.
    assert.match(made.bytes.toString(), /100 % scale \(&ldquo;Actual size&rdquo;/);
  }
  await printer.close();
  assert.deepEqual(page.errors, []);
  await page.done();
});

test('on a phone the maker\'s tools open and make the picture and the template', async () => {
  const downloads = kit.tempDir('twl-phone-downloads-');
  const context = await web.browser.createBrowserContext();
  const page = await context.newPage();
  const errors = [];
  page.on('pageerror', (error) => errors.push(error.message));
  await page.emulate({ viewport: { width: 390, height: 844, deviceScaleFactor: 3, isMobile: true,
    hasTouch: true }, userAgent: 'Mozilla/5.0 (Linux; Android 14) Mobile' });
  const session = await web.browser.target().createCDPSession();
  await session.send('Browser.setDownloadBehavior', { behavior: 'allow', downloadPath: downloads,
    browserContextId: context.id });
  await page.goto(web.url + '#d=' + CODE);
  await page.evaluate(() => window.twl.ready);
  await kit.untilRow(page, 22, 'TDELAY');
  await page.tap('#makers-tools summary');
  await page.tap('#tool-svg');
  await kit.downloaded(downloads, CODE + '.svg');
  const opened = new Promise((resolve) => web.browser.once('targetcreated', resolve));
  await page.tap('#tool-template');
  const tab = await (await opened).page();
  await tab.waitForFunction(() => document.querySelectorAll('body > svg').length > 0);
  await tab.close();
  // The page stays inside the phone's width.
  assert.ok(await page.evaluate(() => document.documentElement.scrollWidth <= 390));
  assert.deepEqual(errors, []);
  await context.close();
});
