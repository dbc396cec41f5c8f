// TWL's screen for a visitor who cannot see it: the screen as text in the accessibility tree,
// said as it changes while TWL waits (not while it draws), the key bar's buttons named by what
// they do, the name prompt without the question above it, and the large text view.
'use strict';

const assert = require('node:assert/strict');
const { test } = require('node:test');
const kit = require('./browser_kit');

const web = kit.siteInBrowser();

const PHONE = {
  viewport: { width: 390, height: 844, isMobile: true, hasTouch: true, deviceScaleFactor: 3 },
  userAgent: 'Mozilla/5.0 (Linux; Android 14) Mobile',
};

function untilState(page, wanted) {
  return page.waitForFunction((w) => {
    const state = window.twl.awaiting();
    return Object.keys(w).every((k) => state[k] === w[k]);
  }, { polling: 10, timeout: 30000 }, wanted);
}

// Every node of the accessibility tree, depth first.
function nodesOf(node, out = []) {
  if (!node) return out;
  out.push(node);
  for (const child of node.children || []) nodesOf(child, out);
  return out;
}

// The mirror's rows as the page shows them, and the screen's rows trimmed as the mirror holds
// them.
async function mirrorAndScreen(page) {
  return page.evaluate(() => [
    [...document.querySelectorAll('#screen-text .screen-row')].map((row) => row.textContent),
    window.twl.rows().map((row) => row.replace(/\s+$/, '')),
  ]);
}

test('the accessibility tree at the main menu reads its lines and names the keys by what they do', async () => {
  const page = await kit.openPage(web.browser, web.url);
  await untilState(page, { wait: 'key', activity: 'menu' });
  await kit.typeAndSettle(page, '');
  const nodes = nodesOf(await page.accessibility.snapshot());
  const names = nodes.map((node) => node.name || '');
  assert.ok(names.some((name) => name.includes('(T) = Triangle Rotate Function')), names.join('|'));
  const buttons = nodes.filter((node) => node.role === 'button').map((node) => node.name);
  assert.ok(buttons.includes('T, Triangle Rotate Function'), buttons.join('|'));
  // Every menu key is named by its line.
  const bar = await page.$$eval('#keys [data-key]', (keys) => keys.map((k) => k.getAttribute('aria-label')));
  assert.ok(bar.every((name) => /^., \S/.test(name)), bar.join('|'));
  // The canvas is described by the text.
  const canvas = nodes.find((node) => node.name === 'The TWL screen: type here');
  assert.ok(canvas && canvas.description && canvas.description.includes('Triangle Rotate Function'),
    JSON.stringify(canvas));
  const said = await page.$eval('#screen-said', (p) => p.textContent);
  assert.match(said, /Main Menu/);
  assert.deepEqual(page.errors, []);
  await page.done();
});

test('the text follows the screen through a question, an error, a drawing and its data table, said only while TWL waits', async () => {
  const page = await kit.openPage(web.browser, web.url);
  await untilState(page, { wait: 'key', activity: 'menu' });
  // Whatever the live region says, in order.
  await page.evaluate(() => {
    window.saidLog = [];
    const said = document.getElementById('screen-said');
    new MutationObserver(() => window.saidLog.push([window.twl.awaiting().wait, said.textContent]))
      .observe(said, { childList: true, characterData: true, subtree: true });
  });
  const steps = [
    { keys: 'T', said: /LINE|LENGTH/i },
    { keys: '120\n120\n', said: /ROTATIONS/ },
    { keys: '999\n', said: /PATTERN ROTATION INPUT ERROR/ },
    { keys: '\n5\n4\n9\n12\n99\n', said: /\(Y\/N/ },
  ];
  for (const step of steps) {
    await kit.typeAndSettle(page, step.keys);
    const [mirror, rows] = await mirrorAndScreen(page);
    assert.deepEqual(mirror, rows, 'after ' + JSON.stringify(step.keys));
    const said = await page.$eval('#screen-said', (p) => p.textContent);
    assert.match(said, step.said, 'after ' + JSON.stringify(step.keys));
  }
  // The typed answer is said as it is echoed.
  await kit.typeAndSettle(page, 'Y');
  assert.match(await page.$eval('#screen-said', (p) => p.textContent), /\) \? Y|\? Y/);
  await kit.typeScript(page, '\n');
  await untilState(page, { activity: 'viewing' });
  await kit.typeScript(page, 'Q');
  await untilState(page, { wait: 'text', answers: 'YN' });
  await kit.typeAndSettle(page, '');
  const [mirror, rows] = await mirrorAndScreen(page);
  assert.deepEqual(mirror, rows);
  assert.ok(mirror.some((row) => row.includes('Rotational Index')));
  assert.match(await page.$eval('#screen-said', (p) => p.textContent), /Rotational Index/);
  // Nothing is said while it draws: the pass counter talks to no one.
  const log = await page.evaluate(() => window.saidLog);
  assert.ok(log.length > 0);
  assert.deepEqual(log.filter(([wait]) => wait === 'none'), []);
  assert.deepEqual(page.errors, []);
  await page.done();
});

test('a phone saves a design by taps (no Y at the name prompt, the answer field focused) and G opens it by a tap on its name', async () => {
  const page = await kit.openPage(web.browser, web.url + '#d=T-120-120-5-4-68C8');
  await page.emulate(PHONE);
  await untilState(page, { wait: 'none', activity: 'viewing' });
  await page.tap('#keys [data-key="Q"]');
  await untilState(page, { wait: 'text', answers: 'YN' });
  const names = await page.$$eval('#keys [data-key]', (keys) => keys.map((k) => k.getAttribute('aria-label')));
  assert.ok(names.includes('Y, yes') && names.includes('N, no'), names.join('|'));
  await page.tap('#keys [data-key="Y"]');
  await untilState(page, { wait: 'text', activity: 'typing', answers: '' });
  await kit.typeAndSettle(page, '');
  assert.match((await page.evaluate(() => window.twl.rows())).join('\n'), /Enter Up To 8 Letter File Name/);
  assert.deepEqual(await page.$$eval('#keys [data-key]', (keys) => keys.map((k) => k.dataset.key)),
    ['Enter', 'Backspace', 'Escape']);
  assert.equal(await page.evaluate(() => document.activeElement.id), 'answer');
  await page.type('#answer', 'TAPPED');
  await page.tap('#keys [data-key="Enter"]');
  await page.waitForFunction(() => window.twl.files().includes('TAPPED.T^W'),
    { polling: 10, timeout: 30000 });
  // G lists the design files, each a button that types its name: a tap opens it, no typing.
  await untilState(page, { wait: 'key', activity: 'menu' });
  await page.tap('#keys [data-key="G"]');
  await untilState(page, { wait: 'text', activity: 'typing' });
  await kit.typeAndSettle(page, '');
  const listed = await page.$$eval('#keys .file-key', (keys) =>
    keys.map((k) => [k.textContent, k.getAttribute('aria-label')]));
  assert.deepEqual(listed, [['TAPPED', 'Design file TAPPED']]);
  // A list to tap keeps the touch keyboard away.
  assert.notEqual(await page.evaluate(() => document.activeElement.id), 'answer');
  await page.tap('#keys .file-key');
  await untilState(page, { activity: 'viewing' });
  await page.waitForFunction(() => document.title.includes('TAPPED.T^W'),
    { polling: 10, timeout: 30000 });
  assert.deepEqual(page.errors, []);
  await page.done();
});

test('large text shows the screen\'s words at a readable size on a phone, and is remembered', async () => {
  const page = await kit.openPage(web.browser, web.url);
  await page.emulate(PHONE);
  await untilState(page, { wait: 'key', activity: 'menu' });
  const look = () => page.evaluate(() => {
    const mirror = document.getElementById('screen-text');
    const row = [...mirror.children].find((r) => r.textContent.includes('Triangle Rotate'));
    const box = row.getBoundingClientRect();
    return { pressed: document.getElementById('large-text').getAttribute('aria-pressed'),
      size: parseFloat(getComputedStyle(row).fontSize), width: box.width, height: box.height,
      wide: document.documentElement.scrollWidth };
  });
  const hidden = await look();
  assert.equal(hidden.pressed, 'false');
  assert.ok(hidden.width <= 1, JSON.stringify(hidden));
  await page.tap('#large-text');
  const large = await look();
  assert.equal(large.pressed, 'true');
  assert.ok(large.size >= 18 && large.height >= 18 && large.wide <= 390, JSON.stringify(large));
  await page.reload();
  await page.evaluate(() => window.twl.ready);
  await kit.typeAndSettle(page, '');
  assert.equal((await look()).pressed, 'true');
  assert.deepEqual(page.errors, []);
  await page.done();
});
