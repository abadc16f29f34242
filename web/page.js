// The page that runs the game: sizes the game's box to the screen, downloads the game behind a progress
// bar, hands it the options of the address, offers the driver as window.styleduel and registers the worker
// that keeps the game playable offline.
//
// Address options: ?drive (no frame runs until the driver says so), ?fresh (an empty data folder),
// ?seed=N, ?scene=Name, ?promo-server=URL (a feed on this machine only: http://127.0.0.1 or localhost).
'use strict';

(() => {
  // Filled in when the page is staged next to the build (web/stage_page.py): the files to download,
  // their sizes, the database that holds the data folder and the build's version.
  const BUILD = /*@BUILD@*/ {
    version: 'dev', script: 'styleduel.js', factory: '', database: 'styleduel',
    downloads: [{ file: 'styleduel.wasm', size: 0 }],
  };

  const query = new URLSearchParams(location.search);
  const driven = query.has('drive');
  const fresh = query.has('fresh');

  const stage = document.getElementById('stage');
  const canvas = document.getElementById('canvas');
  const loading = document.getElementById('loading');
  const loadingFill = document.getElementById('loading-fill');
  const loadingText = document.getElementById('loading-text');

  // What the tests and the benchmark read: milliseconds since navigation.
  const marks = {};
  const mark = (name) => { if (!(name in marks)) marks[name] = performance.now(); };

  // ---- The game's box: the safe area, letterboxed to 3:4 at most on a wide screen; the canvas's pixels
  // are the box's device pixels.
  const kWidestAspect = 3 / 4;
  function fitStage() {
    stage.style.width = '';
    const area = stage.parentElement.getBoundingClientRect();
    const inner = stage.getBoundingClientRect();
    const height = inner.height || area.height;
    const width = Math.min(inner.width || area.width, height * kWidestAspect);
    stage.style.width = `${Math.floor(width)}px`;
    const ratio = window.devicePixelRatio || 1;
    const w = Math.max(1, Math.round(width * ratio));
    const h = Math.max(1, Math.round(height * ratio));
    if (canvas.width !== w || canvas.height !== h) {
      canvas.width = w;
      canvas.height = h;
    }
  }
  fitStage();
  window.addEventListener('resize', fitStage);
  window.addEventListener('orientationchange', fitStage);

  // Nothing of the page moves under a finger: no pinch, no double-tap zoom, no context menu.
  const stop = (event) => event.preventDefault();
  for (const name of ['gesturestart', 'gesturechange', 'contextmenu', 'selectstart', 'dragstart'])
    document.addEventListener(name, stop, { passive: false });
  document.addEventListener('touchmove', (event) => { if (event.touches.length > 1) event.preventDefault(); },
    { passive: false });
  document.addEventListener('dblclick', stop, { passive: false });

  // ---- Progress
  function showProgress(fraction, text) {
    const percent = Math.max(0, Math.min(100, Math.round(fraction * 100)));
    loadingFill.style.width = `${percent}%`;
    loading.setAttribute('aria-valuenow', String(percent));
    if (text !== undefined) loadingText.textContent = text;
  }
  function fail(text) {
    mark('failed');
    loading.hidden = false;
    showProgress(0, text);
    readiness.reject(new Error(text));
  }

  // Downloads every file of the game, reporting the bytes so far against the staged sizes.
  async function downloadAll() {
    const total = BUILD.downloads.reduce((sum, d) => sum + d.size, 0) || 1;
    const received = new Map();
    const report = () => {
      let sum = 0;
      for (const n of received.values()) sum += n;
      const mb = (n) => (n / 1048576).toFixed(1);
      showProgress(sum / total, `Loading… ${mb(sum)} / ${mb(total)} MB`);
    };
    const one = async ({ file, size }) => {
      const response = await fetch(`${file}?v=${BUILD.version}`);
      if (!response.ok) throw new Error(`${file}: HTTP ${response.status}`);
      if (!response.body) return new Uint8Array(await response.arrayBuffer());
      const reader = response.body.getReader();
      const bytes = new Uint8Array(size);
      let length = 0;
      let spill = [];
      for (;;) {
        const { done, value } = await reader.read();
        if (done) break;
        if (length + value.length <= bytes.length) bytes.set(value, length);
        else spill.push(value);
        length += value.length;
        received.set(file, length);
        report();
      }
      if (length === bytes.length && spill.length === 0) return bytes;
      // The server's file is not the staged size (a build without a restage): keep what arrived.
      const whole = new Uint8Array(length);
      whole.set(bytes.subarray(0, Math.min(length, bytes.length)));
      let at = bytes.length;
      for (const piece of spill) { whole.set(piece, at); at += piece.length; }
      return whole;
    };
    // The game's code is compiled as soon as it has arrived, while the rest still downloads.
    const files = await Promise.all(BUILD.downloads.map(async (download) => {
      const bytes = await one(download);
      if (download.file.endsWith('.wasm')) compiledCode = WebAssembly.compile(bytes);
      return bytes;
    }));
    return new Map(BUILD.downloads.map((d, i) => [d.file, files[i]]));
  }
  let compiledCode = null;

  // ?fresh: the data folder starts empty (its database is deleted before the game opens it). Another tab
  // with the game holds the database open, and the deletion waits for it to close.
  function deleteDataFolder() {
    return new Promise((resolve) => {
      const request = indexedDB.deleteDatabase(BUILD.database);
      request.onsuccess = request.onerror = () => resolve();
      request.onblocked = () => showProgress(0, 'Close the game in your other tabs to start afresh.');
    });
  }

  // The command line the game is started with, from the address. Only plain values pass.
  function gameArguments() {
    const args = [];
    if (driven) args.push('--drive');
    const seed = query.get('seed');
    if (seed !== null && /^[0-9]{1,10}$/.test(seed)) args.push('--seed', seed);
    const scene = query.get('scene');
    if (scene !== null && /^[A-Za-z0-9_]{1,64}$/.test(scene)) args.push('--scene', scene);
    const promo = query.get('promo-server');
    if (promo !== null) {
      // A link must not point a player's game at someone else's feed: only a server on this machine.
      if (/^http:\/\/(127\.0\.0\.1|localhost)(:[0-9]{1,5})?\/[A-Za-z0-9_\-./]*$/.test(promo)) args.push('--promo-server', promo);
      else console.warn(`styleduel: promo-server ignored (only http://127.0.0.1 or localhost): ${promo}`);
    }
    return args;
  }

  // ---- window.styleduel
  const readiness = {};
  const ready = new Promise((resolve, reject) => { readiness.resolve = resolve; readiness.reject = reject; });
  ready.catch(() => {});
  const logLines = [];
  let module = null;
  let driveExport = null;

  const styleduel = {
    ready,
    driven,
    marks,
    version: BUILD.version,
    log: logLines,
    // One driver command line in, its one-line JSON answer out (as --drive answers on the desktop).
    drive(line) {
      if (!driveExport) return JSON.stringify({ ok: false, error: 'the game has not started yet' });
      return driveExport(String(line));
    },
    // How many picture and sound decodes and data folder writes are still under way (0: all done).
    pending() {
      return typeof module?.styleduelPending === 'function' ? module.styleduelPending() : 0;
    },
    // Why the browser refuses to keep the game's data ('' while it keeps it).
    storageRefusal() {
      return typeof module?.styleduelStorageRefusal === 'function' ? module.styleduelStorageRefusal() : '';
    },
  };
  window.styleduel = styleduel;

  function hideLoading() {
    mark('firstFrame');
    loading.hidden = true;
  }

  // The game goes on while the browser refuses its data (storage full); the player is told that what
  // they do is not kept yet, and the note goes once the browser holds it all.
  const storageNote = document.getElementById('storage-note');
  function showStorageRefusal(why) {
    storageNote.textContent = why ? 'Your progress is not being saved: the browser refused to keep it ' +
      `(${why}). The game keeps trying; free some space before you close it.` : '';
    storageNote.hidden = !why;
  }

  function showClosed() {
    document.getElementById('closed').hidden = false;
  }
  document.getElementById('closed-again').addEventListener('click', () => location.reload());

  // ---- Start
  async function start() {
    mark('start');
    if (fresh) await deleteDataFolder();
    let files;
    try {
      files = await downloadAll();
    } catch (error) {
      fail(navigator.onLine === false ? 'No connection: connect once to download the game.'
        : `The game could not be downloaded (${error.message}). Reload to try again.`);
      return;
    }
    mark('downloaded');
    showProgress(1, 'Starting…');
    registerWorker();

    const config = {
      canvas,
      arguments: gameArguments(),
      noExitRuntime: true,
      locateFile: (path) => `${path}?v=${BUILD.version}`,
      print: (text) => { logLines.push(text); console.log(text); },
      printErr: (text) => { logLines.push(text); console.warn(text); },
      getPreloadedPackage: (name) => {
        const bytes = files.get(name.split('?')[0].split('/').pop());
        return bytes ? bytes.buffer : null;
      },
      onAbort: (what) => fail(`The game stopped: ${what}`),
      // Called by the game: its first frame is on the canvas, and when the player quits.
      styleduelFirstFrame: hideLoading,
      styleduelQuit: showClosed,
      styleduelStorageRefused: showStorageRefusal,
      onRuntimeInitialized() {
        mark('runtime');
        driveExport = config.cwrap ? config.cwrap('styleduel_drive', 'string', ['string'])
          : (line) => config.ccall('styleduel_drive', 'string', ['string'], [line]);
      },
      postRun: [() => {
        mark('ready');
        module = config;
        styleduel.module = module;
        if (driven) hideLoading();
        readiness.resolve();
      }],
    };
    if (compiledCode) {
      config.instantiateWasm = (imports, receive) => {
        compiledCode.then((code) => WebAssembly.instantiate(code, imports).then((instance) => receive(instance, code)))
          .catch((error) => fail(`The game could not start (${error.message || error}).`));
        return {};  // the exports arrive through receive()
      };
    }

    if (!BUILD.factory) window.Module = config;
    const script = document.createElement('script');
    script.src = `${BUILD.script}?v=${BUILD.version}`;
    script.onerror = () => fail('The game could not be loaded. Reload to try again.');
    script.onload = () => {
      if (BUILD.factory && typeof window[BUILD.factory] === 'function') {
        window[BUILD.factory](config).catch((error) => fail(`The game stopped: ${error}`));
      }
    };
    document.body.appendChild(script);
  }

  // The worker keeps the game's files for offline play; it is registered once the game has downloaded so
  // that its first copy comes out of the browser's cache rather than a second download.
  function registerWorker() {
    if (!('serviceWorker' in navigator) || query.has('no-worker')) return;
    navigator.serviceWorker.register('sw.js').catch((error) => console.warn(`styleduel: no offline copy (${error})`));
  }

  start().catch((error) => fail(`The game could not start (${error.message || error}).`));
})();
