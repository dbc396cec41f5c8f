// The site kept for visits without network and installable as an app: its service worker keeps
// every file of the build in a cache named by their hash, a reload with no network and no server
// still reaches the main menu, a new build replaces the cache, and the manifest and the page's
// preview tags name icons that exist at the sizes they claim.
'use strict';

const assert = require('node:assert/strict');
const { execFileSync } = require('node:child_process');
const fs = require('node:fs');
const path = require('node:path');
const { test } = require('node:test');
const kit = require('./browser_kit');

const web = kit.siteInBrowser();
const source = path.join(__dirname, '..', '..');

// Every file of a site folder, as paths relative to it.
function siteFiles(folder, under = '') {
  const names = [];
  for (const entry of fs.readdirSync(path.join(folder, under), { withFileTypes: true })) {
    const name = under ? under + '/' + entry.name : entry.name;
    if (entry.isDirectory()) names.push(...siteFiles(folder, name));
    else names.push(name);
  }
  return names;
}

// The hash naming the cache, as the build wrote it into the site's service worker.
function siteHash(folder) {
  const worker = fs.readFileSync(path.join(folder, 'service_worker.js'), 'utf8');
  return /hash: '([0-9a-f]+)'/.exec(worker)[1];
}

// The build's step that writes the service worker, run on `folder`.
function writeWorker(folder) {
  execFileSync('cmake', ['-DSITE=' + folder,
    '-DWORKER=' + path.join(source, 'web', 'service_worker.js'),
    '-P', path.join(source, 'web', 'site_cache.cmake')]);
}

// A copy of the built site in a folder of its own.
function siteCopy() {
  const folder = kit.tempDir('twl-site-');
  fs.cpSync(kit.site, folder, { recursive: true });
  return folder;
}

// Waits until the site's service worker is active and has kept the site, and returns the
// names of the page's caches.
function untilKept(page) {
  return page.evaluate(async () => {
    const registration = await navigator.serviceWorker.ready;
    const worker = registration.active;
    if (worker.state !== 'activated') {
      await new Promise((resolve) => worker.addEventListener('statechange', () => {
        if (worker.state === 'activated') resolve();
      }));
    }
    return caches.keys();
  });
}

// Reloads the page with the network off (and its server gone) and waits for the program.
async function reloadOffline(page, server) {
  server.gone = true;
  await page.setOfflineMode(true);
  await page.reload();
  await page.evaluate(() => window.twl.ready);
}

// A server of `folder` at an address of its own, which a test can switch to another folder or
// take away (`gone`).
async function switchableServer(folder) {
  const server = { folder: folder, gone: false };
  const served = await kit.serveSite(() => (server.gone ? null : server.folder));
  return Object.assign(server, served);
}

test('a reload without network reaches the main menu, from the files of the build', async () => {
  const server = await switchableServer(kit.site);
  const page = await kit.openPage(web.browser, server.url);
  const menu = await page.evaluate(() => window.twl.rows());
  assert.ok(menu.some((row) => row.includes('(P) = Palette Select Menu')), menu.join('\n'));
  const names = await untilKept(page);
  const scope = new URL(server.url).href;
  assert.deepEqual(names, ['twl-site ' + scope + ' ' + siteHash(kit.site)]);
  // The cache holds every file of the site (the worker itself the browser keeps), and the page
  // at the site's own address.
  const kept = await page.evaluate(async (name) => {
    const cache = await caches.open(name);
    return (await cache.keys()).map((request) => request.url);
  }, names[0]);
  const expected = siteFiles(kit.site).filter((name) => name !== 'service_worker.js')
    .map((name) => new URL(name, server.url).href).concat([server.url]);
  assert.deepEqual(kept.sort(), expected.sort());

  await reloadOffline(page, server);
  await kit.untilRow(page, menu.findIndex((row) => row.includes('Palette')) + 1, 'Palette');
  assert.deepEqual(await page.evaluate(() => window.twl.rows()), menu);
  // The page at another of its addresses (as a home-screen start or a shared design opens it),
  // and the program answers keys.
  await page.goto(server.url + 'index.html?started=home-screen');
  await page.evaluate(() => window.twl.ready);
  await kit.typeAndSettle(page, 'P');
  const palette = kit.readSnapshot(kit.runNative('twl', 'P{SNAP shot}', kit.tempDir('twl-native-')),
    'shot');
  await kit.assertShows(page, palette);
  // A file or a page the site never had is still missing offline, not answered with the page.
  const missing = await page.evaluate(() => fetch('no-such-file.js').then((r) => r.status,
    () => 'network error'));
  assert.equal(missing, 'network error');
  assert.deepEqual(page.errors, []);
  await assert.rejects(page.goto(server.url + 'elsewhere/'), /net::ERR_FAILED/);
  await page.done();
  await server.close();
});

test('the cache is named by the site\'s files: the build\'s step gives the same name again, and a changed or added file a new one', () => {
  const folder = siteCopy();
  writeWorker(folder);
  assert.equal(fs.readFileSync(path.join(folder, 'service_worker.js'), 'utf8'),
    fs.readFileSync(path.join(kit.site, 'service_worker.js'), 'utf8'));
  // Each step changes the site; the name follows the files alone, so the last step, which
  // leaves the files as the first did, gives the first step's name again.
  const changes = [
    ['one byte of the module', () => {
      const wasm = path.join(folder, 'twl.wasm');
      const bytes = fs.readFileSync(wasm);
      bytes[bytes.length - 1] ^= 1;
      fs.writeFileSync(wasm, bytes);
    }],
    ['a file added', () => fs.writeFileSync(path.join(folder, 'icons', 'new.png'), 'x')],
    ['a file renamed', () => fs.renameSync(path.join(folder, 'icons', 'new.png'),
      path.join(folder, 'icons', 'other.png'))],
    ['a file removed', () => fs.rmSync(path.join(folder, 'icons', 'other.png'))],
  ];
  const hashes = [siteHash(folder)];
  for (const [what, change] of changes) {
    change();
    writeWorker(folder);
    const hash = siteHash(folder);
    assert.notEqual(hash, hashes[hashes.length - 1], what + ': the cache name is not new');
    hashes.push(hash);
  }
  assert.equal(new Set(hashes).size, changes.length, hashes.join(', '));
  assert.equal(hashes[changes.length], hashes[1]);
  const worker = fs.readFileSync(path.join(folder, 'service_worker.js'), 'utf8');
  assert.ok(!worker.includes('other.png'), 'a removed file is still listed');
  fs.rmSync(folder, { recursive: true, force: true });
});

test('a new build replaces the cache of the one before, and a reload offline shows the new one', async () => {
  const newer = siteCopy();
  const index = path.join(newer, 'index.html');
  fs.writeFileSync(index, fs.readFileSync(index, 'utf8')
    .replace('</head>', '<meta name="twl-build" content="newer">\n</head>'));
  writeWorker(newer);
  const server = await switchableServer(kit.site);
  const page = await kit.openPage(web.browser, server.url);
  const [before] = await untilKept(page);

  server.folder = newer;
  await page.reload();
  await page.evaluate(() => window.twl.ready);
  // The browser finds the new worker on the reload; it keeps the new files and deletes the old.
  await page.waitForFunction(async (old) => {
    const names = await caches.keys();
    return names.length === 1 && names[0] !== old;
  }, { polling: 50, timeout: 30000 }, before);
  const [after] = await untilKept(page);
  assert.ok(after.endsWith(' ' + siteHash(newer)), after);

  await reloadOffline(page, server);
  assert.equal(await page.$eval('meta[name="twl-build"]', (meta) => meta.content), 'newer');
  await kit.untilRow(page, 1, '');
  assert.deepEqual(page.errors, []);
  await page.done();
  await server.close();
  fs.rmSync(newer, { recursive: true, force: true });
});

// Width and height of a PNG file, from its header.
function pngSize(file) {
  const bytes = fs.readFileSync(file);
  assert.equal(bytes.toString('latin1', 1, 4), 'PNG', file);
  return [bytes.readUInt32BE(16), bytes.readUInt32BE(20)];
}

test('the manifest parses, names the app and icons that exist at the sizes they claim', async () => {
  const manifest = JSON.parse(fs.readFileSync(path.join(kit.site, 'manifest.json'), 'utf8'));
  assert.equal(manifest.short_name, 'TWL');
  assert.equal(manifest.display, 'standalone');
  assert.equal(manifest.start_url, './');
  const sizes = [];
  for (const icon of manifest.icons) {
    const file = path.join(kit.site, icon.src);
    assert.ok(fs.existsSync(file), icon.src);
    if (icon.type === 'image/png') {
      const [width, height] = pngSize(file);
      assert.equal(icon.sizes, width + 'x' + height, icon.src);
      sizes.push(width);
    } else {
      assert.equal(icon.type, 'image/svg+xml');
      assert.equal(icon.sizes, 'any');
      assert.match(fs.readFileSync(file, 'utf8'), /^<svg /);
    }
  }
  // The sizes a browser asks for before it offers to install an app.
  assert.ok(sizes.includes(192) && sizes.includes(512), sizes.join(', '));

  // The browser reads the same manifest without a complaint and would offer to install the
  // page (asked in its default profile: a private one never offers it); the page's icons and
  // preview picture are files of the site.
  const page = await web.browser.newPage();
  await page.goto(web.url);
  await page.evaluate(() => window.twl.ready.then(() => navigator.serviceWorker.ready));
  const session = await page.createCDPSession();
  const read = await session.send('Page.getAppManifest');
  assert.deepEqual(read.errors, []);
  assert.equal(JSON.parse(read.data).name, manifest.name);
  assert.deepEqual((await session.send('Page.getInstallabilityErrors')).installabilityErrors, []);
  const named = await page.evaluate(() => Array.from(
    document.querySelectorAll('link[rel~="icon"], link[rel="apple-touch-icon"], meta[property="og:image"]'),
    (element) => element.getAttribute(element.tagName === 'META' ? 'content' : 'href')));
  assert.ok(named.length >= 3, named.join(', '));
  for (const name of named) assert.ok(fs.existsSync(path.join(kit.site, name)), name);
  const description = await page.$eval('meta[name="description"]', (meta) => meta.content);
  assert.match(description, /thread pictures/);
  await session.detach();
  await page.close();
});

test('the PNG icons are the SVG icon drawn at their sizes', async () => {
  const page = await kit.openPage(web.browser, web.url);
  // The 48-pixel icon came from another renderer, which smooths the thin lines' edges its own
  // way; the larger ones were drawn by this browser. Another picture differs by tens on average.
  for (const [size, most] of [[48, 8], [192, 2], [512, 2]]) {
    const difference = await page.evaluate(async (pixels) => {
      const drawn = async (src) => {
        const image = new Image();
        image.src = src;
        await image.decode();
        const canvas = document.createElement('canvas');
        canvas.width = pixels;
        canvas.height = pixels;
        const context = canvas.getContext('2d');
        context.drawImage(image, 0, 0, pixels, pixels);
        return context.getImageData(0, 0, pixels, pixels).data;
      };
      const svg = await drawn('icons/twl.svg');
      const png = await drawn('icons/twl-' + pixels + '.png');
      let total = 0;
      for (let i = 0; i < svg.length; i += 1) total += Math.abs(svg[i] - png[i]);
      return total / svg.length;
    }, size);
    assert.ok(difference < most, size + ': ' + difference);
  }
  await page.done();
});

test('without JavaScript the page says what it needs', async () => {
  const context = await web.browser.createBrowserContext();
  const page = await context.newPage();
  await page.setJavaScriptEnabled(false);
  await page.goto(web.url);
  assert.match(await page.$eval('body', (body) => body.innerText), /switch JavaScript on/);
  await context.close();
  const running = await kit.openPage(web.browser, web.url);
  assert.doesNotMatch(await running.$eval('body', (body) => body.innerText), /switch JavaScript on/);
  await running.done();
});
