// The browser version's figures for bench/README.md, measured with the staged page served on 127.0.0.1
// and Debian's chromium as the tests' phone: the download (each file and what a first visit transfers),
// navigation to the first frame and to the consent dialog taking a tap (first and later visits), and
// the time of one dressing frame in the browser beside the desktop's at the same size.
//
//   bench/web-figures   (builds what is missing, then runs this with the environment the tests have)
import { readdirSync, statSync } from 'node:fs';
import path from 'node:path';

import { BrowserGame, DesktopGame, Player, launchBrowser, phonePage, scratchFolder, servePage, site } from '../tests/web/harness.mjs';

const kVisits = 5;
const kFrames = 30;

const median = (values) => [...values].sort((a, b) => a - b)[Math.floor(values.length / 2)];
const mb = (bytes) => `${(bytes / 1048576).toFixed(2)} MB`;

function downloadSizes() {
  const folder = site();
  const rows = [];
  for (const name of readdirSync(folder)) {
    if (name.endsWith('.gz') || name.startsWith('.')) continue;
    const size = statSync(path.join(folder, name)).size;
    let zipped = size;
    try { zipped = statSync(path.join(folder, `${name}.gz`)).size; } catch { /* sent as it is */ }
    rows.push({ name, size, zipped });
  }
  return rows.sort((a, b) => b.size - a.size);
}

// One visit in a fresh profile (nothing cached) or the same profile again; what crossed the wire, and when
// the first frame showed and the consent dialog first took a tap (a finger on its Yes every frame).
async function visit(page, url) {
  const cdp = await page.createCDPSession();
  await cdp.send('Network.enable');
  let transferred = 0;
  cdp.on('Network.loadingFinished', (event) => { transferred += event.encodedDataLength; });
  await page.goto(url, { waitUntil: 'load' });
  await page.waitForFunction(() => window.styleduel?.marks.firstFrame !== undefined, { timeout: 60000, polling: 10 });
  const tapped = await page.evaluate(async () => {
    const ask = (command) => JSON.parse(window.styleduel.drive(JSON.stringify(command)));
    for (;;) {
      const yes = ask({ cmd: 'get', path: 'Canvas/Dialog/Card/Yes' });
      const scene = ask({ cmd: 'step', frames: 0 }).scene;
      if (scene !== 'Consent') return performance.now();
      if (yes.ok && Array.isArray(yes.screen)) {
        const canvas = document.getElementById('canvas');
        const box = canvas.getBoundingClientRect();
        const x = box.left + (yes.screen[0] * box.width) / canvas.width;
        const y = box.top + (yes.screen[1] * box.height) / canvas.height;
        const touch = new Touch({ identifier: 1, target: canvas, clientX: x, clientY: y });
        canvas.dispatchEvent(new TouchEvent('touchstart', { touches: [touch], changedTouches: [touch], bubbles: true, cancelable: true }));
        canvas.dispatchEvent(new TouchEvent('touchend', { touches: [], changedTouches: [touch], bubbles: true, cancelable: true }));
      }
      await new Promise((resolve) => setTimeout(resolve, 4));  // a task of its own, between the game's frames
    }
  });
  await new Promise((resolve) => setTimeout(resolve, 1500));  // the worker's copy, on a first visit
  const marks = await page.evaluate(() => window.styleduel.marks);
  await cdp.detach();
  return { transferred, firstFrame: marks.firstFrame, consentTaps: tapped };
}

async function visits(browser, url) {
  const first = [];
  const later = [];
  for (let i = 0; i < kVisits; ++i) {
    const context = await browser.createBrowserContext();
    const page = await phonePage(context);
    first.push(await visit(page, `${url}?fresh`));
    await page.close();
    const again = await phonePage(context);
    later.push(await visit(again, `${url}?fresh`));
    await context.close();
  }
  return { first, later };
}

// Milliseconds per dressing frame: the fashion screen with an outfit on, one frame a step, each drawn to
// the end before the next (`finish`: WebGL queues its drawing and does it later, so a step's own time is
// not its frame's), the median of five runs of kFrames.
async function dressingFrame(game, finish = async () => {}) {
  const player = new Player(game);
  await player.step(2);
  await player.wait(3);
  await player.tap(await player.buttonCalling('FashionStyle.SelectCategory(8)'));
  await player.wait(0.5);
  await player.tap(await player.buttonCalling('FashionStyle.SelectItem(1)'));
  await player.wait(1);
  const times = [];
  for (let i = 0; i < 5; ++i) {
    const start = performance.now();
    for (let frame = 0; frame < kFrames; ++frame) {
      await player.step(1);
      await finish();
    }
    times.push((performance.now() - start) / kFrames);
  }
  return median(times);
}

const server = await servePage();
const browser = await launchBrowser();
const sizes = downloadSizes();
const { first, later } = await visits(browser, server.url);

console.log('| file | size | sent gzip |\n|---|---|---|');
for (const { name, size, zipped } of sizes) console.log(`| \`${name}\` | ${mb(size)} | ${mb(zipped)} |`);
console.log(`| all | ${mb(sizes.reduce((s, r) => s + r.size, 0))} | ${mb(sizes.reduce((s, r) => s + r.zipped, 0))} |`);
const row = (label, list, key, unit) => `| ${label} | ${list.map((v) => (unit === 'MB' ? mb(v[key]) : `${Math.round(v[key])} ms`)).join(', ')} | ` +
  `${unit === 'MB' ? mb(median(list.map((v) => v[key]))) : `${Math.round(median(list.map((v) => v[key])))} ms`} |`;
console.log(`\n| ${kVisits} visits | each | median |\n|---|---|---|`);
console.log(row('first visit: transferred', first, 'transferred', 'MB'));
console.log(row('first visit: navigation to first frame', first, 'firstFrame'));
console.log(row('first visit: navigation to consent taking a tap', first, 'consentTaps'));
console.log(row('later visit: transferred', later, 'transferred', 'MB'));
console.log(row('later visit: navigation to first frame', later, 'firstFrame'));
console.log(row('later visit: navigation to consent taking a tap', later, 'consentTaps'));

const game = await BrowserGame.open({ after() {} }, browser, server.url, 'fresh&seed=11&scene=FashionStyle');
const { pixelsWide, pixelsHigh } = await game.canvasBox();
// One pixel read back waits for every drawing command before it.
const browserFrame = await dressingFrame(game, () => game.page.evaluate(() => {
  const gl = document.getElementById('canvas').getContext('webgl2');
  gl.readPixels(0, 0, 1, 1, gl.RGBA, gl.UNSIGNED_BYTE, new Uint8Array(4));
}));
await game.close();
const desktop = new DesktopGame(['--scene', 'FashionStyle', '--seed', '11', '--data-dir', scratchFolder('bench-data'),
  '--width', String(pixelsWide), '--height', String(pixelsHigh)]);
const desktopFrame = await dressingFrame(desktop);
await desktop.close();
await browser.close();
server.close();

console.log(`\n| dressing frame at ${pixelsWide}x${pixelsHigh} | time per frame |\n|---|---|`);
console.log(`| browser (WebGL 2 on swiftshader, a drive step and a pixel read back) | ${browserFrame.toFixed(1)} ms |`);
console.log(`| desktop headless (SDL2 software renderer, a drive step) | ${desktopFrame.toFixed(1)} ms |`);
