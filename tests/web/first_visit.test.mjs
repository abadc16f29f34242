// A player's first visit on a phone, by touch from an empty data folder: the consent dialog, the splash,
// the daily reward, the main menu, the mode selection and a whole fashion duel, the chest's coins in the
// held save; then the page reloaded keeps the consent answer and the coins.
import assert from 'node:assert/strict';
import { test } from 'node:test';

import { BrowserGame, Player, phoneSession } from './harness.mjs';

// Free entries only (category, entry): hair, top, shorts, shoes, crown — as the desktop scenario dresses her.
const kOutfit = [[8, 1], [1, 2], [12, 0], [10, 1], [4, 0]];

const phone = phoneSession();

async function closeAd(player) {
  const { ad } = await player.ask({ cmd: 'ad' });
  if (ad) await player.ask({ cmd: 'ad', action: 'close' });
  return ad;
}

test('first visit: consent, splash, daily reward, menus and a fashion duel by touch; a reload keeps it', { timeout: 600000 }, async (t) => {
  const game = await BrowserGame.open(t, phone.browser, phone.url, 'fresh&seed=11');
  const player = new Player(game, { touch: true });

  assert.equal(await player.scene(), 'Consent');
  assert.ok(await player.shown('Canvas/Dialog'), 'a fresh data folder asks for consent');
  await player.tap('Canvas/Dialog/Card/Yes');
  await player.reachScene('MySplashScreen', 1);
  await player.reachScene('MyMainMenu', 6);
  assert.equal((await player.save()).Coins, 2000, 'a new game');

  // The day's reward opens by itself on the main menu.
  await player.wait(1.5);
  assert.ok(await player.shown('Canvas/DailyRewardSpot/DailyRewards/Window'), 'the daily reward panel opens');
  await player.tap('Canvas/DailyRewardSpot/DailyRewards/Window/Card/Claim');
  await player.wait(1.5);
  assert.equal((await player.save()).Coins, 2100, 'the first day pays 100');
  await player.tap('Canvas/DailyRewardSpot/DailyRewards/Window/RewardPanel/Card/Ok');
  await player.wait(0.5);
  assert.equal(await player.shown('Canvas/DailyRewardSpot/DailyRewards/Window'), false);

  // Play fills its bar, then the mode selection; the fashion card opens after its interstitial.
  await player.tap('Canvas/Menu/Play');
  await player.reachScene('ModeSelection', 6);
  await player.wait(1);
  await player.tap('Canvas/Modes/Fashion');
  await player.wait(0.5);
  await closeAd(player);
  await player.reachScene('FashionStyle', 8);
  await player.wait(3);

  const start = (await player.save()).Coins;
  for (const [category, entry] of kOutfit) {
    await player.tap(await player.buttonCalling(`FashionStyle.SelectCategory(${category})`));
    await player.wait(0.5);
    assert.ok(await player.shown('Canvas/UIPanel/SelectionPanel'), `category ${category} opens its list`);
    await player.tap(await player.buttonCalling(`FashionStyle.SelectItem(${entry})`));
    await player.tap('Canvas/UIPanel/SelectionPanel/BackBtn');
    await player.wait(0.3);
  }
  assert.equal(await player.field('Canvas/UIPanel/CompleteBtn', 'Button', 'interactable'), true, 'the outfit is complete');
  await player.tap(await player.buttonCalling('FashionStyle.DressingDone'));
  await player.wait(0.2);
  assert.ok(await closeAd(player), 'the finished outfit asks for an interstitial');

  // The judges, the stars, then the chest.
  await player.wait(7);
  const playerRank = await player.field('Style', 'FashionStyle', 'playerRank');
  const won = playerRank >= (await player.field('Style', 'FashionStyle', 'opponentRank'));
  await player.wait(won ? 4 : 2);
  assert.ok(await player.shown('Canvas/ChestPanel'), 'the chest shows');
  await player.tap(await player.buttonCalling('FashionStyle.AddCoins'));
  await player.wait(1.5);
  const coins = start + playerRank * 1000;
  assert.equal((await player.save()).Coins, coins, 'the chest pays the stars x 1000');
  assert.equal(await player.text('Canvas/TopBar/CoinSlot/Balance'), String(coins));

  // The page again, as a player coming back: no consent dialog, the same coins.
  await player.wait(1);
  await game.goto();
  assert.equal(await player.scene(), 'MySplashScreen', 'the consent answer was kept');
  await player.step(1);
  assert.equal((await player.save()).Coins, coins, 'the coins were kept');
});
