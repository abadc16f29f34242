// The page as an app on the home screen (on the stand-in game, tests/web/page_probe.c): after the first visit
// the game starts with no network, and a new build served later replaces the kept copy instead of the old
// one staying forever.
import assert from 'node:assert/strict';
import { execFileSync } from 'node:child_process';
import { appendFileSync, cpSync, readdirSync } from 'node:fs';
import path from 'node:path';
import { after, before, test } from 'node:test';

import { launchBrowser, phonePage, scratchFolder, servePage, site, sourceRoot } from './harness.mjs';

let browser;
before(async () => {
  browser = await launchBrowser();
});
after(async () => {
  await browser?.close();
});

// The page opened as a player opens it (no driver), until the game's first frame is on the canvas.
async function openPlaying(page, url) {
  await page.goto(url, { waitUntil: 'load' });
  await page.waitForFunction(() => window.styleduel?.marks.firstFrame !== undefined, { timeout: 60000 });
  return page.evaluate(() => window.styleduel.version);
}

async function keptCopies(page) {
  await page.evaluate(() => navigator.serviceWorker.ready);
  return page.evaluate(async () => ({ caches: await caches.keys(), controlled: !!navigator.serviceWorker.controller }));
}

test('after the first visit the game starts offline', { timeout: 180000 }, async () => {
  const server = await servePage();
  const context = await browser.createBrowserContext();
  const page = await phonePage(context);
  const version = await openPlaying(page, server.url);
  await page.evaluate(() => navigator.serviceWorker.ready);
  await page.reload({ waitUntil: 'load' });  // now under the worker
  const kept = await keptCopies(page);
  assert.ok(kept.controlled, 'the worker answers the page');
  assert.deepEqual(kept.caches, [`styleduel-${version}`]);

  server.close();
  await page.setOfflineMode(true);
  assert.equal(await openPlaying(page, `${server.url}?seed=3`), version, 'the kept build starts without a network');
  await context.close();
});

test('a new build replaces the kept copy', { timeout: 180000 }, async () => {
  // A copy of the staged page served from a folder of the test's own, then staged again with a changed script.
  const folder = path.join(scratchFolder('update'), 'site');
  cpSync(site(), folder, { recursive: true });
  const server = await servePage(folder);
  const context = await browser.createBrowserContext();
  const page = await phonePage(context);
  const first = await openPlaying(page, server.url);
  await page.evaluate(() => navigator.serviceWorker.ready);

  const script = readdirSync(folder).find((f) => f.endsWith('.js') && !['page.js', 'sw.js'].includes(f));
  appendFileSync(path.join(folder, script), '\n// a later build\n');
  execFileSync('python3', [path.join(sourceRoot, 'web', 'stage_page.py'), '--restage', folder]);

  // A player comes back later: the browser finds the new worker, which takes over once the old page is gone.
  await page.close();
  const again = await phonePage(context);
  await openPlaying(again, server.url);
  await again.evaluate(async () => {
    const registration = await navigator.serviceWorker.getRegistration();
    await registration.update();
    while (!registration.waiting) await new Promise((resolve) => setTimeout(resolve, 50));
  });
  await again.close();
  const last = await phonePage(context);
  const second = await openPlaying(last, server.url);
  assert.notEqual(second, first, 'the new build is played');
  assert.deepEqual((await keptCopies(last)).caches, [`styleduel-${second}`], 'only the new build is kept');
  await context.close();
  server.close();
});
