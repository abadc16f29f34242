// The dressing screen in the browser looks like the desktop's headless frame of the same moment: the
// same scene, seed and taps on both, each frame reduced to cells and compared (tests/support/frame_cells.h)
// with room for the two text rasterisers and picture scalers. On a difference both frames are kept in
// STYLEDUEL_LOOK_OUTPUT for a look.
import assert from 'node:assert/strict';
import { execFileSync } from 'node:child_process';
import { copyFileSync, mkdirSync, writeFileSync } from 'node:fs';
import path from 'node:path';
import { test } from 'node:test';

import { BrowserGame, DesktopGame, Player, scratchFolder, phoneSession } from './harness.mjs';

// Cells of 16 canvas points at three device pixels per point; text and filtering move a cell a little,
// a layer out of place or a wrong picture moves it a lot.
const kCell = 48;
const kTolerance = 28;
const kCellsOverAllowed = 0.01;  // of all cells: the odd glyph edge, never a panel or a girl

const phone = phoneSession();

// Hair 2 on, the list closed again, the zoom back on the whole figure.
async function dressHair(player) {
  await player.step(2);
  await player.wait(3);
  await player.tap(await player.buttonCalling('FashionStyle.SelectCategory(8)'));
  await player.wait(0.5);
  await player.tap(await player.buttonCalling('FashionStyle.SelectItem(1)'));
  await player.tap('Canvas/UIPanel/SelectionPanel/BackBtn');
  await player.wait(1.5);
}

test('the dressing screen in the browser matches the desktop frame', { timeout: 300000 }, async (t) => {
  const scratch = scratchFolder('look');
  const game = await BrowserGame.open(t, phone.browser, phone.url, 'fresh&seed=11&scene=FashionStyle');
  await dressHair(new Player(game));
  const shot = await new Player(game).ask({ cmd: 'screenshot' });
  const browserPng = path.join(scratch, 'dressing-browser.png');
  writeFileSync(browserPng, Buffer.from(shot.png, 'base64'));

  const desktop = new DesktopGame(['--scene', 'FashionStyle', '--seed', '11', '--data-dir', path.join(scratch, 'data'),
    '--width', String(shot.width), '--height', String(shot.height)]);
  await dressHair(new Player(desktop));
  const desktopPng = path.join(scratch, 'dressing-desktop.png');
  await new Player(desktop).ask({ cmd: 'screenshot', file: desktopPng });
  await desktop.close();

  const compared = JSON.parse(execFileSync(process.env.STYLEDUEL_LOOK_COMPARE,
    ['--cell', String(kCell), '--tolerance', String(kTolerance), browserPng, desktopPng], { encoding: 'utf8' }));
  const allowed = Math.floor(compared.cells * kCellsOverAllowed);
  const within = compared.sameShape && compared.cellsOver <= allowed;
  if (!within && process.env.STYLEDUEL_LOOK_OUTPUT) {
    mkdirSync(process.env.STYLEDUEL_LOOK_OUTPUT, { recursive: true });
    for (const png of [browserPng, desktopPng]) copyFileSync(png, path.join(process.env.STYLEDUEL_LOOK_OUTPUT, path.basename(png)));
  }
  assert.ok(within, `the browser's dressing frame differs from the desktop's: ${compared.cellsOver} cells over ` +
    `${kTolerance} (${allowed} allowed), worst ${compared.worst} at pixels (${compared.worstColumn * kCell}, ` +
    `${compared.worstRow * kCell}); frames in ${process.env.STYLEDUEL_LOOK_OUTPUT || scratch}`);
});
