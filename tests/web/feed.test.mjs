// A hostile promotion feed served to the page (the tests' web server on 127.0.0.1) ends as on the desktop:
// one log line says why the feed was not applied, and the game goes on to its main menu.
import assert from 'node:assert/strict';
import path from 'node:path';
import { after, before, test } from 'node:test';

import { BrowserGame, DesktopGame, Player, launchBrowser, scratchFolder, serveContent, servePage } from './harness.mjs';

// sameText: the line is the game's own words, not the transport's (libcurl and fetch say different things).
const kCases = [
  { name: 'garbage', sameText: true },
  { name: '404', sameText: true },
  { name: 'huge', sameText: true },
  { name: 'loop', sameText: false },
  { name: 'to-file', sameText: false },
];

let pages;
let content;
let browser;
before(async () => {
  pages = await servePage();
  content = await serveContent(scratchFolder('feed'));
  browser = await launchBrowser();
});
after(async () => {
  await browser?.close();
  pages?.close();
  content?.close();
});

function feedLines(lines, feed) {
  return lines.filter((line) => line.includes(feed) || line.startsWith('Promotion feed'));
}

// Consent given, the splash's seconds while the feed is asked for, then the main menu until the feed's
// answer has been dealt with (it arrives in real time) and a second more.
async function startWithFeed(player, feed) {
  await player.step(2);
  await player.tap('Canvas/Dialog/Card/Yes');
  await player.reachScene('MyMainMenu', 8);
  const deadline = Date.now() + 30000;
  while (feedLines((await player.ask({ cmd: 'log', since: 0 })).lines, feed).length === 0 && Date.now() < deadline) {
    await player.wait(0.1);
    await new Promise((resolve) => setTimeout(resolve, 20));
  }
  await player.wait(1);
  return feedLines((await player.ask({ cmd: 'log', since: 0 })).lines, feed);
}

for (const { name, sameText } of kCases) {
  test(`a hostile feed (${name}) ends in one log line`, { timeout: 120000 }, async (t) => {
    const feed = `${content.url}hostile/${name}/`;
    const desktop = new DesktopGame(['--width', '270', '--height', '480', '--seed', '11',
      '--data-dir', path.join(scratchFolder('feed-desktop')), '--promo-server', feed]);
    const expected = await startWithFeed(new Player(desktop), feed);
    await desktop.close();
    assert.equal(expected.length, 1, `the desktop's lines: ${JSON.stringify(expected)}`);

    const game = await BrowserGame.open(t, browser, pages.url, `fresh&seed=11&promo-server=${encodeURIComponent(feed)}`);
    const lines = await startWithFeed(new Player(game), feed);
      assert.equal(lines.length, 1, `one line about the feed, as on the desktop (${expected[0]}): ${JSON.stringify(lines)}`);
    if (sameText) assert.equal(lines[0], expected[0]);
  });
}
