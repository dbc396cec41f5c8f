// The web edition's figures, beside the native headless display in the same run: the time to
// draw demonstration 3 and the 32767-pass design (goal: within 2x of native), the size of what
// a visitor downloads (goal: under 1 MB compressed) and the time from opening the page to the
// main menu (goal: under 1 s), first and again through the page's service worker. A timed
// tool, not a test: it prints the figures.
// Usage: node bench/web_figures.js <site folder> <native build folder> [repeats]
'use strict';

const fs = require('node:fs');
const path = require('node:path');
const zlib = require('node:zlib');
const { spawnSync } = require('node:child_process');

const [siteArgument, buildArgument, repeatsText] = process.argv.slice(2);
const site = siteArgument && path.resolve(siteArgument);
const build = buildArgument && path.resolve(buildArgument);
if (!site || !build) {
  console.error('usage: node bench/web_figures.js <site folder> <native build folder> [repeats]');
  process.exit(2);
}
// What the figures need, each missing one said plainly with what gives it.
const browserTests = path.join(__dirname, '..', 'tests', 'browser');
const chromium = process.env.TWL_CHROMIUM || '/usr/bin/chromium';
const missing = [];
try {
  require.resolve('puppeteer-core', { paths: [browserTests] });
} catch {
  missing.push('puppeteer-core is not installed: scripts/setup.sh test installs it (as the ' +
    'browser tests have it), or by hand: (cd tests/browser && npm ci)');
}
if (!fs.existsSync(chromium)) {
  missing.push(`chromium is not installed (${chromium}; Debian package chromium)`);
}
if (!fs.existsSync(path.join(site, 'index.html'))) {
  missing.push(`${site} holds no web edition: scripts/build-web.sh builds it into build-web/site`);
}
if (!fs.existsSync(path.join(build, 'twl'))) {
  missing.push(`${build} holds no twl: ./test.sh (or scripts/build.sh) builds it into build`);
}
if (missing.length > 0) {
  for (const line of missing) console.error(`web_figures: ${line}`);
  process.exit(1);
}
process.env.TWL_WEB_SITE = site;
process.env.TWL_BUILD_DIR = build;
const kit = require('../tests/browser/browser_kit');
const repeats = Number(repeatsText || 5);

const mean = (values) => values.reduce((sum, value) => sum + value, 0) / values.length;
const median = (values) => {
  const sorted = [...values].sort((a, b) => a - b);
  return sorted[Math.floor(sorted.length / 2)];
};

// Wall-clock milliseconds of a native headless run of `script` (waits take no time there).
function nativeMs(script) {
  const folder = kit.tempDir('twl-native-');
  const keys = path.join(folder, 'figures.keys');
  fs.writeFileSync(keys, script);
  const start = process.hrtime.bigint();
  const run = spawnSync(path.join(build, 'twl'), [], {
    cwd: folder, env: Object.assign({}, process.env, { TWL_DISPLAY: 'headless', TWL_KEYS: keys }),
  });
  if (run.error || run.status !== 3) throw new Error('native run: ' + (run.error || run.status));
  const ms = Number(process.hrtime.bigint() - start) / 1e6;
  fs.rmSync(folder, { recursive: true, force: true });
  return ms;
}

// A drawing natively, as the page measures it after its first: the design drawn again with
// "L" `count` times (each time stopped with M at its view delay and back to the menu with N),
// less the same run without the redraws, a draw's share of it.
const AGAIN = '{WAIT 0.5}MN\n';
function nativeDrawingMs(before, last) {
  const count = 50;
  const runs = [];
  for (let i = 0; i < repeats; i += 1) {
    const once = nativeMs(before + last + AGAIN);
    runs.push((nativeMs(before + last + AGAIN + ('L' + AGAIN).repeat(count)) - once) / count);
  }
  return median(runs);
}

// A drawing in the page: from the key that starts it to the program's next wait (the view
// delay's first second, once the design is drawn). The first drawing runs while the browser
// still compiles the hot code for speed; the drawings again with "L" show it compiled.
async function pageDrawingMs(browser, url, before, lastCode) {
  const first = [];
  const again = [];
  const draw = (page, code) => page.evaluate(async (key) => {
    const start = performance.now();
    const drawn = window.twl.nextWait();
    window.twl.type(key);
    await drawn;
    return performance.now() - start;
  }, code);
  for (let i = 0; i < repeats; i += 1) {
    const page = await kit.openPage(browser, url);
    await kit.typeAndSettle(page, before);
    first.push(await draw(page, lastCode));
    for (let j = 0; j < 5; j += 1) {
      const row = await page.evaluate(() => window.twl.rows()[21]);
      if (!row.includes('TDELAY')) throw new Error('not drawn: ' + row);
      await kit.typeAndSettle(page, 'MN\n');
      again.push(await draw(page, 'L'.codePointAt(0)));
    }
    await page.done();
  }
  // The page's clock counts in steps of 0.1 ms (a page that is not cross-origin isolated), so
  // the drawings again are also given as a mean, which the steps do not round.
  return { first: median(first), again: median(again), againMean: mean(again),
    firstMean: mean(first) };
}

// Every file of the site, its folders' too (the icons): the page's service worker fetches them
// all on a first visit.
function sizes() {
  const files = fs.readdirSync(site, { recursive: true })
    .filter((name) => fs.statSync(path.join(site, name)).isFile());
  let raw = 0;
  let gzip = 0;
  const each = [];
  for (const name of files) {
    const bytes = fs.readFileSync(path.join(site, name));
    const packed = zlib.gzipSync(bytes, { level: 9 }).length;
    raw += bytes.length;
    gzip += packed;
    each.push(`${name} ${bytes.length} (${packed} gzip)`);
  }
  return { raw, gzip, each };
}

async function main() {
  const server = await kit.serveSite(site);
  const browser = await kit.launchBrowser();
  try {
    const opens = [];
    const visitsAgain = [];
    const toMenu = (page) => page.evaluate(() => window.twl.ready.then(() => performance.now()));
    for (let i = 0; i < repeats; i += 1) {
      const page = await kit.openPage(browser, server.url);
      // From the start of the navigation to the main menu drawn and waiting for its letter.
      opens.push(await toMenu(page));
      // The same again once the service worker keeps the site: its requests go through it.
      await page.evaluate(() => navigator.serviceWorker.ready);
      await page.reload();
      visitsAgain.push(await toMenu(page));
      await page.done();
    }
    const size = sizes();
    console.log(`site: ${size.raw} bytes, ${size.gzip} bytes gzip -9 (${size.each.join(', ')})`);
    console.log(`page opened to main menu: median ${median(opens).toFixed(0)} ms of ${repeats}; ` +
      `again, through the service worker: ${median(visitsAgain).toFixed(0)} ms`);

    const cases = [
      { name: 'demonstration 3', before: 'R', last: '3' },
      { name: 'the 32767-pass design', before: 'O157\n52.1775\n6\n99\nY', last: '\n' },
    ];
    for (const c of cases) {
      const native = nativeDrawingMs(c.before, c.last);
      const page = await pageDrawingMs(browser, server.url, c.before, c.last === '\n' ? 13 :
        c.last.codePointAt(0));
      console.log(`${c.name}: native headless ${native.toFixed(2)} ms; page ${page.again.toFixed(1)} ` +
        `ms (${(page.again / native).toFixed(2)}x), its first drawing ${page.first.toFixed(1)} ms ` +
        `(${(page.first / native).toFixed(2)}x) (medians); means: page ${page.againMean.toFixed(2)} ms ` +
        `(${(page.againMean / native).toFixed(2)}x), first ${page.firstMean.toFixed(2)} ms ` +
        `(${(page.firstMean / native).toFixed(2)}x)`);
    }
  } finally {
    await browser.close();
    await server.close();
  }
}

main().catch((error) => {
  console.error(error);
  process.exit(1);
});
