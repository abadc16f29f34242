// The data folder's copy in the browser's IndexedDB holds what the game wrote, in the game's order: a write
// the browser refuses (storage full) is logged, shown to the player and tried again until it is held, with
// nothing written after it held before it; a damaged save is kept aside as on the desktop; a page killed at
// any moment after a daily claim leaves, at the next start, the claim with its coins or neither.
import assert from 'node:assert/strict';
import { test } from 'node:test';

import { BrowserGame, Player, phonePage, phoneSession } from './harness.mjs';

const phone = phoneSession();

// The files the database holds, as text by name, read by a page of the game's origin.
function heldFiles(page) {
  return page.evaluate(() => new Promise((resolve, reject) => {
    const open = indexedDB.open('styleduel', 1);
    open.onerror = () => reject(open.error);
    open.onsuccess = () => {
      const db = open.result;
      const files = {};
      const tx = db.transaction('files', 'readonly');
      const cursor = tx.objectStore('files').openCursor();
      cursor.onsuccess = () => {
        const c = cursor.result;
        if (!c) return;
        files[c.key] = new TextDecoder().decode(c.value);
        c.continue();
      };
      tx.oncomplete = () => { db.close(); resolve(files); };
      tx.onerror = () => { db.close(); reject(tx.error); };
    };
  }));
}

const parsed = (files, name) => (name in files ? JSON.parse(files[name]) : null);

async function consentToMenu(player) {
  assert.equal(await player.scene(), 'Consent');
  await player.tap('Canvas/Dialog/Card/Yes');
  await player.reachScene('MyMainMenu', 8);
}

test('a write the browser refuses is logged, shown and tried again until it is held, nothing later before it', { timeout: 300000 }, async (t) => {
  const game = await BrowserGame.open(t, phone.browser, phone.url, 'fresh&seed=11');
  const player = new Player(game);
  const page = game.page;
  const cdp = await page.createCDPSession();
  const origin = new URL(phone.url).origin;
  // Less room than the game's own offline copy takes: every transaction is refused as a full disk refuses it.
  await cdp.send('Storage.overrideQuotaForOrigin', { origin, quotaSize: 1 });

  await consentToMenu(player);
  await page.waitForFunction(() => window.styleduel.storageRefusal() !== '', { timeout: 20000, polling: 50 });
  const refusal = await page.evaluate(() => window.styleduel.storageRefusal());
  assert.match(refusal, /QuotaExceededError/);
  const log = await page.evaluate(() => window.styleduel.log.join('\n'));
  assert.match(log, /The browser did not keep Preferences\.json[^\n]*QuotaExceededError/, 'the refusal is logged');
  assert.equal((log.match(/The browser did not keep/g) || []).length, 1, 'once, not at every try');
  assert.ok(await page.evaluate(() => window.styleduel.pending()) > 0, 'not counted as held');
  const note = await page.$eval('#storage-note', (e) => ({ hidden: e.hidden, text: e.textContent }));
  assert.equal(note.hidden, false, 'the player is told');
  assert.match(note.text, /not being saved/);
  // Played on meanwhile: the new game's save and the consent answer stay in the game.
  assert.equal((await player.save()).Coins, 2000);
  const whileFull = await heldFiles(page);
  assert.deepEqual(Object.keys(whileFull), [], 'nothing is held while the first write waits');

  await cdp.send('Storage.overrideQuotaForOrigin', { origin });
  await game.settle();
  assert.equal(await page.evaluate(() => window.styleduel.storageRefusal()), '');
  assert.equal(await page.$eval('#storage-note', (e) => e.hidden), true, 'the note goes once all is held');
  const held = await heldFiles(page);
  assert.equal(parsed(held, 'Preferences.json').IsFirstTime, 1, 'the consent answer is held');
  assert.equal(parsed(held, 'SavedGame.json').Coins, 2000, 'the new game is held');
  assert.match(await page.evaluate(() => window.styleduel.log.join('\n')), /The browser keeps the game's data again/);

  await game.goto();
  assert.equal(await player.scene(), 'MySplashScreen', 'a reload finds the consent answer');
});

// As on the desktop, a save that cannot be read is kept aside under a damaged-copy name (its rename reaches
// the database in one transaction with the new game's file) and a new game starts.
test('a damaged save in the database is kept aside as a damaged copy and a new game starts', { timeout: 300000 }, async (t) => {
  const game = await BrowserGame.open(t, phone.browser, phone.url, 'fresh&seed=11');
  const player = new Player(game);
  await consentToMenu(player);
  await game.settle();
  const damaged = '{"Coins": 99999, "RemoveAds"';
  await game.page.evaluate((text) => new Promise((resolve, reject) => {
    const open = indexedDB.open('styleduel', 1);
    open.onsuccess = () => {
      const tx = open.result.transaction('files', 'readwrite');
      tx.objectStore('files').put(new TextEncoder().encode(text), 'SavedGame.json');
      tx.oncomplete = () => { open.result.close(); resolve(); };
      tx.onabort = () => reject(tx.error);
    };
    open.onerror = () => reject(open.error);
  }), damaged);

  await game.goto();
  await player.reachScene('MyMainMenu', 8);
  await game.settle();
  const log = await game.page.evaluate(() => window.styleduel.log.join('\n'));
  assert.match(log, /Game Load Failed --> \/data\/SavedGame\.json \([^\n]*\); kept as \/data\/SavedGame\.damaged-1\.json/);
  const held = await heldFiles(game.page);
  assert.equal(held['SavedGame.damaged-1.json'], damaged, 'the damaged file is kept as it was');
  assert.equal(parsed(held, 'SavedGame.json').Coins, 2000, 'a new game');
});

// The claim's record (Preferences.json) and its coins (SavedGame.json) are two files; a start after the
// page died must find both or neither (a note of the coins owed pays them at that start). The page's
// renderer is crashed, as a phone kills a page, at moments from inside the task of the tap (nothing
// committed yet) to well after it.
test('a page killed at any moment after a daily claim leaves the claim with its coins, or neither', { timeout: 600000 }, async (t) => {
  const outcomes = [];
  for (const killMs of [0, 40, 60, 70, 90, 150]) {
    const context = await phone.browser.createBrowserContext();
    t.after(() => context.close().catch(() => {}));
    const game = await BrowserGame.open(t, context, phone.url, 'fresh&seed=11');
    const player = new Player(game);
    await consentToMenu(player);
    await player.wait(1.5);
    await game.settle();
    const cdp = await game.page.createCDPSession();
    // The claim, then 50 ms more of the same task: its transactions commit only once the task ends.
    game.page.evaluate(() => {
      window.styleduel.drive(JSON.stringify({ cmd: 'tap', path: 'Canvas/DailyRewardSpot/DailyRewards/Window/Card/Claim' }));
      window.styleduel.drive(JSON.stringify({ cmd: 'step', frames: 2 }));
      for (const end = performance.now() + 50; performance.now() < end;);
    }).catch(() => {});
    await new Promise((resolve) => setTimeout(resolve, killMs));
    // Page.crash gets no answer from a page it kills.
    await Promise.race([cdp.send('Page.crash').catch(() => {}), new Promise((resolve) => setTimeout(resolve, 500))]);
    await Promise.race([game.page.close().catch(() => {}), new Promise((resolve) => setTimeout(resolve, 2000))]);

    const again = new BrowserGame(await phonePage(context), phone.url);
    t.after(() => again.close());
    await again.goto();
    await new Player(again).reachScene('MyMainMenu', 8);
    await again.settle();
    const held = await heldFiles(again.page);
    const prefs = parsed(held, 'Preferences.json');
    const coins = parsed(held, 'SavedGame.json').Coins;
    const claimed = 'DailyRewardsLastClaimDay' in prefs;
    assert.equal(coins, claimed ? 2100 : 2000, `killed ${killMs} ms after the claim: claimed ${claimed}, ${coins} coins`);
    assert.equal('OwedCoins' in prefs, false, 'the start settled the note');
    assert.deepEqual(Object.keys(held).filter((name) => name.includes('damaged')), [], 'no file was set aside as damaged');
    const notePaid = /Coins owed by an interrupted payment paid/.test(await again.page.evaluate(() => window.styleduel.log.join('\n')));
    outcomes.push(`${killMs} ms: ${claimed ? (notePaid ? 'kept, coins paid by the note' : 'kept') : 'dropped'}`);
    await context.close();
  }
  console.log(`# killed after a claim: ${outcomes.join('; ')}`);
});
