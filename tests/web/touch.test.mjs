// A finger on the phone's screen, through the browser's touch events: a drag scrolls an entry list, and a
// drag carries an item from the rack onto the client in level 1.
import assert from 'node:assert/strict';
import { test } from 'node:test';

import { BrowserGame, Player, phoneSession } from './harness.mjs';

const phone = phoneSession();

test('a touch drag scrolls the hair list and picks nothing', { timeout: 300000 }, async (t) => {
  const game = await BrowserGame.open(t, phone.browser, phone.url, 'fresh&seed=11&scene=FashionStyle');
  const player = new Player(game, { touch: true });
  await player.step(2);
  await player.wait(1);
  await player.tap('Canvas/UIPanel/CategoriesPanel/Hair');
  await player.wait(1);
  const list = 'Canvas/UIPanel/SelectionPanel/Wardrobe/HairList';
  const [, top] = (await player.ask({ cmd: 'get', path: `${list}/Viewport/Content` })).rect;
  const hair = 'Canvas/Stage/DressingView/Player/hair';
  const worn = await player.field(hair, 'Image', 'sprite');

  const from = await game.pagePoint(`${list}/Viewport/Content/E05`);
  await game.touchDrag(from, { x: from.x, y: from.y - 250 });
  await player.wait(1);
  const [, scrolled] = (await player.ask({ cmd: 'get', path: `${list}/Viewport/Content` })).rect;
  assert.ok(scrolled < top - 100, `the list moved up (its top from ${top} to ${scrolled})`);
  assert.deepEqual(await player.field(hair, 'Image', 'sprite'), worn, 'a drag is not a tap on an entry');
});

test('a touch drag serves the first client of level 1', { timeout: 300000 }, async (t) => {
  const game = await BrowserGame.open(t, phone.browser, phone.url, 'fresh&seed=11&scene=MyGamePlay');
  const player = new Player(game, { touch: true });
  await player.step(2);
  await player.tap('Canvas/Instruction/Card/Start');
  await player.wait(1.5);
  assert.equal(await player.text('Canvas/ServedPlate/Served'), '0 / 3');

  // The tutorial's client asks for the dress, the rack's second card.
  await game.touchDrag(await game.pagePoint('Boutique/Rack/Card2'), await game.pagePoint('Boutique/Clients/Client'));
  await player.wait(0.5);
  assert.equal(await player.text('Canvas/ServedPlate/Served'), '1 / 3', 'the client was served');
  assert.equal((await player.ask({ cmd: 'game' })).value.totalKills, 1);
});
