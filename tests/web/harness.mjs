// What the browser tests share: the staged page served on 127.0.0.1, Debian's chromium as a phone
// (390x844 at three device pixels per point, touch), the game in the page under its driver, the desktop
// game under its driver for comparisons, and the player's moves both understand.
//
// The tests find their tools in the environment CTest gives them: STYLEDUEL_WEB_SITE (the staged page),
// STYLEDUEL_NODE_MODULES (puppeteer-core), STYLEDUEL_BINARY (the desktop game), STYLEDUEL_CHROMIUM.
import { spawn } from 'node:child_process';
import { mkdtempSync, rmSync, existsSync } from 'node:fs';
import { createRequire } from 'node:module';
import { tmpdir } from 'node:os';
import path from 'node:path';
import readline from 'node:readline';
import { after, before } from 'node:test';
import { fileURLToPath } from 'node:url';

const here = path.dirname(fileURLToPath(import.meta.url));
export const sourceRoot = path.resolve(here, '..', '..');

function required(name) {
  const value = process.env[name];
  if (!value) throw new Error(`${name} is not set: the browser tests run under CTest (./test)`);
  return value;
}

export const site = () => {
  const folder = required('STYLEDUEL_WEB_SITE');
  if (!existsSync(path.join(folder, 'index.html')))
    throw new Error(`no browser build at ${folder}: ./test (or ./play-web) builds it`);
  return folder;
};

// What is left to end when the test process ends: servers, games, browsers, scratch folders.
const atExit = [];
process.on('exit', () => {
  for (const end of atExit.reverse()) {
    try { end(); } catch { /* already gone */ }
  }
});

// A folder of the test's own, removed when the process ends.
export function scratchFolder(label) {
  const folder = mkdtempSync(path.join(tmpdir(), `styleduel-${label}-`));
  atExit.push(() => rmSync(folder, { recursive: true, force: true }));
  return folder;
}

// A child process that prints its address (or port) as its first line; ended when the test ends.
async function startPrinting(command, args, label) {
  const child = spawn(command, args, { stdio: ['ignore', 'pipe', 'inherit'] });
  atExit.push(() => child.kill());
  const lines = readline.createInterface({ input: child.stdout });
  const first = await new Promise((resolve, reject) => {
    lines.once('line', resolve);
    child.once('exit', (code) => reject(new Error(`${label} ended (${code}) before it printed its address`)));
  });
  // A server left running does not keep the tests from ending.
  child.unref();
  child.stdout.unref();
  return { child, first: first.trim(), close: () => child.kill() };
}

// The page server of ./play-web on a free port of 127.0.0.1, serving the staged page (or another folder).
export async function servePage(root = site()) {
  const server = await startPrinting('python3',
    [path.join(sourceRoot, 'web', 'serve.py'), '--root', root, '--port', '0', '--quiet'], 'the page server');
  return { url: server.first, close: server.close };
}

// The tests' web server for remote content (feed, icons, hostile answers) on 127.0.0.1.
export async function serveContent(root) {
  const server = await startPrinting('python3',
    [path.join(sourceRoot, 'tests', 'support', 'local_web_server.py'), '--root', root], 'the content server');
  return { url: `http://127.0.0.1:${server.first}/`, close: server.close };
}

export const phone = { width: 390, height: 844, deviceScaleFactor: 3, isMobile: true, hasTouch: true };
// A small phone (an older, shorter screen): the game's canvas is less tall there than on `phone`.
export const smallPhone = { width: 375, height: 667, deviceScaleFactor: 2, isMobile: true, hasTouch: true };
const phoneAgent = 'Mozilla/5.0 (Linux; Android 14; Pixel 8) AppleWebKit/537.36 (KHTML, like Gecko) ' +
  'Chrome/130.0.0.0 Mobile Safari/537.36';

// Debian's chromium, headless, with WebGL 2 through its software rasteriser, a profile of its own.
export async function launchBrowser() {
  const modules = required('STYLEDUEL_NODE_MODULES');
  const puppeteer = createRequire(path.join(modules, 'package.json'))('puppeteer-core');
  const profile = scratchFolder('chromium');
  const browser = await puppeteer.launch({
    executablePath: process.env.STYLEDUEL_CHROMIUM || '/usr/bin/chromium',
    headless: true,
    userDataDir: profile,
    protocolTimeout: 120000,
    args: ['--no-sandbox', '--enable-unsafe-swiftshader', '--use-angle=swiftshader', '--mute-audio',
      '--autoplay-policy=no-user-gesture-required', '--no-first-run', '--disable-background-networking',
      '--disable-component-update', '--disable-sync'],
  });
  atExit.push(() => browser.process()?.kill());
  return browser;
}

// For a test file: the page served and a browser started before its tests, both ended after them.
// `session.url` is the page's address, `session.browser` the browser.
export function phoneSession() {
  const session = {};
  let server;
  before(async () => {
    server = await servePage();
    session.url = server.url;
    session.browser = await launchBrowser();
  });
  after(async () => {
    await session.browser?.close();
    server?.close();
  });
  return session;
}

export async function phonePage(browser, screen = phone) {
  const page = await browser.newPage();
  await page.emulate({ viewport: screen, userAgent: phoneAgent });
  page.on('pageerror', (error) => console.error(`page error: ${error.message}`));
  return page;
}

// The game in a page under its driver (?drive): ask() sends a command and parses the one-line answer.
export class BrowserGame {
  constructor(page, base) {
    this.page = page;
    this.base = base;
  }

  // The game in a new page of `browser`, closed when the test `t` ends however it ends (an open page holds
  // the data folder's database, which the next ?fresh waits for). `screen` is the phone it plays on.
  static async open(t, browser, base, options = '', screen = phone) {
    const game = new BrowserGame(await phonePage(browser, screen), base);
    t.after(() => game.close());
    await game.goto(options);
    return game;
  }

  async goto(options = '') {
    if (this.page.url().startsWith(this.base)) await this.settle();
    const query = options ? `?drive&${options}` : '?drive';
    await this.page.goto(`${this.base}${query}`, { waitUntil: 'load' });
    await this.page.waitForFunction(() => window.styleduel?.marks.ready !== undefined || window.styleduel?.marks.failed !== undefined,
      { timeout: 60000, polling: 50 });
    const failed = await this.page.evaluate(() => window.styleduel.marks.failed !== undefined && document.getElementById('loading-text').textContent);
    if (failed) throw new Error(`the game did not start: ${failed}`);
  }

  // Until the pictures and sounds asked for are decoded and the data folder's writes are in the database.
  async settle() {
    await this.page.waitForFunction(() => window.styleduel.pending() === 0, { polling: 20, timeout: 30000 });
  }

  async ask(command) {
    const line = typeof command === 'string' ? command : JSON.stringify(command);
    let answer;
    if (line.includes('"screenshot"')) {
      // A screenshot draws the frame afresh, and a picture that frame shows for the first time is still
      // being decoded by the browser (drawn transparent): once it is decoded the frame is drawn again.
      for (let tries = 0; tries < 5; ++tries) {
        await this.settle();
        answer = await this.page.evaluate((l) => window.styleduel.drive(l), line);
        if (await this.page.evaluate(() => window.styleduel.pending()) === 0) break;
      }
    } else {
      answer = await this.page.evaluate((l) => window.styleduel.drive(l), line);
    }
    try {
      return JSON.parse(answer);
    } catch {
      throw new Error(`${line} -> not JSON: ${answer}`);
    }
  }

  // The canvas's place on the page and its size in device pixels, for touches at canvas points.
  async canvasBox() {
    return this.page.evaluate(() => {
      const c = document.getElementById('canvas');
      const r = c.getBoundingClientRect();
      return { left: r.left, top: r.top, width: r.width, height: r.height, pixelsWide: c.width, pixelsHigh: c.height };
    });
  }

  // The page point (CSS pixels) at the centre of the object at `path`: a UI object's rect, or a level
  // object through the 2D camera, as the driver's `get` places it on the canvas.
  async pagePoint(path) {
    const answer = await this.ask({ cmd: 'get', path });
    if (answer.ok !== true || !Array.isArray(answer.screen)) throw new Error(`no point on screen for ${path}: ${JSON.stringify(answer)}`);
    return this.pageFromCanvasPixels(answer.screen);
  }

  async pageFromCanvasPixels([x, y]) {
    const box = await this.canvasBox();
    return { x: box.left + (x * box.width) / box.pixelsWide, y: box.top + (y * box.height) / box.pixelsHigh };
  }

  // A finger's tap on the object at `path`, through the browser's touch events; the game sees it in its
  // next frame.
  async touchTap(path) {
    const { x, y } = await this.pagePoint(path);
    await this.page.touchscreen.tap(x, y);
    await this.ask({ cmd: 'step', frames: 1 });
  }

  // A finger pressed at `from`, moved in `moves` steps to `to` with a frame after each (as a finger's moves
  // come over several frames), lifted there; `held` runs while the finger is still down at `to`.
  async touchDrag(from, to, { moves = 8, held = async () => {} } = {}) {
    await this.page.touchscreen.touchStart(from.x, from.y);
    await this.ask({ cmd: 'step', frames: 1 });
    for (let i = 1; i <= moves; ++i) {
      await this.page.touchscreen.touchMove(from.x + ((to.x - from.x) * i) / moves, from.y + ((to.y - from.y) * i) / moves);
      await this.ask({ cmd: 'step', frames: 1 });
    }
    await held();
    await this.page.touchscreen.touchEnd();
    await this.ask({ cmd: 'step', frames: 1 });
  }

  async close() {
    if (!this.page.isClosed()) await this.page.close();
  }
}

// The desktop game under --headless --drive, with the same ask().
export class DesktopGame {
  constructor(args) {
    const binary = required('STYLEDUEL_BINARY');
    this.child = spawn(binary, ['--drive', ...args], { stdio: ['pipe', 'pipe', 'ignore'] });
    atExit.push(() => this.child.kill());
    this.answers = readline.createInterface({ input: this.child.stdout })[Symbol.asyncIterator]();
  }

  async ask(command) {
    const line = typeof command === 'string' ? command : JSON.stringify(command);
    this.child.stdin.write(`${line}\n`);
    const { value, done } = await this.answers.next();
    if (done) throw new Error(`the desktop game ended instead of answering ${line}`);
    return JSON.parse(value);
  }

  async close() {
    this.child.stdin.end();
    await new Promise((resolve) => this.child.once('exit', resolve));
  }
}

// The player's moves through either game's driver, failing loudly on a refused command.
// With `touch`, taps are a finger's touches on the page instead of the driver's taps.
export class Player {
  constructor(game, { touch = false } = {}) {
    this.game = game;
    this.touch = touch;
  }

  async ask(command) {
    const answer = await this.game.ask(command);
    if (answer.ok !== true) throw new Error(`${JSON.stringify(command)} -> ${JSON.stringify(answer)}`);
    return answer;
  }

  step(frames = 1) { return this.ask({ cmd: 'step', frames }); }
  wait(seconds) { return this.ask({ cmd: 'wait', seconds }); }
  async scene() { return (await this.step(1)).scene; }
  async field(path, component, field) { return (await this.ask({ cmd: 'get', path, component, field })).value; }
  text(path) { return this.field(path, 'Text', 'text'); }
  async shown(path) {
    const answer = await this.game.ask({ cmd: 'get', path });
    return answer.ok === true && answer.shownInTree === true;
  }
  async save() { return (await this.ask({ cmd: 'save' })).value; }

  async tap(path) {
    if (this.touch) return this.game.touchTap(path);
    const answer = await this.ask({ cmd: 'tap', path });
    if (answer.hit !== path) throw new Error(`the tap on ${path} landed on ${answer.hit}`);
  }

  // The one active button whose click calls `call` (as the buttons answer labels it).
  async buttonCalling(call) {
    const { buttons } = await this.ask({ cmd: 'buttons' });
    const found = buttons.filter((b) => b.calls.includes(call)).map((b) => b.path);
    if (found.length !== 1) throw new Error(`buttons calling ${call}: ${JSON.stringify(found)}`);
    return found[0];
  }

  async tapCalling(call) { await this.tap(await this.buttonCalling(call)); }

  // Steps until the scene is `name`, for at most `seconds` of game time.
  async reachScene(name, seconds = 10) {
    for (let waited = 0; waited <= seconds; waited += 0.25) {
      if ((await this.wait(0.25)).scene === name) return;
    }
    throw new Error(`no ${name} after ${seconds} s (at ${await this.scene()})`);
  }
}
