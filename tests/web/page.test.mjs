// The page around the game, on the stand-in game (tests/web/page_probe.c): on a phone the game's box is the
// whole screen at the phone's device pixels, nothing scrolls or selects; on a wide window the box is
// letterboxed in the middle and follows a resize; the address's options reach the game; ?fresh empties the
// data folder.
import assert from 'node:assert/strict';
import { test } from 'node:test';

import { phonePage, phoneSession } from './harness.mjs';

const phone = phoneSession();

async function layout(page) {
  return page.evaluate(() => {
    const box = document.getElementById('stage').getBoundingClientRect();
    const canvas = document.getElementById('canvas');
    const style = getComputedStyle(document.body);
    return {
      box: [box.left, box.top, box.width, box.height],
      pixels: [canvas.width, canvas.height],
      scrolls: document.scrollingElement.scrollHeight > innerHeight || document.scrollingElement.scrollWidth > innerWidth,
      selects: style.userSelect !== 'none',
      touchAction: style.touchAction,
      zooms: !/user-scalable=no/.test(document.querySelector('meta[name=viewport]').content),
    };
  });
}

test('on a phone the game fills the screen and the page holds still', { timeout: 120000 }, async () => {
  const page = await phonePage(phone.browser);
  await page.goto(`${phone.url}?drive&fresh`, { waitUntil: 'load' });
  await page.evaluate(() => window.styleduel.ready);
  assert.deepEqual(await layout(page), {
    box: [0, 0, 390, 844], pixels: [1170, 2532], scrolls: false, selects: false, touchAction: 'none', zooms: false,
  });
  assert.equal(await page.title(), 'Style Duel');
  const manifest = await page.evaluate(async () => (await fetch(document.querySelector('link[rel=manifest]').href)).json());
  assert.equal(manifest.orientation, 'portrait');
  assert.deepEqual(manifest.icons.map((i) => i.sizes), ['192x192', '512x512']);
  await page.close();
});

test('on a wide window the game is letterboxed and follows a resize', { timeout: 120000 }, async () => {
  const page = await phone.browser.newPage();
  await page.setViewport({ width: 1280, height: 720 });
  await page.goto(`${phone.url}?drive&fresh`, { waitUntil: 'load' });
  await page.evaluate(() => window.styleduel.ready);
  const wide = await layout(page);
  assert.deepEqual([wide.box, wide.pixels], [[370, 0, 540, 720], [540, 720]], 'a 3:4 box in the middle');
  await page.setViewport({ width: 600, height: 900 });
  await page.evaluate(() => new Promise((resolve) => setTimeout(resolve, 100)));  // the window's resize event
  const tall = await layout(page);
  assert.deepEqual([tall.box, tall.pixels], [[0, 0, 600, 900], [600, 900]], 'a portrait window is filled');
  await page.close();
});

// The address's options reach the game's command line, only in their plain forms; the file package comes
// from the page's own download.
test('the address gives the game its options, and only plain ones', { timeout: 120000 }, async () => {
  const page = await phonePage(phone.browser);
  const cases = [
    { query: 'drive&seed=5&scene=FashionStyle', args: '--drive --seed 5 --scene FashionStyle' },
    { query: `drive&promo-server=${encodeURIComponent('http://127.0.0.1:9/feed/')}`, args: '--drive --promo-server http://127.0.0.1:9/feed/' },
    { query: `drive&promo-server=${encodeURIComponent('http://feeds.example/')}`, args: '--drive' },
    { query: `drive&promo-server=${encodeURIComponent('http://127.0.0.1.example/')}`, args: '--drive' },
    { query: 'drive&seed=5;x&scene=../Consent', args: '--drive' },
  ];
  for (const { query, args } of cases) {
    await page.goto(`${phone.url}?${query}`, { waitUntil: 'load' });
    await page.evaluate(() => window.styleduel.ready);
    const probe = JSON.parse(await page.evaluate(() => window.styleduel.drive('{"cmd":"probe"}')));
    assert.equal(probe.arguments, args, query);
    assert.equal(probe.packaged, 'packaged for the page');
  }
  await page.close();
});

// ?fresh: the data folder's database is gone before the game opens it; without it, it stays.
test('?fresh starts from an empty data folder', { timeout: 120000 }, async () => {
  const page = await phonePage(phone.browser);
  const keep = () => page.evaluate(() => new Promise((resolve, reject) => {
    const open = indexedDB.open('styleduel', 1);
    open.onupgradeneeded = () => open.result.createObjectStore('files');
    open.onsuccess = () => {
      const t = open.result.transaction('files', 'readwrite');
      t.objectStore('files').put(new Uint8Array([1, 2, 3]), 'SavedGame.json');
      t.oncomplete = () => { open.result.close(); resolve(); };
    };
    open.onerror = () => reject(open.error);
  }));
  const held = () => page.evaluate(async () => (await indexedDB.databases()).some((d) => d.name === 'styleduel'));
  await page.goto(`${phone.url}?drive`, { waitUntil: 'load' });
  await page.evaluate(() => window.styleduel.ready);
  await keep();
  await page.goto(`${phone.url}?drive`, { waitUntil: 'load' });
  await page.evaluate(() => window.styleduel.ready);
  assert.equal(await held(), true, 'a plain visit keeps the saved game');
  await page.goto(`${phone.url}?drive&fresh`, { waitUntil: 'load' });
  await page.evaluate(() => window.styleduel.ready);
  assert.equal(await held(), false, '?fresh deleted it');
  await page.close();
});
