// What the browser tests share: Debian's chromium started headless through puppeteer-core (no
// browser download), the web edition served from 127.0.0.1, the native programs run headless
// with the same key script, and the snapshot pictures read back as RGBA.
'use strict';

const assert = require('node:assert/strict');
const { execFileSync, spawnSync } = require('node:child_process');
const fs = require('node:fs');
const http = require('node:http');
const os = require('node:os');
const path = require('node:path');
const { after, before } = require('node:test');
const puppeteer = require('puppeteer-core');

const WIDTH = 640;
const HEIGHT = 350;

// The folders the test script names: the built site and the native build.
const site = process.env.TWL_WEB_SITE;
const build = process.env.TWL_BUILD_DIR;

function tempDir(prefix) {
  return fs.mkdtempSync(path.join(os.tmpdir(), prefix));
}

const CONTENT_TYPES = {
  '.html': 'text/html; charset=utf-8', '.js': 'text/javascript', '.css': 'text/css',
  '.wasm': 'application/wasm', '.json': 'application/json', '.png': 'image/png',
  '.svg': 'image/svg+xml',
};

// A static server of the site on a free port of 127.0.0.1; resolves to { url, close }. `folder`
// may also be a function giving the folder for each request: one site after another at the
// same address, or null for a server that is gone (each connection dropped unanswered).
function serveSite(folder = site) {
  const server = http.createServer((request, response) => {
    const root = typeof folder === 'function' ? folder() : folder;
    if (root === null) {
      request.socket.destroy();
      return;
    }
    const name = decodeURIComponent(new URL(request.url, 'http://host').pathname);
    const file = path.join(root, path.normalize(name).replace(/^(\.\.[/\\])+/, ''));
    const target = name.endsWith('/') ? path.join(file, 'index.html') : file;
    fs.readFile(target, (error, data) => {
      if (error) {
        response.writeHead(404);
        response.end();
        return;
      }
      response.writeHead(200, {
        'Content-Type': CONTENT_TYPES[path.extname(target)] || 'application/octet-stream',
        'Cache-Control': 'no-store',
      });
      response.end(data);
    });
  });
  return new Promise((resolve) => {
    server.listen(0, '127.0.0.1', () => resolve({
      url: `http://127.0.0.1:${server.address().port}/`,
      close: () => new Promise((done) => server.close(done)),
    }));
  });
}

// Debian's chromium, headless, with a fresh profile; --no-sandbox only as root, where chromium
// refuses to start without it.
async function launchBrowser() {
  const args = ['--headless=new', '--disable-gpu', '--no-first-run',
    '--disable-background-networking', '--disable-component-update', '--disable-sync',
    '--autoplay-policy=no-user-gesture-required'];
  if (process.getuid && process.getuid() === 0) args.push('--no-sandbox');
  const profile = tempDir('twl-chromium-');
  const browser = await puppeteer.launch({
    executablePath: process.env.TWL_CHROMIUM || '/usr/bin/chromium',
    headless: true, args: args, userDataDir: profile, protocolTimeout: 60000,
  });
  const close = browser.close.bind(browser);
  browser.close = async () => {
    await close();
    fs.rmSync(profile, { recursive: true, force: true });
  };
  return browser;
}

// A page of the site in a browser context of its own (its own storage), with its errors
// collected; downloads go to `downloads` when given. page.done() closes page and context.
async function openPage(browser, url, downloads) {
  const context = await browser.createBrowserContext();
  const page = await context.newPage();
  page.errors = [];
  page.on('pageerror', (error) => page.errors.push(error.message));
  if (downloads) {
    // The session is kept with the page: the download folder holds only while it is open.
    page.downloadSession = await browser.target().createCDPSession();
    await page.downloadSession.send('Browser.setDownloadBehavior', {
      behavior: 'allow', downloadPath: downloads, browserContextId: context.id,
      eventsEnabled: true,
    });
  }
  page.done = () => context.close();
  await page.goto(url);
  await page.evaluate(() => window.twl.ready);
  return page;
}

// One served site and one browser for all the tests of a file: started before the first test,
// closed after the last. The returned `web.browser` and `web.url` are set once the tests run.
function siteInBrowser() {
  const web = { browser: null, url: null };
  let server;
  before(async () => {
    server = await serveSite();
    web.url = server.url;
    web.browser = await launchBrowser();
  });
  after(async () => {
    await web.browser.close();
    await server.close();
  });
  return web;
}

// Waits until row `row` (from 1) of the page's screen holds `text`; a drawing shows it there.
function untilRow(page, row, text) {
  return page.waitForFunction((r, t) => (window.twl.rows()[r - 1] || '').includes(t),
    { polling: 10, timeout: 30000 }, row, text);
}

// The keys of a key script (the headless display's format) as puppeteer types them; waits and
// snapshots are left to the test, which waits for what it wants to see instead.
const NAMED_KEYS = {
  ENTER: 'Enter', ESC: 'Escape', BS: 'Backspace', TAB: 'Tab', SPACE: ' ', UP: 'ArrowUp',
  DOWN: 'ArrowDown', LEFT: 'ArrowLeft', RIGHT: 'ArrowRight', HOME: 'Home', END: 'End',
  PGUP: 'PageUp', PGDN: 'PageDown', INS: 'Insert', DEL: 'Delete',
};
function scriptKeys(script) {
  const keys = [];
  for (let i = 0; i < script.length; i += 1) {
    const c = script[i];
    if (c === '\n') {
      keys.push('Enter');
    } else if (c === '{' && script[i + 1] === '{') {
      keys.push('{');
      i += 1;
    } else if (c === '{') {
      const end = script.indexOf('}', i);
      const name = script.slice(i + 1, end);
      i = end;
      if (/^F([1-9]|1[0-2])$/.test(name)) keys.push(name);
      else if (name in NAMED_KEYS) keys.push(NAMED_KEYS[name]);
      else if (!/^(WAIT|SNAP) /.test(name)) throw new Error('key script: {' + name + '}');
    } else {
      keys.push(c);
    }
  }
  return keys;
}

// Types the keys of `script` into the page, one at a time as a person would.
async function typeScript(page, script) {
  for (const key of scriptKeys(script)) {
    if (key.length === 1) await page.keyboard.type(key);
    else await page.keyboard.press(key);
  }
}

// Types the keys and waits until the program waits for a key with none left to take: the
// moment a headless snapshot is taken.
async function typeAndSettle(page, script) {
  await typeScript(page, script);
  await page.evaluate(() => window.twl.waiting());
  // The key bar and the page's steps follow what TWL waits for in the next animation frame (a
  // hidden page at its next turn): let that frame pass too.
  await page.evaluate(() => new Promise((settled) => {
    if (document.hidden) setTimeout(settled, 0);
    else requestAnimationFrame(() => setTimeout(settled, 0));
  }));
}

// Runs the native program headless with `script` in `folder` (the current folder, where files
// are written) and returns the snapshot folder.
function runNative(program, script, folder, environment = {}) {
  const shots = path.join(folder, 'shots');
  fs.mkdirSync(shots, { recursive: true });
  const keys = path.join(folder, 'test.keys');
  fs.writeFileSync(keys, script);
  const result = spawnSync(path.join(build, program), [], {
    cwd: folder,
    env: Object.assign({}, process.env, { TWL_DISPLAY: 'headless', TWL_KEYS: keys,
      TWL_SNAPSHOTS: shots }, environment),
    encoding: 'utf8', timeout: 120000,
  });
  if (result.error) throw result.error;
  return shots;
}

// The snapshot `name`: its rows (as in name.txt) and its picture as RGBA bytes.
function readSnapshot(shots, name) {
  const text = fs.readFileSync(path.join(shots, name + '.txt'), 'utf8');
  const rgba = execFileSync('convert', [path.join(shots, name + '.png'), '-depth', '8', 'rgba:-'],
    { maxBuffer: WIDTH * HEIGHT * 8 });
  return { rows: text.replace(/\n$/, '').split('\n'), rgba: new Uint8Array(rgba) };
}

// What the page shows now, read through window.twl.
async function pageScreen(page) {
  return page.evaluate(() => ({ rows: window.twl.rows(), rgba: Array.from(window.twl.pixels()) }));
}

// The number of pixels that differ between two RGBA pictures of the screen.
function differingPixels(a, b) {
  let count = 0;
  for (let i = 0; i < WIDTH * HEIGHT * 4; i += 4) {
    if (a[i] !== b[i] || a[i + 1] !== b[i + 1] || a[i + 2] !== b[i + 2] || a[i + 3] !== b[i + 3]) {
      count += 1;
    }
  }
  return count;
}

// Asserts that the page shows `expected` (rows and RGBA as readSnapshot gives them): the same
// rows and every pixel the same.
async function assertShows(page, expected) {
  const shown = await pageScreen(page);
  assert.deepEqual(shown.rows, expected.rows);
  assert.equal(differingPixels(shown.rgba, expected.rgba), 0);
}

// Waits until a file has been downloaded completely into `folder` and returns its path.
async function downloaded(folder, name, timeoutMs = 20000) {
  const file = path.join(folder, name);
  const until = Date.now() + timeoutMs;
  while (Date.now() < until) {
    const partial = fs.readdirSync(folder).some((f) => f.endsWith('.crdownload'));
    if (fs.existsSync(file) && !partial) return file;
    await new Promise((resolve) => setTimeout(resolve, 50));
  }
  throw new Error('no download ' + name + ' in ' + folder + ': ' + fs.readdirSync(folder));
}

module.exports = {
  WIDTH, HEIGHT, site, build, tempDir, serveSite, launchBrowser, openPage, siteInBrowser,
  untilRow, scriptKeys, typeScript, typeAndSettle, runNative, readSnapshot, pageScreen,
  differingPixels, assertShows, downloaded,
};
