// A finger on the phone's screen, through the browser's touch events: a drag moves an entry list (and
// scrolls it where its entries do not all fit), and a drag carries an item from the rack onto the client in
// level 1.
import assert from 'node:assert/strict';
import { test } from 'node:test';

import { BrowserGame, Player, phone, phoneSession, smallPhone } from './harness.mjs';

const session = phoneSession();

// The dressing screen's lists hold ten entries. On the phone's tall screen all ten fit in the list's view:
// a finger drags the list and it springs back when let go. On a small phone's shorter screen the last
// entries lie below the view: the drag scrolls them into it and the list stays there.
const lists = [
  { name: 'on the phone the hair list follows the finger and springs back (all its entries fit)', screen: phone, staysScrolled: false },
  { name: 'on a small phone a touch drag scrolls the hair list', screen: smallPhone, staysScrolled: true },
];

for (const { name, screen, staysScrolled } of lists) {
  test(`${name}, and the drag picks nothing`, { timeout: 300000 }, async (t) => {
    const game = await BrowserGame.open(t, session.browser, session.url, 'fresh&seed=11&scene=FashionStyle', screen);
    const player = new Player(game, { touch: true });
    await player.step(2);
    await player.wait(1);
    await player.tap('Canvas/UIPanel/CategoriesPanel/Hair');
    await player.wait(1);
    const list = 'Canvas/UIPanel/SelectionPanel/Wardrobe/HairList';
    const contentTop = async () => (await player.ask({ cmd: 'get', path: `${list}/Viewport/Content` })).rect[1];
    const top = await contentTop();
    const hair = 'Canvas/Stage/DressingView/Player/hair';
    const worn = await player.field(hair, 'Image', 'sprite');

    const from = await game.pagePoint(`${list}/Viewport/Content/E05`);
    let held;
    await game.touchDrag(from, { x: from.x, y: from.y - 250 }, { held: async () => { held = await contentTop(); } });
    assert.ok(held < top - 100, `the list followed the finger (its top from ${top} to ${held})`);
    await player.wait(1);
    const settled = await contentTop();
    if (staysScrolled) assert.ok(settled < top - 100, `the list stayed scrolled (its top from ${top} to ${settled})`);
    else assert.ok(Math.abs(settled - top) < 1, `the list sprang back (its top from ${top} to ${settled})`);
    assert.deepEqual(await player.field(hair, 'Image', 'sprite'), worn, 'a drag is not a tap on an entry');
  });
}

test('a touch drag serves the first client of level 1', { timeout: 300000 }, async (t) => {
  const game = await BrowserGame.open(t, session.browser, session.url, 'fresh&seed=11&scene=MyGamePlay');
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
