// The browser's back button, as a phone's back: it steps back in the game (the dressing screen to the
// modes, the modes to the main menu) and the player stays on the game's page.
import assert from 'node:assert/strict';
import { test } from 'node:test';

import { BrowserGame, Player, phoneSession } from './harness.mjs';

const session = phoneSession();

test("the browser's back button steps back in the game and stays on its page", { timeout: 300000 }, async (t) => {
  const game = await BrowserGame.open(t, session.browser, session.url, 'fresh&seed=11&scene=FashionStyle');
  const player = new Player(game);
  await player.step(2);
  await player.wait(1);
  const address = game.page.url();
  const entries = await game.page.evaluate(() => history.length);
  for (const scene of ['ModeSelection', 'MyMainMenu']) {
    await game.page.goBack();
    await player.reachScene(scene, 3);
    assert.equal(game.page.url(), address, 'the page stayed');
    assert.equal(await game.page.evaluate(() => history.length), entries, 'each back puts its history entry back');
  }
});
